/*
 * Converts fixed-size or counted Big5 fields through a zeroed buffer of limited size and trims the
 * result at its first zero byte.
 */
#include "KxMobile/Platform/Text/UnicodeStringEncoder.h"

#include "KxMobile/Platform/Text/CodeConverter.h"

#include <algorithm>

namespace KxMobile
{
namespace
{

constexpr int NICKNAME_BUFFER_SIZE = 34;
constexpr int TITLE_BUFFER_SIZE = 64;
constexpr int TIP_BUFFER_SIZE = 200;

} // namespace

std::string UnicodeStringEncoder::ConvertToUtf8(const char* big5, int length, int bufferSize)
{
    if (length <= 0 || bufferSize <= 0)
        return {};
    std::string text(static_cast<std::size_t>(bufferSize), '\0');
    // The result code is not needed: after a failure the buffer holds the characters converted so
    // far, followed by zeros.
    CodeConverter::Big5ToUtf8(big5, static_cast<unsigned>(length), text.data(), static_cast<unsigned>(bufferSize));
    // A full buffer has no zero byte; find then returns npos, the largest size, and min keeps the
    // whole text.
    text.resize(std::min(text.find('\0'), text.size()));
    return text;
}

std::string UnicodeStringEncoder::ConvertNicknameFromUnicodeToUtf8(const char* big5, int length)
{
    return ConvertToUtf8(big5, length, NICKNAME_BUFFER_SIZE);
}

void UnicodeStringEncoder::ConvertKx1GameServerInfoForTitleAndTip(const tagGameServerInfo& info,
                                                                  GameServerTitleTip& texts)
{
    texts.title = ConvertToUtf8(info.title, sizeof info.title, TITLE_BUFFER_SIZE);
    texts.tip = ConvertToUtf8(info.tip, sizeof info.tip, TIP_BUFFER_SIZE);

    // This is a backslash and an "n", two characters. "A\nB《C" written that way becomes "AB", a
    // real line break, then "《C".
    constexpr std::string_view WRITTEN_BREAK = "\\n";
    if (const auto at = texts.tip.find(WRITTEN_BREAK); at != std::string::npos)
        texts.tip.erase(at, WRITTEN_BREAK.size());
    if (const auto at = texts.tip.find("《"); at != std::string::npos)
        texts.tip.insert(at, "\n");
}

} // namespace KxMobile
