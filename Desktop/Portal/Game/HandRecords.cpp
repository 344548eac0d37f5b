/*
 * Translates a Hand into the records that the games are sent. The functions change nothing and
 * keep nothing between calls, so the caller answers for the moment: the two settlement records
 * read the pots' shares, which have to be worked out by then.
 */
#include "Desktop/Portal/Game/HandRecords.h"

#include <set>

namespace Portal
{

StartGameRound DescribeStart(const Hand& hand, Seat receiver)
{
    const Seat small = hand.GetSmallBlindSeat();
    const Seat big = hand.GetBigBlindSeat();
    const HoleCards& cards = hand.GetHoleCards(receiver);
    return {hand.GetButton(),
            small,
            big,
            cards[0],
            cards[1],
            {small, hand.GetPlayer(small).bet, PlayerAction::SMALL_BLIND},
            {big, hand.GetPlayer(big).bet, PlayerAction::BIG_BLIND}};
}

NotifyPlayerAction DescribeTurn(const Hand& hand, const Turn& turn)
{
    NotifyPlayerAction record;
    record.seatIndex = turn.seat;
    record.seatAction = turn.allowed;
    // The standard is a total for the seat, while the two increments count from the call upwards.
    // With 10 bet, 20 to call, a smallest raise of 40 and 500 chips, the record says 30, 20 and
    // 480.
    record.standard = hand.GetPlayer(turn.seat).bet + turn.toCall;
    record.totalBet = hand.GetPotTotal();
    record.raiseIncrement = turn.smallestRaise - turn.toCall;
    record.allInIncrement = turn.chips - turn.toCall;
    return record;
}

std::vector<HandCardInfo> DescribeLiveHands(const Hand& hand)
{
    std::vector<HandCardInfo> hands;
    for (const Seat seat : hand.GetLiveSeats())
    {
        hands.push_back({seat, hand.GetHoleCards(seat)[0], hand.GetHoleCards(seat)[1]});
    }
    return hands;
}

CardResultInfo DescribeShowDown(const Hand& hand)
{
    CardResultInfo result{DescribeLiveHands(hand), {}, {}};
    std::vector<WinnerCardInfo>* list = &result.winners;
    std::set<Seat> listed;
    for (const Pot& pot : hand.GetPots())
    {
        for (const Pot::Share& share : pot.shares)
        {
            // A seat that wins several pots is listed once, under the first of them, so a winner
            // of the main pot does not turn up again among the side winners.
            if (listed.insert(share.seat).second)
            {
                const HandValue value = hand.GetValue(share.seat);
                list->push_back({share.seat, value.best, value.kind});
            }
        }
        list = &result.sideWinners;
    }
    return result;
}

MoneyResultInfo DescribeMoney(const Hand& hand)
{
    MoneyResultInfo result;
    std::array<std::uint32_t, SEAT_COUNT> received{};
    for (const Pot& pot : hand.GetPots())
    {
        const auto poolId = static_cast<std::uint32_t>(result.pools.size());
        result.pools.push_back({poolId, pot.chips});
        for (const Pot::Share& share : pot.shares)
        {
            result.shares.push_back({share.seat, poolId, share.chips});
            received[share.seat] += share.chips;
        }
    }

    const bool isUncontested = hand.GetLiveSeats().size() == 1;
    for (Seat seat = 0; seat < SEAT_COUNT; ++seat)
    {
        if (const Hand::Player& player = hand.GetPlayer(seat); player.isDealtIn)
        {
            // The last field is the net result: 400 received on a bet of 150 gives 250, and
            // nothing received on a bet of 50 gives -50. The flag marks the one seat left when the
            // others have folded.
            result.seats.push_back({seat, isUncontested && player.IsLive(), 0, received[seat],
                                    static_cast<std::int32_t>(received[seat] - player.bet)});
        }
    }
    return result;
}

} // namespace Portal
