/*
 * Converts the login answer to and from bytes by hand, letting the text take whatever remains.
 */
#include "Kobaltrix2/Common/Wire/AccountLogin.h"

namespace Kx2
{
namespace
{
constexpr std::size_t UNUSED_BYTES = 3;
}

void AccountLoginResult::WriteToStream(Vaskor::MemoryWriter& writer) const
{
    writer.WriteUint8(static_cast<std::uint8_t>(code));
    const std::string rest = std::string(UNUSED_BYTES, '\0') + text + '\0';
    writer.Write(rest.data(), rest.size());
}

void AccountLoginResult::ReadFromStream(Vaskor::MemoryReader& reader)
{
    code = static_cast<AccountLoginCode>(reader.ReadUint8());
    std::string rest(reader.GetRemaining(), '\0');
    reader.Read(rest.data(), rest.size());
    // The erase stops at the end of a shorter string, so an answer with only a code gives an empty
    // text.
    rest.erase(0, UNUSED_BYTES);
    text = rest.substr(0, rest.find('\0'));
}

} // namespace Kx2
