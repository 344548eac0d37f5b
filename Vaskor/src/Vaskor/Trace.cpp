#include "Vaskor/Trace.h"

#include "Vaskor/Concurrent/ConcurrentSet.h"
#include "Vaskor/Singleton.h"
#include "Vaskor/TraceListeners.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace Vaskor::Trace
{
namespace
{

constexpr std::chrono::seconds LOCK_LIMIT{10};

using OnceTag = std::pair<std::string, unsigned>;

class TraceManager final : public DebuggerListener, public Singleton<TraceManager, Longevity::DIAGNOSTICS>
{
public:
    // Made under the singleton's creation lock, by the first thread that traces. No other thread sees the list yet, so
    // it takes no trace lock: a thread that holds that lock while it writes a block may be waiting for the creation.
    TraceManager() { m_entries.push_back({this, GetDefaultMinLevel()}); }

    void Add(Listener* listener, Level minimum)
    {
        const Mutex::UniqueLock lock(GetMutex());
        m_entries.push_back({listener, minimum});
    }

    void Remove(Listener* listener)
    {
        const Mutex::UniqueLock lock(GetMutex());
        const auto entry = std::ranges::find(m_entries, listener, &Entry::listener);
        if (entry == m_entries.end())
            Detail::WriteToConsole("[FATAL ERROR] Want to remove a trace listener but not found");
        else
            m_entries.erase(entry);
    }

    void Deliver(Level level, const std::string& text)
    {
        Mutex::DeferLock lock(GetMutex());
        if (!lock.TryLockFor(LOCK_LIMIT))
        {
            Detail::WriteToConsole(
                "[FATAL ERROR] The tracer is locked for too long. Deadlock suspected. Discard message: " + text);
            return;
        }
        // By index, since a listener may add or remove listeners.
        for (std::size_t i = 0; i < m_entries.size(); ++i)
        {
            if (m_entries[i].minimum <= level)
                DeliverTo(m_entries[i].listener, level, text);
        }
    }

    bool TestOnce(const OnceTag& tag) { return m_seen.Insert(tag); }

private:
    struct Entry
    {
        Listener* listener;
        Level minimum;
    };

    void DeliverTo(Listener* listener, Level level, const std::string& text)
    {
        try
        {
            listener->Write(level, text);
        }
        catch (...)
        {
            if (const auto entry = std::ranges::find(m_entries, listener, &Entry::listener); entry != m_entries.end())
                entry->minimum = Level::DISABLED;
            Detail::WriteToConsole("[FATAL ERROR] A trace listener failed when writing and disabled");
        }
    }

    std::vector<Entry> m_entries;
    ConcurrentSet<OnceTag> m_seen;
};

void WriteBlock(const char* format, const char* function, const std::string& problem,
                std::initializer_list<std::string> details)
{
    const Mutex::UniqueLock lock(GetMutex());
    WriteWarning(format, function, problem);
    for (const auto& detail : details)
        Write(Level::INFO, detail);
}

} // namespace

void AddListener(Listener* listener, Level minimum)
{
    if (auto* manager = TraceManager::Instance())
        manager->Add(listener, minimum);
}

void RemoveListener(Listener* listener)
{
    if (auto* manager = TraceManager::Instance())
        manager->Remove(listener);
}

Mutex& GetMutex()
{
    // Outside the manager, so that a static object that ends after it can still take the lock.
    static constinit Mutex mutex;
    return mutex;
}

bool TestOnce(const char* file, unsigned line)
{
    auto* manager = TraceManager::Instance();
    return manager && manager->TestOnce({file, line});
}

void Write(Level level, const std::string& text)
{
    if (level == Level::NONE)
        return;
    if (auto* manager = TraceManager::Instance())
        manager->Deliver(level, text);
}

void WriteW(Level level, const std::wstring& text)
{
    try
    {
        Write(level, NarrowString(text));
    }
    catch (const std::exception&)
    {
        Detail::WriteToConsole("Trace::WriteW( ... ) throws");
    }
}

void Warn(const char* function, const std::string& problem, std::initializer_list<std::string> details)
{
    WriteBlock("WARNING: %s - %s", function, problem, details);
}

void Fail(const char* function, const std::string& problem, std::initializer_list<std::string> details)
{
    WriteBlock("FAIL: %s - %s", function, problem, details);
}

void Detail::WriteToConsole(const std::string& text)
{
    std::puts(text.c_str());
    std::fflush(stdout);
}

void StdoutListener::Write(Level, const std::string& text)
{
    const Mutex::UniqueLock lock(m_mutex);
    Detail::WriteToConsole(text);
}

} // namespace Vaskor::Trace
