/*
 * Appends messages to a bounded queue, dropping the oldest when it is full.
 */
#include "KxMobile/Lobby/Activity/Marquee/ActivityMessage.h"

#include "Vaskor/Trace.h"

namespace KxMobile
{

void ActivityMessage::AddMessage(ActivityMessageEntry::MessageType type, std::string title, std::string text)
{
    AddMessage({type, std::move(title), std::move(text)});
}

void ActivityMessage::AddMessage(ActivityMessageEntry entry)
{
    Vaskor::Trace::WriteVerbose("跑馬燈[%s]", entry.title);
    const std::lock_guard lock(m_addMutex);
    // GetMessage does not take this mutex, so a reader may empty the queue after the size check;
    // the pop then takes nothing.
    if (ActivityMessageEntry oldest; m_entries.UnsafeSize() >= CAPACITY)
        m_entries.TryPopFront(oldest);
    m_entries.PushBack(std::move(entry));
}

} // namespace KxMobile
