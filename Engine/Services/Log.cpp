/*
 * Formats each line in full before taking the lock, then hands it to the sink or to standard error
 * under the lock, which setLogSink() also takes.
 */
#include "Engine/Services/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace Engine
{
namespace
{

struct Output
{
    // Recursive, so that a sink which itself logs does not deadlock on its own thread.
    std::recursive_mutex mutex;
    LogSink sink;
};

/// Never destroyed, so that other objects may log as the process ends.
Output& output()
{
    static auto* const instance = new Output;
    return *instance;
}

} // namespace

void log(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);

    std::string line(static_cast<std::size_t>(std::max(length, 0)), '\0');
    // The measuring pass used the list up, so it is started again.
    va_start(arguments, format);
    std::vsnprintf(line.data(), line.size() + 1, format, arguments);
    va_end(arguments);

    const std::lock_guard lock(output().mutex);
    if (output().sink)
        output().sink(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

void setLogSink(LogSink sink)
{
    const std::lock_guard lock(output().mutex);
    output().sink = std::move(sink);
}

} // namespace Engine
