/*
 * Resolves names against one shared resource folder, reads whole files and replaces files by way
 * of a draft. Lookups pass through fullPath, which takes the folder's lock, so the folder may
 * change while other threads read. Writing takes its path as given and does not consult the
 * folder.
 */
#include "Engine/Services/Files.h"

#include "Engine/Services/Log.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>

#include <unistd.h>

namespace Engine::Files
{
namespace
{

constexpr std::size_t READ_BLOCK_BYTES = 65536;

struct ResourceFolder
{
    std::mutex mutex;
    std::filesystem::path path;
};

// Never destroyed, so that threads still running as the process ends can use it.
ResourceFolder& resourceFolder()
{
    static auto* const instance = new ResourceFolder;
    return *instance;
}

// A write may take only part of the content, so the loop goes on with the rest, and repeats a call
// that a signal interrupted. The final fsync has the bytes on disk before the caller renames the
// draft.
bool writeToDisk(int descriptor, std::string_view content)
{
    while (!content.empty())
    {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written >= 0)
            content.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return false;
    }
    return ::fsync(descriptor) == 0;
}

} // namespace

void setResourceFolder(const std::string& folder)
{
    const std::lock_guard lock(resourceFolder().mutex);
    // Absolute, so that a full path can be looked up again and stay the same.
    resourceFolder().path = folder.empty() ? std::filesystem::path() : std::filesystem::absolute(folder);
}

std::string fullPath(const std::string& name)
{
    const std::lock_guard lock(resourceFolder().mutex);
    // Joining with an absolute name drops the folder and gives the name itself.
    return (resourceFolder().path / name).string();
}

bool exists(const std::string& name)
{
    std::error_code ignored;
    return std::filesystem::is_regular_file(fullPath(name), ignored);
}

std::optional<std::string> read(const std::string& name)
{
    if (!exists(name))
        return std::nullopt;
    std::ifstream file(fullPath(name), std::ios::binary);
    std::string content;
    std::array<char, READ_BLOCK_BYTES> block;
    // The last, short block fails the stream but still has a count: 100000 bytes arrive as 65536,
    // then 34464, then 0, which ends the loop.
    while (file.read(block.data(), block.size()) || file.gcount() > 0)
        content.append(block.data(), static_cast<std::size_t>(file.gcount()));
    // Stopping anywhere but at the end means a failed open or read, so partial content is not
    // returned.
    if (!file.eof())
        return std::nullopt;
    return content;
}

bool writeAtomically(const std::string& path, std::string_view content)
{
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);

    // The draft's name is short, since the file's own may already be as long as a name can be.
    std::string draft = std::filesystem::path(path).replace_filename(".draft-XXXXXX").string();
    // The draft is in the target's own folder, because rename replaces a file atomically only
    // within one file system.
    const int descriptor = ::mkstemp(draft.data());
    if (descriptor >= 0)
    {
        const bool written = writeToDisk(descriptor, content);
        // Close comes first in the condition, so the descriptor is released even when writing
        // failed.
        if (::close(descriptor) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0)
            return true;
    }

    log("Cannot write %s: %s", path.c_str(), std::generic_category().message(errno).c_str());
    if (descriptor >= 0)
        ::unlink(draft.c_str());
    return false;
}

} // namespace Engine::Files
