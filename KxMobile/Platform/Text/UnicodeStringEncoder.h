#pragma once

#include <cstdint>
#include <string>

namespace KxMobile
{

/// How an older game server describes itself. The texts are Big5.
struct tagGameServerInfo
{
    std::uint8_t header[2];
    char title[32];
    char tip[100];
};

struct GameServerTitleTip
{
    std::string title;
    std::string tip;
};

/// Turns the Big5 texts of the portal's older servers into UTF-8.
class UnicodeStringEncoder
{
public:
    /// The text up to its first zero byte, cut to the whole characters that fit bufferSize bytes.
    static std::string ConvertToUtf8(const char* big5, int length, int bufferSize);

    static std::string ConvertNicknameFromUnicodeToUtf8(const char* big5, int length);

    /// The tip loses its first written line break, and breaks before its first book-title mark instead.
    static void ConvertKx1GameServerInfoForTitleAndTip(const tagGameServerInfo& info, GameServerTitleTip& texts);
};

} // namespace KxMobile
