#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace Portal
{

/// A pending call, cancelled when its handle is destroyed, reset or assigned another.
using Timer = std::shared_ptr<void>;

/// Calls that fall due by the foundation's clock, so a test that steps the clock steps the portal. Portal thread only.
class Timers
{
public:
    Timers();

    [[nodiscard]] Timer After(std::chrono::milliseconds delay, std::function<void()> call);

    /// Time since the portal started. It does not wrap.
    [[nodiscard]] std::chrono::milliseconds Now();

    /// Makes the calls that are due, earliest first.
    void RunDue();

private:
    std::multimap<std::chrono::milliseconds, std::weak_ptr<std::function<void()>>> m_pending;
    std::chrono::milliseconds m_now{0};
    std::uint32_t m_lastTick;
};

} // namespace Portal
