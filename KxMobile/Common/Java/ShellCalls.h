#pragma once

#include <functional>
#include <optional>
#include <string>

/// Brings the shell's calls, which come on any thread and even before the launch, to the engine thread.
namespace KxMobile::ShellCalls
{

/// Runs the work on the engine thread, after all that was posted earlier. What it throws is logged.
void Post(std::function<void()> work);

/// Has the engine thread answer a question, and waits for it; before the launch the caller answers it itself.
/// Nothing comes back when the engine thread is not running frames any more.
[[nodiscard]] std::optional<std::string> Ask(const std::function<std::string()>& question);

/// Makes the calling thread the engine thread, and runs what has been posted so far.
void AdoptEngineThread();

} // namespace KxMobile::ShellCalls
