#pragma once

#include "KxMobile/Network/ZovObject.h"

#include <cstdint>
#include <functional>

namespace KxMobile
{

/// True when every character is a digit or a dot.
[[nodiscard]] bool IsNumericIP(const char* host);

/// Gives a TCP socket the options that every portal link has. A refused option is of no consequence.
void SetSocketOptions(int socket);

struct OpenedSocket
{
    ZovResult result;
    int socket = -1; ///< Non-blocking and the caller's to close; valid on SUCCESS only.
    int error = 0;
};

/// Connects over IPv4 and waits at most `timeoutMs` of real time for the outcome; 0 leaves the limit to the system.
/// A connect that is still under way by then succeeds, and its failure shows in the first read or write.
/// The wait ends early, as a failure, once `cancelled` (which may be empty) answers true.
[[nodiscard]] OpenedSocket OpenSocket(const char* host, std::uint16_t port, int timeoutMs,
                                      const std::function<bool()>& cancelled);

} // namespace KxMobile
