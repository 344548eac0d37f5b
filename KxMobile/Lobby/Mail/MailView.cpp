/*
 * Runs the shell of the mail panel: it opens and closes it, swaps its frames, and turns the
 * model's events into message boxes. A timer on the panel calls MailModel::MainProcess, and the
 * model answers through GetMailEvent and the update methods, whichever frame is shown. A frame is
 * put up through BeginFrame, which empties the last one with HideAllFrames and then stores the new
 * m_mode. That mode decides whether opening does anything, whether the keypad is put away and how
 * a finished delete is reported.
 */
#include "KxMobile/Lobby/Mail/MailView.h"

#include "Engine/Core/Director.h"
#include "Engine/Menus/Menu.h"
#include "Engine/Menus/MenuItemImage.h"
#include "Engine/Nodes/ColorLayer.h"
#include "Engine/Nodes/Scene.h"
#include "Engine/Widgets/EditBox.h"
#include "KxMobile/Common/Facades/DeviceCross.h"
#include "KxMobile/Common/MsgBox/MsgBoxMgr.h"
#include "KxMobile/Lobby/ResourceNames/Lobby.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Frame/FramePictures.h"
#include "KxMobile/UI/Placement.h"
#include "KxMobile/UI/Sprites/BatchSpriteCreater.h"
#include "Vaskor/Trace.h"

#include <utility>

using namespace Engine;
using ResourceNames::PANEL_PARKING_OFFSET;

namespace KxMobile
{

namespace
{

constexpr float PROCESS_SECONDS = 0.1F;
constexpr int CONTENT_Z = 1;
constexpr int BARS_Z = 2;
constexpr Point PAGE_NODE_OFFSET{0, 50};
constexpr float BUTTON_GAP = 6;

constexpr char TILE_PICTURE[] = "Mail_Bg_Texture.png";
constexpr Size TILED_AREA{1280, 768};
constexpr Color4 BACKGROUND_COLOR{24, 100, 4, 255};

} // namespace

// These nodes stay for the panel's life. A change of frame empties the button bar, the content and
// the page node; the background and the banner are emptied on closing.
MailView::MailView()
{
    m_backgroundNode = AddAt(this, Node::create(), GetVisibleOrigin());
    m_contentNode = add(Node::create(), CONTENT_Z);
    m_bannerNode = AddAt(this, Node::create(), DisplayFix::LeftTop(), {}, BARS_Z);
    m_buttonBar = AddAt(this, Node::create(), DisplayFix::LeftTop(), {}, BARS_Z);
    m_pageNode = AddAt(this, Node::create(), DisplayFix::Bottom() + RescalePoint(PAGE_NODE_OFFSET), {}, BARS_Z);
}

MailView::~MailView() = default;

template <class Link>
void MailView::Initialize(const std::shared_ptr<Link>& link, int accountId, const std::string& nickname)
{
    // The base is private, so the conversion has to be made in here; make_unique has no access to
    // it.
    m_model = std::make_unique<MailModel>(static_cast<MailModelCallMailView*>(this), link, accountId, nickname);
    // The timer is on the panel itself, which HideAllFrames does not clean up. At one reply a
    // call, it gets through about ten replies a second.
    schedule(
        "ProcessLoop", [this](float) { m_model->MainProcess(); }, PROCESS_SECONDS);
    // OpenMailView takes the same offset from the scene's first child, which brings the parked
    // panel into sight.
    setPosition(getPosition() + PANEL_PARKING_OFFSET);
}

Ref<MailView> MailView::CreateMailView(const std::shared_ptr<Kx2::IUserClient>& userClient, int accountId,
                                       const std::string& nickname)
{
    auto view = adoptRef(new MailView);
    view->Initialize(userClient, accountId, nickname);
    return view;
}

Ref<MailView> MailView::CreateMailView(const std::shared_ptr<CentralAdapter>& central, int accountId,
                                       const std::string& nickname)
{
    auto view = adoptRef(new MailView);
    view->Initialize(central, accountId, nickname);
    return view;
}

std::string MailView::GetUIDisplayName()
{
    return MultiLanguage::Instance().IsChineseLanguage() ? "信件" : "Mail";
}

void MailView::ShowObject()
{
    OpenMailView();
    ShowActionFinished();
}

void MailView::HideObject()
{
    CloseMailView();
    HideActionFinished();
}

void MailView::OpenMailView()
{
    // A second opening would draw the background again and move the scene's child twice.
    // ShowMailListFrame ends the CLOSED state, even when no child is found to move.
    if (m_mode != Mode::CLOSED)
        return;
    ShowBackground();
    ShowMailListFrame(true);

    const Scene* scene = Director::getInstance().getRunningScene();
    if (!scene || scene->getChildren().empty())
    {
        Vaskor::Trace::Write(Vaskor::Trace::Level::WARNING, "MailView: the running scene has nothing to bring down");
        return;
    }
    const Ref<Node>& moved = scene->getChildren().front();
    moved->setPosition(moved->getPosition() - PANEL_PARKING_OFFSET);
    m_movedNode = moved;
}

void MailView::CloseMailView()
{
    // The node is forgotten as it is moved back, so closing again cannot add the offset twice. If
    // opening moved nothing, nothing is moved here.
    if (Node* moved = std::exchange(m_movedNode, {}).get())
        moved->setPosition(moved->getPosition() + PANEL_PARKING_OFFSET);
    // Has to run before m_mode becomes CLOSED, since it collapses the keypad only if the mode is
    // still WRITING.
    HideAllFrames();
    m_backgroundNode->removeAllChildren();
    m_bannerNode->removeAllChildren();
    m_mode = Mode::CLOSED;
    if (m_onClose)
        m_onClose();
}

void MailView::ShowBackground()
{
    m_backgroundNode->addChild(ColorLayer::create(BACKGROUND_COLOR));
    BatchSpriteCreater::GetTileBackground(m_backgroundNode->add(Node::create()), TILE_PICTURE, TILED_AREA);
    // Without a banner m_bannerHeight keeps its last value, which is 0 at first, so that
    // GetDisplaySize then gives the whole visible height.
    if (const Sprite* banner = AddAt(m_bannerNode, Sprite::create(ResourceNames::TOP_BANNER), {}, {0, 1}))
        m_bannerHeight = banner->getContentSize().height;
}

Size MailView::GetDisplaySize() const
{
    const Size screen = GetVisibleSize();
    return {screen.width, screen.height - m_bannerHeight};
}

void MailView::BeginFrame(Mode mode, std::function<void()> goBack, std::vector<BarButton> buttons)
{
    HideAllFrames();
    m_mode = mode;

    Menu* menu = AddAt(m_buttonBar, Menu::create(), {});
    MenuItem* left = CreateBackBtn(*menu, std::move(goBack));
    for (const BarButton& button : buttons)
    {
        // The action is copied into the handler because the vector that holds it is gone once this
        // method returns.
        MenuItem* right = AddAt(
            menu,
            MenuItemImage::create(button.normal, button.pressed, [action = button.action](MenuItem*) { action(); }), {},
            {0, 0.5});
        SortBtnOnRight(*left, *right);
        left = right;
    }
}

MenuItem* MailView::CreateBackBtn(Node& menu, std::function<void()> goBack)
{
    const auto& back = ResourceNames::BACK_BUTTON;
    MenuItem* item = AddAt(
        &menu, MenuItemImage::create(back.normal, back.pressed, [goBack = std::move(goBack)](MenuItem*) { goBack(); }),
        {}, {0, 0.5});
    // The anchor is at half the button's height, so a button 80 high gets y = -6 - 40 = -46, and
    // its top edge lies 6 below the corner.
    item->setPosition({BUTTON_GAP, -BUTTON_GAP - item->getContentSize().height / 2});
    return item;
}

void MailView::SortBtnOnRight(const Node& left, Node& right)
{
    // Counts on both nodes being anchored at their left edge: after a button at x = 6 that is 80
    // wide, the next stands at 6 + 80 + 6 = 92.
    right.setPosition({left.getPositionX() + left.getContentSize().width + BUTTON_GAP, left.getPositionY()});
}

Rect MailView::GetDiffPosRect(Rect rect, Point point)
{
    rect.origin += point;
    return rect;
}

void MailView::HideAllFrames()
{
    if (m_mode == Mode::WRITING)
        DeviceCross::Instance().CollapseKeypad();
    // A frame's timers and actions run on the node that it empties, and end with the frame.
    for (Node* node : {m_buttonBar, m_contentNode, m_pageNode})
    {
        node->removeAllChildren();
        node->cleanup();
    }
    m_pageLabel = nullptr;
    // The cleanup above also stops a page turn before its last step, which would have reset these.
    // Left as they were, m_isMoving would make MovePage return at once from then on.
    m_pendingMoves = 0;
    m_isMoving = false;
    m_unreadCell = {};
    m_readCell = {};
}

void MailView::UpdateBadge()
{
    // Counted afresh from the whole list each time, so calling this more often than needed does no
    // harm.
    const auto isUnread = [](const auto& entry) { return !entry.second.isRead; };
    UpdateCommonUIObjectNumber(static_cast<int>(std::ranges::count_if(m_model->GetMailList(), isUnread)));
}

void MailView::ShowWaitingBox(const char* key, std::function<void()> onCancel)
{
    // Cancelling withdraws no request from the model. An answer can still come after the player
    // has moved on.
    MsgBoxMgr::GetInstance().RequestMsgBox(MsgBoxKind::CANCEL, SystemText(key), this, std::move(onCancel));
}

void MailView::ShowResult(const char* key, std::function<void()> onConfirm)
{
    MsgBoxMgr::GetInstance().CloseTopBox();
    MsgBoxMgr::GetInstance().RequestMsgBox(MsgBoxKind::CONFIRM, SystemText(key), this, std::move(onConfirm));
}

void MailView::ShowSuccess(const char* key)
{
    ShowResult(key, [this] {
        // The player may have stopped waiting, and left.
        if (m_mode != Mode::CLOSED)
            ShowMailListFrame(true);
    });
}

void MailView::GetMailEvent(MAIL_EVENT event)
{
    switch (event)
    {
    case MAIL_EVENT::SEND_FAILED:
        return ShowResult("MAIL_MSG_SEND_FAIL");
    case MAIL_EVENT::SENT:
        return ShowSuccess("MAIL_MSG_SEND_SUCCESS");
    case MAIL_EVENT::DELETE_FAILED:
        return ShowResult("MAIL_MSG_DELETE_FAIL");
    case MAIL_EVENT::DELETED:
        // The event names no mail, so the mode tells a single delete from a batch. In any other
        // mode the player has left the frame that asked, and nothing is shown.
        if (m_mode == Mode::READING)
            ShowSuccess("MAIL_MSG_DELETE_SUCCESS");
        else if (m_mode == Mode::DELETE_SELECTION)
        {
            m_selection.clear();
            ShowSuccess("MAIL_MSG_DELETE_ALL_SUCCESS");
        }
        return;
    case MAIL_EVENT::READ_FAILED:
        return ShowResult("MAIL_MSG_READ_FAIL");
    case MAIL_EVENT::CLOSE_WAITING:
        return MsgBoxMgr::GetInstance().CloseTopBox();
    case MAIL_EVENT::SERVER_BUSY:
        return ShowResult("MAIL_MSG_SERVER_BUSY");
    case MAIL_EVENT::SEND_TOO_FAST:
        return ShowResult("MAIL_MSG_SEND_TOO_FAST");
    case MAIL_EVENT::BOX_FULL:
        return ShowResult("MAIL_MSG_BOX_FULL");
    case MAIL_EVENT::BAD_RECEIVER:
        // One event stands for both faults, and the text in the box at this moment picks the
        // message.
        return ShowResult(m_receiverBox->getText().empty() ? "MAIL_MSG_NAME_EMPTY" : "MAIL_MSG_NAME_TOO_LONG");
    case MAIL_EVENT::BAD_TITLE:
        return ShowResult(m_titleBox->getText().empty() ? "MAIL_MSG_TITLE_EMPTY" : "MAIL_MSG_TITLE_TOO_LONG");
    case MAIL_EVENT::CONTENT_TOO_LONG:
        return ShowResult("MAIL_MSG_CONTENT_TOO_LONG");
    }
}

} // namespace KxMobile
