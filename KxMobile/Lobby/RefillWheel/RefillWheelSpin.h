#pragma once

namespace KxMobile
{

/// The pace of the wheel's highlight. It speeds up, runs flat out until it is told where to stop, and then slows down
/// over two or three laps so that it ends there.
class RefillWheelSpin
{
public:
    /// Sets off from the present slot, keeping a stop that has been requested already.
    void Start();
    void StopAt(int slot);
    /// Forgets the spin and any requested stop, but not the slot.
    void Halt() { m_phase = Phase::NONE; }

    /// Moves on by one slot, and gives the seconds for which the highlight lingers before it follows.
    [[nodiscard]] float GetDelayTime();
    [[nodiscard]] bool HasArrived() const { return m_progress == m_totalSteps; }
    [[nodiscard]] int GetSlot() const { return m_slot; }

private:
    enum class Phase
    {
        NONE,
        RUNNING,
        STOP_REQUESTED,
        STOPPING
    };

    Phase m_phase = Phase::NONE;
    int m_slot = 0;
    int m_target = 0;
    /// The first half of the steps speeds up, and the second slows down.
    int m_totalSteps = 0;
    int m_progress = 0;
};

} // namespace KxMobile
