/*
 * Applies the events of one contest to its stored state and turns them into texts that wait in two
 * queues. An announcement marks the contest as present and asks for its descriptions; a result
 * ends it and informs the callback object. Each Read or Write locks m_mutex separately, so another
 * thread can see one field already changed and the next not yet.
 */
#include "Kobaltrix2/UserClient/Models/Ranking/RankingBaseModel.h"

#include "Kobaltrix2/UserClient/Models/Ranking/Score.h"
#include "Vaskor/Concurrent/AtomicScalar.h"

namespace Kx2
{

namespace
{

constexpr std::size_t MAX_MESSAGES = 21;
/// A play message is shown in two pieces, of which this begins the second.
constexpr std::wstring_view SECOND_PLACE = L"【第二名：";
constexpr const wchar_t* LINE_SEPARATOR = L"，";

Vaskor::AtomicScalar<std::string>& DefaultWebLink()
{
    // One address serves all contests; as a local static it is created on first use.
    static Vaskor::AtomicScalar<std::string> address;
    return address;
}

void Queue(Vaskor::ConcurrentDeque<std::wstring>& queue, std::wstring text)
{
    // Room is made before the push: at 21 waiting texts the oldest is dropped, so the new one
    // makes 21 again.
    if (std::wstring oldest; queue.UnsafeSize() >= MAX_MESSAGES)
        queue.TryPopFront(oldest);
    queue.PushBack(std::move(text));
}

} // namespace

void RankingBaseModel::SetDefaultWebLink(const std::string& address)
{
    DefaultWebLink() = address;
}

void RankingBaseModel::SetRankingCmdSender(CommandHandler sender)
{
    // SendRankingCommand copies the sender under this same mutex and sends after releasing it, so
    // replacing the sender does not wait for a send.
    const Vaskor::Mutex::UniqueLock lock(m_mutex);
    m_sender.SetFunction(std::move(sender));
}

std::string RankingBaseModel::GetWebLink() const
{
    const std::string link = Read(m_announcement.webLink);
    return link.empty() ? DefaultWebLink().Get() : link;
}

std::wstring RankingBaseModel::GetRankingMsg()
{
    std::wstring text;
    GetRankingMsg(text);
    return text;
}

void RankingBaseModel::OnHaveRanking(const HaveRankingMsg& announcement, std::uint32_t rankingId)
{
    // The id has to be stored before the two requests below, since Request reads it back through
    // GetRankingId.
    Write(m_listInfo.rankingId, rankingId);
    Write(m_announcement, announcement);
    Write(m_hasRanking, true);
    Queue(m_messages, announcement.name + L" " + announcement.beginMessage);
    Request(RankingRequest::CONDITION_DESCRIPTIONS);
    Request(RankingRequest::AWARD_DESCRIPTIONS);
}

void RankingBaseModel::OnScore(const ScoreWithDescription& score)
{
    Write(m_score, score);
    SetCurrentScore(score.score);
    Queue(m_messages, score.description);
}

void RankingBaseModel::OnWinScore(const ScoreWithDescription& score)
{
    // Only an accumulation contest adds the win to the total, so 100 and a win of 25 make 125. For
    // other types the total waits for OnScore, which replaces it, and just the text is queued.
    if (Read(m_info.type) == RankingType::ACCUMULATION)
        SetCurrentScore(ToScore(std::int64_t{GetCurrentScore()} + score.score));
    Queue(m_winScoreMessages, score.description);
}

void RankingBaseModel::OnPlayMsg(const PlayMsg& message)
{
    Write(m_playMessage, message.text);
    const auto second = message.text.find(SECOND_PLACE);
    // A marker at the very start leaves no first piece, and second - 1 would wrap, so the text
    // stays whole. With the marker at 6, characters 0 to 4 form the first piece, 5 is dropped and
    // the second starts at 6.
    if (second == std::wstring::npos || second == 0)
    {
        Queue(m_messages, message.text);
        return;
    }
    // The character between the two pieces only separates them.
    Queue(m_messages, message.text.substr(0, second - 1));
    Queue(m_messages, message.text.substr(second));
}

void RankingBaseModel::OnResult(const ResultInfo& result)
{
    Write(m_result, result);
    Write(m_hasRanking, false);
    Queue(m_messages, result.title);

    // There must be at least one line. The first is taken even when empty, later empty ones are
    // skipped: "a", "" and "b" become "a，b".
    std::wstring lines = result.lines.front();
    for (const auto& line : std::span(result.lines).subspan(1))
    {
        if (!line.empty())
            lines += LINE_SEPARATOR + line;
    }
    Queue(m_messages, lines);
    // Comes last, so the callback finds HasRanking already false and both texts queued.
    m_callbacks.Call(&RankingBaseModelCallbacks::OnRankingResult);
}

} // namespace Kx2
