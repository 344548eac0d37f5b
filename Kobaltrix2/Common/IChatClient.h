#pragma once

#include "Kobaltrix2/Common/Records/ThemeChat.h"

namespace Kx2
{

/// The chat lines and announcements of one joined game. Any thread may call.
class IChatClient
{
public:
    virtual ~IChatClient() = default;

    /// Lines are kept and handed out only while enabled; a new client is not.
    virtual void EnableChatroom() = 0;
    virtual void DisableChatroom() = 0;
    virtual void ClearChatMessage() = 0;

    /// A line that cannot be sent is answered by a system line that says why.
    virtual void SendChatMessage(Color color, std::uint8_t channel, const std::wstring& text) = 0;
    virtual void SendChatWhisper(std::uint8_t channel, const std::wstring& to, const std::wstring& text) = 0;

    /// Takes the oldest line; false when there is none.
    virtual bool GetChatMessage(ThemeChat& line) = 0;
    [[nodiscard]] virtual std::size_t GetChatSize() const = 0;
    virtual void AddChatMessage(const ThemeChat& line) = 0;
};

} // namespace Kx2
