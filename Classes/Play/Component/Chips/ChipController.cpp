/*
 * Moves a hand's chips: bets fly from the seats to the table, are collected, split into pots and
 * paid to the winners. ChipMotion carries the flights, and their landing callbacks do the
 * follow-up work and report to the stage. Amounts are booked when a flight starts, so chips, bet
 * and m_pot run ahead of the picture. Call InitData before a hand, and SeparatingPool before
 * SeparatingAssignChips, which pays one pot a call, from the last to the first. A seat's nodes are
 * reused: separating and winLabel serve a pot first and a winner later.
 */
#include "Classes/Play/Component/Chips/ChipController.h"

#include "Classes/Play/Component/Chips/BetInfo.h"
#include "Classes/Play/Component/Chips/ChipStack.h"
#include "Classes/Play/Component/Stagecraft.h"
#include "Classes/Play/Component/StarvelliumCallbacks.h"
#include "Classes/ResourceNames/TableLayout.h"
#include "Classes/ResourceNames/TablePictures.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Nodes/MotionStreak.h"
#include "KxMobile/Platform/ResourceNames/Fonts.h"
#include "KxMobile/Platform/ResourceNames/Sounds.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Labels/RollNumber.h"
#include "Vaskor/Random.h"
#include "Vaskor/Trace.h"

#include <algorithm>

using namespace Engine;
using namespace ResourceNames;

namespace
{
constexpr int STACK_Z = 1;
constexpr int STREAK_Z = 2;
constexpr int LABEL_Z = 3;
constexpr int POT_FONT_SIZE = 24;
constexpr unsigned SCATTER_POINTS = 15;
constexpr std::uint32_t MOST_OF_A_COLOUR = 10;

constexpr float STREAK_FADE_SECONDS = 0.5F;
constexpr float STREAK_MIN_SEGMENT = 1;
constexpr float STREAK_WIDTH = 25;
constexpr Color3 STREAK_COLOR{0, 200, 200};

constexpr float FLIGHT_SECONDS = 0.4F;
constexpr float FLIGHT_EASE_RATE = 2;
constexpr float WINNINGS_REST_SECONDS = 0.5F;
constexpr float POT_ROLL_SECONDS = 1;

/// Of three or more pots, this one is not waited for.
constexpr int UNCOUNTED_POT = 2;
/// Of one or two pots, the last takes this seat's label.
constexpr int LAST_POT_LABEL = 2;
/// Between the amounts of pots that lie on one spot.
constexpr float POT_LABEL_GAP = 16;
} // namespace

ChipController::ChipController(StarvelliumCallbacks& stage) : m_stage(stage)
{
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        CreateSeat(seat);
    CreatePotCounter();
    // Without this, update would not run and the streaks would not follow their stacks.
    scheduleUpdate();
}

void ChipController::CreateSeat(int index)
{
    Seat& seat = m_seats.at(index);
    // betStack lies in front of the seat, throwing flies towards it, and separating holds a pot
    // under the pot's index, then winnings under the winner's seat.
    for (Node** stack : {&seat.betStack, &seat.throwing, &seat.separating})
        *stack = add(Node::create(), STACK_Z);

    seat.streak =
        add(MotionStreak::create(STREAK_FADE_SECONDS, STREAK_MIN_SEGMENT, STREAK_WIDTH, STREAK_COLOR, PIC_STREAK),
            STREAK_Z);
    if (seat.streak)
    {
        seat.streak->setPosition(OnScreen(SEAT_CHIP_POINTS.at(index)));
        seat.streak->setVisible(false);
    }

    for (BetInfo** label : {&seat.betLabel, &seat.winLabel})
    {
        *label = add(makeRef<BetInfo>(), LABEL_Z);
        (*label)->setVisible(false);
    }
    seat.betLabel->setPosition(OnScreen(BET_POINTS.at(index)) + BET_LABEL_LIFT);
}

void ChipController::CreatePotCounter()
{
    const Sprite* background = AddSprite(*this, PIC_BET_INFO_BG, OnScreen(POT_COUNTER_POINT));
    Label* label = add(Label::create("0", FONT_BET, RescaleValue(POT_FONT_SIZE), background->getContentSize(),
                                     TextAlignment::CENTER, VerticalAlignment::CENTER));
    label->setPosition(background->getPosition());

    m_potCounter = add(KxMobile::RollNumber::create());
    m_potCounter->Init(label);
    m_potCounter->SetThousandsSeparators(true);
}

void ChipController::InitData(const SeatChips& chips, std::uint32_t smallBlind, std::uint32_t betCap)
{
    if (smallBlind == 0)
        Vaskor::Trace::WriteWarning("The small blind is 0: chips have no worth");

    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        m_seats.at(seat).chips = chips.at(seat);
    m_smallBlind = smallBlind;
    m_betCap = betCap;
    // These flags let one report through where several flights land; left over from the last hand,
    // they would swallow or misplace the first report of this one.
    m_collectReported = m_assignReported = m_potsSeparating = m_winnerFlightPending = false;
    m_pot = 0;
    // -1 means that no pot is waiting to be paid, and GetCurrentPoolId then gives nothing.
    m_poolIndex = -1;
    m_movingPots = 0;
    m_potCounter->Stop();
    m_potCounter->DirectSetNumber(0);
}

void ChipController::update(float /*seconds*/)
{
    // ChipMotion sets followed only for a seat that has a streak, so the streak is not tested
    // again.
    for (const Seat& seat : m_seats)
        if (seat.followed)
            seat.streak->setPosition(seat.followed->getPosition());
}

void ChipController::CreateChip(std::uint32_t amount, Point position, Node& stack, Heap heap) const
{
    // Nothing is added and the stack is not moved either: it stays where it last was.
    if (amount == 0)
        return;

    const ChipStack chips = ChipStack::Of(amount, m_smallBlind, heap == Heap::SMALL ? 1 : MOST_OF_A_COLOUR);
    // A neat heap or a lone chip gets a range of 0 and sits exactly on the stack's origin; other
    // chips are shifted by up to 15 on each axis.
    const unsigned scatter = heap != Heap::NEAT && chips.Count() > 1 ? SCATTER_POINTS : 0;
    const std::array counts{chips.blue, chips.green, chips.red, chips.black};
    // Runs from black down to blue, so the blue chips are added last. Comparing before the
    // decrement ends the loop at 0 without wrapping the unsigned index.
    for (std::size_t colour = counts.size(); colour-- > 0;)
        for (std::uint32_t chip = 0; chip < counts[colour]; ++chip)
            AddSprite(stack, CHIP_PICTURES[colour],
                      {Vaskor::GenRandomUint(0, scatter), Vaskor::GenRandomUint(0, scatter)});
    stack.setPosition(position);
}

void ChipController::ChipMotion(Node& stack, int seat, const Flight& flight)
{
    const Point target = OnScreen(flight.target);
    BringToFront(stack);
    // onLanded comes after the flight and the rest: 0.4 s for a bet, 0.4 + 0.5 = 0.9 s for
    // winnings.
    stack.runAction(Sequence::create({EaseOut::create(MoveTo::create(FLIGHT_SECONDS, target), FLIGHT_EASE_RATE),
                                      DelayTime::create(flight.restSeconds), CallFunc::create(flight.onLanded)}));

    if (MotionStreak* streak = m_seats.at(seat).streak)
    {
        m_seats.at(seat).followed = &stack;
        // Clears the trail of the previous flight, which would otherwise be joined to the new
        // start.
        streak->reset();
        streak->setVisible(true);
        streak->setPosition(stack.getPosition());
    }
    if (flight.label)
    {
        // The label moves at an even speed while the chips are eased, but both take 0.4 s and
        // arrive together.
        flight.label->runAction(MoveTo::create(FLIGHT_SECONDS, target + BET_LABEL_LIFT));
        flight.label->setVisible(true);
        BringToFront(*flight.label);
    }
    // Silent while the pots are pulled apart, as several stacks then fly at once.
    if (flight.sound && !m_potsSeparating)
        PlayEffect(stack.getChildrenCount() < 2 ? SOUND_CHIP : SOUND_MORE_CHIP);
}

void ChipController::After(float seconds, std::function<void()> callback)
{
    runAction(Sequence::create({DelayTime::create(seconds), CallFunc::create(std::move(callback))}));
}

void ChipController::ThrowChip(int seat, std::uint32_t allInBound, std::uint32_t amount)
{
    Seat& thrower = m_seats.at(seat);
    // A seat with no chips books nothing, yet the flight below still runs, so OnBetComplete and
    // the stage hear of the throw.
    if (thrower.chips > 0)
    {
        // No more than the seat has: with 500 left, a throw of 800 books 500 and leaves 0, which
        // counts as all-in below. It also keeps the unsigned subtraction from wrapping.
        amount = std::min(amount, thrower.chips);
        thrower.bet += amount;
        thrower.chips -= amount;
        CreateChip(amount, OnScreen(SEAT_CHIP_POINTS.at(seat)), *thrower.throwing, Heap::LOOSE);

        // The burst plays when the chips are gone, when the throw equals a bound other than 0, or
        // when the seat's bet reaches the cap.
        if (thrower.chips == 0 || (amount == allInBound && allInBound != 0) || thrower.bet == m_betCap)
        {
            Sprite* burst = add(m_allIn.PlayAllinEffect());
            burst->setPosition(AtSeat(seat, WINNER_OFFSETS.at(seat)));
        }
    }
    ChipMotion(*thrower.throwing, seat,
               {.target = BET_POINTS.at(seat), .onLanded = [this, seat] { OnBetComplete(seat); }});
}

void ChipController::OnBetComplete(int seat)
{
    ClearThrowingChip(seat);
    // When everyone folds at once, the bets are cleared while the last one is still in the air.
    if (GetBet(seat) > 0)
    {
        UpdateBetInfo(seat);
        ClearThrowChip(seat);
        // The lying stack is rebuilt from the seat's whole bet, so earlier throws and this one
        // merge into one small heap.
        CreateChip(GetBet(seat), OnScreen(BET_POINTS.at(seat)), *m_seats.at(seat).betStack, Heap::SMALL);
    }
    m_stage.OnThrowChipStop(seat);
}

void ChipController::InitThrowChip(int seat, std::uint32_t amount)
{
    ClearThrowChip(seat);
    CreateChip(amount, OnScreen(BET_POINTS.at(seat)), *m_seats.at(seat).betStack, Heap::LOOSE);
    // Puts a bet down without a flight. The seat's chips are not reduced, unlike in ThrowChip.
    m_seats.at(seat).bet = amount;
    UpdateBetInfo(seat);
}

void ChipController::UpdateBetInfo(int seat)
{
    std::uint32_t total = 0;
    std::uint32_t highest = 0;
    for (const Seat& each : m_seats)
    {
        total += each.bet;
        highest = std::max(highest, each.bet);
    }
    // The counter shows the sum of the bets on the table, so it is worked out from the seats and
    // not added to.
    UpdatePot(total);

    BetInfo& label = *m_seats.at(seat).betLabel;
    label.UpdateBetMoney(GetBet(seat), false);
    label.setVisible(true);
    BringToFront(label);
    // A raise can take the lead from another seat, so the other labels are coloured anew too: with
    // bets of 100, 200 and 200, both 200s turn yellow and the 100 white.
    for (const Seat& each : m_seats)
        if (each.bet != 0)
            each.betLabel->SetBetColor(each.bet == highest ? Colors::YELLOW : Colors::WHITE);
}

void ChipController::UpdatePot(std::uint32_t amount)
{
    m_pot = amount;
    // m_pot has its new value already, while the counter takes a second to roll there; reckon with
    // m_pot, not with the number shown.
    m_potCounter->SetRollSecond(m_potCounter->GetValue(), amount, POT_ROLL_SECONDS, 0);
    m_potCounter->Start();
}

void ChipController::CollectChip()
{
    m_collectReported = false;
    bool anyFlies = false;
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
    {
        Node& stack = *m_seats.at(seat).betStack;
        if (stack.getChildrenCount() == 0)
            continue;
        anyFlies = true;
        ChipMotion(stack, seat,
                   {.target = MAIN_POT_POINT, .onLanded = [this] { OnCollectChipStop(); }, .sound = seat == 0});
    }
    // With no bets on the table no landing would report, so the same report is made after the time
    // a flight would take.
    if (!anyFlies)
        After(FLIGHT_SECONDS, [this] { OnCollectChipStop(); });
}

void ChipController::OnCollectChipStop()
{
    // Called once per landed stack; the first one reports and the others are ignored until
    // CollectChip clears the flag.
    if (!std::exchange(m_collectReported, true))
        m_stage.OnCollectChipStop();
}

void ChipController::SeparatingPool(const MoneyResultInfo& result)
{
    m_result = result;
    // Pots borrow the stacks and labels of the seats, so there cannot be more of them than seats.
    if (m_result.pools.size() > SEAT_COUNT)
    {
        Vaskor::Trace::WriteWarning("%zu pots: those after the seventh are not shown", m_result.pools.size());
        m_result.pools.resize(SEAT_COUNT);
    }

    const int count = static_cast<int>(m_result.pools.size());
    m_potsSeparating = count > 0;
    m_assignReported = false;
    m_poolIndex = count - 1;
    ClearThrowChips();
    m_potLabels.fill(nullptr);
    for (int index = 0; index < count; ++index)
        ShowPot(index);
    // Has to follow ShowPot, which chooses the labels and writes the amounts whose widths are
    // measured here.
    LayOutPotLabels();
}

BetInfo* ChipController::PotLabel(int index) const
{
    const int count = static_cast<int>(m_result.pools.size());
    // Two pots use the labels of seats 1 and 2, a single pot that of seat 2; from three pots on,
    // the pot's index is the seat.
    return m_seats.at(count <= 2 ? LAST_POT_LABEL - (count - 1 - index) : index).winLabel;
}

void ChipController::ShowPot(int index)
{
    const int count = static_cast<int>(m_result.pools.size());
    const bool isLast = index == count - 1;
    const bool few = count <= 2;
    const std::uint32_t amount = m_result.pools.at(index).amount;

    Node& stack = *m_seats.at(index).separating;
    CreateChip(amount, OnScreen(MAIN_POT_POINT), stack, Heap::NEAT);

    BetInfo* label = PotLabel(index);
    label->UpdateBetMoney(amount, true);
    label->setVisible(true);
    m_potLabels.at(index) = label;

    // Of one or two pots, the last stays on the main spot and does not fly. It comes last in the
    // loop, so a first pot has already left in silence before the sound is allowed again.
    if (few && isLast)
    {
        m_potsSeparating = false;
        return;
    }
    if (index != UNCOUNTED_POT)
        ++m_movingPots;
    // Every flying pot subtracts here, even the one not counted above, so the number may fall
    // below 0. With three pots it starts at 2 and goes 1, 0, -1: the second landing ends the
    // separation, and the third changes nothing.
    const auto land = [this] {
        if (--m_movingPots <= 0)
            m_potsSeparating = false;
    };
    ChipMotion(stack, index, {.target = POT_POINTS.at(index), .onLanded = land});
}

void ChipController::LayOutPotLabels()
{
    const int count = static_cast<int>(m_result.pools.size());
    const float gap = static_cast<float>(RescaleValue(POT_LABEL_GAP));
    float rowWidth = 0;
    for (int index = 0; index < count; ++index)
        rowWidth += m_potLabels.at(index)->GetTextWidth() + (index > 0 ? gap : 0);

    // The stacks lie on one spot, so their amounts stand in one row centred above it.
    const Point middle = OnScreen(MAIN_POT_POINT) + BET_LABEL_LIFT;
    // Widths of 40 and 60 with a gap of 16 make a row of 116: it starts 58 left of the middle, and
    // the labels are centred at -38 and +28.
    float left = middle.x - rowWidth / 2;
    for (int index = 0; index < count; ++index)
    {
        BetInfo& label = *m_potLabels.at(index);
        const float width = label.GetTextWidth();
        label.setPosition(left + width / 2, middle.y);
        left += width + gap;
    }
}

std::optional<std::uint32_t> ChipController::GetCurrentPoolId() const
{
    if (m_poolIndex < 0)
        return std::nullopt;
    return m_result.pools.at(m_poolIndex).poolId;
}

void ChipController::SeparatingAssignChips()
{
    const std::optional<std::uint32_t> poolId = GetCurrentPoolId();
    if (!poolId)
    {
        // A result without pots is reported as finished at once. If there were pots and they are
        // paid, the call does nothing.
        if (m_result.pools.empty())
            AssignComplete(0);
        return;
    }

    m_assignReported = false;
    // Has to be set before the shares are paid: OnSeparatingAssignComplete returns at once without
    // it, and the payout would stop here.
    m_winnerFlightPending = true;
    ClearSeparatingChip(m_poolIndex);
    // Cleared in the list as well as hidden, so the pot no longer lays claim to a label that a
    // winner may need.
    if (BetInfo* label = std::exchange(m_potLabels.at(m_poolIndex), nullptr))
        label->setVisible(false);

    std::vector<PlayerGotPool> shares;
    std::copy_if(m_result.shares.begin(), m_result.shares.end(), std::back_inserter(shares),
                 [&](const PlayerGotPool& share) { return share.poolId == *poolId; });
    const bool isMainPot = m_poolIndex == 0;
    // Kept for the landing, which treats a sole main pot winner in the local seat differently; for
    // side pots it is 0.
    m_mainPotWinners = isMainPot ? shares.size() : 0;

    for (const PlayerGotPool& share : shares)
    {
        if (isMainPot)
            m_stage.PlayWinnerEffect(share.seatIndex, share.seatIndex == LOCAL_SEAT && m_mainPotWinners == 1);
        // Comparing addresses picks out the first share, so several winners of one pot make one
        // sound.
        PayShare(share, &share == &shares.front());
    }
    if (shares.empty())
    {
        Vaskor::Trace::WriteWarning("Nobody wins pot %u", *poolId);
        // No chips fly, so the landing is called by hand to move on to the next pot.
        OnSeparatingAssignComplete(0);
    }
}

void ChipController::PayShare(const PlayerGotPool& share, bool isFirst)
{
    const int seat = share.seatIndex;
    const Seat& winner = m_seats.at(seat);
    // A pot still to be paid loses its amount to the winnings rather than show them both on one label.
    std::replace(m_potLabels.begin(), m_potLabels.end(), winner.winLabel, static_cast<BetInfo*>(nullptr));
    CreateChip(share.amount, OnScreen(MAIN_POT_POINT) + BET_LABEL_LIFT, *winner.separating, Heap::LOOSE);
    // The smaller value is taken off, so a share above the pot ends at 0 instead of wrapping: 300
    // less a share of 500 gives 0.
    UpdatePot(m_pot - std::min(m_pot, share.amount));

    winner.winLabel->SetBetColor(Colors::YELLOW);
    winner.winLabel->UpdateBetMoney(share.amount, true);
    // Read after CreateChip, which has just put the stack at its start, so label and chips set off
    // together.
    winner.winLabel->setPosition(winner.separating->getPosition() + BET_LABEL_LIFT);
    ChipMotion(*winner.separating, seat,
               {.target = BET_POINTS.at(seat),
                .onLanded = [this, seat] { OnSeparatingAssignComplete(seat); },
                .label = winner.winLabel,
                .restSeconds = WINNINGS_REST_SECONDS,
                .sound = isFirst});
}

void ChipController::OnSeparatingAssignComplete(int seat)
{
    // A shared pot lands once per winner, but the index may go down only once, so the first
    // landing takes the flag and the others stop here.
    if (!std::exchange(m_winnerFlightPending, false))
        return;

    // Three pots take the index from 2 through 1 and 0 to -1. While a pot remains, the stage is
    // told; after the main pot the payout is over. For a local player who won it alone, the flag
    // is set without calling OnAssignChipStop, which also keeps a later AssignComplete quiet.
    if (--m_poolIndex >= 0)
        m_stage.OnSeparatingAssignComplete();
    else if (seat == LOCAL_SEAT && m_mainPotWinners == 1)
        m_assignReported = true;
    else
        AssignComplete(seat);
}

void ChipController::AssignComplete(int seat)
{
    if (!std::exchange(m_assignReported, true))
        m_stage.OnAssignChipStop(seat);
}

void ChipController::ClearBetInfo()
{
    for (Seat& seat : m_seats)
    {
        // OnBetComplete relies on this 0 to tell that a bet still in the air has been cleared. The
        // chip stacks and the pot counter are not touched here.
        seat.bet = 0;
        seat.betLabel->setVisible(false);
        seat.winLabel->setVisible(false);
    }
}

void ChipController::ClearThrowChips()
{
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        ClearThrowChip(seat);
}

void ChipController::ClearAll()
{
    // Clears the three stacks of each seat, then bets and labels. The pot, the pool index and the
    // report flags stay as they are; InitData resets those.
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
    {
        ClearThrowChip(seat);
        ClearThrowingChip(seat);
        ClearSeparatingChip(seat);
    }
    ClearBetInfo();
}

void ChipController::TestChip()
{
    constexpr std::uint32_t BET = 10000;
    constexpr std::uint32_t BOUND = 3000;
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
    {
        InitThrowChip(seat, BET);
        // Throws 0 on top of the laid bet, so a flight and landing run for each seat without
        // booking any chips.
        ThrowChip(seat, BOUND, 0);
    }
}
