#include "Vaskor/Concurrent/Thread.h"

#include "Vaskor/Concurrent/ThreadManager.h"
#include "Vaskor/Concurrent/ThreadStatusImpl.h"
#include "Vaskor/Concurrent/WaitableBool.h"
#include "Vaskor/Exception.h"
#include "Vaskor/ExceptionCatcher.h"
#include "Vaskor/Trace.h"

#include <boost/thread/thread_only.hpp>

#include <condition_variable>
#include <optional>

namespace Vaskor
{
namespace
{

const char* StatusTextOf(Thread::State state)
{
    switch (state)
    {
    case Thread::State::NOT_STARTED:
        return "not started";
    case Thread::State::RUNNING:
        return "running";
    case Thread::State::FINISHED:
        return "finished";
    case Thread::State::ABORTED:
        return "aborted";
    case Thread::State::INTERRUPTED:
        return "interrupted";
    case Thread::State::FAILED:
        return "failed";
    }
    return "";
}

} // namespace

/// What the handles and the running thread share.
class ThreadImpl
{
public:
    ~ThreadImpl()
    {
        if (!m_thread.joinable())
            return;
        // The thread holds a handle until it ends, so it is either the caller or about to leave.
        if (m_threadId == Thread::GetCurrentThreadId())
            m_thread.detach();
        else
            JoinEnded();
    }

    void Start(const Thread& handle, const std::string& name, Thread::RunParameters parameters)
    {
        std::unique_lock lock(m_mutex);
        if (m_launched)
            VASKOR_THROW(Exception::INVALID_OPERATION);
        m_name = name;
        m_interval = parameters.interval;
        m_parameters = std::move(parameters);
        m_self = handle;
        m_thread = boost::thread([this] { Run(); });
        m_launched = true;
        m_changed.wait(lock, [this] { return m_state != Thread::State::NOT_STARTED; });
    }

    void Interrupt()
    {
        const std::lock_guard lock(m_mutex);
        m_thread.interrupt();
    }

    bool Join(std::optional<std::chrono::milliseconds> limit)
    {
        std::unique_lock lock(m_mutex);
        if (!m_launched)
            return true;
        if (m_threadId == Thread::GetCurrentThreadId())
            return false;
        const auto ended = [this] { return m_ended; };
        if (!limit)
            m_changed.wait(lock, ended);
        else if (!m_changed.wait_for(lock, *limit, ended))
            return false;
        if (m_thread.joinable())
            JoinEnded();
        return true;
    }

private:
    friend class Thread;

    void JoinEnded()
    {
        const boost::this_thread::disable_interruption uninterrupted;
        m_thread.join();
    }

    void Run()
    {
        const Thread self = Begin();
        try
        {
            m_state = Loop();
        }
        catch (const boost::thread_interrupted&)
        {
            m_state = Thread::State::INTERRUPTED;
            const Mutex::UniqueLock lock(Trace::GetMutex());
            Trace::WriteInfo("INFO: %s - %s", "Run", "Thead is interrupted and would exit.");
            Trace::Write(Trace::Level::INFO, NameLine());
        }
        End(self);
    }

    Thread Begin()
    {
        const std::lock_guard lock(m_mutex);
        Thread self = *std::exchange(m_self, std::nullopt);
        m_threadId = Thread::GetCurrentThreadId();
        m_status->Start(m_threadId, m_name);
        if (auto* registry = ThreadManager::Instance())
            registry->Register(self);
        m_state = Thread::State::RUNNING;
        m_changed.notify_all();
        return self;
    }

    Thread::State Loop()
    {
        while (!m_aborted)
        {
            m_status->BeginCall();
            const ExceptionCatcher<int> call(m_parameters.run);
            m_status->EndCall();
            if (call.IsFailed() && m_parameters.exitOnException)
            {
                Trace::Warn("Run", "Thread exits because an exception is thrown", {NameLine()});
                return Thread::State::FAILED;
            }
            if (call.IsFailed())
                Trace::Warn("Run", "Thread throws an exception and is ignored", {NameLine()});
            else if (call.GetResult() == Thread::FINISHED)
                return Thread::State::FINISHED;
            if (!m_aborted)
                Rest();
        }
        return Thread::State::ABORTED;
    }

    void Rest()
    {
        boost::this_thread::interruption_point();
        if (m_interval == 0)
        {
            Thread::Sleep(0);
            return;
        }
        m_status->SetStatusText("sleeping");
        m_wake.TimedWaitThenReset(m_interval);
        m_status->SetStatusText("running");
    }

    void End(const Thread& self)
    {
        const boost::this_thread::disable_interruption uninterrupted;
        m_status->SetStatusText(StatusTextOf(m_state));
        if (m_parameters.stopHandler && !CallGuarded(m_parameters.stopHandler, self))
            Trace::Warn("Run", "Stop handler throws", {NameLine()});
        // What the functions captured goes now, so that it is gone when a join returns.
        m_parameters = {};
        if (auto* registry = ThreadManager::Instance())
            registry->Unregister(self);

        const std::lock_guard lock(m_mutex);
        m_ended = true;
        m_changed.notify_all();
    }

    [[nodiscard]] std::string NameLine() const { return Sprintf("  thread name: %s", m_name); }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    boost::thread m_thread;
    std::optional<Thread> m_self; ///< Keeps this alive from Start until the thread takes it over.
    std::string m_name;
    bool m_launched = false;
    bool m_ended = false;

    Thread::RunParameters m_parameters;
    std::atomic<unsigned> m_interval{0};
    std::atomic<std::uint32_t> m_threadId{0};
    std::atomic<Thread::State> m_state{Thread::State::NOT_STARTED};
    std::atomic<bool> m_aborted{false};
    WaitableBool m_wake;
    const std::shared_ptr<ThreadStatusImpl> m_status = std::make_shared<ThreadStatusImpl>();
};

Thread::Thread() : m_impl(std::make_shared<ThreadImpl>()) {}

void Thread::Start(Executable* executable, unsigned interval)
{
    Start(
        executable->GetName(), [executable] { return executable->Execute(); }, interval);
}

void Thread::Start(const std::string& name, const std::function<int()>& run, unsigned interval)
{
    Start(name, {.run = run, .interval = interval});
}

void Thread::Start(const std::string& name, RunParameters parameters)
{
    m_impl->Start(*this, name, std::move(parameters));
}

void Thread::Wake() const
{
    m_impl->m_wake = true;
}

void Thread::Abort() const
{
    m_impl->m_aborted = true;
    Wake();
}

void Thread::Interrupt() const
{
    m_impl->Interrupt();
}

bool Thread::TimedJoin(unsigned milliseconds) const
{
    return m_impl->Join(std::chrono::milliseconds(milliseconds));
}

void Thread::Join() const
{
    m_impl->Join(std::nullopt);
}

Thread::State Thread::GetState() const
{
    return m_impl->m_state;
}

bool Thread::IsAborted() const
{
    return m_impl->m_aborted;
}

bool Thread::IsJoinable() const
{
    const std::lock_guard lock(m_impl->m_mutex);
    return m_impl->m_thread.joinable();
}

std::uint32_t Thread::GetThreadId() const
{
    return m_impl->m_threadId;
}

std::string Thread::GetName() const
{
    const std::lock_guard lock(m_impl->m_mutex);
    return m_impl->m_name;
}

std::shared_ptr<const ThreadStatusImpl> Thread::GetStatus() const
{
    return m_impl->m_status;
}

unsigned Thread::GetInterval() const
{
    return m_impl->m_interval;
}

void Thread::Sleep(unsigned milliseconds)
{
    boost::this_thread::interruption_point();
    if (milliseconds == 0)
        boost::this_thread::yield();
    else
        WaitableBool().TimedWaitThenReset(milliseconds);
}

std::uint32_t Thread::GetCurrentThreadId()
{
    static std::atomic<std::uint32_t> lastId{0};
    thread_local const std::uint32_t id = ++lastId;
    return id;
}

} // namespace Vaskor
