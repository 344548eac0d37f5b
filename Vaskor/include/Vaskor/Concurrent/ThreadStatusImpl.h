#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>

namespace Vaskor
{

/// What a thread tells of itself while it runs: who it is, what it is doing, and how long its calls have taken.
/// Only the thread writes it; any thread may read it, for as long as it holds the record. Busy time is real time.
class ThreadStatusImpl
{
public:
    using Duration = std::chrono::steady_clock::duration;

    void Start(std::uint32_t threadId, const std::string& name);
    /// Brackets one call of the thread's run function.
    void BeginCall();
    void EndCall();
    void SetStatusText(const std::string& text);

    [[nodiscard]] std::uint32_t GetThreadId() const { return m_threadId; }
    [[nodiscard]] std::string GetName() const;
    /// "running", "sleeping", or how the thread ended: "finished", "aborted", "interrupted" or "failed".
    [[nodiscard]] std::string GetStatusText() const;
    /// The time spent in calls that have returned.
    [[nodiscard]] Duration GetBusyTime() const { return Duration(m_busyTicks); }
    [[nodiscard]] std::uint64_t GetCallCount() const { return m_calls; }

private:
    mutable std::mutex m_mutex; ///< Guards the texts.
    std::string m_name;
    std::string m_statusText;
    std::atomic<std::uint32_t> m_threadId{0};
    std::atomic<Duration::rep> m_busyTicks{0};
    std::atomic<std::uint64_t> m_calls{0};
    std::chrono::steady_clock::time_point m_callStart; ///< Only the thread itself touches it.
};

} // namespace Vaskor
