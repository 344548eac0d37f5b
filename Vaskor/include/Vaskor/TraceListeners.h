#pragma once

#include "Vaskor/Concurrent/ConcurrentDeque.h"
#include "Vaskor/Trace.h"

namespace Vaskor::Trace
{

/// Writes each message as a line of the standard output.
class StdoutListener : public Listener
{
public:
    void Write(Level level, const std::string& text) override;

private:
    Mutex m_mutex;
};

/// The built-in listener: the standard output again, but silent unless added with a lower minimum.
class DebuggerListener : public StdoutListener
{
public:
    static Level GetDefaultMinLevel() { return Level::DISABLED; }
};

/// Keeps messages in memory. Any thread may read them.
class QueueListener : public Listener
{
public:
    void Write(Level, const std::string& text) override { m_messages.PushBack(text); }
    [[nodiscard]] ConstSharedArray<std::string> GetMessages() const { return m_messages.GetSnapshot(); }
    void Clear() { m_messages.Clear(); }

private:
    ConcurrentDeque<std::string> m_messages;
};

} // namespace Vaskor::Trace
