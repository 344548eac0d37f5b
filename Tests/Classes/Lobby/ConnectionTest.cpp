/*
 * Tests how the lobby ends: refused or closed doors, a portal that does not answer, a link cut at
 * several steps, and the ways of logging out. A test brings the lobby to some point, breaks or
 * leaves the connection there, and checks the way back to the login stage. Failures must give
 * exactly one box, and a logout none. Most go through ExpectOneBoxOnTheLoginStage, which needs a
 * start without an open box.
 */
#include "Kobaltrix2/Common/Wire/BaseProtocol.h"
#include "KxMobile/Lobby/Settings/SystemMenu.h"
#include "KxMobile/Platform/Language/SystemMessage.h"
#include "KxMobile/Platform/Settings/UserPreferences.h"
#include "LobbyFixture.h"

using namespace KxMobile;
using Portal::Cut;
using Portal::Door;

namespace
{

class LobbyConnection : public Testing::LobbyFixture
{
protected:
    /// Gives the text of the one box, which it confirms.
    std::string ExpectOneBoxOnTheLoginStage(double maxSeconds = 5)
    {
        // A box that opens before the login stage also ends this wait, and then fails the next
        // check: the stage must be there by the time the box is.
        EXPECT_TRUE(StepUntil([this] { return Box() || theApp().GetCurrentStageKind() == STAGE_LOGIN; }, maxSeconds));
        EXPECT_EQ(theApp().GetCurrentStageKind(), STAGE_LOGIN);
        std::string text = AwaitBox(1);
        EXPECT_TRUE(StepUntil([this] { return !IsLoadingOverlayShown(); }, 2));
        ConfirmBox();
        // After the first box is confirmed, another second has to pass without a second one.
        EXPECT_EQ(AwaitBox(1), "");
        return text;
    }
};

TEST_F(LobbyConnection, ARefusedOrUnreachablePortalLeadsBackToTheLogin)
{
    GetPortal().Deny(Door::LOGIN, static_cast<std::uint8_t>(PERMISSION_TYPE::RELOGIN_TOO_FAST));
    GoToLobby();
    EXPECT_EQ(ExpectOneBoxOnTheLoginStage(),
              SystemMessage::GetAccessDenyReason(Kx2::AccessDenyReason::RELOGIN_TOO_FAST));
    EXPECT_TRUE(UserPreferences::Instance().IsAutoLoginBlocked());

    for (const Door door : {Door::LOGIN, Door::BASE})
    {
        GetPortal().SetOpen(door, false);
        GoToLobby();
        ExpectOneBoxOnTheLoginStage();
        // Opened again so that the next turn has a single cause of failure, and so that EnterLobby
        // at the end can succeed.
        GetPortal().SetOpen(door, true);
    }
    EnterLobby();
}

TEST_F(LobbyConnection, ARegistrationThatIsNeverAnsweredIsGivenUp)
{
    // The registration waits 10 s for its answer; this leaves room for the hops before it, and ends well before the
    // lobby's own 30 s could be what gives up.
    constexpr double REGISTRATION_LIMIT_SECONDS = 15;
    // Cleared first, so that the blocked state found at the end can only come from giving up.
    UserPreferences::Instance().SetAutoLoginBlocked(false);
    GetPortal().Ignore(Door::BASE, Kx2::U2B::REGISTER);
    GoToLobby();
    EXPECT_EQ(ExpectOneBoxOnTheLoginStage(REGISTRATION_LIMIT_SECONDS),
              SystemMessage::GetAccessDenyReason(Kx2::AccessDenyReason::BASE_CLOSED_WHILE_REGISTERING));
    EXPECT_TRUE(UserPreferences::Instance().IsAutoLoginBlocked());
}

TEST_F(LobbyConnection, APortalThatFallsSilentDuringAJoinIsGivenUp)
{
    ASSERT_NO_FATAL_FAILURE(EnterLobby());
    GetPortal().CutNow(Door::BASE, Cut::STALL);
    TapCard(2);
    // Nothing announces a stalled link as a close would, so the game has to notice the silence
    // itself; hence 200 s in place of the usual 5.
    ExpectOneBoxOnTheLoginStage(200);
}

TEST_F(LobbyConnection, ALinkLostAtAnyStepGivesOneBoxAndCostsNoMoney)
{
    // Leaves the game waiting for an answer to `request`. The portal heeds such requests again
    // afterwards, or the later steps could not join.
    const auto withholding = [this](std::uint8_t request) {
        GetPortal().Ignore(Door::BASE, request);
        TapCard(2);
        StepSeconds(0.5);
        GetPortal().Ignore(Door::BASE, request, false);
    };
    // Each function starts in a lobby just entered and stops at the point where the link is to be
    // cut.
    const std::pair<const char*, std::function<void()>> steps[]{
        {"listing", [] {}},
        {"joining", [&] { withholding(Kx2::U2B::JOIN_GAME); }},
        {"joined", [&] { withholding(Kx2::U2B::TO_GAME); }},
        {"exchanging", [this] { JoinAtOnce(); }},
        {"waiting",
         [this] {
             JoinAtOnce();
             RefuseNextSeat(AllocatedReason::WAITING);
             BuyChips(100);
             EXPECT_NE(AwaitBox(), "");
         }},
        {"paying",
         [this] {
             Tap(FindPicture(BuyMoreMenu::ICON.normal));
             EXPECT_TRUE(AwaitStorePage());
         }},
    };
    for (const auto& [name, reach] : steps)
    {
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(EnterLobby());
        reach();
        const bool hadBox = Box() != nullptr;
        GetPortal().CutNow(Door::BASE, Cut::CLOSE);
        // The "waiting" step leaves its own box open, which would end the helper's first wait too
        // early. In that case the login stage is awaited here first.
        ASSERT_TRUE(!hadBox || StepUntilStage(STAGE_LOGIN));
        EXPECT_EQ(ExpectOneBoxOnTheLoginStage(),
                  SystemMessage::GetDisconnectReason(Kx2::DisconnectReason::CONNECTION_CLOSED));
        EXPECT_FALSE(shell.GetWebView().isShown);
    }
    ASSERT_NO_FATAL_FAILURE(EnterLobby());
    // Six cuts later the balance still has to read 50,000, and a seat can still be taken.
    EXPECT_NE(FindText("50,000"), nullptr);
    TakeSeat(100, 100);
}

TEST_F(LobbyConnection, EachWayOfLoggingOutSignsOffQuietly)
{
    const std::function<void()> ways[]{
        [this] { Tap(FindPicture("CommonUI_User_Logout_Normal_EN.png")); },
        [this] {
            Tap(FindPicture(SystemMenu::BUTTON.normal));
            StepSeconds(0.2);
            Tap(FindPicture("CommonUI_System_Leave.png"));
        },
        [this] {
            JoinAtOnce();
            PressBackKey();
            EXPECT_EQ(AwaitBox(), SystemText("STRING_GAME_LOGOUT"));
            ConfirmBox();
        },
    };
    for (const auto& logOut : ways)
    {
        ASSERT_NO_FATAL_FAILURE(EnterLobby());
        // Reset in each turn, since the logout before it left the automatic login blocked.
        UserPreferences::Instance().SetAutoLoginBlocked(false);
        logOut();
        ASSERT_TRUE(StepUntilStage(STAGE_LOGIN, 1));
        EXPECT_EQ(AwaitBox(1), "");
        EXPECT_FALSE(GetPortal().IsSignedIn(ALICE));
        EXPECT_TRUE(UserPreferences::Instance().IsAutoLoginBlocked());
    }
}

} // namespace
