// The mail panel's pages of mails, from which one is chosen to read or several to delete.

#include "KxMobile/Lobby/Mail/MailView.h"

#include "Engine/Actions/Actions.h"
#include "Engine/Core/Director.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Menus/Menu.h"
#include "Engine/Menus/MenuItemSprite.h"
#include "KxMobile/Common/MsgBox/MsgBoxMgr.h"
#include "KxMobile/Lobby/Mail/MailLook.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Labels/LabelFX.h"
#include "KxMobile/UI/Labels/TextFit.h"
#include "KxMobile/UI/Placement.h"
#include "KxMobile/UI/Sprites/ChangeSpriteColor.h"
#include "Vaskor/Text/FillTemplate.h"
#include "Vaskor/Text/Sprintf.h"

using namespace Engine;

namespace KxMobile
{

namespace
{

constexpr char UNREAD_CELL_PICTURE[] = "Mail_Btn_MailBg.png";
constexpr char READ_CELL_PICTURE[] = "Mail_Btn_MailReadBg.png";
constexpr char DELETE_TAG_PICTURE[] = "Mail_Bg_DeleteTag.png";
constexpr char PAGE_PICTURE[] = "Mail_Pagelist.png";
constexpr int PRESSED_BRIGHTENING = 30;

// In design pixels.
constexpr float PAGE_WIDTH = 820;
// Counted from the middle of the page. The columns lie at x = -203 and 203, and the rows at y =
// 160, -5 and -170.
constexpr Point FIRST_CELL{-203, 160};
constexpr Size CELL_PITCH{406, 165};
constexpr Point DELETE_TAG_OFFSET{-134, 0};
constexpr float CELL_FONT_SIZE = 28;
constexpr float PAGE_FONT_SIZE = 38;
constexpr float PAGE_OUTLINE = 2;

// Fractions of a cell.
constexpr Point SENDER_POINT{0.5, 0.25};
constexpr Point DATE_POINT{0.9, 0.9};
constexpr float TEXT_ROOM = 0.92F;

constexpr int COLUMNS = 2;
constexpr int CELLS_PER_PAGE = 6;
// On page 0 this draws the mails with index 0 to 17; further in, at most five pages or 30 cells,
// however long the list is.
constexpr int PAGES_ON_EITHER_SIDE = 2;

constexpr int FLICK_PRIORITY = Menu::DEFAULT_TOUCH_PRIORITY - 1;
constexpr Size FLICK_AREA{820, 540};
constexpr float SLOWEST_FLICK = 0.5F;
constexpr float TURN_SECONDS = 0.15F;
constexpr float REST_SECONDS = 0.05F;
constexpr char INPUT_PAUSE_TIMER[] = "InputPause";
constexpr float INPUT_PAUSE_SECONDS = 0.1F;
constexpr float FIRST_BOX_SECONDS = 1.5F;

constexpr const char* PAGE_FORMAT = "%02d / %02d";

} // namespace

void MailView::ShowMailListFrame(bool resetPage)
{
    // Asked for at every showing, while the mails already known are drawn at once by SetUpPages.
    m_model->GetMailListREQ(MAIL_FIRST_PAGE);
    // m_isFirstShowing stays true until DrawList has had a mail to draw, so with an empty list the
    // box comes up again at the next showing.
    if (m_isFirstShowing)
        ShowWaitingBox("MAIL_MSG_READING", [this] { Hide(); });
    BeginFrame(
        Mode::LIST, [this] { Hide(); },
        {{"Mail_Btn_NewMail_Normal.png", "Mail_Btn_NewMail_Selected.png", [this] { WriteNewMailEvent(); }},
         {MailLook::DELETE_BUTTON.normal, MailLook::DELETE_BUTTON.pressed, [this] { ChangeDeleteMailModeEvent(); }}});
    if (resetPage)
        m_page = 0;
    SetUpPages();
}

void MailView::ShowDeleteMailFrame()
{
    const char* language = MultiLanguage::Instance().IsChineseLanguage() ? "cht" : "en";
    BeginFrame(Mode::DELETE_SELECTION, [this] { ShowMailListFrame(false); },
               {{Vaskor::Sprintf("Mail_Btn_DeleteAll_Normal_%s.png", language),
                 Vaskor::Sprintf("Mail_Btn_DeleteAll_Selected_%s.png", language), [this] { DeleteSelectedMails(); }}});
    SetUpPages();
}

// Shared by the list and the delete frame. It must follow BeginFrame, which empties m_pageNode,
// drops the cell pictures and sets the mode that UpdateMailList goes by.
void MailView::SetUpPages()
{
    const auto loadLook = [](const char* picture) -> CellLook {
        const auto pressed = ChangeSpriteColor::CreateAddColorSprite(picture, PRESSED_BRIGHTENING, PRESSED_BRIGHTENING,
                                                                     PRESSED_BRIGHTENING);
        return {TextureCache::getInstance().addImage(picture), pressed ? pressed->getTexture() : nullptr};
    };
    m_unreadCell = loadLook(UNREAD_CELL_PICTURE);
    m_readCell = loadLook(READ_CELL_PICTURE);

    AddAt(m_pageNode, Sprite::create(PAGE_PICTURE), {});
    const auto label =
        LabelFX::create("01 / 01", {}, TextAlignment::CENTER, MailLook::FONT,
                        static_cast<float>(RescaleValue(PAGE_FONT_SIZE)), Colors::BLACK, PAGE_OUTLINE, Colors::WHITE);
    // The label and the flick layer are in m_pageNode, not in m_contentNode, which DrawList
    // empties each time. The label must exist before UpdateMailList, since DrawList writes the
    // page number to it.
    m_pageLabel = AddAt(m_pageNode, label, {});

    // Centres the flick area: in a window 1280 wide, (1280 - 820) / 2 = 230, so it reaches from x
    // = 230 to 1050.
    const Point corner{(Director::getInstance().getWinSize().width - FLICK_AREA.width) / 2, 0};
    m_pageNode->add(GestureLayer::CreateGestureLayer(this, FLICK_PRIORITY))
        ->OpenGestureFlick(GetDiffPosRect({{}, FLICK_AREA}, corner));

    m_selection.clear();
    UpdateMailList();
}

// Called by the model, and also after each page turn. The badge is renewed in every mode, but the
// reading and writing frames use m_contentNode for themselves and have no page label, so the list
// must not be drawn there.
void MailView::UpdateMailList()
{
    UpdateBadge();
    // A mail that has left the list must not be asked to be deleted: if 7 is gone, a choice of 4,
    // 7 and 9 becomes 4 and 9.
    std::erase_if(m_selection, [this](int mailId) { return !m_model->GetMailList().contains(mailId); });
    if (m_mode == Mode::LIST || m_mode == Mode::DELETE_SELECTION)
        DrawList();
}

int MailView::CountPages() const
{
    // Rounds up, and gives at least one page: 0 and 6 mails make 1 page, 7 make 2. The size
    // becomes an int before the subtraction, as an unsigned 0 would wrap round.
    return std::max(static_cast<int>(m_model->GetMailList().size()) - 1, 0) / CELLS_PER_PAGE + 1;
}

void MailView::DrawList()
{
    m_contentNode->removeAllChildren();
    // A turn leaves the node one page width off. It goes back to the middle while the cells are
    // laid out around the new m_page, so the two shifts cancel out and nothing jumps.
    m_contentNode->setPosition(DisplayFix::Center() + RescalePoint(MailLook::BELOW_BANNER));
    // The list may have shrunk since m_page was set, for instance after a delete on the last page.
    m_page = std::clamp(m_page, 0, CountPages() - 1);
    m_pageLabel->setString(Vaskor::Sprintf(PAGE_FORMAT, m_page + 1, CountPages()));

    const MailModel::MailList& mails = m_model->GetMailList();
    Menu* menu = AddAt(m_contentNode, Menu::create(), {});
    int index = 0;
    // The map is sorted by id, so walking it backwards puts the highest id first.
    for (auto entry = mails.rbegin(); entry != mails.rend(); ++entry, ++index)
    {
        const int pagesAhead = index / CELLS_PER_PAGE - m_page;
        if (std::abs(pagesAhead) > PAGES_ON_EITHER_SIDE)
            continue;
        const int place = index % CELLS_PER_PAGE;
        // With m_page 1, index 14 is one page ahead at place 2, which is column 0 and row 1:
        // (-203, -5) in its page, and (617, -5) after adding 820.
        const Point inPage = FIRST_CELL + CELL_PITCH.pointAt({place % COLUMNS, -(place / COLUMNS)});
        DrawCell(*menu, entry->second, RescalePoint(inPage + Point(PAGE_WIDTH, 0) * static_cast<float>(pagesAhead)));
    }

    if (m_isFirstShowing && !mails.empty())
    {
        m_isFirstShowing = false;
        // The timer is on m_pageNode, so it ends if the frame is left before it fires.
        m_pageNode->scheduleOnce(
            "CloseFirstBox", [](float) { MsgBoxMgr::GetInstance().CloseTopBox(); }, FIRST_BOX_SECONDS);
    }
}

void MailView::DrawCell(Node& menu, const MAIL_DESC_DATA& mail, Point position)
{
    const CellLook& look = mail.isRead ? m_readCell : m_unreadCell;
    const auto cell =
        MenuItemSprite::create(Sprite::createWithTexture(look.normal), Sprite::createWithTexture(look.pressed),
                               [this](const MenuItem* touched) { OnCellTouched(touched->getTag()); });
    // The tag carries the id to the touch handler, which so needs no reference to a mail that may
    // be gone by then.
    cell->setTag(mail.mailId);
    AddAt(&menu, cell, position);

    const auto write = [&cell](const std::string& text, Point fraction, Point anchor) {
        Label* label =
            AddAt(cell, MailLook::CreateLabel(text, CELL_FONT_SIZE), DisplayFix::Percent(cell, fraction), anchor);
        ShrinkToWidth(label, cell->getContentSize().width * TEXT_ROOM);
    };
    write(mail.title, ANCHOR_CENTER, ANCHOR_CENTER);
    write(mail.peerName, SENDER_POINT, ANCHOR_CENTER);
    write(MailLook::DateText(mail.time), DATE_POINT, {1, 1});
    if (m_selection.contains(mail.mailId))
        AddAt(cell, Sprite::create(DELETE_TAG_PICTURE), DisplayFix::Center(cell) + RescalePoint(DELETE_TAG_OFFSET));
}

bool MailView::TakeInput()
{
    if (isScheduled(INPUT_PAUSE_TIMER))
        return false;
    // The timer does nothing when it fires; that it is pending is the lock. Touches and flicks
    // share it, so one gesture cannot turn the page and open a mail as well.
    scheduleOnce(
        INPUT_PAUSE_TIMER, [](float) {}, INPUT_PAUSE_SECONDS);
    return true;
}

void MailView::OnGestureFlick(GESTURE_DIRECTION direction, float speed)
{
    // The speed is tested first, so a flick that is too slow does not start the pause.
    if (speed <= SLOWEST_FLICK || !TakeInput())
        return;
    if (direction == GESTURE_DIRECTION::LEFT)
        TurnPage(1);
    else if (direction == GESTURE_DIRECTION::RIGHT)
        TurnPage(-1);
}

void MailView::TurnPage(int direction)
{
    // Turns still to come count too: on page 0 of 3 with two pending, one more would lead to page
    // 3 and is refused.
    const int target = m_page + m_pendingMoves + direction;
    if (target < 0 || target >= CountPages())
        return;
    // A flick back during a turn from page 0 brings this from 1 to 0. On arrival it becomes -1,
    // and MovePage turns back to page 0.
    m_pendingMoves += direction;
    MovePage();
}

void MailView::MovePage()
{
    if (m_isMoving || m_pendingMoves == 0)
        return;
    m_isMoving = true;
    const int step = m_pendingMoves > 0 ? 1 : -1;
    // The step is captured by value, because m_pendingMoves can change sign before the turn ends.
    const auto arrive = [this, step] {
        m_page += step;
        m_pendingMoves -= step;
        m_isMoving = false;
        UpdateMailList();
        // Starts the next turn, if one is pending. It needs m_isMoving cleared and the cells
        // redrawn around the new page first.
        MovePage();
    };
    const Point shift = RescalePoint({-PAGE_WIDTH, 0}) * static_cast<float>(step);
    m_contentNode->runAction(Sequence::create(
        {MoveBy::create(TURN_SECONDS, shift), DelayTime::create(REST_SECONDS), CallFunc::create(arrive)}));
}

void MailView::OnCellTouched(int mailId)
{
    if (!TakeInput())
        return;
    if (m_mode == Mode::LIST)
        return ShowReadMailFrame(mailId);
    // Outside LIST a touch toggles the choice: erase returns 0 if the mail was not chosen yet.
    if (m_selection.erase(mailId) == 0)
        m_selection.insert(mailId);
    DrawList();
}

void MailView::DeleteSelectedMails()
{
    MsgBoxMgr& boxes = MsgBoxMgr::GetInstance();
    if (m_selection.empty())
        return boxes.RequestMsgBox(MsgBoxKind::CONFIRM, SystemText("MAIL_MSG_NOT_CHOOSE_MAIL"));
    // The choice is read again on confirming, so a mail that has left the list in the meantime is
    // not asked for, though the number shown here included it.
    boxes.RequestMsgBox(MsgBoxKind::CONFIRM_CANCEL,
                        Vaskor::FillTemplate(SystemText("MAIL_MSG_WANT_DELETE_ALL"), m_selection.size()), this,
                        [this] { CheckDeleteSelectedMails(); });
}

void MailView::CheckDeleteSelectedMails()
{
    // The waiting box comes last: a failure reported at once could not close a box that is only queued.
    const auto request = [this](int mailId) { return m_model->DeleteMailREQ(mailId); };
    // Stops at the first request that fails at once: of 3, 5 and 8, a failure of 5 leaves 8
    // unasked, and no waiting box is shown.
    if (std::ranges::all_of(m_selection, request))
        ShowWaitingBox("MAIL_MSG_DELETING");
}

} // namespace KxMobile
