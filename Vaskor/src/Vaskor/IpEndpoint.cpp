#include "Vaskor/IpEndpoint.h"

#include "Vaskor/Exception.h"
#include "Vaskor/Text/Lexical.h"
#include "Vaskor/Trace.h"

#include <limits>

namespace Vaskor
{

IpEndpoint IpEndpoint::FromString(const std::string& text)
{
    const auto colon = text.find(':');
    const auto port = Lexical::ParseInteger<std::uint64_t>(text.substr(colon + 1));
    IpAddress address;

    const char* problem = nullptr;
    if (colon == std::string::npos)
        problem = "Port not found";
    else if (!address.TryParse(text.substr(0, colon)))
        problem = "Invalid IP address";
    else if (!port)
        problem = "Invalid Port";
    else if (*port > std::numeric_limits<std::uint16_t>::max())
        problem = "Port number is too large";
    else
        return {address, static_cast<std::uint16_t>(*port)};

    Trace::Fail("FromString", problem, {Sprintf("  inputString: %s", text)});
    VASKOR_THROW(Exception::INVALID_ARGUMENT);
}

std::string IpEndpoint::ToString() const
{
    return Sprintf("%s:%u", address, port);
}

} // namespace Vaskor
