#pragma once

#include "Kobaltrix2/UserClient/Models/CallbackSlot.h"
#include "Kobaltrix2/UserClient/Models/Ranking/RankingCommands.h"
#include "Kobaltrix2/UserClient/Models/Ranking/RankingRecords.h"
#include "Kobaltrix2/UserClient/Models/Ranking/RankingSender.h"
#include "Vaskor/Concurrent/ConcurrentDeque.h"

namespace Kx2
{

/// Called on the engine thread, while ranking commands are processed.
class RankingBaseModelCallbacks
{
public:
    virtual ~RankingBaseModelCallbacks() = default;
    virtual void OnRankingResult() {}
    virtual void OnRecvRankingMonsterSetting() {}
    virtual void OnRecvRankingMonsterState() {}
    virtual void OnRecvRankingMonsterLife() {}
};

/// What is known of one contest. As constructed it is the empty contest: of no type, and not running.
/// The callback object belongs to the engine thread; any thread may call the rest, and getters return copies.
class RankingBaseModel
{
public:
    explicit RankingBaseModel(RankingSender sender = {}) : m_sender(std::move(sender)) {}
    virtual ~RankingBaseModel() = default;

    /// Sets the address that GetWebLink gives for a contest without a page of its own: the portal's web site.
    static void SetDefaultWebLink(const std::string& address);

    void SetCallBackDelegate(RankingBaseModelCallbacks* callbacks) { m_callbacks.Set(callbacks); }
    /// Leaves a successor that has registered since in place.
    void RemoveCallBackDelegate(const RankingBaseModelCallbacks* callbacks)
    {
        if (m_callbacks.Get() == callbacks)
            m_callbacks.Set(nullptr);
    }
    void SetRankingCmdSender(CommandHandler sender);
    void SendRankingCommand(const Command& command) const { Read(m_sender).Send(command); }

    void RequestStart() const { Request(RankingRequest::START); }
    void RequestCurrentOrderScore() const { Request(RankingRequest::ORDER_SCORE); }

    void SetRankingListInfo(const NewRankingListInfo& info) { Write(m_listInfo, info); }
    [[nodiscard]] NewRankingListInfo GetRankingListInfo() const { return Read(m_listInfo); }
    [[nodiscard]] std::uint32_t GetRankingId() const { return Read(m_listInfo.rankingId); }
    [[nodiscard]] virtual RankingType GetRankingType() const { return Read(m_listInfo.type); }

    /// From the contest's announcement until its result.
    [[nodiscard]] bool HasRanking() const { return Read(m_hasRanking); }
    [[nodiscard]] bool IsRankingRunning() const { return Read(m_isRunning); }

    [[nodiscard]] RankingInfo GetRankingInfo() const { return Read(m_info); }
    [[nodiscard]] ScoreMultipleData GetScoreMultipleData() const { return Read(m_info.scoreMultiple); }
    [[nodiscard]] std::wstring GetRankingName() const { return Read(m_announcement.name); }
    [[nodiscard]] std::wstring GetBeginMsg() const { return Read(m_announcement.beginMessage); }
    [[nodiscard]] std::string GetWebLink() const;
    [[nodiscard]] std::vector<ConditionData> GetConditionSet() const { return Read(m_conditions); }
    [[nodiscard]] std::vector<ExAwardData> GetExAwardSet() const { return Read(m_exAwards); }
    [[nodiscard]] RankingInfoDescription GetRankingInfoDescription() const { return Read(m_description); }
    [[nodiscard]] QualificationsData GetQualifications() const { return Read(m_qualifications); }

    [[nodiscard]] std::int32_t GetCurrentScore() const { return Read(m_currentScore); }
    void SetCurrentScore(std::int32_t score) { Write(m_currentScore, score); }
    /// The description that came with the score.
    [[nodiscard]] std::wstring GetRankingDesc() const { return Read(m_score.description); }
    [[nodiscard]] std::uint32_t GetPlayerRank() const { return Read(m_playerRank.rank); }
    [[nodiscard]] std::uint32_t GetBefoerPlayerScore() const { return Read(m_playerRank.scoreBefore); }
    [[nodiscard]] TopPlayerInfo GetTopPlayers() const { return Read(m_topPlayers); }
    [[nodiscard]] PlayerRankOrder GetPlayerRankOrder() const { return Read(m_playerRankOrder); }
    [[nodiscard]] RankOrderInfoGroup GetRankOrderInfoGroup() const { return Read(m_rankOrderGroup); }

    /// The last play message.
    [[nodiscard]] std::wstring GetMsg() const { return Read(m_playMessage); }
    /// The title of the result.
    [[nodiscard]] std::wstring GetResultInfo() const { return Read(m_result.title); }

    /// Messages wait in two queues, oldest first; each keeps its latest 21.
    [[nodiscard]] std::size_t GetRankingMsgSize() const { return m_messages.UnsafeSize(); }
    /// Takes a message; empty if there is none.
    std::wstring GetRankingMsg();
    bool GetRankingMsg(std::wstring& text) { return m_messages.TryPopFront(text); }
    bool PopWinScoreMsg(std::wstring& text) { return m_winScoreMessages.TryPopFront(text); }

protected:
    void Request(RankingRequest request) const { SendRankingCommand(Command(request, GetRankingId())); }

private:
    friend class RankingRouter;

    void OnHaveRanking(const HaveRankingMsg& announcement, std::uint32_t rankingId);
    void OnScore(const ScoreWithDescription& score);
    void OnWinScore(const ScoreWithDescription& score);
    void OnPlayMsg(const PlayMsg& message);
    void OnResult(const ResultInfo& result);

    template <class T>
    T Read(const T& member) const
    {
        const Vaskor::Mutex::UniqueLock lock(m_mutex);
        return member;
    }

    template <class T>
    void Write(T& member, const T& value)
    {
        const Vaskor::Mutex::UniqueLock lock(m_mutex);
        member = value;
    }

    CallbackSlot<RankingBaseModelCallbacks> m_callbacks;
    Vaskor::ConcurrentDeque<std::wstring> m_messages;
    Vaskor::ConcurrentDeque<std::wstring> m_winScoreMessages;

    mutable Vaskor::Mutex m_mutex; ///< Guards all below.
    RankingSender m_sender;
    NewRankingListInfo m_listInfo;
    bool m_hasRanking = false;
    bool m_isRunning = false;
    RankingInfo m_info;
    HaveRankingMsg m_announcement;
    std::vector<ConditionData> m_conditions;
    std::vector<ExAwardData> m_exAwards;
    RankingInfoDescription m_description;
    QualificationsData m_qualifications;
    std::int32_t m_currentScore = 0;
    ScoreWithDescription m_score;
    PlayerRankInfo m_playerRank;
    TopPlayerInfo m_topPlayers;
    PlayerRankOrder m_playerRankOrder;
    RankOrderInfoGroup m_rankOrderGroup;
    std::wstring m_playMessage;
    ResultInfo m_result;
};

} // namespace Kx2
