/*
 * Fetches the contest list and then questions the service about one contest at a time. For each
 * contest, every answer handled in Handle is filed in m_details and triggers the next question,
 * until OnConditions closes the contest and RequsetRankingInfo opens the next. The walk is held in
 * m_requested and m_progress, and Finish ends it. Monster notices come unasked and are filed
 * beside the answers. ProcessCommand has to be called repeatedly, since each call takes the walk
 * at most one answer further.
 */
#include "Kobaltrix2/UserClient/Models/PassMessage/PassMessageModel.h"

#include "Kobaltrix2/UserClient/Models/WholeList.h"

#include <algorithm>
#include <utility>

namespace Kx2
{

PassMessageModel::PassMessageModel(std::shared_ptr<IServiceClientForUser> service)
    : PokerServiceModel(std::move(service), PokerServiceType::PASS_MESSAGE)
{
}

void PassMessageModel::Start()
{
    // While contests are still waiting to be asked about, another Start leaves the walk alone
    // instead of beginning it again.
    if (IsServiceRunning() && !IsUpdating())
        RequsetPreRankingInfo();
}

void PassMessageModel::RequsetPreRankingInfo()
{
    // Clear comes first because it drops the queued commands of the previous walk, which would
    // otherwise be handled as part of this one.
    Clear();
    SendCommand(Command(PassMessageCommand::CONTEST_LIST));
    m_contestState = ContestState::REQUESTED;
}

void PassMessageModel::Clear()
{
    // Only the walk is reset. m_listed and m_details stay, so lookups go on answering from earlier
    // data until new answers replace it.
    m_progress = 0;
    m_requested.clear();
    m_completed.clear();
    m_isFinished = false;
    DropQueuedCommands();
}

bool PassMessageModel::GetPreRankingInfo(std::uint32_t rankingId, PreRankingInfo& info) const
{
    const auto found = m_listed.find(rankingId);
    if (found == m_listed.end())
        return false;
    info = found->second;
    return true;
}

PassMessageModel::ContestDetails PassMessageModel::GetContestDetails(std::uint32_t rankingId) const
{
    const auto found = m_details.find(rankingId);
    // An unknown id gives default details; find, unlike operator[], adds no entry for it.
    return found == m_details.end() ? ContestDetails() : found->second;
}

PassMessageModel::ContestState PassMessageModel::GetContestState()
{
    // Both ends count: a contest from 10:00 to 12:00 is still running at exactly 12:00.
    const auto isRunning = [now = Vaskor::DateTime::Now()](const PreRankingInfo& contest) {
        return contest.isContest && contest.info.begin <= now && now <= contest.info.end;
    };
    // A finished walk takes precedence over the contests' times. If it is unfinished and no real
    // contest is completed yet, the previous state stands, which is REQUESTED after
    // RequsetPreRankingInfo.
    if (m_isFinished)
        m_contestState = ContestState::FINISHED;
    else if (std::ranges::any_of(m_completed, &PreRankingInfo::isContest))
        m_contestState =
            std::ranges::any_of(m_completed, isRunning) ? ContestState::RUNNING : ContestState::NOT_RUNNING;
    return m_contestState;
}

void PassMessageModel::Handle(const Command& command)
{
    // Each answer about a contest is filed, and brings the next question about it.
    const auto fileList = [&](auto& receiver, auto place, PassMessageCommand next) {
        // Until the receiver yields a list, nothing is filed and no question goes out. The tail is
        // the ranking id that ends the answer, and it says whose details to fill.
        if (const auto list = ReceiveWholeList(receiver, command))
        {
            place(m_details[receiver.GetTail()]) = *list;
            SendCommand(Command(next, receiver.GetTail()));
        }
    };

    switch (command.GetTypeAs<PassMessageCommand>())
    {
    case PassMessageCommand::CONTEST_LIST:
        if (const auto list = ReceiveWholeList(m_listReceiver, command))
            OnList(*list);
        return;
    case PassMessageCommand::RANKING_DETAILS: {
        const auto ranking = command.ReadContent<RankingInfoWithRankingId>();
        m_details[ranking.rankingId].ranking = ranking;
        // The questions do not follow the order of their numbers: 2 is followed by 4, then 3, 5
        // and 6.
        return SendCommand(Command(PassMessageCommand::CONDITION_DESCRIPTIONS, ranking.rankingId));
    }
    case PassMessageCommand::CONDITION_DESCRIPTIONS:
        return fileList(
            m_conditionDescriptionReceiver,
            [](ContestDetails & details) -> auto& { return details.description.conditions; },
            PassMessageCommand::AWARD_DESCRIPTIONS);
    case PassMessageCommand::AWARD_DESCRIPTIONS:
        return fileList(
            m_awardDescriptionReceiver, [](ContestDetails & details) -> auto& { return details.description.awards; },
            PassMessageCommand::EXTRA_AWARDS);
    case PassMessageCommand::EXTRA_AWARDS:
        return fileList(m_exAwardReceiver, std::mem_fn(&ContestDetails::exAwards), PassMessageCommand::CONDITIONS);
    case PassMessageCommand::CONDITIONS:
        return OnConditions(command);
    case PassMessageCommand::THEME_STATISTICS:
        return OnThemeStatistics(command.ReadContent<ThemeStatNotify>());
    default:
        return HandleMonsterNotice(command);
    }
}

void PassMessageModel::HandleMonsterNotice(const Command& command)
{
    switch (command.GetTypeAs<PassMessageCommand>())
    {
    case PassMessageCommand::MONSTER_POINTS: {
        const auto point = command.ReadContent<MonsterAttackPoint>();
        // A notice may come before the contest's other details. operator[] then makes the entry,
        // and later answers fill in their own fields without disturbing this one.
        m_details[point.points.rankingId].attackPoint = point;
        return;
    }
    case PassMessageCommand::MONSTER_SETTING: {
        const auto setting = command.ReadContent<MonsterSetting>();
        m_details[setting.rankingId].monsters[setting.monsterId] = setting;
        return m_callbacks.Call(&PassMessageModelCallbacks::OnMonsterSetting);
    }
    case PassMessageCommand::MONSTER_LIFE: {
        const auto life = command.ReadContent<MonsterLife>();
        auto& monsters = m_details[life.rankingId].monsters;
        // Life is kept only for a monster whose setting has arrived; otherwise the value is
        // dropped. A later setting replaces the whole record, currentLife included.
        if (const auto monster = monsters.find(life.monsterId); monster != monsters.end())
            monster->second.currentLife = life.currentLife;
        return;
    }
    case PassMessageCommand::MONSTER_LOCATION: {
        const auto location = command.ReadContent<MonsterLocation>();
        auto& details = m_details[location.rankingId];
        details.location = location;
        // An attack order is kept only while the monster is on stage; any other state empties it.
        if (location.state != MonsterState::ON_STAGE)
            details.attackOrder.reset();
        return m_callbacks.Call(&PassMessageModelCallbacks::OnMonsterLocation);
    }
    case PassMessageCommand::MONSTER_FINAL_ATTACK: {
        const auto attack = command.ReadContent<MonsterFinalAttack>();
        m_details[attack.rankingId].finalAttacks[attack.monsterId] = attack;
        return m_callbacks.Call(&PassMessageModelCallbacks::OnMonsterFinalAttack);
    }
    case PassMessageCommand::MONSTER_ATTACK_ORDER: {
        const auto order = command.ReadContent<MonsterAttackOrder>();
        m_details[order.rankingId].attackOrder = order;
        return;
    }
    default:
        return;
    }
}

void PassMessageModel::OnList(const std::vector<PreRankingInfo>& list)
{
    // The list may have been asked for twice in a row; the walk begins anew with each answer.
    m_requested = list;
    m_progress = 0;
    m_completed.clear();
    m_isFinished = false;

    m_listed.clear();
    // If a ranking id is repeated, the first entry wins here, while m_requested keeps both and the
    // walk asks about each.
    for (const auto& contest : list)
        m_listed.try_emplace(contest.rankingId, contest);
    // An empty list has to finish here, because no CONDITIONS answer will come to end the walk.
    if (!RequsetRankingInfo())
        Finish();
}

void PassMessageModel::OnConditions(const Command& part)
{
    const auto conditions = ReceiveWholeList(m_conditionReceiver, part);
    if (!conditions)
        return;
    const auto rankingId = m_conditionReceiver.GetTail();
    // Filed before the check below, so even an answer from an abandoned walk updates the contest's
    // details.
    m_details[rankingId].conditions = *conditions;

    // An answer left over from an abandoned walk must not move this one on.
    if (m_isFinished || m_progress == 0 || m_requested[m_progress - 1].rankingId != rankingId)
        return;
    // A contest without conditions is passed over without a callback, but the walk still moves on.
    if (!conditions->empty())
    {
        m_completed.push_back(m_requested[m_progress - 1]);
        m_callbacks.Call(&PassMessageModelCallbacks::OnContestCompleted, rankingId);
    }
    if (!RequsetRankingInfo())
    {
        Finish();
        TmepCommandProcess();
    }
}

void PassMessageModel::OnThemeStatistics(const ThemeStatNotify& notice)
{
    if (IsUpdating())
        m_deferredNotices.push_back(notice);
    else
        m_callbacks.Call(&PassMessageModelCallbacks::OnThemeStatNotify, notice);
}

bool PassMessageModel::RequsetRankingInfo()
{
    if (!IsUpdating())
        return false;
    // The index advances as the question goes out: after asking about m_requested[0] it is 1,
    // which is why OnConditions looks at m_progress - 1 for the contest being answered.
    SendCommand(Command(PassMessageCommand::RANKING_DETAILS, m_requested[m_progress++].rankingId));
    return true;
}

void PassMessageModel::Finish()
{
    // Set before the callback, so that IsFinished and GetContestState already report the end from
    // within OnAllDone.
    m_isFinished = true;
    m_callbacks.Call(&PassMessageModelCallbacks::OnAllDone);
}

void PassMessageModel::TmepCommandProcess()
{
    // The notices are moved out of the member first, so the loop does not depend on it while
    // callbacks run, and each notice is handed out once.
    for (const auto& notice : std::exchange(m_deferredNotices, {}))
        m_callbacks.Call(&PassMessageModelCallbacks::OnThemeStatNotify, notice);
}

} // namespace Kx2
