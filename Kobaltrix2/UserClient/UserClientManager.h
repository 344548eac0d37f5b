#pragma once

#include "Vaskor/Concurrent/ThreadGroup.h"
#include "Vaskor/Singleton.h"

namespace Kx2
{

/// Lends a thread to a user client that is released on one of its own, which cannot wait for itself.
class UserClientManager : public Vaskor::Singleton<UserClientManager, 102>
{
public:
    ~UserClientManager() { m_threads.Shutdown(SHUTDOWN_TIMEOUT_MS); }

    void RunOnce(const std::string& name, const std::function<void()>& job) { m_threads.AddOnceThread(name, job); }

private:
    static constexpr unsigned SHUTDOWN_TIMEOUT_MS = 10000;

    Vaskor::ThreadGroup m_threads;
};

} // namespace Kx2
