#pragma once

#include "Desktop/Portal/Context.h"
#include "Desktop/Portal/Game/DealerScript.h"
#include "Desktop/Portal/Game/TableView.h"
#include "Kobaltrix2/Common/Command.h"
#include "Kobaltrix2/Common/Table/TableRecords.h"

namespace Portal
{

/// One table: who sits there, and the order in which they are told of each hand. The game's command queue blocks on an
/// id that it does not expect, so that order (docs/protocol.md) is this class's duty; the rules are Hand's.
/// Table.cpp holds the seats, TableHand.cpp a hand's course, TableBetweenHands.cpp the way to the next one.
class Table
{
public:
    /// The context and the script must outlive the table.
    Table(Context& context, DealerScript& script, Theme theme, std::uint32_t roomIndex);

    [[nodiscard]] std::uint32_t GetRoomIndex() const { return m_roomIndex; }
    [[nodiscard]] bool Welcomes(const Theme& theme) const;
    /// The last player has left and the last hand is over.
    [[nodiscard]] bool IsClosed() const { return m_isDeserted && !m_hand; }
    [[nodiscard]] std::optional<Seat> FindSeat(AccountId account) const;
    /// Bots left out.
    [[nodiscard]] std::vector<AccountId> GetPlayers() const;
    [[nodiscard]] TableView GetView() const;

    /// The bring-in has been debited already.
    void Admit(const Account& account, const RequestAllocated& request);

    /// These three take the account of a seated player. Remove pays the chips back and, given a reason, says so.
    void Remove(AccountId account, std::optional<LeaveReason> reason);
    void OnBet(AccountId account, const PlayerBet& bet);
    void OnCommand(AccountId account, Kx2::Command& command);

    void StartHand();
    void Release();
    bool PlayBot(Move move);

private:
    using Duration = std::chrono::milliseconds;

    enum class Stage
    {
        /// Told of a running hand, but has not yet asked to see it.
        ENTERING,
        /// Gets every command of the hand, dealt in or not.
        FOLLOWING,
        /// Came in during the settlement, and gets only the hand's end.
        AWAITING_END,
        CONTINUING,
        TOPPING_UP,
        /// Told that the next hand may come; has not yet asked for it.
        INVITED,
        READY,
        /// Has left, but the seat is taken until the hand ends.
        GONE
    };

    struct Occupant
    {
        AccountId account = 0;
        std::string nickname;
        std::uint8_t avatar = GamePlayerInfo::AVATAR_MAN;
        bool isBot = false;
        Stage stage = Stage::READY;
        /// While a hand is being bet, the chips before it.
        std::uint32_t chips = 0;
        std::uint32_t bringIn = 0;
        bool isAutoExchange = false;
        unsigned missedTurns = 0;
        /// The game can place other players only after a list of seats has shown it its own.
        bool knowsSeats = false;
        bool isLeaveAnnounced = false;
        Timer deadline;
    };

    [[nodiscard]] Occupant& At(Seat seat) { return m_seats.at(seat).value(); }
    [[nodiscard]] const Occupant& At(Seat seat) const { return m_seats.at(seat).value(); }
    [[nodiscard]] std::vector<Seat> GetTakenSeats() const;
    /// The seats of players, not bots, at a stage.
    [[nodiscard]] std::vector<Seat> GetSeatsAt(Stage stage) const;
    [[nodiscard]] bool IsDealtIn(Seat seat) const;
    [[nodiscard]] bool IsBeingBet() const;
    [[nodiscard]] std::uint32_t GetChips(Seat seat) const;
    [[nodiscard]] GamePlayerInfo Describe(Seat seat, SeatState state) const;
    void SeatBots();
    void BuyChips(Occupant& occupant, std::uint32_t money);
    void PayBack(const Occupant& occupant, std::uint32_t chips);
    void AnnounceChange(Seat seat, SeatState state);
    void AnnounceLeave(Seat seat);
    void ShowRunningHand(Seat seat);
    void Tell(Seat seat, const Kx2::Command& command);
    void TellFollowers(const Kx2::Command& command);

    void PrepareHand();
    void Advance();
    [[nodiscard]] bool Hold(std::function<void()> continuation);
    void OpenTurn();
    void AwaitBet();
    void MoveBot();
    void Play(Move move);
    void OnTurnMissed();
    void DealStreet();
    void Settle();
    void Pay();
    void OfferShow(Seat winner);
    void Show(bool isOpen);
    void OnPlayerGone(Seat seat);
    /// Notes that the games have so much more to animate.
    void AllowFor(Duration animation);
    [[nodiscard]] Duration GetBacklog();
    /// The next step: after the animations and a pause when paced, otherwise at once.
    void Schedule(Duration pause, std::function<void()> step);

    void EndHand();
    void Await(Seat seat, Stage stage, Duration limit, LeaveReason reason);
    void Continue(Seat seat);
    void OnExchangeAck(Seat seat, const DemandExchangeAck& ack);
    void TopUp(Seat seat, std::uint32_t money);
    void Invite(Seat seat);
    void StartHandIfReady();

    Context& m_context;
    DealerScript& m_script;
    Theme m_theme;
    std::uint32_t m_roomIndex;
    /// Apart, so that what bots decide does not change the cards.
    std::mt19937 m_shuffler;
    std::mt19937 m_random;
    std::array<std::optional<Occupant>, SEAT_COUNT> m_seats;
    bool m_isDeserted = false;
    Seat m_nextButton = 0;
    unsigned m_handsFinished = 0;
    std::int64_t m_chipsBroughtIn = 0;

    std::optional<Hand> m_hand;
    HandScript m_handScript;
    /// Announced and not yet answered.
    std::optional<Turn> m_turn;
    unsigned m_refusedBets = 0;
    bool m_areHandsOpen = false;
    MoneyResultInfo m_moneyResult;
    /// The winner who is choosing whether to show.
    std::optional<Seat> m_chooser;
    Timer m_step;
    std::function<void()> m_heldStep;
    /// When the games should have shown all that they have been sent.
    Duration m_shownBy{0};
};

} // namespace Portal
