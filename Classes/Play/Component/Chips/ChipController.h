#pragma once

#include "Classes/Play/Component/Chips/AllinMgr.h"
#include "Classes/Play/Component/Seats.h"
#include "Kobaltrix2/Common/Table/ResultRecords.h"

#include <functional>
#include <optional>

class BetInfo;
class StarvelliumCallbacks;

namespace Engine
{
class MotionStreak;
}

namespace KxMobile
{
class RollNumber;
}

/// Draws and moves the chips, and keeps the table's count of each seat's chips and bet. Every movement that the stage
/// waits for reports its end, also when there turns out to be nothing to move.
class ChipController : public Engine::Node
{
public:
    /// The stage must outlive this.
    explicit ChipController(StarvelliumCallbacks& stage);

    /// A seat whose bet reaches `betCap` counts as all-in.
    void InitData(const SeatChips& chips, std::uint32_t smallBlind, std::uint32_t betCap);
    void EndData() { ClearAll(); }

    [[nodiscard]] std::uint32_t GetChips(int seat) const { return m_seats.at(seat).chips; }
    /// For the whole hand.
    [[nodiscard]] std::uint32_t GetBet(int seat) const { return m_seats.at(seat).bet; }

    // Betting.
    /// Counts the amount at once, and reports OnThrowChipStop when it has landed.
    void ThrowChip(int seat, std::uint32_t allInBound, std::uint32_t amount);
    /// Lays down a bet that was made before the player came.
    void InitThrowChip(int seat, std::uint32_t amount);
    void UpdateBetInfo(int seat);
    void UpdatePot(std::uint32_t amount);
    /// Reports OnCollectChipStop.
    void CollectChip();

    // Paying out. Pots are paid last to first, so the main pot comes last.
    void SeparatingPool(const MoneyResultInfo& result);
    [[nodiscard]] bool IsMovingPots() const { return m_movingPots > 0; }
    /// The pot that SeparatingAssignChips will pay next.
    [[nodiscard]] std::optional<std::uint32_t> GetCurrentPoolId() const;
    /// Pays one pot and reports OnSeparatingAssignComplete or, after the last, OnAssignChipStop. When the local player
    /// alone wins the main pot, the end of the big-win animation takes the place of that last report.
    void SeparatingAssignChips();
    void AssignComplete(int seat);

    void ClearBetInfo();
    void ClearThrowChip(int seat) { m_seats.at(seat).betStack->removeAllChildren(); }
    void ClearThrowingChip(int seat) { m_seats.at(seat).throwing->removeAllChildren(); }
    void ClearSeparatingChip(int seat) { m_seats.at(seat).separating->removeAllChildren(); }
    void ClearThrowChips();
    void ClearAll();

    /// Puts a bet at every seat, for checking the layout.
    void TestChip();

    void update(float seconds) override;

private:
    struct Seat
    {
        std::uint32_t chips = 0;
        std::uint32_t bet = 0;
        BetInfo* betLabel = nullptr;
        /// The label and the node for winnings; the pots borrow them until they are paid.
        BetInfo* winLabel = nullptr;
        Engine::Node* separating = nullptr;
        Engine::Node* betStack = nullptr;
        Engine::Node* throwing = nullptr;
        Engine::MotionStreak* streak = nullptr;
        Engine::Node* followed = nullptr;
    };

    struct Flight
    {
        /// As fractions of the screen.
        Engine::Point target;
        std::function<void()> onLanded;
        BetInfo* label = nullptr;
        float restSeconds = 0;
        bool sound = true;
    };

    enum class Heap
    {
        /// Scattered, with up to ten chips of a colour.
        LOOSE,
        /// Scattered, with few chips.
        SMALL,
        /// One upon the other.
        NEAT,
    };

    void CreateSeat(int index);
    void CreatePotCounter();
    void CreateChip(std::uint32_t amount, Engine::Point position, Engine::Node& stack, Heap heap) const;
    void ChipMotion(Engine::Node& stack, int seat, const Flight& flight);
    void After(float seconds, std::function<void()> callback);

    void OnBetComplete(int seat);
    void OnCollectChipStop();
    void ShowPot(int index);
    /// Sets the pots' amounts side by side above their stacks, in the order of the pots.
    void LayOutPotLabels();
    [[nodiscard]] BetInfo* PotLabel(int index) const;
    void PayShare(const PlayerGotPool& share, bool isFirst);
    void OnSeparatingAssignComplete(int seat);

    StarvelliumCallbacks& m_stage;
    PerSeat<Seat> m_seats;
    AllinMgr m_allIn;
    KxMobile::RollNumber* m_potCounter = nullptr;

    std::uint32_t m_smallBlind = 0;
    std::uint32_t m_betCap = 0;
    std::uint32_t m_pot = 0;
    bool m_collectReported = false;

    MoneyResultInfo m_result;
    int m_poolIndex = -1;
    int m_movingPots = 0;
    std::size_t m_mainPotWinners = 0;
    /// The label on which each pot shows its amount, until the pot is paid or a winner takes the label.
    PerSeat<BetInfo*> m_potLabels{};
    bool m_potsSeparating = false;
    bool m_winnerFlightPending = false;
    bool m_assignReported = false;
};
