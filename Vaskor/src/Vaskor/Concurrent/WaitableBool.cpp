#include "Vaskor/Concurrent/WaitableBool.h"

#include <boost/thread/condition_variable.hpp>

#include <utility>

namespace Vaskor
{

struct WaitableBool::State
{
    bool value = false;
    boost::mutex mutex;
    boost::condition_variable condition;
};

WaitableBool::WaitableBool() : m_state(std::make_unique<State>()) {}

WaitableBool::~WaitableBool() = default;

WaitableBool& WaitableBool::operator=(bool value)
{
    const boost::unique_lock lock(m_state->mutex);
    m_state->value = value;
    if (value)
        m_state->condition.notify_all();
    return *this;
}

WaitableBool::operator bool() const
{
    const boost::unique_lock lock(m_state->mutex);
    return m_state->value;
}

void WaitableBool::Wait() const
{
    boost::unique_lock lock(m_state->mutex);
    m_state->condition.wait(lock, [this] { return m_state->value; });
}

bool WaitableBool::TimedWaitThenReset(unsigned milliseconds)
{
    boost::unique_lock lock(m_state->mutex);
    m_state->condition.wait_for(lock, boost::chrono::milliseconds(milliseconds), [this] { return m_state->value; });
    return std::exchange(m_state->value, false);
}

} // namespace Vaskor
