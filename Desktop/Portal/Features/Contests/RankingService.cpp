/*
 * Scores finished hands in the contests and keeps the players at those tables informed. A hand
 * goes from OnHandFinished to Score, which adds the points in the way the contest's type asks for:
 * straight to the total, through rounds, or as damage to a monster. The contests themselves belong
 * to ContestService and are changed here in place, mostly looked up by id. Handle answers the
 * game's requests, and Tell and TellAll send news only to sessions at the contest's theme.
 */
#include "Desktop/Portal/Features/Contests/RankingService.h"

#include "Desktop/Portal/Features/Feat.h"
#include "Desktop/Portal/Features/FinanceService.h"
#include "Kobaltrix2/Common/Prize/PrizeCode.h"
#include "Kobaltrix2/UserClient/Models/Ranking/RankingCommands.h"
#include "Vaskor/Text/Sprintf.h"

#include <algorithm>
#include <numeric>

namespace Portal
{

namespace
{

using Kx2::Command;
using Kx2::RankingCommand;

void Send(Session& session, const Command& command)
{
    session.SendPassFromGame(Kx2::RANKING_PASS_TYPE, command);
}

// Sends in the order given, which the callers use to decide what the game learns first.
void Send(Session& session, const std::vector<Command>& commands)
{
    for (const auto& command : commands)
        Send(session, command);
}

bool IsAt(const Session& session, const Contest& contest)
{
    // A session may have no theme, so the pointer is tested before it is read; such a session is
    // at no contest.
    return session.GetTheme() && session.GetTheme()->id == contest.theme.id;
}

Kx2::NewRankingListInfo ListEntry(const Contest& contest)
{
    return {.name = contest.info.name,
            .rankingId = contest.rankingId,
            .exAwards = contest.awards,
            .isActive = contest.IsRunning(),
            .type = contest.info.type};
}

Kx2::ScoreWithDescription DescribeScore(std::int32_t score)
{
    return {.score = score, .description = Vaskor::Sprintf(L"%d points", score)};
}

Command MonsterPoints(const Contest& contest, const Contest::Entrant& entrant)
{
    const Kx2::NewScoreWithDescription points{
        .rankingId = contest.rankingId, .accountId = entrant.player.accountId, .score = entrant.monsterPoints};
    // The monster's id goes with the points because they count against that monster alone and
    // start again with the next.
    return {RankingCommand::MONSTER_POINTS, Kx2::MonsterAttackPoint{contest.monster.monsterId, points}};
}

} // namespace

RankingService::RankingService(Context& context) : m_context(context), m_contests(context.Get<ContestService>())
{
    // The handler captures this, so the service must outlive the registration.
    context.HandleGamePass(Kx2::RANKING_PASS_TYPE,
                           [this](Session& session, Command& command) { Handle(session, command); });
}

void RankingService::OnHandFinished(const HandReport& report)
{
    for (const Contest& contest : m_contests.GetContests())
    {
        // The running check is made here and not in Score, so whoever calls Score directly has to
        // decide whether the contest is on.
        if (contest.theme.id != report.theme.id || !contest.IsRunning())
            continue;
        for (const auto& player : report.players)
        {
            // Bots and players without an account score nothing. A winner gets the points for
            // winning in place of those for playing, not both.
            if (Account* account = player.isBot ? nullptr : m_context.GetAccounts().Find(player.account))
                Score(contest.rankingId, *account,
                      HasDone(player, Feat::WIN) ? POINTS_FOR_WINNING : POINTS_FOR_PLAYING);
        }
    }
}

void RankingService::Score(std::uint32_t rankingId, Account& account, std::int32_t points)
{
    Contest* contest = m_contests.Find(rankingId);
    if (!contest)
        return;
    const auto& multiple = contest->info.scoreMultiple;
    // Both ends are excluded here, unlike in IsRunning. The multiple applies before the type is
    // looked at, so it raises round scores and monster damage as well.
    if (const auto now = Vaskor::DateTime::Now(); multiple.from < now && now < multiple.to)
        points *= static_cast<std::int32_t>(multiple.multiple);

    // The reference leads into contest->entrants and is used until the end of the call, so nothing
    // called below may enter another account.
    Contest::Entrant& entrant = contest->Enter(account);
    if (contest->info.type == Kx2::RankingType::ROUND)
        ScoreRound(*contest, entrant, points);
    else if (contest->info.type == Kx2::RankingType::MONSTER)
        Attack(*contest, entrant, points);
    else
    {
        entrant.player.score += static_cast<std::uint32_t>(points);
        // Sends what this hand gained, not the new total.
        Tell(*contest, account.id, Command(RankingCommand::WIN_SCORE, DescribeScore(points), rankingId));
    }
}

void RankingService::Finish(std::uint32_t rankingId)
{
    Contest* contest = m_contests.Find(rankingId);
    // Finishing moves the end to now, so a second call stops here and the awards are not held
    // twice. A contest that has not begun is left alone too.
    if (!contest || !contest->IsRunning())
        return;
    contest->info.end = Vaskor::DateTime::Now();

    Kx2::ResultInfo result{.title = contest->info.name + L" is over"};
    std::uint32_t rank = 0;
    for (const auto& player : contest->Ranked())
    {
        // Here rank is still the index from 0; after the increment it is the place from 1 that the
        // awards use. Names beyond the size of lines are left out, but their awards are still
        // looked up.
        if (rank < result.lines.size())
            result.lines[rank] = player.nickname;
        ++rank;
        // Does not stop at the first match: a rank that lies in two ranges gets both awards.
        for (const auto& award : contest->awards)
        {
            if (award.rankFrom <= rank && rank <= award.rankTo)
                m_context.Get<FinanceService>().Hold(player.accountId, award.prizeCode, award.count,
                                                     contest->info.name);
        }
    }
    TellAll(*contest, Command(RankingCommand::RESULT, result, rankingId));
}

void RankingService::Handle(Session& session, const Command& command)
{
    const auto request = command.GetTypeAs<Kx2::RankingRequest>();
    // Comes before the content is read, because a list request is not about one contest.
    if (request == Kx2::RankingRequest::LIST)
        return SendList(session);
    Contest* contest = m_contests.Find(command.ReadContent<std::uint32_t>());
    // A contest that is gone or held at another theme gets no reply, where the lobby's service
    // would describe an empty one.
    if (!contest || !IsAt(session, *contest))
        return;

    const std::uint32_t id = contest->rankingId;
    switch (request)
    {
    case Kx2::RankingRequest::LIST_ENTRY:
        return Send(session, Command(RankingCommand::LIST_ENTRY, ListEntry(*contest)));
    case Kx2::RankingRequest::START:
        return SendStart(session, *contest);
    case Kx2::RankingRequest::ORDER_SCORE:
        return SendStanding(session, *contest);
    case Kx2::RankingRequest::ROUND_SCORE:
        // Asking is enough to enter the account, so a newcomer gets a round with no hands played
        // and the full number of turns.
        return Send(session, Command(RankingCommand::ROUND_SCORE, contest->Enter(session.GetAccount()).round, id));
    case Kx2::RankingRequest::CONDITION_DESCRIPTIONS:
        return Send(session,
                    m_sequences.Split(RankingCommand::CONDITION_DESCRIPTIONS, contest->DescribeConditions(), id));
    case Kx2::RankingRequest::AWARD_DESCRIPTIONS:
        return Send(session, m_sequences.Split(RankingCommand::AWARD_DESCRIPTIONS, contest->DescribeAwards(), id));
    default:
        return;
    }
}

void RankingService::SendList(Session& session)
{
    std::vector<Kx2::NewRankingListInfo> list;
    for (const Contest& contest : m_contests.GetContests())
    {
        if (IsAt(session, contest))
            list.push_back(ListEntry(contest));
    }
    Send(session, m_sequences.Split(RankingCommand::LIST, list));
}

void RankingService::SendStart(Session& session, Contest& contest)
{
    const std::uint32_t id = contest.rankingId;
    Send(session, Command(RankingCommand::INFO, contest.info, id));
    Send(session, m_sequences.Split(RankingCommand::CONDITIONS, contest.conditions, id));
    Send(session, m_sequences.Split(RankingCommand::EXTRA_AWARDS, contest.awards, id));
    // A contest that is not running has now sent its settings, and the player is not entered in
    // it.
    if (!contest.IsRunning())
        return;

    // Entering now, before the first hand is scored, lets DescribeNeighbours list the player with
    // score 0 after the ranked. The reference holds because nobody else is entered before the end
    // of the method.
    const auto& entrant = contest.Enter(session.GetAccount());
    Send(session, Command(RankingCommand::SCORE, DescribeScore(static_cast<std::int32_t>(entrant.player.score)), id));
    if (contest.info.type == Kx2::RankingType::ROUND)
        Send(session, {Command(RankingCommand::ROUND_HISTORY, entrant.rounds, id),
                       Command(RankingCommand::ROUND_SCORE, entrant.round, id)});
    else if (contest.info.type == Kx2::RankingType::MONSTER)
        Send(session, {Command(RankingCommand::MONSTER_SETTING, contest.monster), MonsterPoints(contest, entrant),
                       Command(RankingCommand::MONSTER_LOCATION, contest.location)});

    // These two show the contest at the table, so they come once all that it shows is there.
    Send(session, Command(RankingCommand::HAVE_RANKING,
                          Kx2::HaveRankingMsg{.name = contest.info.name, .beginMessage = L"is on"}, id));
    Send(session, Command(RankingCommand::RUNNING, id));
}

void RankingService::SendStanding(Session& session, const Contest& contest)
{
    const AccountId account = session.GetAccount().id;
    // Sends the neighbours around the player first, then the top places with the player's own
    // rank.
    Send(session, Command(RankingCommand::PLAYER_RANK_ORDER, contest.DescribeNeighbours(account)));
    Send(session, Command(RankingCommand::PLAYER_RANK, contest.DescribeRank(account), contest.rankingId));
}

void RankingService::ScoreRound(Contest& contest, Contest::Entrant& entrant, std::int32_t points)
{
    const AccountId account = entrant.player.accountId;
    auto& round = entrant.round;
    round.score += points;
    // The hand that fills the last turn closes the round; until then the player's ranked score
    // stays as it was, so a newcomer is unranked during the first round.
    if (++round.turnIndex == round.totalTurns)
    {
        auto& scores = entrant.rounds.scores;
        // Keeps the scores sorted from best to worst. With 9, 7 and 4 kept, a round of 8 gives 9,
        // 8, 7, 4; the 4 is dropped and the total becomes 24. A round of 3 would go in last and be
        // dropped again at once.
        scores.insert(std::ranges::upper_bound(scores, round.score, std::greater()), round.score);
        if (std::ssize(scores) > entrant.rounds.keptRounds)
            scores.pop_back();
        // The total is replaced, not added to, since a better round pushes out an older one.
        entrant.player.score = static_cast<std::uint32_t>(std::accumulate(scores.begin(), scores.end(), 0));
        Tell(contest, account,
             Command(RankingCommand::ROUND_FINISHED, Kx2::RankingRoundInfo{round.score}, contest.rankingId));
        // Only after ROUND_FINISHED has taken the score may the round be cleared. The number of
        // turns is carried over, and the message below then shows the new, empty round.
        round = {.totalTurns = round.totalTurns};
    }
    Tell(contest, account, Command(RankingCommand::ROUND_SCORE, round, contest.rankingId));
}

void RankingService::Attack(Contest& contest, Contest::Entrant& entrant, std::int32_t points)
{
    auto& monster = contest.monster;
    // Hands played during the countdown do no damage and earn no score.
    if (contest.location.state != Kx2::MonsterState::ON_STAGE || monster.currentLife >= monster.totalLife)
        return;
    // currentLife rises from 0 to totalLife, so the difference is what is left. At 995 of 1000, a
    // hit of 20 does 5 damage, and the player is credited with 5.
    const std::uint32_t damage = std::min(static_cast<std::uint32_t>(points), monster.totalLife - monster.currentLife);
    monster.currentLife += damage;
    // The score adds up over all monsters and sets the rank; monsterPoints covers the present
    // monster and sets the share of its award.
    entrant.player.score += damage;
    entrant.monsterPoints += static_cast<std::int32_t>(damage);

    Tell(contest, entrant.player.accountId, MonsterPoints(contest, entrant));
    TellAll(contest, Command(RankingCommand::MONSTER_LIFE,
                             Kx2::MonsterLife{contest.rankingId, monster.monsterId, monster.currentLife}));
    // Damage never goes past totalLife, so testing for equality catches the final hit.
    if (monster.currentLife == monster.totalLife)
        DefeatMonster(contest, entrant);
}

// Reached from Attack only after some life was left to take, so totalLife is not 0 in the division
// below. The victor must be an element of contest.entrants and not a copy, because it is
// recognised by its address.
void RankingService::DefeatMonster(Contest& contest, const Contest::Entrant& victor)
{
    const auto& monster = contest.monster;
    const Kx2::MonsterFinalAttack attack{.rankingId = contest.rankingId,
                                         .accountId = victor.player.accountId,
                                         .nickname = victor.player.nickname,
                                         .monsterId = monster.monsterId,
                                         .points = static_cast<std::uint32_t>(victor.monsterPoints)};
    TellAll(contest, Command(RankingCommand::MONSTER_FINAL_ATTACK, attack));

    for (const auto& entrant : contest.entrants)
    {
        // Multiplies in 64 bits before dividing, so large awards do not overflow and small shares
        // are not lost early. 300 points of 1000 life with an award of 5000 give 1500 coins; for
        // the victor a multiple of 2 makes that 3000. Fractions are rounded down.
        auto share =
            static_cast<std::uint32_t>(std::int64_t{entrant.monsterPoints} * monster.totalAward / monster.totalLife);
        if (&entrant == &victor && monster.bonusKind == Kx2::FinalAttackBonus::MULTIPLY)
            share *= monster.bonusValue;
        else if (&entrant == &victor && monster.bonusKind == Kx2::FinalAttackBonus::ADD)
            share += monster.bonusValue;
        // Leaves out those who did no damage to this monster, the made-up rivals among them.
        if (share > 0)
            m_context.Get<FinanceService>().Hold(entrant.player.accountId, Kx2::PrizeCode::LUMCOIN, share,
                                                 contest.info.name);
    }

    // From here Attack turns hits away until BringMonster sets the state back. The time sent along
    // is when the next monster is due.
    contest.location.state = Kx2::MonsterState::COUNT_DOWN;
    contest.location.time = Vaskor::DateTime::Now() + Vaskor::TimeSpan::FromSeconds(MONSTER_PAUSE.count());
    TellAll(contest, Command(RankingCommand::MONSTER_LOCATION, contest.location));
    // Captures the id and not the contest, whose address may have changed or which may be gone
    // when the timer fires; in that case no monster comes.
    contest.nextMonster = m_context.GetTimers().After(MONSTER_PAUSE, [this, id = contest.rankingId] {
        if (Contest* same = m_contests.Find(id))
            BringMonster(*same);
    });
}

void RankingService::BringMonster(Contest& contest)
{
    // The new id comes first, so that the setting and the points sent below already name the new
    // monster.
    ++contest.monster.monsterId;
    contest.monster.currentLife = 0;
    contest.location.state = Kx2::MonsterState::ON_STAGE;
    TellAll(contest, Command(RankingCommand::MONSTER_SETTING, contest.monster));
    for (auto& entrant : contest.entrants)
    {
        // May be cleared only now, as DefeatMonster worked out the shares from these points. The
        // ranked score is kept.
        entrant.monsterPoints = 0;
        Tell(contest, entrant.player.accountId, MonsterPoints(contest, entrant));
    }
    // Sent last, so the game has the new monster and the cleared points before it is told that the
    // monster is on stage.
    TellAll(contest, Command(RankingCommand::MONSTER_LOCATION, contest.location));
}

void RankingService::Tell(const Contest& contest, AccountId account, const Command& command) const
{
    // A player who is signed out or at another theme misses the message; SendStart sends the
    // present state when the game asks for it.
    if (Session* session = m_context.FindSession(account); session && IsAt(*session, contest))
        Send(*session, command);
}

void RankingService::TellAll(const Contest& contest, const Command& command) const
{
    // Goes through Tell, so sessions at other themes are passed over.
    for (Session* session : m_context.GetSessions())
        Tell(contest, session->GetAccount().id, command);
}

} // namespace Portal
