/*
 * Shows a box with two web pages over a mask. A show or hide is only noted in m_pending, and the
 * next MainProcess carries it out, while MsgBoxMgr is told at once. The constructor loads the
 * pages, and Open places them over the box, so AttachBoard must have run by then. m_mask doubles
 * as the record of whether the board is open.
 */
#include "KxMobile/Lobby/News/KxBoard.h"

#include "Engine/Menus/Menu.h"
#include "Engine/Menus/MenuItemImage.h"
#include "Engine/Nodes/Sprite.h"
#include "KxMobile/Common/App/EventManager.h"
#include "KxMobile/Common/MsgBox/MsgBoxMgr.h"
#include "KxMobile/Lobby/News/DayNumber.h"
#include "KxMobile/Platform/Settings/UserPreferences.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Overlays/MaskLayer.h"
#include "KxMobile/UI/Placement.h"
#include "Vaskor/Text/Lexical.h"

#include <utility>

using namespace Engine;
using namespace KxMobile;

namespace
{
// The spelling is part of the stored key. Another one would find no day, and the next call would
// count as the first.
constexpr char LAST_DAY_KEY[] = "KxBoardTodayFristLogin_android";

// From the middle of the box.
constexpr Rect ADVERTISEMENT_AREA{-276, 93, 552, 146};
// Unscaled, the news reaches up to -236 + 318 = 82 and the advertisement begins at 93, which
// leaves a gap of 11.
constexpr Rect CONTENT_AREA{-276, -236, 552, 318};

Rect Placed(const Rect& area, Point middle)
{
    const Rect scaled = DisplayFix::Rescale(area);
    return {middle + scaled.origin, scaled.size};
}
} // namespace

KxBoard::KxBoard()
{
    m_web.LoadWeb();
}

KxBoard::~KxBoard()
{
    if (m_mask)
        m_web.HiddenWeb();
    m_web.RemoveWeb();
}

void KxBoard::AttachBoard()
{
    setVisible(false);
    m_box = AddAt(this, Sprite::create("NewsBox.png"), DisplayFix::Center());
    if (!m_box)
        return;
    AddAt(m_box, Sprite::create("NewsTxt.png"), DisplayFix::LeftTop(m_box));
    const auto close = MenuItemImage::create(ResourceNames::NEWS_CLOSE_BUTTON.normal,
                                             ResourceNames::NEWS_CLOSE_BUTTON.pressed, [this](MenuItem*) { Hide(); });
    m_closeButton = AddAt(AddAt(m_box, Menu::create(), {}), close, DisplayFix::RightTop(m_box));
}

void KxBoard::DetachBoard()
{
    m_web.HiddenWeb();
    removeFromParent();
}

void KxBoard::ShowObject()
{
    ShowBoard();
    ShowActionFinished();
}

void KxBoard::HideObject()
{
    HideBoard();
    HideActionFinished();
}

void KxBoard::ShowBoard()
{
    MsgBoxMgr::GetInstance().SetReady(false);
    m_pending = Change::SHOW;
}

void KxBoard::HideBoard()
{
    MsgBoxMgr::GetInstance().SetReady(true);
    m_pending = Change::HIDE;
}

void KxBoard::MainProcess(float /*seconds*/)
{
    // Taking the request out also clears it, so it is carried out once. Of a show and a hide
    // within one frame, the later wins.
    const Change change = std::exchange(m_pending, Change::NONE);
    if (change == Change::SHOW)
        Open();
    else if (change == Change::HIDE)
        Close();
}

void KxBoard::Open()
{
    setVisible(true);
    if (!m_mask)
    {
        // Order -1 puts the mask behind the box. The close button is exempted, since the mask
        // would otherwise keep touches from it.
        m_mask = add(MaskLayer::CreateMaskLayer(), -1);
        m_mask->AddNodeToNotBlockArea(m_closeButton);
    }
    if (m_box)
    {
        m_web.SetUpperUrl(Placed(ADVERTISEMENT_AREA, m_box->getPosition()));
        m_web.SetContentUrl(Placed(CONTENT_AREA, m_box->getPosition()));
    }
    EventManager::Instance().PushEvent({.type = GameEvent::NEWS_BOARD_OPENED});
}

void KxBoard::Close()
{
    setVisible(false);
    // Forgetting the mask lets the next Open build a new one, and tells the destructor that the
    // pages are already hidden.
    if (m_mask)
        removeChild(std::exchange(m_mask, nullptr));
    m_web.HiddenWeb();
    EventManager::Instance().PushEvent({.type = GameEvent::NEWS_BOARD_CLOSED});
}

bool KxBoard::IsTodayFristBoard()
{
    UserPreferences& preferences = UserPreferences::Instance();
    const unsigned last = Vaskor::Lexical::ParseInteger<unsigned>(preferences.GetKeyAndValue(LAST_DAY_KEY)).value_or(0);
    const auto today = static_cast<unsigned>(DayNumber::Today());
    // Written whatever the answer, so a second call on the same day gives false. A stored text
    // that is no number counts as 0 and gives true.
    preferences.SetKeyAndValue(LAST_DAY_KEY, std::to_string(today));
    return last < today;
}
