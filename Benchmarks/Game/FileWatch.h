#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Benchmarks
{

/// Notes every file that is opened below the watched folders, by any process, from the moment it watches.
class FileWatch
{
public:
    FileWatch();
    FileWatch(const FileWatch&) = delete;
    FileWatch& operator=(const FileWatch&) = delete;
    ~FileWatch();

    /// The folder and every folder below it.
    void Watch(const std::filesystem::path& folder);
    /// The names opened since the last call.
    [[nodiscard]] std::vector<std::string> TakeOpened();

private:
    int m_descriptor;
};

} // namespace Benchmarks
