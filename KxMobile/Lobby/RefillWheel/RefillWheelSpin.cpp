/*
 * Works out how long the highlight stays on each slot of a spin. GetDelayTime is called once per
 * step: delays shrink over the first 32 steps, stay at zero while no stop is known, and grow again
 * once StopAt has named a slot. A stop requested during the speeding up waits until that half is
 * over.
 */
#include "KxMobile/Lobby/RefillWheel/RefillWheelSpin.h"

#include "KxMobile/Lobby/RefillWheel/RefillWheelNames.h"

#include <cmath>

namespace KxMobile
{
namespace
{

constexpr int LAP = REFILL_WHEEL_TRACK.size();
constexpr int FIRST_TOTAL_STEPS = 4 * LAP;
// The longest delays, in seconds.
constexpr float SLOWEST_AT_START = 0.35F;
constexpr float SLOWEST_AT_END = 0.6F;

// Each eases from 0 to `change` as `time` goes from 0 to `duration`.

float ExponentialEasingIn(float time, float change, float duration)
{
    constexpr float STEEPNESS = 10;
    return change * std::exp2((time / duration - 1) * STEEPNESS);
}

float CubicEasingInOut(float time, float change, float duration)
{
    const float halves = time / (duration / 2);
    return change / 2 * (halves < 1 ? std::pow(halves, 3.F) : std::pow(halves - 2, 3.F) + 2);
}

} // namespace

void RefillWheelSpin::Start()
{
    if (m_phase != Phase::STOP_REQUESTED)
        m_phase = Phase::RUNNING;
    m_totalSteps = FIRST_TOTAL_STEPS;
    m_progress = 0;
}

void RefillWheelSpin::StopAt(int slot)
{
    m_target = slot % LAP;
    m_phase = Phase::STOP_REQUESTED;
}

float RefillWheelSpin::GetDelayTime()
{
    const int pastHalf = m_progress - m_totalSteps / 2;
    m_slot = (m_slot + 1) % LAP;
    // Leaves m_progress alone, so the spin can go round at full speed for as long as the answer
    // takes.
    if (pastHalf >= 0 && m_phase == Phase::RUNNING)
        return 0;
    if (pastHalf >= 0 && m_phase == Phase::STOP_REQUESTED)
    {
        m_phase = Phase::STOPPING;
        const int ahead = m_target - m_slot;
        // Gives 33 to 48 steps. With the highlight on 10 and the target 5, ahead is -5 and 43
        // steps remain; 10 + 43 = 53, which is slot 5 after three laps of 16.
        const int remaining = ahead + (ahead < 1 ? 3 : 2) * LAP;
        m_totalSteps = 2 * remaining;
        // One less, because the increment below brings it to exactly half of the new total.
        m_progress = remaining - 1;
    }

    if (++m_progress == 1)
        return 0;
    const float half = static_cast<float>(m_totalSteps) / 2;
    const float slowness = ExponentialEasingIn(static_cast<float>(std::abs(pastHalf)), half, half);
    return CubicEasingInOut(slowness, pastHalf < 0 ? SLOWEST_AT_START : SLOWEST_AT_END, half);
}

} // namespace KxMobile
