#pragma once

#include "Desktop/Portal/Poker/Hand.h"
#include "Kobaltrix2/Common/Table/BettingRecords.h"
#include "Kobaltrix2/Common/Table/ResultRecords.h"

// What the wire says about a hand.

namespace Portal
{

/// Just after the blinds, for one seat's eyes.
[[nodiscard]] StartGameRound DescribeStart(const Hand& hand, Seat receiver);
[[nodiscard]] NotifyPlayerAction DescribeTurn(const Hand& hand, const Turn& turn);
[[nodiscard]] std::vector<HandCardInfo> DescribeLiveHands(const Hand& hand);

/// Both at the settlement.
[[nodiscard]] CardResultInfo DescribeShowDown(const Hand& hand);
[[nodiscard]] MoneyResultInfo DescribeMoney(const Hand& hand);

} // namespace Portal
