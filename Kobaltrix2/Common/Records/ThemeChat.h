#pragma once

#include <cstdint>
#include <string>

namespace Kx2
{

using Color = std::uint32_t;

enum class ChatType : std::uint16_t
{
    MESSAGE = 0,
    WHISPER = 1,
    SYSTEM = 2, ///< An announce, a proclaim, or a notice of the chat client itself.
    ADMIN = 3,  ///< An announce of the admin service.
};

/// One line of a game's chat.
struct ThemeChat
{
    static constexpr std::uint32_t NO_THEME = 0xFFFFFFFF;

    std::uint32_t senderId = 0;
    std::wstring senderName;
    Color color = 0;
    std::uint8_t channel = 0;
    ChatType chatType = ChatType::MESSAGE;
    std::wstring text;
    std::uint32_t themeId = NO_THEME;
    std::uint8_t style = 2;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(senderId, senderName, color, channel, chatType, text, themeId, style);
    }
};

} // namespace Kx2
