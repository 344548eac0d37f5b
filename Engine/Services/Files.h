#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Finds and reads the files that ship with the app. A name is either an absolute path or relative to the resource
/// folder. Any thread may call.
namespace Engine::Files
{

void setResourceFolder(const std::string& folder);

/// Where the named file would be; it need not exist.
[[nodiscard]] std::string fullPath(const std::string& name);

/// Whether the name leads to a regular file.
[[nodiscard]] bool exists(const std::string& name);

/// The file's bytes, or nothing when it cannot be read. Logs nothing: the caller knows what the file was for.
[[nodiscard]] std::optional<std::string> read(const std::string& name);

/// Replaces the file at `path`, making its folders as needed, so that a kill at any moment leaves either the old
/// content or the new. Only the owner may read the result. A failure is logged.
bool writeAtomically(const std::string& path, std::string_view content);

} // namespace Engine::Files
