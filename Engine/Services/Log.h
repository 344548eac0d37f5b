#pragma once

#include <functional>
#include <string>

namespace Engine
{

/// Writes one line to the engine's log, which is the standard error stream unless a sink is set. Any thread may call.
/// Text from outside belongs in the arguments, never in the format.
[[gnu::format(printf, 1, 2)]] void log(const char* format, ...);

/// Takes each line, without a line break, on the thread that wrote it. Calls never overlap.
using LogSink = std::function<void(const std::string& line)>;

/// Sends the log elsewhere; an empty sink restores the standard error stream.
void setLogSink(LogSink sink);

} // namespace Engine
