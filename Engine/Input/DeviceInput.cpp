/*
 * Keeps lists of plain pointers to delegates and passes each key or tilt report to them in the
 * order they were added. The lists own nothing; the delegates' destructors take them off, so no
 * pointer outlives its object. Reports go through callEach, which allows the lists to change
 * during a call.
 */
#include "Engine/Input/DeviceInput.h"

#include "Engine/Ref.h"

#include <algorithm>

namespace Engine
{
namespace
{
template <typename Delegate>
bool contains(const std::vector<Delegate*>& delegates, const Delegate* delegate)
{
    return std::find(delegates.begin(), delegates.end(), delegate) != delegates.end();
}

/// A call may add or remove delegates, its own included.
template <typename Delegate, typename Call>
void callEach(const std::vector<Delegate*>& delegates, Call call)
{
    // A copy, since the calls change the list. NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::vector<Delegate*> before = delegates;
    for (Delegate* const delegate : before)
    {
        // Looks in the live list, not the copy: a delegate removed by an earlier call may be dead,
        // and only its address is compared. One added meanwhile waits for the next report.
        if (!contains(delegates, delegate))
            continue;
        // Keeps a delegate that is also an Object alive until its own call returns, even if the
        // call drops the last other reference.
        const Ref<Object> alive = dynamic_cast<Object*>(delegate);
        call(*delegate);
    }
}
} // namespace

KeypadDelegate::~KeypadDelegate()
{
    DeviceInput::getInstance().removeKeypadDelegate(this);
}

AccelerometerDelegate::~AccelerometerDelegate()
{
    DeviceInput::getInstance().removeAccelerometerDelegate(this);
}

DeviceInput& DeviceInput::getInstance()
{
    // Never deleted, so that delegates destroyed at exit can still take themselves off.
    static auto* const input = new DeviceInput;
    return *input;
}

void DeviceInput::addKeypadDelegate(KeypadDelegate* delegate)
{
    if (!contains(m_keypadDelegates, delegate))
        m_keypadDelegates.push_back(delegate);
}

void DeviceInput::removeKeypadDelegate(const KeypadDelegate* delegate)
{
    std::erase(m_keypadDelegates, delegate);
}

void DeviceInput::addAccelerometerDelegate(AccelerometerDelegate* delegate)
{
    if (!contains(m_accelerometerDelegates, delegate))
        m_accelerometerDelegates.push_back(delegate);
}

void DeviceInput::removeAccelerometerDelegate(const AccelerometerDelegate* delegate)
{
    std::erase(m_accelerometerDelegates, delegate);
}

void DeviceInput::dispatchBackKey()
{
    callEach(m_keypadDelegates, [](KeypadDelegate& delegate) { delegate.onBackKey(); });
}

void DeviceInput::dispatchAcceleration(const Acceleration& acceleration)
{
    callEach(m_accelerometerDelegates, [&](AccelerometerDelegate& delegate) { delegate.onAcceleration(acceleration); });
}

} // namespace Engine
