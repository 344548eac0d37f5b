/*
 * Builds the menu bar on the main page, keeps its name and money current, and handles the store
 * and logging out. The store needs a code from the portal: OnClickBuyCoin announces the store and
 * asks for the code, and OnReplyLcEncode passes it to the menu. Being out of money takes the same
 * road, starting from an event that ParseEvent turns into m_isBankruptcy. m_stageMenu is null
 * until CreateCommonUI has run, so methods that may be called earlier test it first.
 */
#include "Classes/GameApp.h"
#include "Classes/Lobby/LobbyStage.h"
#include "Classes/Lobby/Pages/MainPage.h"
#include "Classes/Lobby/Pages/MoreGamesPoster.h"
#include "Classes/Lobby/WinPrompt.h"
#include "Engine/Services/Log.h"
#include "KxMobile/Common/App/EventManager.h"
#include "KxMobile/Common/Config/ConfigCross.h"
#include "KxMobile/Common/Config/ConfigReader.h"
#include "KxMobile/Common/Facades/FacebookCross.h"
#include "KxMobile/Common/Hub/UserApplication.h"
#include "KxMobile/Common/MsgBox/MsgBoxMgr.h"
#include "KxMobile/Lobby/ResourceNames/News.h"
#include "KxMobile/Lobby/StageMenu/CommonStageMenu.h"
#include "KxMobile/Lobby/Store/BuyMoreMenu.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/Platform/ResourceNames/Identity.h"
#include "KxMobile/Platform/ResourceNames/Sounds.h"
#include "KxMobile/Platform/Settings/UserPreferences.h"
#include "KxMobile/Platform/Sound/SoundController.h"
#include "KxMobile/UI/Frame/CommonUIMgr.h"
#include "KxMobile/UI/NumberFormat.h"
#include "KxMobile/UI/Overlays/LoadingView.h"
#include "Vaskor/Text/TextEncoding.h"

using namespace KxMobile;

namespace
{

constexpr int STAGE_MENU_Z = 6060;
constexpr float UNLOADING_DELAY_SECONDS = 0.3F;
constexpr char NEWS_FILE[] = "StarvelliumMobileNewsSetting.xml";
/// As the portal's list of games spells it.
constexpr char LISTED_BUNDLE_IDENTIFIER[] = "com.zov.Starvellium";

} // namespace

// Needs the main page, which holds the menu, and a client whose profile and account can be read.
void LobbyStage::CreateCommonUI()
{
    const Kx2::UserProfile profile = Client().GetUserProfile();
    // Designated initializers must follow the order in which the struct declares its members.
    const CommonStageMenuEntry entry{.requestValue = 1,
                                     .accountId = Client().GetAccountId(),
                                     .stage = this,
                                     .userClient = Hub().GetUserClient(),
                                     .userClientKey = ClientKey(),
                                     .profile = profile,
                                     .userInfoMode = UserInfoMode::FULL,
                                     .isSocialAccount = profile.IsSocialAccount(),
                                     .onLeave = [this] { OnLeaveGame(); },
                                     .bundleIdentifier = LISTED_BUNDLE_IDENTIFIER,
                                     .showSound = ResourceNames::SOUND_BUTTON,
                                     .gameName = ResourceNames::GAME_NAME,
                                     .nickname = Vaskor::NarrowString(Client().GetNickname()),
                                     .gameKind = ConfigCross::GAME_KIND,
                                     .previousStage = theApp().GetPreviousStageKind()};
    m_stageMenu = m_mainPage->add(CommonStageMenu::Create(entry), STAGE_MENU_Z);

    const UserPreferences& preferences = UserPreferences::Instance();
    AddMoreGamesPoster(*m_stageMenu);
    m_stageMenu->SetLobbyGameAccountData(preferences.GetAccount(), preferences.GetTransCheckKey());
    m_stageMenu->OpenLobbyGameFunction();
    m_stageMenu->OpenNewsFunction(ConfigReader::Instance().FillConfigUrl(ResourceNames::NEWS_CONFIG_KEY, NEWS_FILE));

    m_stageMenu->OpenScratchCardFunction();
    m_stageMenu->OpenMailFunction(entry.userClient);
    m_stageMenu->OpenActivityPanelFunction();
    m_stageMenu->OpenDepositFavorViewFunction();
    m_stageMenu->OpenStoreFunction([this] { OnClickBuyCoin(); });

    m_stageMenu->GetUserInfoMenu().UpdateExpLine(0);
    // Has to come after m_stageMenu is assigned, because UpdateUserInfo uses it without a test.
    UpdateUserInfo();
    // The loading view goes after 0.3 seconds instead of at once, by which time the call below has
    // shown the menu.
    LoadingView::Instance()->UnLoading(UNLOADING_DELAY_SECONDS);
    m_stageMenu->ShowStageMenu();
}

void LobbyStage::UpdateUserInfo()
{
    const std::string nickname = Vaskor::NarrowString(Client().GetNickname());
    m_stageMenu->GetUserInfoMenu().SetNickname(nickname);
    // The nickname is also saved in the preferences, with the game's name as its key.
    UserPreferences::Instance().SetKeyAndValue(ResourceNames::GAME_NAME, nickname);
    UpdateUserMoney();
}

void LobbyStage::UpdateUserMoney()
{
    // Money can change before the menu exists; CreateCommonUI then shows the current amount
    // through UpdateUserInfo.
    if (m_stageMenu)
        m_stageMenu->SetMoney(WithThousandsSeparators(Money()));
}

void LobbyStage::SetMenuUIEnabled(bool enabled)
{
    // Does nothing without a menu, so the joining and sliding code can call it without a test.
    if (m_stageMenu)
        m_stageMenu->SetMenuEnabled(enabled);
}

bool LobbyStage::IsPanelShown() const
{
    return m_stageMenu && m_stageMenu->GetManager().IsObjectShow();
}

void LobbyStage::OpenPurchareMsg(const std::string& text)
{
    MsgBoxMgr& boxes = MsgBoxMgr::GetInstance();
    // Closes the box on top first, so that the offer takes its place instead of joining it.
    boxes.CloseTopBox();
    boxes.RequestMsgBox(MsgBoxKind::CONFIRM_CANCEL, text.empty() ? LocalizedText("STRING_LEAVE_ROOM_NO_MONEY") : text,
                        this, [this] { OnClickBuyCoin(); });
}

void LobbyStage::OnClickBuyCoin()
{
    // During a slide SlideBack would do nothing, so the click is ignored as a whole.
    if (m_layerMoving || !m_stageMenu)
        return;
    // The menu bar is a child of the main page, so that page has to come back into view. With no
    // side page out, this does nothing.
    SlideBack();
    // Told before the code is requested, so that the menu is already expecting the store when the
    // reply arrives.
    m_stageMenu->ExpectStore();
    RequestLoginCode();
}

void LobbyStage::RequestLoginCode()
{
    Hub().QueryLcEncode(ConfigCross::GAME_KIND, false);
}

void LobbyStage::OnReplyLcEncode()
{
    const Kx2::LcEncodeResult result = Hub().GetLcEncodeResult();
    // Replies for another kind of game, or before there is a menu to receive them, are ignored.
    if (result.kind != ConfigCross::GAME_KIND || !m_stageMenu)
        return;
    // Reading the bankruptcy flag also clears it: the first reply after the event reports true,
    // and the next one false unless a new event has come.
    m_stageMenu->SetBuyMoreEntry({.isBankrupt = std::exchange(m_isBankruptcy, false),
                                  .money = static_cast<std::int32_t>(Money()),
                                  .nickname = Vaskor::NarrowString(Client().GetNickname()),
                                  .lc = result.text});
}

void LobbyStage::OnBankRuptcy()
{
    // A static method has no stage at hand, so the news travels as an event and reaches the lobby
    // through ParseEvent.
    EventManager::Instance().PushEvent({.type = GameEvent::BANKRUPT, .param1 = 1});
}

void LobbyStage::ParseEvent(const GameEvent& event)
{
    if (event.type == GameEvent::ASK_FOR_RATING && !UserPreferences::Instance().GetHasCommentedApp())
    {
        OpenRatingPage();
    }
    else if (event.type == GameEvent::BANKRUPT)
    {
        Engine::log("m_isBankruptcy true");
        // Set before the code is requested, because the reply reads it.
        m_isBankruptcy = true;
        RequestLoginCode();
    }
}

void LobbyStage::OnClickLogout()
{
    // In this state a seat may have been asked for or granted. It has to be given up while the
    // connection is still open, as OnLeaveGame hangs up.
    if (m_state == LOBBY_STATE_EXCHANGE)
        OnCancelAllocate();
    SoundController::Instance().PlaySoundWithNormalVolume(ResourceNames::SOUND_BUTTON);
    OnLeaveGame();
}

void LobbyStage::OnLeaveGame()
{
    // Set before the login stage comes, so that it does not log the same player straight back in.
    UserPreferences::Instance().SetAutoLoginBlocked(true);
    FacebookCross::Instance().FacebookLogout();
    if (Client().IsConnected())
        Hub().Disconnect();
    if (m_stageMenu)
        m_stageMenu->LaunchApp();
    theApp().ChangeStage(STAGE_LOGIN);
}
