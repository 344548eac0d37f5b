#pragma once

#include <chrono>

namespace Testing
{

/// Returns once every other thread of the process that polls at this interval, or had been woken, has had its turn and
/// gone back to sleep. A thread that waits for a processor counts as awake, so a loaded machine only makes it take
/// longer.
void LetOtherThreadsRun(std::chrono::microseconds pollingInterval);

} // namespace Testing
