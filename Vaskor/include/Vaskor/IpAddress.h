#pragma once

#include <cstdint>
#include <string>

namespace Vaskor
{

/// An IPv4 address; 0.0.0.0 by default.
class IpAddress
{
public:
    IpAddress() = default;
    /// From a number whose most significant byte is the first part.
    explicit IpAddress(std::uint32_t address) : m_address(address) {}
    /// From "any", "localhost" or four decimal parts. Anything else throws.
    explicit IpAddress(const std::string& text);

    /// False, changing nothing, if the text is no address.
    bool TryParse(const std::string& text);

    [[nodiscard]] std::uint32_t ToUint32() const { return m_address; }
    [[nodiscard]] std::string ToString() const;

    bool operator==(const IpAddress&) const = default;

private:
    std::uint32_t m_address = 0;
};

} // namespace Vaskor
