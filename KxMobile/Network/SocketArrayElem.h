#pragma once

#include "KxMobile/Network/BufferAllocator.h"

#include <cstdint>
#include <ctime>
#include <optional>

namespace KxMobile
{

struct FrameCounts
{
    std::uint64_t sent = 0;
    std::uint64_t received = 0;
};

/// All that a connector keeps for one connection; a new connection starts from these defaults.
/// Guarded by the connector's mutex.
struct SocketArrayElem
{
    static constexpr int DEFAULT_WINDOW_LIMIT = 30720;

    int socket = -1;
    bool transform = false;
    BufferQueue sendQueue;
    BufferQueue receiveQueue;
    bool flowControl = true;
    int windowLimit = DEFAULT_WINDOW_LIMIT;
    std::int64_t windowBytes = 0;
    std::uint32_t windowStart = 0;
    /// When the first of the socket errors that are tolerated for a while came, in processor-time ticks.
    std::optional<std::clock_t> graceStart;
    FrameCounts frames;
    bool peerClosed = false;
    bool framingLost = false; ///< An impossible header came, so nothing after it can be trusted.
};

} // namespace KxMobile
