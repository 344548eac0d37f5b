/*
 * Gathers file openings through one inotify descriptor: Watch adds folders to it, and TakeOpened
 * drains the events queued since, returning at once when there are none.
 */
#include "FileWatch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

namespace Benchmarks
{

FileWatch::FileWatch() : m_descriptor(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    if (m_descriptor < 0)
        throw std::runtime_error("Cannot watch files");
}

FileWatch::~FileWatch()
{
    close(m_descriptor);
}

void FileWatch::Watch(const std::filesystem::path& folder)
{
    if (inotify_add_watch(m_descriptor, folder.c_str(), IN_OPEN) < 0)
        throw std::runtime_error("Cannot watch " + folder.string());
    // A watch covers only a folder's direct entries, so each folder below needs its own. Folders
    // created later are not covered.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    {
        if (entry.is_directory())
            inotify_add_watch(m_descriptor, entry.path().c_str(), IN_OPEN);
    }
}

std::vector<std::string> FileWatch::TakeOpened()
{
    std::vector<std::string> names;
    alignas(inotify_event) std::array<char, 4096> buffer{};
    for (ssize_t length; (length = read(m_descriptor, buffer.data(), buffer.size())) > 0;)
    {
        for (ssize_t offset = 0; offset < length;)
        {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + offset);
            if ((event->mask & IN_ISDIR) == 0)
                names.emplace_back(event->len > 0 ? event->name : "");
            // One read can return several events of different lengths, as the name follows the
            // fixed part and len counts its padding.
            offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    return names;
}

} // namespace Benchmarks
