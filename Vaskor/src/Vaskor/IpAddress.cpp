#include "Vaskor/IpAddress.h"

#include "Vaskor/Exception.h"
#include "Vaskor/Text/Lexical.h"
#include "Vaskor/Trace.h"

namespace Vaskor
{
namespace
{
constexpr std::uint32_t ANY = 0;
constexpr std::uint32_t LOOPBACK = 0x7F000001;
constexpr std::size_t PART_COUNT = 4;
} // namespace

IpAddress::IpAddress(const std::string& text)
{
    if (!TryParse(text))
    {
        Trace::Fail("IpAddress", "Not a valid IP address", {Sprintf("  address: %s", text)});
        VASKOR_THROW(Exception::INVALID_OPERATION);
    }
}

bool IpAddress::TryParse(const std::string& text)
{
    if (text == "any" || text == "localhost")
    {
        m_address = text == "any" ? ANY : LOOPBACK;
        return true;
    }
    const auto parts = Lexical::Split(text, '.');
    if (parts.size() != PART_COUNT)
        return false;
    std::uint32_t address = 0;
    for (const auto& part : parts)
    {
        const auto byte = Lexical::ParseInteger<std::uint8_t>(part);
        if (!byte)
            return false;
        address = address << 8 | *byte;
    }
    m_address = address;
    return true;
}

std::string IpAddress::ToString() const
{
    return Sprintf("%u.%u.%u.%u", m_address >> 24, m_address >> 16 & 0xFF, m_address >> 8 & 0xFF, m_address & 0xFF);
}

} // namespace Vaskor
