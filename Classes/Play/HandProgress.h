#pragma once

#include "Classes/Play/Component/Betting/RaiseScroller.h"
#include "Classes/Play/Component/StarvelliumCallbacks.h"
#include "Kobaltrix2/Common/Table/ResultRecords.h"

#include <optional>

/// How far one hand has come, as the command handlers and the components have reported it. Every hand starts with a
/// fresh one.
struct HandProgress
{
    enum class BlindStep
    {
        THROW_SMALL,
        SMALL_IN_FLIGHT,
        THROW_BIG,
        BIG_IN_FLIGHT,
        DONE,
    };

    // The deal.
    bool tableReceived = false;
    bool roundStarted = false;
    bool buttonSlideFinished = false;
    bool dealingFinished = false;
    BlindStep blindStep = BlindStep::THROW_SMALL;
    bool boardDealStarted = false;
    DealingRound lastDealt = DealingRound::HOLE_CARDS;

    // The betting.
    int actingSeat = 0;
    TurnLimits turn;
    std::uint32_t callOnceShown = 0;
    bool localActionSent = false;
    bool betRefused = false;
    bool localFold = false;
    bool allInMusicStarted = false;

    // The show-down.
    /// All-ins ended the betting before the river.
    bool allHandsTurnedUp = false;
    bool cardsTurnedUp = false;
    bool showdownCardsOpen = false;
    bool cardResultReceived = false;
    CardResultInfo cardResult;
    std::optional<MoneyResultInfo> moneyResult;
    bool chooseShowReceived = false;

    // The pay-out.
    bool cardKindsShown = false;
    bool payOutStarted = false;
    bool sidePotPaid = false;
    bool nextPayOutPending = false;
    bool winnerEffectDone = false;

    // The end.
    bool roundEndReceived = false;
    bool nextHandAllowed = false;
    bool contestResultReceived = false;
};
