/*
 * Tests what the lobby's menu bar leads to: the store, the settings, the contest page and the
 * player's panel. The store, settings and contest tests enter the lobby and tap through it against
 * the portal. The tests of the stage menu and the panel launch without stages and show that one
 * part alone, so that its callbacks can be recorded. Fake payments and changed contests are made
 * on the portal's side, and the game has to pick them up.
 */
#include "Desktop/Portal/Features/Contests/ContestService.h"
#include "Desktop/Portal/Web/PaymentPages.h"
#include "KxMobile/Common/MsgBox/MsgBoxMgr.h"
#include "KxMobile/Lobby/Settings/SystemMenu.h"
#include "KxMobile/Lobby/StageMenu/CommonStageMenu.h"
#include "KxMobile/Platform/Settings/UserPreferences.h"
#include "KxMobile/UI/Frame/CommonUIMenu.h"
#include "LobbyFixture.h"

#include <gmock/gmock.h>

using namespace KxMobile;
using testing::HasSubstr;

namespace
{

using Store = Testing::LobbyFixture;

TEST_F(Store, TooLittleMoneyLeadsToThePaymentPageAndBackToARoom)
{
    // One below the 40 that the room's message names.
    GetPortal().SetMoney(ALICE, 39);
    ASSERT_NO_FATAL_FAILURE(EnterLobby());
    ASSERT_NO_FATAL_FAILURE(TapRoom(100));
    EXPECT_THAT(AwaitBox(), HasSubstr("at least 40 Lumcoin"));
    ConfirmBox();
    ASSERT_TRUE(AwaitStorePage());
    EXPECT_THAT(shell.LoadPage(), HasSubstr("Lumcoins"));

    // The code is the one the game handed to the page, so the payment is credited to the right
    // player.
    const std::string code = shell.Last("setUserLC").Text(0);
    shell.PostForm(Portal::PaymentPages::PAY_PATH, {{"lc", code}, {"coins", "5000"}});
    MsgBoxMgr::GetInstance().RequestMsgBox(MsgBoxKind::CONFIRM, "held back");
    StepSeconds(1);
    // The 39 from the start and the 5000 just bought make 5,039, which has to appear in two
    // labels.
    EXPECT_EQ(FindAll([](Engine::Node& node) {
                  const auto* label = dynamic_cast<Engine::Label*>(&node);
                  return label && label->getString() == "5,039";
              }).size(),
              2U)
        << "on the page and on the player's panel";
    // The box asked for a second ago must wait as long as the payment page is open; it comes once
    // the page is closed.
    EXPECT_EQ(Box(), nullptr);

    Tap(FindPicture("PaymentPic_back1.png"));
    EXPECT_FALSE(shell.GetWebView().isShown);
    EXPECT_EQ(AwaitBox(), "held back");
    // Other boxes may follow the held one. They are confirmed until none comes within 0.1 s, as a
    // box would stand in the way of the room.
    while (!AwaitBox(0.1).empty())
        ConfirmBox();
    TakeSeat(100, 400);
}

TEST_F(Store, ClosedBeforeItsCodeComesItOpensNoPage)
{
    ASSERT_NO_FATAL_FAILURE(EnterLobby());
    CommonStageMenu& menu = The<CommonStageMenu>();
    menu.ExpectStore();
    PressBackKey();
    // The entry arrives after the back key has withdrawn the request, so it must not open a page
    // that nobody is waiting for.
    menu.SetBuyMoreEntry({.nickname = "Alice", .lc = "late"});
    EXPECT_FALSE(AwaitStorePage());

    menu.ExpectStore();
    // An empty entry also ends the request. ExpectUsable then shows that neither case has left the
    // menu stuck.
    menu.SetBuyMoreEntry({});
    EXPECT_FALSE(menu.IsBuyMoreObjectShow());
    ExpectUsable();
}

TEST_F(Store, AnotherPageIsShownToABankruptPlayer)
{
    ASSERT_NO_FATAL_FAILURE(EnterLobby());
    The<CommonStageMenu>().ExpectStore();
    // The store is already expected when the bankruptcy comes, and the page for bankruptcy has to
    // win.
    LobbyStage::OnBankRuptcy();
    ASSERT_TRUE(AwaitStorePage());
    EXPECT_THAT(shell.GetWebView().address, HasSubstr("explain.aspx"));

    PressBackKey();
    // The bankruptcy counts for one opening only: the next tap leads to the usual page again.
    Tap(FindPicture(BuyMoreMenu::ICON.normal));
    ASSERT_TRUE(AwaitStorePage());
    EXPECT_THAT(shell.GetWebView().address, HasSubstr("index.aspx"));
}

class Settings : public Testing::LobbyFixture
{
protected:
    void OpenSettings()
    {
        ASSERT_NO_FATAL_FAILURE(EnterLobby());
        Tap(FindPicture(SystemMenu::BUTTON.normal));
        StepSeconds(0.2);
    }

    // The picture's name tells the present state, not what a tap does: tapping "Music_On" turns
    // the music off. The result is null while the toggle is in its other state, which is how the
    // tests read it.
    Engine::Node* Toggle(const std::string& name) { return FindPicture("CommonUI_System_" + name + ".png"); }
};

TEST_F(Settings, PersistAcrossARestart)
{
    EarlierRun([this] {
        OpenSettings();
        // Settings are kept only for a player whose login is.
        UserPreferences::Instance().SetAccount(ALICE);
        Tap(Toggle("Music_On"));
        Tap(Toggle("Shock_On"));
    });
    OpenSettings();
    EXPECT_NE(Toggle("Music_Off"), nullptr);
    EXPECT_NE(Toggle("Sound_On"), nullptr);

    Tap(Toggle("Shock_Off"));
    Tap(Toggle("Shock_On"));
    // Turning the vibration on and then off again gives one vibration in all, not one for each
    // tap.
    EXPECT_EQ(shell.Count("VibrateMobile"), 1U);
    Tap(Toggle("Sound_On"));
    EXPECT_FALSE(UserPreferences::Instance().GetSound());

    Tap(FindPicture(SystemMenu::BUTTON.normal));
    StepSeconds(0.2);
    EXPECT_EQ(Find<SystemMenu>(), nullptr);
}

class ContestRows : public Testing::LobbyFixture
{
protected:
    void OpenContests()
    {
        TapCard(3);
        StepSeconds(0.6);
    }

    // Changes the portal's own list. The game sees the change only when it next asks for the
    // contests.
    void ChangeContests(const std::function<void(std::vector<Portal::Contest>&)>& change)
    {
        GetPortal().With<Portal::ContestService>(
            [&](Portal::ContestService& service) { change(service.GetContests()); });
    }
};

TEST_F(ContestRows, ARunningContestLeadsToItsRoomAndALaterOneDoesNot)
{
    // Changed before the lobby is entered, so that the first list it gets already has one contest
    // a day away and one running.
    ChangeContests([](auto& contests) {
        contests.resize(2);
        contests[0].info.name = L"Later";
        contests[0].info.begin = Vaskor::DateTime::Now() + Vaskor::TimeSpan::FromDays(1);
        contests[1].info.name = L"Running";
    });
    ASSERT_NO_FATAL_FAILURE(EnterLobby());
    // The summary names the running contest although it is second in the list.
    EXPECT_TRUE(StepUntil([this] { return FindTextContaining("Running\nRunning now") != nullptr; }, 2));
    OpenContests();

    Tap(FindText("Later"));
    EXPECT_EQ(AwaitBox(), LocalizedText("STRING_TOURNEY_BEFORE_START_TIME"));
    ConfirmBox();
    Tap(FindText("Running"));
    ASSERT_TRUE(StepUntil([this] { return Find<ExchangeInterface>() != nullptr; }));
    EXPECT_EQ(theApp().GetHandOver().exchangeLimit, 500U);
}

TEST_F(ContestRows, GoWhenTheirContestsEnd)
{
    ASSERT_NO_FATAL_FAILURE(EnterLobby());
    ASSERT_TRUE(StepUntil([this] { return FindPicture("ContestTheme_Normal.png") != nullptr; }, 2));
    // The lobby has already shown the old contests by now, so opening the page must replace them
    // with the portal's empty list.
    ChangeContests([](auto& contests) { contests.clear(); });
    OpenContests();
    EXPECT_EQ(FindPicture("ContestTheme_Normal.png"), nullptr);
    EXPECT_NE(FindText(LocalizedText("STRING_NO_TOURNEY_GAME")), nullptr);
}

// Acts as the menu's delegate and notes each page it is asked to show, in order. Requests to hide
// a page are ignored, as the tests close the wheel through the menu.
class StageMenu : public Testing::LobbyFixture, public CommonUIMenuDelegate
{
protected:
    CommonStageMenu& ShowMenu() { return *Show(CommonStageMenu::Create({})); }
    void ShowCommonUIPage(CommonUIMenuTag tag) override { shown.push_back(tag); }
    void HideCommonUIPage(CommonUIMenuTag /*tag*/) override {}

    std::vector<CommonUIMenuTag> shown;
};

TEST_F(StageMenu, TheFirstRequestCountsAndARebuildDoublesNothing)
{
    LaunchWithoutStages();
    CommonStageMenu& menu = ShowMenu();
    std::string asked;
    menu.OpenStoreFunction([&asked] { asked += "first"; });
    menu.OpenStoreFunction([&asked] { asked += "second"; });
    menu.OpenRefillWheelPage(this);
    menu.ShowStageMenu();
    menu.ShowStageMenu();
    // Two calls of ShowStageMenu must leave one store icon, so the second replaces or keeps what
    // the first built.
    EXPECT_EQ(FindAll([](Engine::Node& node) { return dynamic_cast<BuyMoreMenu*>(&node) != nullptr; }).size(), 1U);
    EXPECT_EQ(FindPicture("CommonUI_Refill_Normal.png"), nullptr);

    menu.ShowRefillWheelIcon(true);
    Tap(FindPicture("CommonUI_Refill_Normal.png"));
    Tap(FindPicture(BuyMoreMenu::ICON.normal));
    StepSeconds(0.3);
    EXPECT_THAT(shown, testing::ElementsAre(CommonUIMenuTag::REFILL_WHEEL));
    // The store was tapped while the refill wheel was open, so the request is put off. It runs
    // once the wheel is hidden, and reaches only the function that was set first.
    EXPECT_EQ(asked, "");
    menu.HideRefillWheelPage();
    StepSeconds(0.3);
    EXPECT_EQ(asked, "first");
}

TEST_F(StageMenu, UnderReviewOnlyThePanelsForPayingAreBuilt)
{
    LaunchWithoutStages();
    // Set before the menu is created, so that the menu is built under this setting from the start.
    UserPreferences::Instance().SetKeyAndValue(UserPreferences::IS_APPLE_TEST, true);
    CommonStageMenu& menu = ShowMenu();
    menu.OpenRefillWheelPage(this);
    menu.OpenDepositPage(this);
    menu.ShowStageMenu();
    menu.ShowRefillWheelIcon(true);
    // Neither opening the wheel's page nor asking for its icon may bring the wheel in while the
    // setting is on.
    EXPECT_EQ(FindPicture("CommonUI_Refill_Normal.png"), nullptr);

    Tap(FindPicture(BuyMoreMenu::ICON.normal));
    StepSeconds(0.3);
    // With a deposit page set, the store icon leads to the delegate's deposit page.
    EXPECT_THAT(shown, testing::ElementsAre(CommonUIMenuTag::DEPOSIT));
}

using PlayerPanel = Testing::LobbyFixture;

TEST_F(PlayerPanel, EachModeShowsItsOwnPartsAndKeepsItsButtonsApart)
{
    LaunchWithoutStages();
    std::string calls;
    const auto show = [&](UserInfoMode mode, std::uint8_t gender, std::uint32_t id) {
        // Removes the panel of the mode before, so that pictures and texts are found only in the
        // new one. A pointer returned earlier must not be used after this.
        Scene().removeAllChildren();
        Kx2::UserProfile profile;
        profile.gender = gender;
        profile.accountId = id;
        UserInfoMenu* panel = Show(Engine::makeRef<UserInfoMenu>());
        panel->Init(
            mode, true, [&calls] { calls += "logout "; }, id, profile);
        panel->SetUserInfoMenuCallback([&calls] { calls += "panel "; });
        // Twelve wide letters, and below them the largest signed 32-bit number, show in the
        // screenshot whether long values fit the panel.
        panel->SetNickname("WWWWWWWWWWWW");
        panel->SetMoney("2,147,483,647");
        panel->UpdateExpLine(50);
        SaveScreenshot("lobby-player-" + std::to_string(static_cast<int>(mode)));
        return panel;
    };

    UserInfoMenu* panel = show(UserInfoMode::FULL, Kx2::UserProfile::MALE, 7);
    EXPECT_FLOAT_EQ(ThePicture("CommonUI_User_ExpLine.png").getContentSize().width, 101);
    EXPECT_NE(FindText(" 50％"), nullptr);
    // A negative value takes the percentage away altogether.
    panel->UpdateExpLine(-1);
    EXPECT_EQ(FindTextContaining("％"), nullptr);
    Tap(FindPicture("man02.png"));
    Tap(FindPicture("CommonUI_User_Logout_Normal_EN.png"));
    Tap(FindPicture("CommonUI_User_Money_Bg.png"));
    // Three taps give two calls: the portrait does nothing, the logout button does not also
    // trigger the panel, and the money field counts as the panel.
    EXPECT_EQ(calls, "logout panel ");

    show(UserInfoMode::SIMPLE, Kx2::UserProfile::FEMALE, 9);
    Tap(FindPicture("CommonUI_Simple_User_Logout_Normal_EN.png"));
    EXPECT_EQ(calls, "logout panel logout ");
    // This mode shows no percentage, though `show` has set it to 50 here too.
    EXPECT_EQ(FindTextContaining("％"), nullptr);

    show(UserInfoMode::DIAMONDS, Kx2::UserProfile::FEMALE, 9);
    EXPECT_NE(FindPicture("woman01.png"), nullptr);
    EXPECT_NE(FindPicture("CommonUI_User_Diamond.png"), nullptr);
}

} // namespace
