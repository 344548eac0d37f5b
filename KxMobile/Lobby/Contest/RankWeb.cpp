/*
 * Slides a framed web page up over the lobby and takes it down again. Showing starts the page load
 * and a slide of freshly built content, and the web view appears when that slide ends. Hiding
 * undoes this in one call: web view, content, textures and mask go first, then the manager and the
 * close callback are told. Frame, title and button are rebuilt at each showing, so nothing may
 * keep pointers to them beyond ClearContent.
 */
#include "KxMobile/Lobby/Contest/RankWeb.h"

#include "Engine/Actions/Actions.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Menus/Menu.h"
#include "Engine/Menus/MenuItemImage.h"
#include "KxMobile/Common/Facades/WebCorss.h"
#include "KxMobile/Common/MsgBox/MsgBoxMgr.h"
#include "KxMobile/Lobby/Contest/ContestWidgets.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/UI/Overlays/MaskLayer.h"

using namespace Engine;
using namespace KxMobile;

namespace
{
constexpr char TITLE_FONT[] = "STHeitiTC-Medium";
constexpr float TITLE_FONT_SIZE = 42;
constexpr Color3 TITLE_COLOR{192, 0, 209};
constexpr Point TITLE_POINT{0.5, 0.92};
constexpr Point SLIDE_FROM{0, -720};
constexpr float SLIDE_SECONDS = 0.3F;

// Design pixels from the middle of the screen.
constexpr Point CLOSE_OFFSET{440, 280};
// The web area runs from -456 to 456 across and from -296 to 222 up, which leaves the close
// button's centre at 280 above it.
constexpr Point WEB_OFFSET{-456, -296};
constexpr Size WEB_SIZE{912, 518};
} // namespace

Ref<RankWeb> RankWeb::Create(std::string framePicture, std::string address, std::string title)
{
    return makeRef<RankWeb>(std::move(framePicture), std::move(address), std::move(title));
}

RankWeb::RankWeb(std::string framePicture, std::string address, std::string title)
    : m_framePicture(std::move(framePicture)), m_address(std::move(address)), m_title(std::move(title)),
      m_titleColor(TITLE_COLOR), m_mask(add(MaskLayer::CreateMaskLayer())), m_content(add(Layer::create()))
{
    m_mask->ShowMaskLayer(false);
    // Named through Node because a virtual call made in a constructor would not reach a derived
    // class.
    Node::setVisible(false);
}

RankWeb::~RankWeb()
{
    // Covers a page destroyed while showing, which would otherwise leave message boxes held back.
    MsgBoxMgr::GetInstance().setDelayShow(false);
}

std::string RankWeb::GetUIDisplayName()
{
    return MultiLanguage::Instance().IsChineseLanguage() ? "排行榜" : "Rank";
}

void RankWeb::ShowObject()
{
    MsgBoxMgr::GetInstance().setDelayShow(true);
    WebCorss::Instance().LoadWeb(m_address, true);
    // A second showing without a hide would otherwise stack another frame on the first.
    ClearContent();
    setVisible(true);
    m_mask->ShowMaskLayer(true);

    const Node* closeButton = CreateContent();
    m_content->setPosition(SLIDE_FROM);
    // The callback holds a bare pointer to the button. It stays valid because ClearContent stops
    // this action before it removes the children.
    m_content->runAction(Sequence::create({MoveTo::create(SLIDE_SECONDS, {}), CallFunc::create([this, closeButton] {
                                               OnShowActionFinish(closeButton);
                                           })}));
}

Node* RankWeb::CreateContent()
{
    Sprite* frame = AddAt(m_content, Sprite::create(m_framePicture), DisplayFix::Center());
    if (frame && !m_title.empty())
    {
        const auto title = Label::create(m_title, TITLE_FONT, static_cast<float>(RescaleValue(TITLE_FONT_SIZE)));
        ContestWidgets::Put(frame, title, TITLE_POINT)->setColor(m_titleColor);
    }

    // Built even when the frame picture failed to load, so the page can still be closed.
    const auto close = MenuItemImage::create("News_Close_Normal.png", "News_Close_Selected.png",
                                             [this](MenuItem*) { GetManager() ? Hide() : HideObject(); });
    close->setPosition(RescalePoint(CLOSE_OFFSET));
    m_content->add(Menu::create({close}))->setPosition(DisplayFix::Center());
    return close.get();
}

void RankWeb::OnShowActionFinish(const Node* closeButton)
{
    m_mask->AddNodeToNotBlockArea(closeButton);
    // The web view is placed by a screen rectangle and would not follow the sliding layer, so it
    // waits for the layer to come to rest.
    WebCorss::Instance().ShowWeb(
        DisplayFix::FixWebViewRect({DisplayFix::Center() + RescalePoint(WEB_OFFSET), RescaleSize(WEB_SIZE)}));
    ShowActionFinished();
}

void RankWeb::HideObject()
{
    // The close callback may drop the last other reference, and this one keeps the object and its
    // stored callback alive until the call returns.
    const Ref<RankWeb> keepAlive(this);
    MsgBoxMgr::GetInstance().setDelayShow(false);
    WebCorss::Instance().HideWeb();

    setVisible(false);
    ClearContent();
    // Comes after ClearContent, since textures still held by the sprites would not count as
    // unused.
    TextureCache::getInstance().removeUnusedTextures();
    m_mask->ShowMaskLayer(false);

    if (GetManager())
        HideActionFinished();
    if (m_onClose)
        m_onClose();
}

void RankWeb::ClearContent()
{
    // Closing in mid-slide must also cancel the pending callback, or the web view would appear
    // over a hidden page.
    m_content->stopAllActions();
    m_content->removeAllChildren();
    m_mask->CleanNotBlockArea();
}
