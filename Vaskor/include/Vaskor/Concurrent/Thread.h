#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Vaskor
{

class ThreadImpl;
class ThreadStatusImpl;

/// Something that a thread drives.
class Executable
{
public:
    virtual ~Executable() = default;
    [[nodiscard]] virtual std::string GetName() const = 0;
    /// Returns Thread::FINISHED, or Thread::CONTINUE to be called again.
    virtual int Execute() = 0;
};

/// A thread that calls one function again and again, sleeping in between, until the function is finished or the
/// thread is aborted or interrupted. What the function throws is traced and ignored.
///
/// This is a handle: copies share the thread, any thread may call, and dropping the last handle stops nothing.
/// Whoever lends the function its data joins the thread first. Sleeps and joins take real time.
class Thread
{
public:
    static constexpr int CONTINUE = 0;
    static constexpr int FINISHED = 1;

    enum class State : std::uint32_t
    {
        NOT_STARTED = 0,
        RUNNING = 1,
        FINISHED = 2,
        ABORTED = 3,
        INTERRUPTED = 4,
        FAILED = 5
    };

    struct RunParameters
    {
        std::function<int()> run;
        unsigned interval = 0; ///< Milliseconds between calls; 0 only yields.
        bool exitOnException = false;
        /// Called once, on the thread, when its loop has ended.
        std::function<void(const Thread&)> stopHandler = {};
    };

    Thread();

    /// Return once the loop has begun. A thread starts only once: a second start throws.
    void Start(Executable* executable, unsigned interval);
    void Start(const std::string& name, const std::function<int()>& run, unsigned interval);
    void Start(const std::string& name, RunParameters parameters);

    /// Cuts the current sleep short.
    void Wake() const;
    /// Ends the loop before its next call.
    void Abort() const;
    /// Ends the loop from inside its current or next sleep or wait.
    void Interrupt() const;

    /// Whether the thread has ended; one that never started has. A thread that joins itself gets false at once.
    bool TimedJoin(unsigned milliseconds) const;
    void Join() const;

    [[nodiscard]] State GetState() const;
    [[nodiscard]] bool IsAlive() const { return GetState() == State::RUNNING; }
    [[nodiscard]] bool IsStarted() const { return GetState() != State::NOT_STARTED; }
    [[nodiscard]] bool IsAborted() const;
    [[nodiscard]] bool IsJoinable() const;
    /// Whether the caller is running on this thread.
    [[nodiscard]] bool IsCurrent() const { return GetThreadId() == GetCurrentThreadId(); }
    [[nodiscard]] std::uint32_t GetThreadId() const;
    [[nodiscard]] std::string GetName() const;
    [[nodiscard]] unsigned GetInterval() const;
    /// What the thread tells of itself; it stays readable after the thread has ended.
    [[nodiscard]] std::shared_ptr<const ThreadStatusImpl> GetStatus() const;

    static void Sleep(unsigned milliseconds);
    /// Never 0, and never used again for another thread.
    static std::uint32_t GetCurrentThreadId();

    bool operator==(const Thread&) const = default;

private:
    std::shared_ptr<ThreadImpl> m_impl;
};

} // namespace Vaskor
