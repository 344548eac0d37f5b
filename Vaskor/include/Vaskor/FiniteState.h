#pragma once

#include "Vaskor/Mutex.h"
#include "Vaskor/TickClock.h"

namespace Vaskor
{

/// The state of a machine that one thread steps. Any thread may ask for another state; it takes effect at the next
/// Tick, never in the middle of a step. The first Tick enters Initial.
template <class State, State Initial = State{}>
class FiniteState
{
public:
    /// Asks for a state. The last request wins, and asking for the current state enters it anew.
    FiniteState& operator=(State next)
    {
        const Mutex::UniqueLock lock(m_mutex);
        m_pending = next;
        m_changePending = true;
        return *this;
    }

    /// Begins a step and returns the state in force for it.
    State Tick()
    {
        const Mutex::UniqueLock lock(m_mutex);
        m_justEntered = m_changePending;
        if (m_changePending)
        {
            m_current = m_pending;
            m_entryTick = TickClock::Now();
            m_changePending = false;
        }
        return m_current;
    }

    [[nodiscard]] State GetCurrent() const { return Read(m_current); }
    /// The state that the next Tick will return.
    [[nodiscard]] State GetPending() const { return Read(m_pending); }
    /// True for exactly the step that entered the current state.
    [[nodiscard]] bool IsJustEntered() const { return Read(m_justEntered); }
    [[nodiscard]] std::uint32_t GetEntryTick() const { return Read(m_entryTick); }
    /// Milliseconds spent in the current state.
    [[nodiscard]] std::uint32_t GetElapsed() const { return TickClock::Since(GetEntryTick()); }

private:
    template <class T>
    T Read(const T& member) const
    {
        const Mutex::UniqueLock lock(m_mutex);
        return member;
    }

    State m_current = Initial;
    State m_pending = Initial;
    std::uint32_t m_entryTick = TickClock::Now();
    bool m_changePending = true;
    bool m_justEntered = false;
    mutable Mutex m_mutex;
};

} // namespace Vaskor
