#pragma once

#include <memory>

namespace Vaskor
{

/// A flag that threads can sleep on. Waits take real time, and end with an exception if the thread is interrupted.
class WaitableBool
{
public:
    WaitableBool();
    ~WaitableBool();

    /// Setting it wakes every waiter.
    WaitableBool& operator=(bool value);
    explicit operator bool() const;

    void Wait() const;

    /// Whether the flag was set in time. It is false afterwards.
    bool TimedWaitThenReset(unsigned milliseconds);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace Vaskor
