#include "Vaskor/Concurrent/ThreadStatusImpl.h"

namespace Vaskor
{

void ThreadStatusImpl::Start(std::uint32_t threadId, const std::string& name)
{
    {
        const std::lock_guard lock(m_mutex);
        m_name = name;
    }
    m_threadId = threadId;
    SetStatusText("running");
}

void ThreadStatusImpl::BeginCall()
{
    m_callStart = std::chrono::steady_clock::now();
}

void ThreadStatusImpl::EndCall()
{
    m_busyTicks += (std::chrono::steady_clock::now() - m_callStart).count();
    ++m_calls;
}

void ThreadStatusImpl::SetStatusText(const std::string& text)
{
    const std::lock_guard lock(m_mutex);
    m_statusText = text;
}

std::string ThreadStatusImpl::GetName() const
{
    const std::lock_guard lock(m_mutex);
    return m_name;
}

std::string ThreadStatusImpl::GetStatusText() const
{
    const std::lock_guard lock(m_mutex);
    return m_statusText;
}

} // namespace Vaskor
