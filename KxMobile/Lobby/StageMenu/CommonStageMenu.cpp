/*
 * Sets up the lobby's bar in two stages. InitUI creates the three containers and the fixed parts
 * once, while requests for panels only store builder functions by slot. ShowStageMenu then empties
 * the panel and page containers and runs the builders, which can hand their panels to AddPanel for
 * an icon in the manager's row. From then on a timer drives the store and the manager, and the
 * remaining functions pass settings, motion and money on to the parts.
 */
#include "KxMobile/Lobby/StageMenu/CommonStageMenu.h"

#include "Engine/Actions/Actions.h"
#include "Engine/Menus/Menu.h"
#include "Engine/Menus/MenuItemImage.h"
#include "KxMobile/Common/App/FrameworkUIHost.h"
#include "KxMobile/Common/Facades/AvatarChangerCross.h"
#include "KxMobile/Common/Facades/DeviceCross.h"
#include "KxMobile/Common/Facades/WebCorss.h"
#include "KxMobile/Lobby/Activity/ActivityPanel.h"
#include "KxMobile/Lobby/Avatar/AvatarManager.h"
#include "KxMobile/Lobby/Settings/SystemMenu.h"
#include "KxMobile/Lobby/Store/BuyMoreMenu.h"
#include "KxMobile/Platform/ResourceNames/Identity.h"
#include "KxMobile/Platform/Settings/UserPreferences.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Frame/CommonUIMgr.h"
#include "KxMobile/UI/Placement.h"

using namespace Engine;

namespace KxMobile
{
namespace
{

constexpr int PANEL_NODE_Z = 1;
constexpr int TOP_NODE_Z = 2;
constexpr int PAGE_NODE_Z = 3;
// Compared only among the children of m_topNode: the settings lie above the player's panel and the
// icon row, yet below m_pageNode.
constexpr int SYSTEM_MENU_Z = 5;
constexpr Point SYSTEM_BUTTON_OFFSET{-1, -8};
constexpr float PROCESS_SECONDS = 0.1F;

constexpr float MOTION_SECONDS = 0.1F;
constexpr Point BELOW_SCREEN{0, -200};
constexpr Point ABOVE_SCREEN{0, 100};

} // namespace

// The menu is owned by a Ref before InitUI adds children and schedules the timer.
Ref<CommonStageMenu> CommonStageMenu::Create(const CommonStageMenuEntry& entry)
{
    auto menu = adoptRef(new CommonStageMenu(entry));
    menu->InitUI();
    return menu;
}

CommonStageMenu::CommonStageMenu(CommonStageMenuEntry entry)
    : m_entry(std::move(entry)),
      m_isAppleTest(UserPreferences::Instance().FindIsBoolEnabled(UserPreferences::IS_APPLE_TEST))
{
}

CommonStageMenu::~CommonStageMenu()
{
    WebCorss::Instance().HideWeb();
}

void CommonStageMenu::InitUI()
{
    if (m_entry.usesAvatarChanger)
        AvatarChangerCross::Instance().Initialize(std::make_unique<AvatarManager>(), m_entry.userClient,
                                                  static_cast<std::int16_t>(m_entry.gameKind),
                                                  m_entry.profile.loginKind == Kx2::UserProfile::SOCIAL_LOGIN);
    m_panelNode = add(Node::create(), PANEL_NODE_Z);
    m_topNode = add(Node::create(), TOP_NODE_Z);
    m_pageNode = add(Node::create(), PAGE_NODE_Z);

    m_userInfo = m_topNode->add(makeRef<UserInfoMenu>());
    m_userInfo->Init(m_entry.userInfoMode, m_entry.isSocialAccount, m_entry.onLeave, m_entry.accountId,
                     m_entry.profile);
    m_manager = m_topNode->add(CommonUIMgr::CreateCommonUIMgr(FrameworkUIHost::Instance()));
    m_manager->SetShowSound(m_entry.showSound);
    CreateSystemMenu();
    CreateLobbyGameMenu();
    // Scheduled after the parts exist, because MainProcess uses m_manager without a null check.
    schedule(
        "MainProcess", [this](float) { MainProcess(); }, PROCESS_SECONDS);

    UserPreferences& preferences = UserPreferences::Instance();
    // Rewritten for each new bar, so the 1 lasts only until a bar is made from another stage.
    preferences.SetKeyAndInteger(ResourceNames::KEY_FROM_LOGIN_SCENE, m_entry.previousStage == STAGE_LOGIN ? 1 : 0);
    preferences.SetKeyAndValue(ResourceNames::KEY_ACCOUNT_NAME, std::to_string(m_entry.accountId));
    DeviceCross::Instance().PushNotificationsRegister(static_cast<int>(m_entry.accountId), m_entry.nickname);
}

void CommonStageMenu::CreateSystemMenu()
{
    m_systemMenu = m_topNode->add(makeRef<SystemMenu>(), SYSTEM_MENU_Z);
    m_systemMenu->Init({.onLeave = m_entry.onLeave});
    const auto button = MenuItemImage::create(SystemMenu::BUTTON.normal, SystemMenu::BUTTON.pressed,
                                              [this](MenuItem*) { m_systemMenu->Switch(); });
    // The inner call adds an empty menu, and the outer one puts the button in it. Anchored by its
    // top right corner, the button sits 1 left of and 8 below the screen's corner.
    AddAt(AddAt(m_topNode, Menu::create(), {}), button, DisplayFix::RightTop() + SYSTEM_BUTTON_OFFSET, {1, 1});
}

// try_emplace leaves an existing entry alone, which is how the first request wins. The map is
// ordered by slot, so STORE (1) is built before NEWS (3) whichever was asked for first.
void CommonStageMenu::Request(Slot slot, std::function<void()> build)
{
    m_builders.try_emplace(slot, std::move(build));
}

void CommonStageMenu::RequestOptional(Slot slot, std::function<void()> build)
{
    if (!m_isAppleTest)
        Request(slot, std::move(build));
}

void CommonStageMenu::AddPanel(const Ref<CommonUIObject>& panel, const std::string& name, Node* container, int zOrder)
{
    panel->setObjectName(name);
    container->addChild(panel, zOrder);
    m_manager->AddObjectToMgr(panel);
}

// The builders are kept, so a second call makes the same panels anew. The manager lets go of its
// objects before their nodes are removed, and arranges the row only once the builders have run.
void CommonStageMenu::ShowStageMenu()
{
    m_manager->CleanObjects();
    m_panelNode->removeAllChildren();
    m_pageNode->removeAllChildren();
    for (const auto& [slot, build] : m_builders)
        build();
    m_manager->UpdateCommonUIViewDefault();
}

void CommonStageMenu::MainProcess()
{
    // While the more-games menu is open, neither the store nor the icon row is processed.
    if (IsShowLobbyGameMenu())
        return;
    if (m_store)
        m_store->MainProcess();
    // The row waits while it slides in or out, since ShowUIMotion runs its action on the manager.
    // The store is still processed then.
    if (m_manager->getNumberOfRunningActions() == 0)
        m_manager->Process();
}

void CommonStageMenu::SetMenuEnabled(bool enabled)
{
    m_manager->SetEnabled(enabled);
}

// The player's panel and the activity panel leave downwards and the icon row upwards. The targets
// are absolute, so repeating a call ends in the same place.
void CommonStageMenu::ShowUIMotion(bool show)
{
    m_userInfo->runAction(MoveTo::create(MOTION_SECONDS, show ? Point() : BELOW_SCREEN));
    if (m_activity)
        m_activity->runAction(MoveTo::create(MOTION_SECONDS, show ? Point() : BELOW_SCREEN));
    // The row must be visible before it slides in, and may be hidden only after it has slid out.
    m_manager->runAction(show ? Sequence::create({Show::create(), MoveTo::create(MOTION_SECONDS, {})})
                              : Sequence::create({MoveTo::create(MOTION_SECONDS, ABOVE_SCREEN), Hide::create()}));
}

void CommonStageMenu::SetUserInfoMenuCallback(std::function<void()> callback)
{
    m_userInfo->SetUserInfoMenuCallback(std::move(callback));
}

void CommonStageMenu::SetMoney(const std::string& text)
{
    m_userInfo->SetMoney(text);
    // The store is null until it is built, and the text is not kept here for one built later.
    if (m_store)
        m_store->SetMoney(text);
}

} // namespace KxMobile
