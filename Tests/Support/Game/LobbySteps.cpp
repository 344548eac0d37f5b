/*
 * Takes a test from the launch to a seat at a table. GoToLobby hands the hub its login and changes
 * the stage directly, AwaitLobby waits for the rooms, and TakeSeat chains ChooseRoom and BuyChips
 * before it waits for the table. Each step relies on the state that the one before has reached.
 */
#include "Classes/GameApp.h"
#include "Classes/Lobby/LobbyStage.h"
#include "Classes/Lobby/Pages/ThemePage.h"
#include "KxMobile/Lobby/MoreGames/LobbyGameMenuObject.h"
#include "KxMobile/Lobby/News/News.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "Tests/Support/Game/GameFixture.h"

namespace Testing
{

using namespace KxMobile;

void GameFixture::GoToLobby(const std::string& account)
{
    if (!m_delegate)
        Launch();
    // The login is set before the change of stage, so that it is in place when the lobby starts.
    SetLogin(account);
    theApp().ChangeStage(STAGE_LOBBY);
    ASSERT_TRUE(StepUntilStage(STAGE_LOBBY));
}

void GameFixture::EnterLobby(const std::string& account)
{
    GoToLobby(account);
    AwaitLobby();
}

void GameFixture::AwaitLobby()
{
    ASSERT_TRUE(StepUntil([this] {
        // The cast gives null while another stage is running, and the stepping simply goes on.
        const auto* lobby = dynamic_cast<LobbyStage*>(theApp().GetStage());
        return lobby && lobby->GetState() == LobbyStage::LOBBY_STATE_THEME_LIST && Find<ThemePage>() &&
               !IsLoadingOverlayShown();
    })) << "The lobby lists no rooms";
    // Greetings are dealt with only when the lobby was entered from the login stage.
    if (theApp().GetPreviousStageKind() == STAGE_LOGIN)
        CloseGreeting();
}

void GameFixture::CloseGreeting()
{
    // Time for the two downloads to be acted on, and for the menu bar's next step.
    Settle();
    StepSeconds(0.2);
    // Either search may give null, and a panel that exists may be hidden; both are passed over.
    for (CommonUIObject* panel : std::initializer_list<CommonUIObject*>{Find<News>(), Find<LobbyGameMenuObject>()})
    {
        if (panel && panel->IsObjectShow())
            panel->Hide();
    }
}

void GameFixture::TapRoom(std::uint32_t smallBlind)
{
    ThemePage* page = Find<ThemePage>();
    ASSERT_NE(page, nullptr);
    // At x = 0 the page of rooms is in view. Otherwise the button slides it in.
    if (page->getPositionX() != 0)
        Tap(FindPicture(LocalizedPicture("LobbyButton1Normal.png")));
    // Waits for the slide to end as well, so that the room stands still when it is tapped.
    ASSERT_TRUE(StepUntil([page] { return page->getPositionX() == 0 && page->getNumberOfRunningActions() == 0; }));
    // The room is found by its text, so the blind must be one that the lobby lists.
    Tap(FindText(GetBlindString(smallBlind, BlindText::FULL)));
}

void GameFixture::ChooseRoom(std::uint32_t smallBlind)
{
    ASSERT_NO_FATAL_FAILURE(TapRoom(smallBlind));
    ASSERT_TRUE(StepUntil([this] { return Find<ExchangeInterface>() != nullptr; })) << "No exchange window opened";
    // It grows to its size.
    StepSeconds(0.2);
}

void GameFixture::BuyChips(std::uint32_t money)
{
    ExchangeInterface* window = Find<ExchangeInterface>();
    ASSERT_NE(window, nullptr);
    window->SetExchangeMoney(money);
    Tap(FindPicture(LocalizedPicture("ConfirmExchange_Normal.png")));
}

void GameFixture::TakeSeat(std::uint32_t smallBlind, std::uint32_t bringIn)
{
    ASSERT_NO_FATAL_FAILURE(ChooseRoom(smallBlind));
    ASSERT_NO_FATAL_FAILURE(BuyChips(bringIn));
    ASSERT_TRUE(StepUntilStage(STAGE_PLAY)) << "No seat was given";
}

} // namespace Testing
