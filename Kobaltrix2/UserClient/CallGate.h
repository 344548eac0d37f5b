#pragma once

#include <mutex>
#include <utility>

namespace Kx2
{

/// Holds a callback target (a pointer or a function) that one thread calls while another may take it away.
/// Set waits for a call that is running elsewhere; a call may itself use Set.
template <class Target>
class CallGate
{
public:
    explicit CallGate(Target target = {}) : m_target(std::move(target)) {}

    void Set(Target target)
    {
        const std::lock_guard lock(m_mutex);
        std::swap(m_target, target);
    }

    /// Runs `call(target)` unless there is no target, and tells whether it did.
    template <class Call>
    bool With(Call call)
    {
        const std::lock_guard lock(m_mutex);
        const Target target = m_target;
        if (target)
            call(target);
        return static_cast<bool>(target);
    }

private:
    std::recursive_mutex m_mutex;
    Target m_target;
};

} // namespace Kx2
