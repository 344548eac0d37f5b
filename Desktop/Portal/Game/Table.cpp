/*
 * Seats bots and players at one table, moves money and chips between accounts and seats, and
 * answers what a seated player's game sends. A player's stage decides which commands reach it and
 * whether its requests to get ready, enter, continue or top up count. Chips have two homes, the
 * occupant between hands and the Hand while it is being bet, and GetChips picks the right one. A
 * player who leaves a hand it was dealt into stays in the seat as GONE until that hand ends, so
 * code that looks for present players has to skip that stage.
 */
#include "Desktop/Portal/Game/Table.h"

#include "Desktop/Portal/Game/HandRecords.h"
#include "Vaskor/Text/TextEncoding.h"
#include "Vaskor/Trace.h"

#include <algorithm>

namespace Portal
{
namespace
{

using namespace std::chrono_literals;

constexpr auto ENTER_LIMIT = 60s;
constexpr AccountId FIRST_BOT_ACCOUNT = 900001;

struct BotName
{
    const char* nickname;
    std::uint8_t avatar;
};
constexpr std::uint8_t MAN = GamePlayerInfo::AVATAR_MAN;
constexpr std::uint8_t WOMAN = GamePlayerInfo::AVATAR_WOMAN;
constexpr BotName BOT_NAMES[] = {{"Marco", MAN}, {"Ivy", WOMAN},  {"Jasper", MAN}, {"Mei", WOMAN},
                                 {"Oscar", MAN}, {"Nora", WOMAN}, {"Felix", MAN},  {"Ruby", WOMAN},
                                 {"Hugo", MAN},  {"Lena", WOMAN}, {"Theo", MAN},   {"Zoe", WOMAN}};

} // namespace

Table::Table(Context& context, DealerScript& script, Theme theme, std::uint32_t roomIndex)
    : m_context(context), m_script(script), m_theme(std::move(theme)), m_roomIndex(roomIndex),
      m_shuffler(context.MakeRandom("cards " + std::to_string(roomIndex))),
      m_random(context.MakeRandom("bots " + std::to_string(roomIndex)))
{
    // Comes last because it draws from m_random. The bots' seats are read from the script here, so
    // a later change to them affects only tables opened afterwards.
    SeatBots();
}

void Table::SeatBots()
{
    // Starts at a random name and steps by one, so up to twelve bots get different names and
    // accounts. A draw of 35 gives index 36 % 12 = 0, then 1, and so on.
    std::size_t name = m_random();
    for (const Seat seat : m_script.botSeats)
    {
        name = (name + 1) % std::size(BOT_NAMES);
        Occupant& bot = m_seats.at(seat).emplace(Occupant());
        bot.account = FIRST_BOT_ACCOUNT + static_cast<AccountId>(name);
        bot.nickname = BOT_NAMES[name].nickname;
        bot.avatar = BOT_NAMES[name].avatar;
        bot.isBot = true;
        // Bots buy in from the upper half of the theme's range: with limits of 100 and 500, for
        // 300 to 500.
        const std::uint32_t middle = (m_theme.minimumBringIn + m_theme.maximumBringIn) / 2;
        BuyChips(bot, std::uniform_int_distribution(middle, m_theme.maximumBringIn)(m_random));
    }
}

bool Table::Welcomes(const Theme& theme) const
{
    // A seat whose player has gone still counts as taken, and a deserted table takes nobody even
    // while its last hand runs on.
    return theme.id == m_theme.id && !m_isDeserted && GetTakenSeats().size() < SEAT_COUNT;
}

std::optional<Seat> Table::FindSeat(AccountId account) const
{
    for (const Seat seat : GetTakenSeats())
    {
        // Skipping GONE keeps an account from being found at a seat that it has left. Callers that
        // take the value unchecked rely on the account being seated, and throw otherwise.
        if (At(seat).account == account && At(seat).stage != Stage::GONE)
        {
            return seat;
        }
    }
    return std::nullopt;
}

std::vector<AccountId> Table::GetPlayers() const
{
    std::vector<AccountId> players;
    for (const Seat seat : GetTakenSeats())
    {
        if (!At(seat).isBot && At(seat).stage != Stage::GONE)
        {
            players.push_back(At(seat).account);
        }
    }
    return players;
}

TableView Table::GetView() const
{
    TableView view;
    view.roomIndex = m_roomIndex;
    for (const Seat seat : GetTakenSeats())
    {
        view.seats[seat] = {At(seat).account, At(seat).isBot, GetChips(seat),
                            IsBeingBet() ? m_hand->GetPlayer(seat).bet : 0};
    }
    view.street = m_hand ? std::optional(m_hand->GetStreet()) : std::nullopt;
    view.turn = m_turn;
    view.handsFinished = m_handsFinished;
    view.chipsBroughtIn = m_chipsBroughtIn;
    return view;
}

void Table::Admit(const Account& account, const RequestAllocated& request)
{
    if (GetTakenSeats().size() == SEAT_COUNT)
    {
        throw std::logic_error("The bots leave no seat for a player");
    }
    Seat seat = m_script.firstPlayerSeat % SEAT_COUNT;
    // Ends because the check above has made sure of a free seat. With bots at 1, 3, 4 and 6 and a
    // first seat of 0, the first player gets 0 and the second gets 2.
    while (m_seats[seat])
    {
        seat = (seat + 1) % SEAT_COUNT;
    }

    Occupant& player = m_seats[seat].emplace(Occupant());
    player.account = account.id;
    player.nickname = account.nickname;
    player.isAutoExchange = request.isAutoExchange;
    BuyChips(player, request.bringInMoney);

    Tell(seat,
         Kx2::Command(LobbyToClient::ALLOCATED_RESULT, AllocatedResult{AllocatedReason::SUCCESS, m_roomIndex, {seat}}));
    // Reaches the others only: the newcomer's knowsSeats is still false.
    AnnounceChange(seat, SeatState::ENTERING);
    if (m_hand)
    {
        // The newcomer must ask to see the hand before it gets any of it. Until then it is
        // ENTERING, which keeps it out of TellFollowers.
        Await(seat, Stage::ENTERING, ENTER_LIMIT, LeaveReason::TIMEOUT);
        Tell(seat, Kx2::Command(LobbyToClient::MIDWAY_ENTER));
    }
    else
    {
        Invite(seat);
    }
}

void Table::Remove(AccountId account, std::optional<LeaveReason> reason)
{
    const Seat seat = FindSeat(account).value();
    Occupant& player = At(seat);
    // Must come before the stage becomes GONE, since GetChips then no longer looks into the hand.
    // Chips already bet stay in the pots. The leave result has to go out before that too, because
    // Tell drops whatever is meant for a GONE seat.
    PayBack(player, GetChips(seat));
    if (reason)
    {
        Tell(seat, Kx2::Command(LobbyToClient::LEAVE_RESULT, LeaveResult{*reason}));
    }
    player.stage = Stage::GONE;
    player.chips = 0;
    player.deadline.reset();
    m_isDeserted = GetPlayers().empty();

    const bool isInHand = IsDealtIn(seat);
    // The leave of a seat still live in the hand is announced later, by EndHand at the latest.
    if (!isInHand || m_hand->GetPlayer(seat).hasFolded)
    {
        AnnounceLeave(seat);
    }
    if (!isInHand)
    {
        // Frees the seat at once if the hand does not involve it. OnPlayerGone can therefore be
        // given an empty seat, for which At would throw.
        m_seats[seat].reset();
    }

    if (m_hand)
    {
        OnPlayerGone(seat);
    }
    else
    {
        // The others may have been waiting for this player alone.
        StartHandIfReady();
    }
}

void Table::OnCommand(AccountId account, Kx2::Command& command)
{
    const Seat seat = FindSeat(account).value();
    Occupant& player = At(seat);
    switch (command.GetType())
    {
    case TableToServer::REQUEST_READY:
        if (player.stage == Stage::INVITED)
        {
            player.stage = Stage::READY;
            player.deadline.reset();
            StartHandIfReady();
        }
        break;
    case TableToServer::REQUEST_MIDWAY_ENTER:
        if (player.stage == Stage::ENTERING)
        {
            // The hand may have ended while the player was entering. EndHand passes over ENTERING
            // seats, so the player is then invited to the next hand instead.
            m_hand ? ShowRunningHand(seat) : Invite(seat);
        }
        break;
    case TableToServer::CHOOSE_OPEN_CARD:
        if (m_chooser == seat)
        {
            Show(command.ReadContent<ChooseOpenCard>().show);
        }
        break;
    case TableToServer::ROUND_CONTINUE:
        if (player.stage == Stage::CONTINUING)
        {
            // May remove the player and empty the seat, so the reference to the occupant must not
            // be used after this call. The same goes for OnExchangeAck.
            Continue(seat);
        }
        break;
    case TableToServer::DEMAND_EXCHANGE_ACK:
        if (player.stage == Stage::TOPPING_UP)
        {
            OnExchangeAck(seat, command.ReadContent<DemandExchangeAck>());
        }
        break;
    case TableToServer::PLAYER_AUTO_BET: {
        // The game carries the option out itself, so there is nothing to remember.
        const auto request = command.ReadContent<PlayerAutoBet>();
        if (request.seatIndex != seat)
        {
            Vaskor::Trace::WriteWarning("The dealer was sent an automatic bet for seat %u by the player at seat %u",
                                        request.seatIndex, seat);
        }
        // Names the sender's own seat, whatever seat the request gave.
        Tell(seat, Kx2::Command(TableToClient::PLAYER_AUTO_BET_RESULT,
                                PlayerAutoBetResult{0, seat, request.mode, request.amount}));
        break;
    }
    case TableToServer::AUTO_EXCHANGE: {
        const auto request = command.ReadContent<AutoExchange>();
        player.isAutoExchange = request.isAutoExchange;
        // Moves no money; it sets what the next top-up offers. With limits of 100 and 500, a wish
        // for 900 becomes 500.
        player.bringIn = std::clamp(request.exchangeMoney, m_theme.minimumBringIn, m_theme.maximumBringIn);
        Tell(seat, Kx2::Command(TableToClient::AUTO_EXCHANGE_ACK,
                                AutoExchangeAck{0, player.isAutoExchange, seat, player.bringIn}));
        break;
    }
    default:
        break;
    }
}

void Table::ShowRunningHand(Seat seat)
{
    AllSeatInfo info{m_hand->GetButton(),
                     m_hand->GetSmallBlindSeat(),
                     m_hand->GetBigBlindSeat(),
                     seat,
                     !IsBeingBet(),
                     m_hand->GetBoard(),
                     {}};
    for (const Seat other : GetTakenSeats())
    {
        const Hand::Player& inHand = m_hand->GetPlayer(other);
        SeatInfo& entry = info.seats.emplace_back();
        entry.seatIndex = other;
        entry.accountId = At(other).account;
        entry.nickname = Vaskor::WidenString(At(other).nickname);
        entry.money = GetChips(other);
        entry.bet = inHand.bet;
        entry.state = inHand.isDealtIn ? SeatState::PLAYING : SeatState::WAITING;
        entry.flags = inHand.IsLive() ? 0 : SeatInfo::HOLDS_NO_CARDS;
        // A player who folded and left still holds the seat. The others have been told of the
        // leave, so the newcomer is shown no player there.
        if (At(other).isLeaveAnnounced)
        {
            entry.state = SeatState::NO_PLAYER;
        }
    }

    Occupant& player = At(seat);
    player.stage = info.isSettling ? Stage::AWAITING_END : Stage::FOLLOWING;
    player.knowsSeats = true;
    player.deadline.reset();
    Tell(seat, Kx2::Command(TableToClient::ALL_SEAT_INFO, info));
    // This turn was announced before the newcomer began to follow, so it is repeated for this
    // seat.
    if (m_turn)
    {
        Tell(seat, Kx2::Command(TableToClient::NOTIFY_PLAYER_ACTION, DescribeTurn(*m_hand, *m_turn)));
    }
}

// Returns a copy in ascending order, so a caller may empty seats while looping over it.
std::vector<Seat> Table::GetTakenSeats() const
{
    std::vector<Seat> seats;
    for (Seat seat = 0; seat < SEAT_COUNT; ++seat)
    {
        if (m_seats[seat])
        {
            seats.push_back(seat);
        }
    }
    return seats;
}

std::vector<Seat> Table::GetSeatsAt(Stage stage) const
{
    std::vector<Seat> seats = GetTakenSeats();
    std::erase_if(seats, [&](Seat seat) { return At(seat).isBot || At(seat).stage != stage; });
    return seats;
}

bool Table::IsDealtIn(Seat seat) const
{
    return m_hand && m_hand->GetPlayer(seat).isDealtIn;
}

bool Table::IsBeingBet() const
{
    return m_hand && m_hand->GetStreet() != Street::SETTLEMENT;
}

std::uint32_t Table::GetChips(Seat seat) const
{
    // While a player with 1000 chips has 200 in the bet, the hand says 800 and the occupant still
    // 1000. For a GONE seat the occupant's count is used, which Remove has set to 0.
    const bool areInHand = IsBeingBet() && IsDealtIn(seat) && At(seat).stage != Stage::GONE;
    return areInHand ? m_hand->GetPlayer(seat).chips : At(seat).chips;
}

GamePlayerInfo Table::Describe(Seat seat, SeatState state) const
{
    const Occupant& occupant = At(seat);
    return {occupant.account, Vaskor::WidenString(occupant.nickname), "", occupant.chips, 0, state, seat,
            occupant.avatar};
}

void Table::BuyChips(Occupant& occupant, std::uint32_t money)
{
    const std::uint32_t chips = money * m_theme.exchangeRate;
    // Remembered as the amount to offer, or for a bot to buy, next time. The chips are added to
    // those left, and a player's money must have been debited by the caller.
    occupant.bringIn = money;
    occupant.chips += chips;
    m_chipsBroughtIn += chips;
}

void Table::PayBack(const Occupant& occupant, std::uint32_t chips)
{
    // Rounded up, as the game's pay-back message is.
    const std::uint32_t money = chips / m_theme.exchangeRate + (chips % m_theme.exchangeRate != 0 ? 1 : 0);
    // Leaves the occupant's own count alone, so the caller must clear it or the chips could be
    // paid twice. At a rate of 5, 1001 chips pay 201. The account is used unchecked, so this is
    // for players, not bots.
    m_chipsBroughtIn -= chips;
    m_context.Credit(*m_context.GetAccounts().Find(occupant.account), money);
}

void Table::AnnounceChange(Seat seat, SeatState state)
{
    const Kx2::Command command(TableToClient::PLAYER_CHANGE, Describe(seat, state));
    for (const Seat other : GetTakenSeats())
    {
        if (At(other).knowsSeats)
        {
            Tell(other, command);
        }
    }
}

void Table::AnnounceLeave(Seat seat)
{
    // Lets both Remove and EndHand call this while the others hear of the leave once. The occupant
    // must still be in the seat, as the announcement describes it.
    if (!std::exchange(At(seat).isLeaveAnnounced, true))
    {
        AnnounceChange(seat, SeatState::LEAVING);
    }
}

void Table::Tell(Seat seat, const Kx2::Command& command)
{
    Session* session = m_context.FindSession(At(seat).account);
    // A player who has left may still have a session, which must not get this table's commands.
    if (session != nullptr && At(seat).stage != Stage::GONE)
    {
        session->SendFromGame(command);
    }
}

void Table::TellFollowers(const Kx2::Command& command)
{
    for (const Seat seat : GetSeatsAt(Stage::FOLLOWING))
    {
        Tell(seat, command);
    }
}

} // namespace Portal
