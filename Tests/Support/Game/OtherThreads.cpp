#include "Tests/Support/Game/OtherThreads.h"

#include "Tests/Support/Foundation/WaitUntil.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace Testing
{
namespace
{

/// The kernel may wake a sleeper this much late.
constexpr std::chrono::microseconds TIMER_SLACK{100};
/// For a thread that never sleeps.
constexpr std::chrono::seconds PATIENCE{5};

/// The state follows the thread's name, which is in brackets. A thread that has ended has no file.
bool IsAwake(const std::filesystem::path& task)
{
    std::string line;
    std::getline(std::ifstream(task / "stat"), line);
    const auto name = line.rfind(") ");
    return name != std::string::npos && (line[name + 2] == 'R' || line[name + 2] == 'D');
}

} // namespace

void LetOtherThreadsRun(std::chrono::microseconds pollingInterval)
{
    std::this_thread::sleep_for(pollingInterval + TIMER_SLACK);
    const std::string self = std::to_string(gettid());
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
    {
        if (task.path().filename() != self)
            static_cast<void>(WaitUntil([&task] { return !IsAwake(task.path()); }, PATIENCE));
    }
}

} // namespace Testing
