#pragma once

#include <cstdint>
#include <vector>

namespace Portal
{

/// The portal's framed servers, each with a port of its own.
enum class Door
{
    ACCOUNT,
    LOGIN,
    BASE,
    VERIFY,
    VERIFY2
};

/// How a link is made to fail.
enum class Cut
{
    /// An orderly close, after what was already sent.
    CLOSE,
    RESET,
    /// The link stays open, but nothing is sent or handled until it is resumed.
    STALL
};

/// A frame with its payload in the clear.
struct Frame
{
    std::uint8_t type = 0;
    std::vector<std::uint8_t> payload;
};

} // namespace Portal
