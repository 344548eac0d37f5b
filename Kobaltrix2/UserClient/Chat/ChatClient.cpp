/*
 * Keeps a short queue of chat lines that a caller fetches one at a time, and sends the user's own
 * lines to the message service. Notices come in through OnServiceCommand, which queues a line,
 * changes the mute state that MaySpeak checks before the next send, or just traces. Mutes and
 * refused lines are mostly explained to the user by system lines in the same queue. Several calls
 * hold m_mutex while they reach AddChatMessage, which locks it again, so the mutex must allow
 * nested locking by one thread.
 */
#include "Kobaltrix2/UserClient/Chat/ChatClient.h"

#include "Kobaltrix2/UserClient/Chat/ChatProtocol.h"
#include "Vaskor/TickClock.h"
#include "Vaskor/Trace.h"

namespace Kx2
{
namespace
{

namespace Trace = Vaskor::Trace;
using Lock = Vaskor::Mutex::UniqueLock;

constexpr std::size_t MAX_WAITING_LINES = 30;
constexpr std::size_t MAX_TEXT_LENGTH = 254;
constexpr std::size_t MAX_NAME_LENGTH = 15;
constexpr std::size_t REMEMBERED_LINES = 3;
constexpr std::uint32_t REPEAT_WINDOW_MS = 30000;
constexpr std::uint32_t LOUD_SECONDS = 60;
constexpr std::uint32_t MS_PER_SECOND = 1000;
constexpr const char* PAGER_WARNING = "[Warning] chat client get pager command.";

// An end time on the tick clock, in microseconds: 60 seconds give the present reading plus
// 60,000,000.
std::uint64_t ClockAfter(std::uint32_t seconds)
{
    return Vaskor::TickClock::NowMicroseconds() +
           static_cast<std::uint64_t>(Vaskor::TimeSpan::FromSeconds(seconds).TotalMicroseconds());
}

Vaskor::DateTime DateAfter(std::uint32_t seconds)
{
    return Vaskor::DateTime::Now() + Vaskor::TimeSpan::FromSeconds(seconds);
}

void TraceUnknown(const char* function, const Command& command)
{
    Trace::Warn(
        function, "Unknown command",
        {Vaskor::Sprintf("  commandType: %u, contentLength: %u", command.GetType(), command.GetContentLength())});
}

} // namespace

ChatClient::ChatClient(std::shared_ptr<ClientContext> context) : m_context(std::move(context)) {}

void ChatClient::EnableChatroom()
{
    const Lock lock(m_mutex);
    m_enabled = true;
}

void ChatClient::DisableChatroom()
{
    const Lock lock(m_mutex);
    m_enabled = false;
}

void ChatClient::ClearChatMessage()
{
    const Lock lock(m_mutex);
    m_lines.clear();
}

bool ChatClient::GetChatMessage(ThemeChat& line)
{
    const Lock lock(m_mutex);
    // A disabled room hands out nothing but keeps its lines, so they can be fetched once it is
    // enabled again. Emptying the queue takes ClearChatMessage.
    if (!m_enabled || m_lines.empty())
        return false;
    line = std::move(m_lines.front());
    m_lines.pop_front();
    return true;
}

std::size_t ChatClient::GetChatSize() const
{
    const Lock lock(m_mutex);
    return m_lines.size();
}

void ChatClient::AddChatMessage(const ThemeChat& line)
{
    const Lock lock(m_mutex);
    // Lines that arrive while the room is disabled are lost, system lines included. A mute still
    // takes effect then, only its announcement is missing.
    if (!m_enabled)
        return;
    // Bounds the queue when nobody fetches: with 30 lines waiting, the next one pushes out the
    // oldest.
    if (m_lines.size() == MAX_WAITING_LINES)
        m_lines.pop_front();
    m_lines.push_back(line);
}

void ChatClient::AddSystemLine(const std::string& text)
{
    ThemeChat line;
    line.senderName = L"系統訊息";
    line.chatType = ChatType::SYSTEM;
    line.text = Vaskor::WidenString(text);
    AddChatMessage(line);
}

void ChatClient::SendChatMessage(Color color, std::uint8_t channel, const std::wstring& text)
{
    const Lock lock(m_mutex);
    // NoteUnlessRepeated must come last, so that a line refused for another reason is not
    // remembered and can be tried again. A text of 254 wide characters passes, while one of 255 is
    // dropped without a system line.
    if (!MaySpeak() || text.size() > MAX_TEXT_LENGTH || !NoteUnlessRepeated(text))
        return;
    ThemeChat line = MakeLine(ChatType::MESSAGE, channel, text);
    line.color = color;
    m_context->outbox.ToService(ServiceType::MESSAGE, Command(ChatRequest::MESSAGE, line));
}

void ChatClient::SendChatWhisper(std::uint8_t channel, const std::wstring& to, const std::wstring& text)
{
    const Lock lock(m_mutex);
    // Whispers skip the repetition check, so the same text may go to several people in a row. A
    // text or name that is too long is dropped without a system line.
    if (!MaySpeak() || text.size() > MAX_TEXT_LENGTH || to.size() > MAX_NAME_LENGTH)
        return;
    m_context->outbox.ToService(ServiceType::MESSAGE,
                                Command(ChatRequest::WHISPER, to, MakeLine(ChatType::WHISPER, channel, text)));
}

bool ChatClient::MaySpeak()
{
    // The service state comes first, so a muted user hears of the closed service rather than of
    // the mute. A mute also runs out by itself once the clock reaches mutedUntil, without a
    // notice.
    if (m_context->data.GetServiceState(ServiceType::MESSAGE) != ServiceUserState::AVAILABLE)
        AddSystemLine("目前訊息伺服器未開啟，請稍後嘗試。");
    else if (Vaskor::TickClock::NowMicroseconds() < m_master.mutedUntil)
        AddSystemLine(m_master.muteMessage);
    else
        return true;
    return false;
}

bool ChatClient::NoteUnlessRepeated(const std::wstring& text)
{
    for (const SentLine& sent : m_sent)
    {
        // A refused repetition does not renew the tick: a text sent at 0 s is refused at 20 s and
        // accepted at 30 s. Only the last three accepted texts are compared, so after three others
        // it passes sooner.
        if (sent.text == text && Vaskor::TickClock::Since(sent.tick) < REPEAT_WINDOW_MS)
        {
            AddSystemLine("請勿重覆發言。");
            return false;
        }
    }
    if (m_sent.size() == REMEMBERED_LINES)
        m_sent.pop_front();
    m_sent.push_back({text, Vaskor::TickClock::Now()});
    return true;
}

ThemeChat ChatClient::MakeLine(ChatType type, std::uint8_t channel, const std::wstring& text) const
{
    // The profile is read anew for each line, so a line carries the nickname of the moment. The
    // color keeps its default unless SendChatMessage sets it afterwards.
    const UserProfile profile = m_context->data.GetInfo().profile;
    return {.senderId = profile.accountId,
            .senderName = profile.nickname,
            .channel = channel,
            .chatType = type,
            .text = text,
            .themeId = m_themeId};
}

void ChatClient::OnServiceCommand(ServiceType service, const Command& command)
{
    // Held for the whole notice, so a sender on another thread sees mutedUntil and muteMessage
    // change together.
    const Lock lock(m_mutex);
    if (service == ServiceType::MESSAGE)
        OnMessageCommand(command);
    else if (service == ServiceType::ADMIN)
        OnAdminCommand(command);
    else
        Trace::Warn(__func__, "Invalid service type");
}

void ChatClient::OnMessageCommand(const Command& command)
{
    switch (command.GetType())
    {
    case ChatNotice::UNMUTED:
        return Unmute();
    case ChatNotice::MUTED:
        return OnMuted(command.ReadContent<std::uint32_t>());
    case ChatNotice::PAGER:
        return Trace::WriteWarning(PAGER_WARNING);
    case ChatNotice::MESSAGE:
        return OnLine(command.ReadContent<ThemeChat>(), ChatType::MESSAGE);
    case ChatNotice::WHISPER:
        return OnLine(command.ReadContent<ThemeChat>(), ChatType::WHISPER);
    case ChatNotice::MUTED_FOR_FLOODING:
        // The division drops the fraction: 90500 ms become 90 s, and less than 1000 ms become 0,
        // which the handler ignores.
        return OnMutedForFlooding(command.ReadContent<FloodMute>().milliseconds / MS_PER_SECOND);
    case ChatNotice::FORBIDDEN:
        return OnForbidden(command);
    default:
        return TraceUnknown(__func__, command);
    }
}

void ChatClient::OnAdminCommand(const Command& command)
{
    switch (command.GetType())
    {
    case AdminNotice::MUTED:
        // Only the name is kept here. The end time that MaySpeak checks is set by the mute notices
        // of the message service.
        m_master.mutedBy = command.ReadContent<std::wstring>();
        return Trace::WriteInfo("[INFO] User was muted by GM (%s)", m_master.mutedBy);
    case AdminNotice::UNMUTED:
        return Unmute();
    case AdminNotice::LOUD:
        m_master.loudUntil = ClockAfter(LOUD_SECONDS);
        return;
    case AdminNotice::WHISPER_REJECTED:
        return Trace::WriteWarning("[WARNING] Whisper reject by admin (REASON=%d)",
                                   command.ReadContent<std::uint8_t>());
    default:
        // The range runs from 0x41 to 0x4a, but LOUD (0x44) and WHISPER_REJECTED (0x49) have their
        // own cases above, so only the others get here.
        if (command.GetType() >= AdminNotice::FIRST_PAGER && command.GetType() <= AdminNotice::LAST_PAGER)
            return Trace::WriteWarning(PAGER_WARNING);
        return TraceUnknown(__func__, command);
    }
}

void ChatClient::OnLine(const ThemeChat& line, ChatType expected)
{
    // The command and the record inside it must agree on the type. A whisper record that comes as
    // a plain message is traced and dropped.
    if (line.chatType == expected)
        AddChatMessage(line);
    else
        Trace::WriteWarning("Error type: %d", line.chatType);
}

void ChatClient::OnMuted(std::uint32_t seconds)
{
    // Zero neither starts a mute nor lifts a running one; lifting is up to Unmute.
    if (seconds == 0)
        return;
    Trace::WriteInfo("You was been muted for %d secs.", seconds);
    const Vaskor::DateTime end = DateAfter(seconds);
    Mute(seconds, Vaskor::Sprintf("您已經被禁言，解除時間為 %04d/%02d/%02d %02d:%02d:%02d", end.Year(), end.Month(),
                                  end.Day(), end.Hour(), end.Minute(), end.Second()));
}

void ChatClient::OnMutedForFlooding(std::uint32_t seconds)
{
    if (seconds == 0)
        return;
    Trace::WriteInfo("You was been muted for %d secs.( quick send message )", seconds);
    Mute(seconds, Vaskor::Sprintf("因為您快速發言而被禁言，解除時間為 %s", DateAfter(seconds)));
}

void ChatClient::Mute(std::uint32_t seconds, const std::string& message)
{
    // A new mute replaces the running one, even if it ends sooner. The text is stored because
    // MaySpeak shows it again when the user tries to speak.
    m_master.mutedUntil = ClockAfter(seconds);
    m_master.muteMessage = message;
    AddSystemLine(message);
}

void ChatClient::Unmute()
{
    Trace::WriteInfo("[INFO] User is unmuted");
    // No clock reading is below zero, so MaySpeak stops refusing at once.
    m_master.mutedUntil = 0;
    AddSystemLine("禁言期限已到，解除禁言。");
}

void ChatClient::OnForbidden(const Command& command)
{
    const auto record = command.ReadContent<ChatForbidden>();
    // There is no default case: a number outside the enum, such as 4, leaves the switch and ends
    // in the trace below.
    switch (record.reason)
    {
    case ChatForbidden::Reason::OFFLINE:
        return AddSystemLine(Vaskor::Sprintf("使用者 %s 不在線上", record.userName));
    case ChatForbidden::Reason::OTHER_THEME:
        return AddSystemLine(Vaskor::Sprintf("與使用者%s不在同廳館，無法傳送訊息。", record.userName));
    case ChatForbidden::Reason::SAME_TABLE:
        return AddSystemLine(Vaskor::Sprintf("與使用者%s在同一桌內，無法傳送訊息。", record.userName));
    case ChatForbidden::Reason::BAD_WORDS:
        return AddSystemLine("你的發言中有不雅的字句。");
    case ChatForbidden::Reason::PLAYING:
        return AddSystemLine(Vaskor::Sprintf("使用者%s在牌局中，無法傳送訊息。", record.userName));
    }
    Trace::Warn(__func__, "Unknown chat forbid data type", {Vaskor::Sprintf("type: %d", record.reason)});
}

} // namespace Kx2
