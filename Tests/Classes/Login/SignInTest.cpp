/*
 * Tests of signing in, from launching the app to reaching the lobby or a message box. A test sets
 * up the portal, the shell or the stored preferences first, then launches or submits a login, and
 * finally steps the frame loop until the expected stage or box appears. What the portal received,
 * what the shell was asked to do and which login mode was stored serve as evidence beside the
 * screen. The order matters, because a login kept from an earlier run starts without a tap as soon
 * as the app is launched.
 */
#include "Desktop/Portal/Web/ConfigFiles.h"
#include "Engine/Core/View.h"
#include "Engine/Services/Files.h"
#include "Engine/Widgets/TextEntry.h"
#include "KxMobile/Lobby/Settings/SystemMenu.h"
#include "LoginFixture.h"
#include "Vaskor/TickClock.h"

#include <jni.h>

using namespace KxMobile;

// How the shell reports a finger, from the frame loop.
extern "C" void Java_com_zov_engine_EngineRenderer_nativeTouchBegan(JNIEnv*, jobject, jint, jfloat, jfloat);
extern "C" void Java_com_zov_engine_EngineRenderer_nativeTouchEnded(JNIEnv*, jobject, jint, jfloat, jfloat);

namespace
{

using SigningIn = Testing::LoginFixture;

TEST_F(SigningIn, AnAccountReachesTheLobbyWithTheGrantsMessageAndLeavesNoSecretInTheClear)
{
    Script([](auto& script) { script.grantText = "Welcome back"; });
    SignIn();
    ASSERT_TRUE(ReachesLobby());
    EXPECT_EQ(AwaitBox(), "Welcome back");
    EXPECT_EQ(shell.Last("SetUserId").Text(0), ALICE);
    EXPECT_EQ(StoredMode(), "KX");

    // Log lines and files go into one string, so a single search covers both. The account name has
    // to be found in it: without that, the two searches for secrets would also pass on an empty
    // string.
    std::string written;
    for (const std::string& line : LogLines())
        written += line;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder()))
        written += entry.is_regular_file() ? Engine::Files::read(entry.path()).value_or("") : "";
    EXPECT_NE(written.find(ALICE), std::string::npos);
    EXPECT_EQ(written.find(PASSWORD), std::string::npos);
    EXPECT_EQ(written.find(UserPreferences::Instance().GetTransCheckKey()), std::string::npos);
}

TEST_F(SigningIn, ARestartSignsInByItselfButALogoutDoesNot)
{
    // The sign-in happens in a run before this one. After Launch nothing is typed or tapped, so
    // reaching the lobby proves that the stored login was used.
    EarlierRun([this] { SignIn(); });
    Launch();
    ASSERT_TRUE(ReachesLobby());
    EXPECT_TRUE(GetPortal().IsSignedIn(ALICE));

    AwaitLobby();
    Tap(FindPicture(SystemMenu::BUTTON.normal));
    StepSeconds(0.5);
    Tap(FindPicture("CommonUI_System_Leave.png"));
    ReachLoginScreen();
    // Waits out the five seconds, since an automatic login would need some frames to get to the
    // lobby.
    EXPECT_FALSE(StepUntilStage(STAGE_LOBBY, 5));
    EXPECT_FALSE(GetPortal().IsSignedIn(ALICE));

    // The panel still holds the login.
    Tap(Panel().GetLoginButton());
    EXPECT_TRUE(ReachesLobby());
}

TEST_F(SigningIn, ARefusedAutomaticLoginUncoversThePanelAndIsNotTriedAgain)
{
    EarlierRun([this] { SignIn(); });
    // The refusal has to be in place before Launch, as the login then starts without a tap.
    GetPortal().Deny(Door::ACCOUNT, static_cast<std::uint8_t>(Reason::ACCOUNT_BANNED));
    Launch();
    ExpectOneBox(TextOf(Reason::ACCOUNT_BANNED));
    // An empty mode means that the next start has no login to repeat.
    EXPECT_EQ(StoredMode(), "");
}

TEST_F(SigningIn, MaintenanceHoldsBackTheAutomaticLogin)
{
    using Portal::ConfigFiles;
    EarlierRun([this] { SignIn(); });
    GetPortal().With<ConfigFiles>([](ConfigFiles& files) { files.SetStatus(ConfigFiles::Status::MAINTENANCE); });
    Launch();
    ASSERT_TRUE(StepUntilStage(STAGE_LOGIN));
    ExpectOneBox(SystemText("STRING_SERVER_MAINTAIN_CONTENT"));
    // The box alone would not show that the login was held back; the account door must have
    // received nothing.
    EXPECT_TRUE(GetPortal().Received(Door::ACCOUNT).empty());
}

TEST_F(SigningIn, ALoginHandedOverByAnotherGameNeedsNoPassword)
{
    Launch();
    // The key issued by the portal is stored as decimal text. No password is submitted in this
    // test, so the key alone has to carry the login.
    UserPreferences::Instance().SetTransState(ALICE, std::to_string(GetPortal().IssueCheckKey(ALICE)));
    ASSERT_TRUE(ReachesLobby());
    EXPECT_TRUE(GetPortal().IsSignedIn(ALICE));
}

TEST_F(SigningIn, TheDeviceIdIsAwaitedForTenSecondsEvenAsTheTicksWrap)
{
    shell.Answer("getDeviceID", std::int64_t{0});
    // The 32-bit tick count wraps to 0 5001 ticks after START, which falls inside the wait for the
    // device id.
    constexpr std::uint32_t START = 0xFFFFFFFF - 5000;
    constexpr std::uint32_t LONGEST_FRAME = 1'000'000'000;
    // The unsigned difference is the distance still to go, and the loop ends when the clock stands
    // exactly on START. A frame is capped at 1,000,000,000 ticks because the whole distance, up to
    // 4,294,962,295, does not fit the int parameter. From 0 it takes four full frames and one of
    // 294,962,295.
    while (const std::uint32_t left = START - Vaskor::TickClock::Now())
        StepOneFrameOf(static_cast<int>(std::min(left, LONGEST_FRAME)));
    Launch();
    ASSERT_TRUE(StepUntilStage(STAGE_LOGIN));
    // The checks at 9.5 and 10.5 seconds enclose the limit of ten. A comparison that breaks at the
    // wrap would end the wait too early or not at all.
    StepSeconds(9.5);
    EXPECT_TRUE(IsLoadingOverlayShown());
    StepSeconds(1);
    EXPECT_FALSE(IsLoadingOverlayShown());
    EXPECT_EQ(shell.Count("requestDeviceID"), 1U);
    SignIn();
}

TEST_F(SigningIn, BadInputGetsItsBoxAndIsNotSent)
{
    // The account of six Chinese characters takes 18 bytes in UTF-8 and is refused, while the next
    // test signs in with 16 letters, so the length is not counted in characters. The last password
    // has 15 characters, one more than the longest that is accepted there.
    const struct
    {
        const char* account;
        const char* password;
        const char* textKey;
    } cases[] = {
        {"", PASSWORD, "STRING_USERNAME_OR_PASSWORD_IS_EMPTY"},
        {ALICE, "", "STRING_USERNAME_OR_PASSWORD_IS_EMPTY"},
        {"六個中文字元", PASSWORD, "STRING_USERNAME_IS_TOO_LONG"},
        {ALICE, "123456789012345", "STRING_PASSWORD_IS_TOO_LONG"},
    };
    for (const auto& input : cases)
    {
        SubmitLogin(input.account, input.password);
        ExpectOneBox(SystemText(input.textKey));
    }
    EXPECT_TRUE(GetPortal().Received(Door::ACCOUNT).empty());

    // The field still holds the last password of the table, and a tap on it must empty it.
    Tap(Panel().GetPasswordTextField());
    EXPECT_EQ(Panel().GetPasswordTextField()->getText(), "");
}

TEST_F(SigningIn, TheLongestAccountAndPasswordWork)
{
    // Both texts are exactly at the limit: 16 bytes for the account and 14 for the password.
    portalSettings.accounts.push_back({"sixteen_letters_", "fourteen_bytes", "Longest"});
    SubmitLogin("sixteen_letters_", "fourteen_bytes");
    EXPECT_TRUE(ReachesLobby());
}

TEST_F(SigningIn, TheButtonRestsUntilASecondAfterTheAttempt)
{
    BeRefused(1);
    Tap(Panel().GetLoginButton());
    // No box within two seconds means that the first tap did nothing. The same wait lets the rest
    // period pass, so the second tap must bring the refusal again.
    EXPECT_EQ(AwaitBox(2), "");
    Tap(Panel().GetLoginButton());
    EXPECT_EQ(AwaitBox(2), TextOf(Reason::PASSWORD_INCORRECT));
}

TEST_F(SigningIn, ARefusedVersionIsTriedThreeMoreTimesAndARefusedResultOffersTheStore)
{
    const auto refusal = static_cast<std::uint8_t>(Reason::INVALID_PROTOCOL_VERSION);
    // Four refusals cover the first attempt and its three repeats. A fifth attempt would get
    // through and show up in the count below.
    GetPortal().Deny(Door::ACCOUNT, refusal, 4);
    SubmitLogin(ALICE);
    EXPECT_EQ(AwaitBox(6), "");
    ExpectOneBox(TextOf(Reason::NONE));
    EXPECT_EQ(GetPortal().Received(Door::ACCOUNT).size(), 4U);

    // This time the account door lets the login pass and the refusal comes as the login's result,
    // which leads to the store and not to a repeat.
    Script([&](auto& script) { script.nextLoginResult = refusal; });
    SubmitLogin(ALICE);
    ExpectOneBox(TextOf(Reason::INVALID_PROTOCOL_VERSION));
    EXPECT_EQ(shell.Last("connectUrl").Text(0), "market://details?id=com.zov.Starvellium");
}

TEST_F(SigningIn, WithoutANetworkTheLoginWaitsForOne)
{
    shell.hasNetwork = false;
    Launch();
    ExpectOneBox(SystemText("STRING_NO_NETWORK"));
    SubmitLogin(ALICE);
    // The login is submitted once. It must stay pending here and go on when the network is
    // reported, without another tap.
    EXPECT_FALSE(StepUntilStage(STAGE_LOBBY, 3));
    ReportNetwork(true);
    EXPECT_TRUE(ReachesLobby());
}

TEST_F(SigningIn, ASocialLoginThatIsRetriedStaysSocialAndStoresNoPassword)
{
    // The version refusal forces a repeat, and the repeated attempt must not fall back to an
    // account login.
    GetPortal().Deny(Door::ACCOUNT, static_cast<std::uint8_t>(Reason::INVALID_PROTOCOL_VERSION));
    ReachLoginScreen();
    TapButton("FBNormal.png");
    // A fatal failure inside a helper ends just that helper, so the macro is needed to stop the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(AwaitNicknameDialog());
    SubmitNickname("Sociable");
    ASSERT_TRUE(ReachesLobby());

    const UserPreferences& preferences = UserPreferences::Instance();
    EXPECT_TRUE(GetPortal().GetAccount(preferences.GetAccount()).isSocial);
    EXPECT_EQ(preferences.GetPassword(), "");
    EXPECT_EQ(StoredMode(), "FB");
}

TEST_F(SigningIn, ARestartAfterASocialLoginStartsOneByItself)
{
    EarlierRun([this] {
        ReachLoginScreen();
        TapButton("FBNormal.png");
        AwaitNicknameDialog();
        SubmitNickname("Sociable");
        EXPECT_TRUE(ReachesLobby());
    });
    Launch();
    // This run's portal has not met the player yet.
    ASSERT_NO_FATAL_FAILURE(AwaitNicknameDialog());
    EXPECT_EQ(shell.Count("LoginToFB"), 1U);
}

TEST_F(SigningIn, ASocialLoginThatFailsLeavesTheAccountLoginWorking)
{
    // Two ways to fail: first the shell does not confirm the login, then it confirms but hands
    // over a text that is no usable answer. The account login at the end must store its own mode.
    shell.confirmsSocialLogin = false;
    ReachLoginScreen();
    TapButton("FBNormal.png");
    ExpectOneBox(SystemText("STRING_FACEBOOK_UNAVAILABLE"));

    shell.confirmsSocialLogin = true;
    shell.Answer("GetFacebookLc", std::string("<html>"));
    TapButton("FBNormal.png");
    ExpectOneBox(TextOf(Reason::NONE));

    SignIn();
    EXPECT_EQ(StoredMode(), "KX");
}

TEST_F(SigningIn, ASocialLoginRightAfterARefusalIsCarriedThrough)
{
    BeRefused(1);
    // The refused version makes the social login go through a repeat while the earlier refusal is
    // still fresh. The check itself lies in waiting for the nickname dialog.
    GetPortal().Deny(Door::ACCOUNT, static_cast<std::uint8_t>(Reason::INVALID_PROTOCOL_VERSION));
    TapButton("FBNormal.png");
    AwaitNicknameDialog();
}

TEST_F(SigningIn, TheBackKeyClosesTheRegistrationPageOrAsksOnceWhetherToQuit)
{
    ReachLoginScreen();
    TapButton("RegisterNormal.png");
    Step(2);
    ASSERT_TRUE(shell.GetWebView().isShown);
    PressBackKey();
    EXPECT_FALSE(shell.GetWebView().isShown);
    // The key press that closed the page must not also ask about quitting.
    EXPECT_EQ(AwaitBox(1), "");

    // Two presses before the box is answered must give one box; a second one would appear after
    // CancelBox.
    PressBackKey();
    PressBackKey();
    EXPECT_EQ(AwaitBox(), SystemText("STRING_GAME_EXIT"));
    CancelBox();
    EXPECT_EQ(AwaitBox(1), "");
}

/// The shell reports keys from its own thread; a tap on the next field, coming through the frame loop just after the
/// last key, must not end the field before that key's text has arrived.
TEST_F(SigningIn, KeysTypedJustBeforeATapOnTheNextFieldAreKept)
{
    ASSERT_NO_FATAL_FAILURE(ReachLoginScreen());
    Tap(Panel().GetAccountTextField());
    const std::optional<int> field = shell.GetTextField();
    // The field number is read from the optional below, so the test has to stop here if no field
    // is open.
    ASSERT_TRUE(field);
    Engine::TextEntry::textChanged(*field, ALICE);
    Engine::TextEntry::textEntryEnded(*field, false);

    const Engine::View& view = Engine::View::getInstance();
    // Touches arrive in pixels, but the bounding box is in world coordinates.
    const Engine::Point tap =
        view.convertWorldToPixel(Panel().GetPasswordTextField()->getWorldBoundingBox().getCenter());
    Java_com_zov_engine_EngineRenderer_nativeTouchBegan(nullptr, nullptr, 0, tap.x, tap.y);
    Java_com_zov_engine_EngineRenderer_nativeTouchEnded(nullptr, nullptr, 0, tap.x, tap.y);
    // No frame has been stepped since the keys were reported, so the touch itself must have let
    // the waiting text in first. The check after Step shows that the text is not lost or replaced
    // later.
    EXPECT_EQ(Panel().GetAccountTextField()->getText(), ALICE);
    Step();
    EXPECT_EQ(Panel().GetAccountTextField()->getText(), ALICE);
}

} // namespace
