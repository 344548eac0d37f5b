/*
 * Tests the game from its launch to the login request, and what interrupts it: a late network, the
 * background, a forced logout. The tests step the game by frames or seconds, then read the stage
 * kind, the boxes, the preferences and the calls that reached the shell. Tests that need no splash
 * launch without stages; those about restarts play an earlier run first.
 */
#include "Classes/Loading/LoadingStage.h"
#include "Desktop/Portal/Web/ConfigFiles.h"
#include "Engine/Core/Director.h"
#include "KxMobile/Common/Config/ConfigReader.h"
#include "KxMobile/Common/Facades/AppCross.h"
#include "KxMobile/Common/Hub/UserApplication.h"
#include "KxMobile/Common/MsgBox/MsgBoxMgr.h"
#include "KxMobile/Platform/Settings/UserPreferences.h"
#include "KxMobile/Platform/Sound/SoundController.h"
#include "Tests/Support/Game/GameFixture.h"

#include <gmock/gmock.h>

namespace
{

using namespace KxMobile;
using Launching = Testing::GameFixture;

TEST_F(Launching, ShowsTheSplashForASecondAndThenAsksForTheLogin)
{
    Launch();
    MsgBoxMgr::GetInstance().RequestMsgBox(MsgBoxKind::CONFIRM_CANCEL, "Do you want to leave the game?");
    EXPECT_NE(FindPicture("Kobaltrix.png"), nullptr);
    EXPECT_EQ(PixelAt({5, 5}), (Engine::Color4{255, 255, 255, 255}));
    SaveScreenshot("splash");

    StepSeconds(0.9);
    SaveScreenshot("box-en");
    EXPECT_EQ(theApp().GetRequestedStageKind(), STAGE_LOADING);
    // With the 0.9 s already stepped, the request has to fall between 0.9 s and 1.15 s, which
    // brackets the one second.
    ASSERT_TRUE(StepUntil([] { return theApp().GetRequestedStageKind() == STAGE_LOGIN; }, 0.25));
    EXPECT_TRUE(IsLoadingOverlayShown());
}

TEST_F(Launching, FitsAWideScreenAndFollowsTheLanguage)
{
    screen = {1920, 1080};
    shell.language = LANGUAGE_TRADITIONAL_CHINESE;
    Launch();
    EXPECT_NEAR(Engine::Director::getInstance().getContentScaleFactor(), 1.185, 0.001);
    // Both sides of the 1920 by 1080 screen are halved, so the visible size keeps its shape.
    EXPECT_EQ(Engine::Director::getInstance().getVisibleSize(), Engine::Size(960, 540));
    EXPECT_THAT(ConfigReader::Instance().GetConfigData("KxBoardContent"), testing::EndsWith("iSV_ch_android_gp"));
    ConfigReader::Instance().ShowMaintainMessage();
    EXPECT_THAT(AwaitBox(), testing::HasSubstr("維護"));
    SaveScreenshot("box-cht");
}

TEST_F(Launching, FetchesTheConfigurationOnceWhenTheNetworkComes)
{
    shell.hasNetwork = false;
    Launch();
    Step(5);
    EXPECT_TRUE(WebRequests().empty());
    ReportNetwork(true);
    Step(5);
    // The count is taken per path and five frames after the network came, so a fetch repeated in
    // each frame would show.
    EXPECT_EQ(WebRequests(Portal::ConfigFiles::COMMON_PATH).size(), 1U);
    EXPECT_EQ(WebRequests(Portal::ConfigFiles::GAME_PATH).size(), 1U);
}

TEST_F(Launching, KeepsACheckKeyOnlyWhenItWasJustHandedOver)
{
    EarlierRun([this] {
        deployment.dataFolder = DataFolder();
        // The preferences are written before Launch in this run, so the deployment that names the
        // data folder is installed first.
        DeploymentSettings::Install(deployment);
        UserPreferences::Instance().SetTransState("alice", "1234");
        Launch();
        EXPECT_EQ(UserPreferences::Instance().GetTransCheckKey(), "1234");
    });
    Launch();
    EXPECT_EQ(UserPreferences::Instance().GetAccount(), "alice");
    EXPECT_EQ(UserPreferences::Instance().GetTransCheckKey(), "");
}

TEST_F(Launching, AKindWithoutAStageLeavesTheStageRunning)
{
    Launch();
    const StageBase* splash = theApp().GetStage();
    for (const GAME_STAGE kind : {STAGE_STORE, STAGE_INIT, STAGE_LOADING})
    {
        theApp().ChangeStage(kind);
        Step(2);
        // Comparing addresses shows that the same stage object is still running, which the kind
        // alone would not, as STAGE_LOADING is also one of the kinds asked for.
        EXPECT_EQ(&Scene(), splash);
        EXPECT_EQ(theApp().GetCurrentStageKind(), STAGE_LOADING);
    }
    EXPECT_EQ(shell.Count("SetScreenName"), 0U);
}

TEST_F(Launching, TheLoopTakesOneCommandAndOneNotificationAFrame)
{
    Launch();
    UserApplication& hub = UserApplication::sharedUserApplication();
    GameClientConnectorCallbacks& portalSide = hub;
    for (const int number : {1, 2})
    {
        portalSide.OnCommand(0, Kx2::Command(number));
        portalSide.OnJoined(number);
    }
    Step();

    Kx2::Command command;
    NetNotify notify;
    // The single frame took number 1 from both queues, so number 2 is left. A loop that took
    // nothing would leave 1 here, and one that emptied the queues would fail this line.
    ASSERT_TRUE(hub.CommandProcess(0, command) && hub.NetNotifyProcess(notify));
    EXPECT_EQ(command.GetType(), 2);
    EXPECT_EQ(notify.param, 2);
}

TEST_F(Launching, TheBackgroundStopsTheGameAndSoundReturnsASecondAfterIt)
{
    const auto hasSound = [] { return SoundController::Instance().PlaySoundWithNormalVolume("LOGO.mp4") != 0; };
    LaunchWithoutStages();
    UserPreferences::Instance().SetAutoLoginBlocked(true);
    EnterBackground();
    // The second call must not count as another pause: the single return below is enough to bring
    // the box.
    EnterBackground();
    MsgBoxMgr::GetInstance().RequestMsgBox(MsgBoxKind::CONFIRM, "news");
    EXPECT_EQ(AwaitBox(2), "");
    EXPECT_FALSE(UserPreferences::Instance().IsAutoLoginBlocked());

    EnterForeground();
    StepSeconds(0.6);
    EXPECT_NE(Box(), nullptr);
    EnterForeground();
    StepSeconds(0.6);
    // This is 1.2 s after the first return but only 0.6 s after the second, which started the wait
    // again. The next 0.5 s make it 1.1 s, and sound is back.
    EXPECT_FALSE(hasSound());
    StepSeconds(0.5);
    EXPECT_TRUE(hasSound());

    UserPreferences::Instance().SetSound(false);
    EnterBackground();
    EnterForeground();
    StepSeconds(1.1);
    EXPECT_FALSE(hasSound());
}

TEST_F(Launching, AForcedLogoutLeavesThePortalAndTheSocialNetwork)
{
    LaunchWithoutStages();
    ConnectAs(Portal::TestPortal::ALICE);
    theApp().ChangeStage(STAGE_LOBBY);
    AppCross::Instance().ForceLogout();

    EXPECT_TRUE(StepUntil([this] { return !GetPortal().IsSignedIn(Portal::TestPortal::ALICE); }));
    EXPECT_EQ(shell.Count("LogoutFromFB"), 1U);
    EXPECT_EQ(theApp().GetRequestedStageKind(), STAGE_LOADING);
    EXPECT_FALSE(theApp().GetLogoSoundFlag());
}

} // namespace
