#pragma once

#include <cstddef>

/// The number of heap allocations that this program has made so far.
std::size_t AllocationCount();
