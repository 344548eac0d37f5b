/*
 * Gives a game its chat: users fetch and send lines on one side, and service notices add lines or
 * mute the user on the other. The queue, the sent texts and the mute state share m_mutex, while
 * the theme id stands apart as an atomic. EnableChatroom has to come first, since a new client
 * drops incoming lines.
 */
#pragma once

#include "Kobaltrix2/Common/IChatClient.h"
#include "Kobaltrix2/UserClient/ClientContext.h"
#include "Vaskor/Mutex.h"

#include <deque>

namespace Kx2
{

/// What the portal's masters have imposed on, or granted to, the user. Times are TickClock microseconds.
struct MasterDataInfo
{
    // Zero means not muted. A past time needs no reset, because only a later one blocks sending.
    std::uint64_t mutedUntil = 0;
    std::wstring mutedBy;
    std::string muteMessage;
    std::uint64_t loudUntil = 0;
};

class ChatClient final : public IChatClient
{
public:
    explicit ChatClient(std::shared_ptr<ClientContext> context);

    void EnableChatroom() override;
    void DisableChatroom() override;
    void ClearChatMessage() override;
    void SendChatMessage(Color color, std::uint8_t channel, const std::wstring& text) override;
    void SendChatWhisper(std::uint8_t channel, const std::wstring& to, const std::wstring& text) override;
    bool GetChatMessage(ThemeChat& line) override;
    [[nodiscard]] std::size_t GetChatSize() const override;
    void AddChatMessage(const ThemeChat& line) override;

    // For the game client and its router.
    void SetThemeId(std::uint32_t themeId) { m_themeId = themeId; }
    void OnServiceCommand(ServiceType service, const Command& command);

private:
    // An accepted text and the tick of its sending, for the repetition check.
    struct SentLine
    {
        std::wstring text;
        std::uint32_t tick;
    };

    void OnMessageCommand(const Command& command);
    void OnAdminCommand(const Command& command);
    void OnLine(const ThemeChat& line, ChatType expected);
    void OnMuted(std::uint32_t seconds);
    void OnMutedForFlooding(std::uint32_t seconds);
    void OnForbidden(const Command& command);
    void Mute(std::uint32_t seconds, const std::string& message);
    void Unmute();
    void AddSystemLine(const std::string& text);

    /// When not, the user has been told why.
    [[nodiscard]] bool MaySpeak();
    /// Remembers the text unless it is a repetition.
    [[nodiscard]] bool NoteUnlessRepeated(const std::wstring& text);
    [[nodiscard]] ThemeChat MakeLine(ChatType type, std::uint8_t channel, const std::wstring& text) const;

    const std::shared_ptr<ClientContext> m_context;
    // Atomic because SetThemeId writes it without m_mutex. GameClient sets it again when the join
    // permit brings the id.
    std::atomic<std::uint32_t> m_themeId = ThemeChat::NO_THEME;
    mutable Vaskor::Mutex m_mutex;
    bool m_enabled = false;
    std::deque<ThemeChat> m_lines;
    // Oldest first, at most three entries.
    std::deque<SentLine> m_sent;
    MasterDataInfo m_master;
};

} // namespace Kx2
