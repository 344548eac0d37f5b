// Coming to the table, staying at it and leaving it.

#include "Classes/GameApp.h"
#include "Classes/Play/Component/Components.h"
#include "Desktop/Portal/Game/ChestService.h"
#include "Kobaltrix2/UserClient/Models/PokerServiceManager.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/Platform/Language/SystemMessage.h"
#include "Tests/Support/Table/TableFixture.h"

#include <gmock/gmock.h>

using namespace ResourceNames;
using KxMobile::LocalizedText;
using Portal::TestPortal;
using enum PlayStage::GameState;

namespace
{

// Seats calling bots at 1 and 3 before each test body runs, which leaves seat 0 to Alice. A test
// that needs other bots calls SeatCallingBots again before Sit, as MidWay does.
class Seat : public Testing::TableFixture
{
protected:
    Seat() { SeatCallingBots({1, 3}); }

    /// Alice, the first to act, has only her call, and loses it.
    void StackBust()
    {
        // With the button on seat 0 the blinds fall to seats 1 and 3, so Alice opens. The board's
        // ace gives seat 1 three aces, while her 7c 2d makes no pair. Each call scripts one more
        // hand, so two calls bust her twice in a row.
        Portal::HandScript hand;
        hand.deck = {{{0, "7c 2d"}, {1, "As Ah"}, {3, "Kd Kc"}}, "Ad 9s 5h Jc 3s"};
        hand.chips = {{0, 200}};
        hand.button = 0;
        Stack(hand);
    }

    std::uint32_t Money() { return GetPortal().GetAccount(TestPortal::ALICE).money; }

    /// Closes boxes until this one comes.
    bool SeesBox(const std::string& text)
    {
        // An empty string from AwaitBox means that no box came, and ends the search. The matching
        // box is left open, so a caller that goes on playing must confirm it.
        for (std::string shown = AwaitBox(); !shown.empty(); shown = AwaitBox())
        {
            if (shown == text)
                return true;
            ConfirmBox();
        }
        return false;
    }
};

TEST_F(Seat, ThreeMissedTurnsFoldAndThenExpel)
{
    // The short turn time matches the three seconds stepped in the loop, so each wait uses up one
    // whole turn.
    Script([](Portal::DealerScript& script) { script.turnTime = std::chrono::seconds(3); });
    Sit();
    for (int hand = 0; hand < 3; ++hand)
    {
        ASSERT_TRUE(AwaitMyTurn()) << hand;
        StepSeconds(3);
        EXPECT_EQ(LastBet(), (PlayerBet{0, PlayerAction::FOLD}));
    }
    // No button was pressed to leave: the third missed turn alone leads to the lobby.
    ASSERT_TRUE(StepUntilStage(KxMobile::STAGE_LOBBY));
    EXPECT_TRUE(SeesBox(LocalizedText("STRING_LEAVE_ROOM_BET_TIMEOUT")));
}

TEST_F(Seat, BustedPlayerTopsUpByHandAndThenAutomatically)
{
    StackBust();
    StackBust();
    Sit();
    ASSERT_TRUE(FinishHand());
    Click(BUTTON_CONFIRM_EXCHANGE);
    ASSERT_TRUE(AwaitState(PLAY_SV_POST_BLINDS));
    // Sitting down took 40 and the confirmed top-up took 40 more, so 50,000 is now shown as
    // 49,920.
    EXPECT_EQ(Money(), TestPortal::MONEY - 80);
    EXPECT_TRUE(FindText("49,920"));

    // This click switches to automatic exchange and has to come before the second bust. From then
    // on no box is confirmed, yet a third 40 is paid and the chips are back at 4,000.
    Click(BUTTON_MANUAL_EXCHANGE);
    ASSERT_TRUE(FinishHand());
    EXPECT_TRUE(Button(BUTTON_AUTO_EXCHANGE));
    ASSERT_TRUE(AwaitState(PLAY_SV_DEAL_HOLE_CARDS));
    EXPECT_EQ(ShownChips(0), "4,000");
    EXPECT_EQ(Money(), TestPortal::MONEY - 120);
}

// The pair holds the street at which the bots' hand stands still and the number of card faces
// Alice should then see.
class MidWay : public Seat, public testing::WithParamInterface<std::pair<Portal::Street, std::size_t>>
{
};

TEST_P(MidWay, EntryShowsTheBoardThenDealsThePlayerIn)
{
    // Seat 5 is given to Alice because bots hold 1, 3 and 4. A seat other than 0 also shows that
    // the table turns the view, so that her own seat lands on LOCAL_SEAT.
    SeatCallingBots({1, 3, 4});
    Script([](Portal::DealerScript& script) { script.firstPlayerSeat = 5; });
    // The bots' hand must be under way before Sit, or she would be dealt in at once instead of
    // entering midway.
    GetPortal().Call([](Portal::Context& context) {
        context.Get<Portal::Dealer>().StartBotHand(context.GetThemes().front(), GetParam().first);
    });
    Sit();
    StepSeconds(2);
    // Only sprites with a face picture count. The expected 0 before the flop shows that the bots'
    // hole cards do not appear among them.
    const auto faces = FindAll([](Engine::Node& node) {
        const auto* sprite = dynamic_cast<Engine::Sprite*>(&node);
        return sprite && sprite->getPictureName().starts_with("Card_");
    });
    EXPECT_EQ(faces.size(), GetParam().second);
    EXPECT_TRUE(The<WaitNewGame>().IsShown());
    EXPECT_EQ(TheTable().TransformSeat(5), LOCAL_SEAT);
    SaveScreenshot("table-midway-" + std::to_string(static_cast<int>(GetParam().first)));

    // The held hand runs on only after this release. The waiting notice has to stay until the next
    // deal, which includes her.
    GetPortal().With<Portal::Dealer>([](Portal::Dealer& dealer) { dealer.Release(); });
    ASSERT_TRUE(AwaitState(PLAY_SV_DEAL_HOLE_CARDS));
    EXPECT_FALSE(The<WaitNewGame>().IsShown());
    ASSERT_TRUE(FinishHand());
}

// The counts follow the board: 3 cards on the flop, 4 on the turn and 5 on the river. Before the
// flop and at settlement no face is expected.
INSTANTIATE_TEST_SUITE_P(Seat, MidWay,
                         testing::Values(std::pair(Portal::Street::PRE_FLOP, 0), std::pair(Portal::Street::FLOP, 3),
                                         std::pair(Portal::Street::TURN, 4), std::pair(Portal::Street::RIVER, 5),
                                         std::pair(Portal::Street::SETTLEMENT, 0)));

TEST_F(Seat, ARoomThatListsNobodyAtATableWithAFixedLimitIsTakenAsItComes)
{
    // A hand standing at the flop keeps Alice in the midway state, where the injected room info
    // has to find her.
    GetPortal().Call([](Portal::Context& context) {
        context.Get<Portal::Dealer>().StartBotHand(context.GetThemes().front(), Portal::Street::FLOP);
    });
    Sit();
    StepSeconds(2);
    ASSERT_TRUE(IsIn(PLAY_SV_ENTER_MID_WAY));

    // Such a table takes its limit from the first player listed; this room lists none.
    theApp().GetHandOver().themePlayerInfo.themeFlag = 1;
    Inject({TableToClient::ROOM_INFO, RoomInfo{0, 100, 5000, {}}});
    StepSeconds(1);
    // The table must outlive the empty list and still move on to waiting for the next round.
    ASSERT_TRUE(Table());
    EXPECT_TRUE(IsIn(PLAY_SV_WAIT_ROUND_START));
}

TEST_F(Seat, ChestPaysItsPrize)
{
    const auto alice = GetPortal().GetAccount(TestPortal::ALICE).id;
    // The chest is due three seconds from now, so the test need not wait out its usual time.
    GetPortal().With<Portal::ChestService>([&](auto& chests) { chests.SetTimeLeft(alice, std::chrono::seconds(3)); });
    Sit();
    ASSERT_TRUE(StepUntil([&] { return FindPicture(PIC_CHEST_FINGER); }));
    Tap(FindPicture(PIC_CHEST_BOUNCE));
    EXPECT_TRUE(StepUntil([&] { return FindText("+100Lumcoin"); }));
    // The balance is 50,000 less the 40 for sitting down, plus the prize of 100.
    EXPECT_TRUE(StepUntil([&] { return FindText("50,060"); }));
}

TEST_F(Seat, ChangingTablesSeatsThePlayerInAnotherRoom)
{
    Sit();
    ASSERT_TRUE(AwaitMyTurn());
    // The number is read before the change, because DealersView afterwards tells of the new room.
    const std::uint32_t room = DealersView().roomIndex;
    Click(BUTTON_CHANGE_TABLE);
    EXPECT_EQ(AwaitBox(), LocalizedText("STRING_CHANGE_TABLE"));
    ConfirmBox();
    ASSERT_TRUE(StepUntilStage(KxMobile::STAGE_LOBBY));
    // Nothing here takes a seat again: passing through the lobby must lead to the new table by
    // itself.
    ASSERT_TRUE(FinishHand());
    EXPECT_NE(DealersView().roomIndex, room);
}

TEST_F(Seat, LeavingPaysBackWhatIsNotInThePot)
{
    Sit();
    ASSERT_TRUE(AwaitMyTurn());
    Click(BUTTON_CALL);
    // Waiting for the next turn makes sure that the call has been played and its 200 chips are in
    // the pot.
    ASSERT_TRUE(AwaitMyTurn());
    PressBackKey();
    EXPECT_EQ(AwaitBox(), LocalizedText("STRING_LEAVE_GAME"));
    ConfirmBox();
    ASSERT_TRUE(StepUntilStage(KxMobile::STAGE_LOBBY));
    // Of 4,000 chips 3,800 are left, and at 100 chips to a Lumcoin they give 38. Having paid 40,
    // she is 2 short of her first balance.
    EXPECT_EQ(AwaitBox(), "Your 3800 chips have been changed back into 38 Lumcoins.");
    EXPECT_EQ(Money(), TestPortal::MONEY - 2);
}

TEST_F(Seat, KickLeadsOutOfTheTableWithItsReason)
{
    Sit();
    ASSERT_TRUE(AwaitMyTurn());
    GetPortal().WithSession(TestPortal::ALICE, [](Portal::Session& session) { session.Kick(); });
    ASSERT_TRUE(StepUntilStage(KxMobile::STAGE_LOBBY));
    EXPECT_EQ(theApp().GetHandOver().allocatedRoomIndex, 0U);
    EXPECT_TRUE(SeesBox(KxMobile::SystemText("STRING_LEAVE_GAME_MASTER_KICK")));
}

TEST_F(Seat, ALeaveResultOfAnUnknownReasonKeepsThePlayerSeated)
{
    Sit();
    ASSERT_TRUE(AwaitMyTurn());
    // The message is injected into the client alone, so the dealer still has her in the hand and
    // it can be finished.
    Inject({LobbyToClient::LEAVE_RESULT, LeaveResult{static_cast<LeaveReason>(12)}});
    StepSeconds(1);
    EXPECT_EQ(theApp().GetRequestedStageKind(), KxMobile::STAGE_PLAY);
    ASSERT_TRUE(FinishHand());
}

TEST_F(Seat, CutLinkLeadsToTheLoginStageAndANewSignInPlays)
{
    Sit();
    ASSERT_TRUE(AwaitMyTurn());
    // The kind of cut decides the text: a reset must later be reported as CONNECTION_RESET.
    GetPortal().CutNow(Portal::Door::BASE, Portal::Cut::RESET);
    ASSERT_TRUE(StepUntil([&] { return !Table(); }));
    EXPECT_EQ(theApp().GetCurrentStageKind(), KxMobile::STAGE_LOGIN);
    EXPECT_FALSE(Kx2::PokerServiceManager::Instance()->GetPassMessageModel()) << "services left on the dead client";

    // The box about the lost link has waited for the lobby.
    SignIn();
    EXPECT_TRUE(SeesBox(KxMobile::SystemMessage::GetDisconnectReason(Kx2::DisconnectReason::CONNECTION_RESET)));
    // SeesBox leaves the box it found open, and it has to be closed before the lobby can be used.
    ConfirmBox();
    AwaitLobby();
    TakeSeat(100, 40);
    ASSERT_TRUE(FinishHand());
}

} // namespace
