#pragma once

#include "Vaskor/IpAddress.h"

namespace Vaskor
{

struct IpEndpoint
{
    IpAddress address;
    std::uint16_t port = 0;

    /// From "address:port". Anything else throws.
    static IpEndpoint FromString(const std::string& text);
    [[nodiscard]] std::string ToString() const;

    bool operator==(const IpEndpoint&) const = default;
};

} // namespace Vaskor
