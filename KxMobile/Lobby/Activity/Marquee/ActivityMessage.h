#pragma once

#include "Vaskor/Concurrent/ConcurrentDeque.h"
#include "Vaskor/Singleton.h"

#include <atomic>
#include <mutex>
#include <string>

namespace KxMobile
{

/// News of a completed task or activity. The texts are UTF-8.
struct ActivityMessageEntry
{
    enum class MessageType
    {
        PRIZE_ACTIVITY = 0,
        BOX_MISSION = 1
    };

    MessageType type = MessageType::PRIZE_ACTIVITY;
    std::string title;
    std::string text;
};

/// Messages that wait for the marquee of a table. Any thread may call.
class ActivityMessage : public Vaskor::Singleton<ActivityMessage>
{
public:
    /// One more drops the oldest.
    static constexpr std::size_t CAPACITY = 31;

    void AddMessage(ActivityMessageEntry::MessageType type, std::string title, std::string text);
    void AddMessage(ActivityMessageEntry entry);
    /// Takes the oldest; false when there is none.
    bool GetMessage(ActivityMessageEntry& entry) { return m_entries.TryPopFront(entry); }
    /// Only a hint while other threads add.
    [[nodiscard]] bool IsEmpty() const { return m_entries.UnsafeSize() == 0; }

    /// While off, the marquee plays nothing and gives back the message that it was playing.
    void SetEnableShow(bool isEnabled) { m_isShowEnabled = isEnabled; }
    [[nodiscard]] bool IsShowEnabled() const { return m_isShowEnabled; }

private:
    /// Makes one step of dropping and appending.
    std::mutex m_addMutex;
    Vaskor::ConcurrentDeque<ActivityMessageEntry> m_entries;
    std::atomic<bool> m_isShowEnabled = true;
};

} // namespace KxMobile
