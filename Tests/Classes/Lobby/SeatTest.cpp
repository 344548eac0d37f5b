/*
 * Follows the player from the room list through the exchange window to a seat, and through the
 * ways in which that can fail. The fixture records what the game server receives before it enters
 * the lobby. Tests either script the portal's next answer or send game commands by hand, then
 * compare boxes, money, recorded bytes and the hand-over that the table stage will read. Those
 * about refusals end by proving that the lobby or the window can still be used.
 */
#include "Desktop/Portal/Login/Gatekeeper.h"
#include "KxMobile/Platform/Language/SystemMessage.h"
#include "LobbyFixture.h"
#include "Tests/Support/Foundation/TraceLog.h"

#include <gmock/gmock.h>

using namespace KxMobile;
using Portal::Dealer;
using testing::ElementsAre;

namespace
{

// Keeps the content of the latest command for each id, so a repeated command overwrites the
// earlier one.
class Seat : public Testing::LobbyFixture
{
protected:
    using Bytes = std::vector<std::uint8_t>;

    void SetUp() override
    {
        // Installed before EnterLobby(), so that commands sent on the way in are recorded too. The
        // handler holds its own reference to the map and copies the bytes out of the command.
        GetPortal().Call([this](Portal::Context& context) {
            context.HandleGame([sent = m_sent](Portal::Session&, Kx2::Command& command) {
                (*sent)[command.GetType()].assign(command.GetContent().begin(), command.GetContent().end());
            });
        });
        EnterLobby();
    }

    /// The content of the last command of that id that the game server got.
    Bytes Sent(std::uint8_t id)
    {
        // An id that never arrived gives empty bytes, since operator[] adds an empty entry for it.
        return GetPortal().Call([&](Portal::Context&) { return (*m_sent)[id]; });
    }

private:
    // Shared with the portal's handler, so the map lives for as long as either side still uses it.
    std::shared_ptr<std::map<std::uint8_t, Bytes>> m_sent = std::make_shared<std::map<std::uint8_t, Bytes>>();
};

TEST_F(Seat, APlayerChoosesARoomAndABringInAndIsSeated)
{
    EXPECT_NE(FindText("Alice"), nullptr);
    EXPECT_NE(FindText("50,000"), nullptr);

    ASSERT_NO_FATAL_FAILURE(TakeSeat(500, 2000));

    // The amount stands low byte first: D0 07 is 0x07D0, or 7 * 256 + 208 = 2000.
    EXPECT_THAT(Sent(LobbyToServer::REQUEST_ALLOCATED), ElementsAre(1, 0, 0, 0xD0, 0x07, 0, 0, 0, 0));
    EXPECT_EQ(Money(), MONEY - 2000);
    const HandOver& handOver = theApp().GetHandOver();
    EXPECT_EQ(handOver.exchangeLimit, 500U);
    // Keeps the amount from before the bring-in, while Money() is already 2000 lower.
    EXPECT_EQ(handOver.moneyBeforeTable, MONEY);
    EXPECT_EQ(handOver.allocatedRoomIndex, 1U);
    EXPECT_THAT(handOver.allocatedSeats, ElementsAre(0));
}

TEST_F(Seat, PlayNowJoinsTheCheapestRoomOnceHoweverOftenItIsTapped)
{
    // The point is taken once, before the first tap, so that the second tap lands on the same spot
    // whatever the lobby shows by then.
    const Engine::Point card = ThePicture("LobbyButton2Normal_en.png").getWorldBoundingBox().getCenter();
    for (int tap = 0; tap < 2; ++tap)
    {
        Press(card);
        Release(card);
    }
    ASSERT_TRUE(StepUntil([this] { return Find<ExchangeInterface>() != nullptr; }));
    // Gives a second join, had one been sent, time to come back with a box.
    StepSeconds(0.5);
    EXPECT_EQ(Box(), nullptr);
    EXPECT_EQ(theApp().GetHandOver().exchangeLimit, 100U);

    CancelExchange();
    ExpectUsable();
    EXPECT_EQ(Money(), MONEY);
}

TEST_F(Seat, TheListFollowsThePlayersMoneyAndTheRoomsLimits)
{
    // The maximum is inclusive: with 1001 the join is refused, with exactly 1000 the room can be
    // chosen.
    GetPortal().Call([](Portal::Context& context) { context.GetThemes().front().maximumMoney = 1000; });
    GetPortal().SetMoney(ALICE, 1001);
    ASSERT_TRUE(StepUntil([this] { return FindTextContaining("Blinds\n 500/1K") != nullptr; }, 6));

    ASSERT_NO_FATAL_FAILURE(TapRoom(100));
    EXPECT_EQ(AwaitBox(), SystemMessage::GetJoinResult(Kx2::UserJoinGameResult::MONEY_IS_ABOVE_MAXIMUM));
    ConfirmBox();

    GetPortal().SetMoney(ALICE, 1000);
    ChooseRoom(100);
}

TEST_F(Seat, ARefusedJoinLeavesTheLobbyUsable)
{
    constexpr auto REFUSAL = Kx2::UserJoinGameResult::THEME_IS_FULL;
    // The gate refuses the join itself, so no exchange window opens and there is none to cancel
    // afterwards.
    GetPortal().With<Portal::Gatekeeper>([&](Portal::Gatekeeper& gate) { gate.GetScript().refuseNextJoin = REFUSAL; });
    TapCard(2);
    EXPECT_EQ(AwaitBox(), SystemMessage::GetJoinResult(REFUSAL));
    ConfirmBox();
    ExpectUsable();
    EXPECT_EQ(Money(), MONEY);
}

TEST_F(Seat, EachRefusalOfASeatIsToldAndTheWindowComesBack)
{
    // WAITING and NO_MONEY are left out, since they lead to the queue and to the store instead of
    // back to the window.
    const std::pair<AllocatedReason, const char*> refusals[]{
        {AllocatedReason::FAILED, "STRING_ALLOCATED_FAILED"},
        {AllocatedReason::SERVER_TYPE_ERROR, "STRING_ALLOCATED_SERVET_TYPE_ERROR"},
        {AllocatedReason::ROOM_PARAMETERS_ERROR, "STRING_ALLOCATED_ROOM_PARAMETERS_ERROR"},
        {AllocatedReason::ROOM_NOT_USING_AUTO, "STRING_ALLOCATED_ROOM_NOT_USING_AUTO"},
        {AllocatedReason::CONTEST_TIME_END, "STRING_ALLOCATED_CONTEST_TIME_END"},
        {AllocatedReason::MONEY_RANGE_ERROR, "STRING_ALLOCATED_MONEY_RANGE_ERROR"},
    };
    // One join serves the whole loop: each BuyChips() needs the window that the previous refusal
    // brought back. The last purchase, which is not refused, shows that six refusals leave nothing
    // behind that blocks a seat.
    ASSERT_NO_FATAL_FAILURE(JoinAtOnce());
    for (const auto& [reason, key] : refusals)
    {
        RefuseNextSeat(reason);
        ASSERT_NO_FATAL_FAILURE(BuyChips(100));
        EXPECT_EQ(AwaitBox(), LocalizedText(key));
        StepSeconds(0.2);
        ConfirmBox();
    }
    EXPECT_EQ(Money(), MONEY);

    ASSERT_NO_FATAL_FAILURE(BuyChips(100));
    EXPECT_TRUE(StepUntilStage(STAGE_PLAY));
}

TEST_F(Seat, ASeatRefusedForWantOfMoneyOffersTheStore)
{
    ASSERT_NO_FATAL_FAILURE(JoinAtOnce());
    RefuseNextSeat(AllocatedReason::NO_MONEY);
    BuyChips(100);
    EXPECT_EQ(AwaitBox(), LocalizedText("STRING_LEAVE_ROOM_NO_MONEY"));
    // Confirming opens the store page; the back key then has to lead to a usable lobby with the
    // money untouched.
    ConfirmBox();
    ASSERT_TRUE(AwaitStorePage());
    PressBackKey();
    ExpectUsable();
    EXPECT_EQ(Money(), MONEY);
}

TEST_F(Seat, WaitingEndsWithCancellingOrWithASeat)
{
    // An assertion that fails in here returns from the lambda only, hence the
    // ASSERT_NO_FATAL_FAILURE around each call.
    const auto wait = [this] {
        ASSERT_NO_FATAL_FAILURE(JoinAtOnce());
        RefuseNextSeat(AllocatedReason::WAITING);
        BuyChips(100);
        ASSERT_EQ(AwaitBox(), LocalizedText("STRING_ALLOCATED_WAITTING"));
    };
    ASSERT_NO_FATAL_FAILURE(wait());
    // Its one button only looks like a cancel button.
    ConfirmBox();
    EXPECT_THAT(Sent(LobbyToServer::CANCEL_ALLOCATED), ElementsAre(0, 0, 0, 0));
    ASSERT_NO_FATAL_FAILURE(ExpectUsable());

    ASSERT_NO_FATAL_FAILURE(wait());
    GetPortal().With<Dealer>([](Dealer& dealer) { dealer.SeatWaitingPlayers(); });
    ASSERT_TRUE(StepUntilStage(STAGE_PLAY));
    // The waiting box has to go by itself once the seat is given, since the player never pressed
    // it.
    EXPECT_EQ(Box(), nullptr);
}

TEST_F(Seat, ACancelThatComesTooLateGivesTheSeatBack)
{
    ASSERT_NO_FATAL_FAILURE(JoinAtOnce());
    // Seat granted in room 5, then the cancel turned down. The game has to answer with a request
    // to leave that carries the 5, low byte first.
    SendFromGame(Kx2::Command(LobbyToClient::ALLOCATED_RESULT, AllocatedResult{AllocatedReason::SUCCESS, 5, {}}));
    SendFromGame(Kx2::Command(LobbyToClient::CANCEL_ALLOCATED_ACK, CancelAllocatedAck{false}));
    StepSeconds(0.5);
    EXPECT_THAT(Sent(LobbyToServer::REQUEST_LEAVE), ElementsAre(5, 0, 0, 0));

    // The seat was made up by the test, so the answer to the leave request is sent by hand as
    // well.
    SendFromGame(Kx2::Command(LobbyToClient::LEAVE_RESULT, LeaveResult{}));
    ExpectUsable();
}

TEST_F(Seat, BeingPutOutOfTheRoomClosesTheWindow)
{
    ASSERT_NO_FATAL_FAILURE(JoinAtOnce());
    // The player is still choosing an amount when this happens, so the window has to close along
    // with the explanation.
    GetPortal().WithSession(ALICE, [](Portal::Session& session) { session.Kick(); });
    EXPECT_EQ(AwaitBox(), SystemMessage::GetLeaveReason(Kx2::LeaveGameReason::MASTER_KICK));
    ConfirmBox();
    EXPECT_EQ(Find<ExchangeInterface>(), nullptr);
    ExpectUsable();
}

TEST_F(Seat, ShortAndUnknownCommandsAreDroppedWithATrace)
{
    ASSERT_NO_FATAL_FAILURE(JoinAtOnce());
    // Created before the commands are sent, so that it catches their traces.
    const Testing::TraceLog log;
    SendFromGame(Kx2::Command(LobbyToClient::THEME_PLAYER_INFO, std::uint8_t{1}));
    // Carries the reason without the rest of an AllocatedResult. Were it read all the same, the
    // box for FAILED would show.
    SendFromGame(Kx2::Command(LobbyToClient::ALLOCATED_RESULT, AllocatedReason::FAILED));
    SendFromGame(Kx2::Command(9));
    StepSeconds(0.5);
    EXPECT_TRUE(log.Contains("type=5") && log.Contains("type=1") && log.Contains("type=9")) << log.Text();
    EXPECT_EQ(Box(), nullptr);

    BuyChips(100);
    EXPECT_TRUE(StepUntilStage(STAGE_PLAY));
    // The single byte 1 of the short THEME_PLAYER_INFO must not have reached the hand-over.
    EXPECT_EQ(theApp().GetHandOver().themePlayerInfo.themeFlag, 0);
}

TEST_F(Seat, OnlyTableCommandsThatFollowTheCallToTheTableAreKeptForIt)
{
    LobbyStage& lobby = The<LobbyStage>();
    // 15 comes before the call to the table and is lost. Of those after it, 11 and 40 are kept,
    // while 34 is not, nor are 10 and 41, which lie just outside 11 to 40. The int{} gives the
    // braced list one element type, without which it would not compile.
    for (const int id : {15, int{LobbyToClient::MIDWAY_ENTER}, 11, 34, 10, 41, 40})
        lobby.OnCommand(0, Kx2::Command(id));
    lobby.StageProcess(0);

    std::vector<int> kept;
    for (const Kx2::Command& command : theApp().GetHandOver().keptCommands)
        kept.push_back(command.GetType());
    EXPECT_THAT(kept, ElementsAre(11, 40));
    EXPECT_TRUE(theApp().GetHandOver().isMidwayEntry);
    EXPECT_EQ(theApp().GetRequestedStageKind(), STAGE_PLAY);
}

} // namespace
