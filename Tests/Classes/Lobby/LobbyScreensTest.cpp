/*
 * Walks through the lobby's screens once for each device and saves a screenshot of each. The order
 * matters, as a page is closed before the next is opened, and the walk ends with the box for a
 * seat that must be waited for. Device sets the language and the screen size, and its name marks
 * the screenshots.
 */
#include "Classes/Lobby/LobbyStage.h"
#include "Classes/Lobby/Pages/SingleContestUI.h"
#include "Desktop/Portal/Game/Dealer.h"
#include "KxMobile/Common/Pages/PayWeb.h"
#include "KxMobile/Lobby/Settings/SystemMenu.h"
#include "KxMobile/Lobby/Store/BuyMoreMenu.h"
#include "Tests/Support/Game/Device.h"
#include "Tests/Support/Game/GameFixture.h"

using namespace KxMobile;
using Testing::GameFixture;

namespace
{

using Testing::Device;

class LobbyScreens : public GameFixture, public testing::WithParamInterface<Device>
{
protected:
    void Look(const std::string& what) { SaveScreenshot("lobby-" + what + "-" + GetParam().name); }
};

// The fixture fails the test for any picture or text that is missing.
TEST_P(LobbyScreens, EachOpensWithItsArt)
{
    // Language, screen and money are set before EnterLobby, so that the lobby is built with them.
    shell.language = GetParam().language;
    screen = GetParam().screen;
    // Too little for the room tapped as 10000, which brings the shortage box, but enough for the
    // one chosen as 500.
    GetPortal().SetMoney(Portal::TestPortal::ALICE, 3210);
    ASSERT_NO_FATAL_FAILURE(EnterLobby());
    StepSeconds(1);
    Look("main");

    Tap(FindPicture(SystemMenu::BUTTON.normal));
    The<LobbyStage>().ShowConnectTip();
    StepSeconds(0.2);
    ASSERT_NE(Find<SystemMenu>(), nullptr);
    Look("settings");
    Tap(FindPicture(SystemMenu::BUTTON.normal));
    // With the 0.2 s above, the tip has had about 4.8 s, after which it must be gone.
    StepSeconds(4.6);
    EXPECT_EQ(FindText(LocalizedText("STRING_CONNECT_TIP1")), nullptr);

    Tap(FindPicture(BuyMoreMenu::ICON.normal));
    ASSERT_TRUE(StepUntil([this] { return Find<PayWeb>() != nullptr; }));
    Look("store");
    PressBackKey();

    Tap(FindPicture(LocalizedPicture("LobbyButton3Normal.png")));
    StepSeconds(0.6);
    ASSERT_NE(Find<SingleContestUI>(), nullptr);
    Look("contests");
    PressBackKey();
    StepSeconds(0.6);

    ASSERT_NO_FATAL_FAILURE(TapRoom(10000));
    Look("shortage");
    CancelBox();
    Look("rooms");
    ASSERT_NO_FATAL_FAILURE(ChooseRoom(500));
    Look("exchange");

    // Scripted before the exchange is confirmed, so that the confirmation ends in the waiting box
    // and not at a table.
    GetPortal().With<Portal::Dealer>(
        [](Portal::Dealer& dealer) { dealer.GetScript().refuseNextAllocation = AllocatedReason::WAITING; });
    Tap(FindPicture(LocalizedPicture("ConfirmExchange_Normal.png")));
    ASSERT_EQ(AwaitBox(), LocalizedText("STRING_ALLOCATED_WAITTING"));
    StepSeconds(0.5);
    Look("waiting");
}

// The device names become part of the test names, so GoogleTest needs them to be unique and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, LobbyScreens,
                         testing::Values(Device{"en_3_2", LANGUAGE_ENGLISH, GameFixture::DESIGN_SIZE},
                                         Device{"en_16_9", LANGUAGE_ENGLISH, GameFixture::SCREEN_16_9},
                                         Device{"cht_16_9", LANGUAGE_TRADITIONAL_CHINESE, GameFixture::SCREEN_16_9},
                                         Device{"chs_3_2", LANGUAGE_SIMPLIFIED_CHINESE, GameFixture::DESIGN_SIZE}),
                         [](const auto& info) { return info.param.name; });

} // namespace
