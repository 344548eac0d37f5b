/*
 * Tests the panel as a player meets it: which touches reach the table behind it, what it offers
 * while the portal opens and closes its two services, and how it looks on several devices. The
 * first two are plain tests on the shared fixture. The last runs once for each Device, which gives
 * the language, the screen size and the name of the saved pictures.
 */
#include "ActivityFixture.h"
#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Services/NotificationCenter.h"
#include "KxMobile/Lobby/Activity/ActivityEvents.h"
#include "KxMobile/Lobby/Activity/Marquee/ActivityMessage.h"
#include "KxMobile/Lobby/StageMenu/CommonStageMenu.h"
#include "Tests/Support/Game/Device.h"

using namespace ResourceNames;
using Testing::Device;

namespace
{

using ActivityPanel = Testing::ActivityFixture;

TEST_F(ActivityPanel, ClosedPanelLeavesBettingAloneAndAnOpenOneClosesOnlyOnATapBesideIt)
{
    constexpr Engine::Point BESIDE{480, 15};
    Sit();
    ASSERT_TRUE(AwaitMyTurn());
    OpenPanel();
    // A drag that begins or ends beside the panel is not a tap there, so none of the three may
    // close it.
    Drag({600, 490}, BESIDE);
    Drag(BESIDE, {600, 490});
    Drag({600, 490}, BESIDE);
    EXPECT_TRUE(IsOpen());
    // This point near the button's corner is on the call button and beside the panel at once, so
    // the tap could both close the panel and bet.
    Tap(Button(BUTTON_CALL)->getWorldBoundingBox().origin + Engine::Point(20, 5));
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(IsIn(PlayStage::PLAY_SV_MY_TURN)) << "the tap that closes is not a bet";

    // A touch on the icon that the platform takes away must not go on shutting out others.
    Press(Shown(Icon(), "the activity icon").getWorldBoundingBox().getCenter());
    Engine::TouchDispatcher::getInstance().cancelAllTouches();
    Click(BUTTON_CALL);
    // The call shows that the button gets touches again after the cancelled press.
    EXPECT_EQ(LastBet(), (PlayerBet{200, PlayerAction::CALL}));
    EXPECT_FALSE(IsOpen());
}

TEST_F(ActivityPanel, OffersOnlyWhatIsOpen)
{
    // SetOpen would also step the game, which has not entered the lobby yet, so the services are
    // closed directly.
    GetPortal().With<Portal::MissionService>([](auto& service) { service.SetOpen(false); });
    GetPortal().With<Portal::ActivityService>([](auto& service) { service.SetOpen(false); });
    EnterLobby();
    Rest();
    EXPECT_FALSE(Icon());

    SetOpen<Portal::ActivityService>(true);
    Engine::NotificationCenter::instance().post(KxMobile::ACTIVITY_EVENT_UPDATE); // there is no list to update
    // Asking for the boxes while only the prizes are open brings the message first; once it is
    // confirmed, the panel stands open with the prizes alone.
    The<KxMobile::CommonStageMenu>().OpenBoxMission();
    EXPECT_EQ(AwaitBox(), "The boxes are not open yet.");
    ConfirmBox();
    Rest();
    EXPECT_TRUE(FindText("Table tour"));
    EXPECT_FALSE(FindText("Boxes") || FindText("Rules"));
    Tap(Engine::Point(823, 523)); // where the rules' button would be

    // The panel is still open here, so the mission's tab has to come and go in place.
    SetOpen<Portal::MissionService>(true);
    EXPECT_TRUE(FindText("Play 3 hands"));
    SetOpen<Portal::MissionService>(false);
    EXPECT_FALSE(FindText("Boxes") || FindText("Play 3 hands"));
    EXPECT_TRUE(FindText("Table tour"));
}

/// Saves each look under screenshots/ in the build folder. The fixture fails the test if a picture or text is missing.
class ActivityScreens : public Testing::ActivityFixture, public testing::WithParamInterface<Device>
{
protected:
    // The device's name keeps the pictures apart, as in "activity-en_3x2-1-lobby".
    void Save(const std::string& look) { SaveScreenshot("activity-" + std::string(GetParam().name) + "-" + look); }
};

TEST_P(ActivityScreens, LackNothing)
{
    using State = Kx2::BoxMissionTaskState;
    shell.language = GetParam().language;
    screen = GetParam().screen;
    // One box is already received, and the first task stands at 2 of its 3 hands.
    EditMission([](auto& mission) {
        mission.score = 50;
        mission.boxes[0].received = 1;
        mission.tasks[0] = {1, 2, State::ACCEPTED, 0};
    });
    AdvanceActivity(1, 7);
    // 7 of 20 leaves the first activity under way, while 10 of 10 completes the second, so a
    // message about its prize awaits the player in the lobby.
    AdvanceActivity(2, 10);
    EnterLobby();
    ASSERT_THAT(AwaitBox(), testing::HasSubstr("Win 10 hands")); // its prize
    ConfirmBox();
    Rest();
    Save("1-lobby");
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    Save("2-boxes");
    const Engine::Point rules = ThePicture(BUTTON_ACTIVITY_PANEL_DETAIL.normal).getWorldBoundingBox().getCenter();
    // The rules show only while the button is held, so the touch stays down until the picture is
    // saved.
    Press(rules);
    Rest();
    Save("3-rules");
    Release(rules);
    Hit(PrizeTab());
    Save("4-prizes");
    ClosePanel();

    TakeSeat(100, 40);
    ASSERT_TRUE(AwaitMyTurn());
    Save("5-table");
    // At the table this icon claims what is ready and opens the panel as well, hence the
    // ClosePanel below.
    Hit(FindPicture(PIC_ACTIVITY_ICON_GET));
    KxMobile::ActivityMessage::Instance()->AddMessage({.title = "Play 20 hands at 100/200", .text = "20/20"});
    Save("6-claimed");
    ClosePanel();
    Save("7-marquee");
}

INSTANTIATE_TEST_SUITE_P(
    Devices, ActivityScreens,
    testing::Values(Device{"en_3x2", KxMobile::LANGUAGE_ENGLISH, ActivityScreens::DESIGN_SIZE},
                    Device{"en_16x9", KxMobile::LANGUAGE_ENGLISH, ActivityScreens::SCREEN_16_9},
                    Device{"cht_3x2", KxMobile::LANGUAGE_TRADITIONAL_CHINESE, ActivityScreens::DESIGN_SIZE},
                    Device{"chs_16x9", KxMobile::LANGUAGE_SIMPLIFIED_CHINESE, ActivityScreens::SCREEN_16_9}),
    [](const auto& device) { return device.param.name; });

} // namespace
