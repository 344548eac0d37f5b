/*
 * Creates the three starting contests and answers the lobby's questions about them. SendList gives
 * the contests that have not ended, and Describe answers the questions about a single one, with
 * the request's own type on the reply. The ranking web page reads the same m_contests through the
 * route set in the constructor, so a change to a contest shows there as well.
 */
#include "Desktop/Portal/Features/Contests/ContestService.h"

#include "Desktop/Portal/Features/Contests/RankPage.h"
#include "Desktop/Portal/Web/WebSite.h"
#include "Kobaltrix2/Common/Prize/PrizeCode.h"
#include "Kobaltrix2/UserClient/Models/PassMessage/PassMessageRecords.h"

#include <algorithm>

namespace Portal
{

namespace
{

using Kx2::PassMessageCommand;
using Vaskor::TimeSpan;

// The beginning lies in the past so that a new contest is running as soon as it is made.
constexpr auto BEGAN_AGO = TimeSpan(1, 0, 0);
constexpr auto TIME_LEFT = TimeSpan::FromDays(3);
// Award divided by life gives what a point of damage is worth: 5000 / 1000 = 5 coins, before the
// final attack's bonus.
constexpr std::uint32_t MONSTER_LIFE = 1000;
constexpr std::uint32_t MONSTER_AWARD = 5000;
constexpr std::uint32_t FINAL_ATTACK_MULTIPLE = 2;

/// Players of the portal's own making, so that a ranking is never empty. No account has such an id.
constexpr AccountId FIRST_RIVAL_ID = 0x7F000000;
// The scores take part in the ranking like anyone's: a player with 400 points comes second, behind
// Vega with 600 and ahead of Altair with 350.
constexpr std::pair<const wchar_t*, std::uint32_t> RIVALS[] = {
    {L"Vega", 600}, {L"Altair", 350}, {L"Deneb", 150}, {L"Mira", 40}};

Contest MakeContest(std::uint32_t rankingId, Kx2::RankingType type, const wchar_t* name, const Theme& theme)
{
    const auto now = Vaskor::DateTime::Now();
    Contest contest;
    contest.rankingId = rankingId;
    contest.theme = theme;
    contest.info = {.type = type, .name = name, .begin = now - BEGAN_AGO, .end = now + TIME_LEFT};
    // Both ends of a rank range are included, so ranks 2 and 3 get 10 diamonds each. The
    // descriptions begin with a space because they are put straight after the count, as in "10
    // diamonds".
    contest.awards = {{1, 1, Kx2::PrizeCode::LUMCOIN, L" coins", 5000},
                      {2, 3, Kx2::PrizeCode::DIAMOND, L" diamonds", 10}};
    contest.conditions = {{.low = 0, .high = 0, .text = L"Every hand counts"}};
    // The rivals get ids counting up from FIRST_RIVAL_ID. They are added directly and not through
    // Enter, so they have a score but no round settings, and no points against the monster.
    for (AccountId id = FIRST_RIVAL_ID; const auto& [nickname, score] : RIVALS)
        contest.entrants.push_back({.player = {id++, nickname, score}});
    if (type == Kx2::RankingType::MONSTER)
    {
        // The monster's currentLife is not set here: it counts the damage done so far, not the
        // life that is left.
        contest.monster = {.rankingId = rankingId,
                           .monsterId = 1,
                           .key = 1,
                           .totalLife = MONSTER_LIFE,
                           .totalAward = MONSTER_AWARD,
                           .bonusKind = Kx2::FinalAttackBonus::MULTIPLY,
                           .bonusValue = FINAL_ATTACK_MULTIPLE};
        contest.location = {.rankingId = rankingId, .state = Kx2::MonsterState::ON_STAGE, .time = now};
    }
    return contest;
}

} // namespace

ContestService::ContestService(Context& context) : PokerFeature(context, Kx2::PokerServiceType::PASS_MESSAGE)
{
    // Using at() means that fewer than three themes throws here instead of reading past the end.
    const auto& themes = context.GetThemes();
    m_contests = {MakeContest(ACCUMULATION_ID, Kx2::RankingType::ACCUMULATION, L"Starlight Cup", themes.at(0)),
                  MakeContest(ROUND_ID, Kx2::RankingType::ROUND, L"Best Rounds", themes.at(1)),
                  MakeContest(MONSTER_ID, Kx2::RankingType::MONSTER, L"Comet Chase", themes.at(2))};
    // The handler captures this and reads m_contests anew for each request, so the service must
    // live as long as the route can be called.
    context.Get<WebSite>().Route(RANK_PAGE_PATH,
                                 [this](const WebRequest& request) { return RankPage(m_contests, request); });
}

Contest* ContestService::Find(std::uint32_t rankingId)
{
    // The pointer leads into m_contests, so adding or removing contests can make it dangle; keep
    // the id and look it up again instead.
    const auto found = std::ranges::find(m_contests, rankingId, &Contest::rankingId);
    return found == m_contests.end() ? nullptr : &*found;
}

void ContestService::Handle(Session& session, const Kx2::Command& command)
{
    // Handled first because the list concerns no single contest; the id is read from the content
    // for the other requests.
    if (command.GetTypeAs<PassMessageCommand>() == PassMessageCommand::CONTEST_LIST)
        return SendList(session);

    // A contest that has gone is described as an empty one, so that the game's walk goes on.
    const Contest gone{.rankingId = command.ReadContent<std::uint32_t>()};
    const Contest* contest = Find(gone.rankingId);
    Describe(session, contest ? *contest : gone, command);
}

void ContestService::SendList(Session& session)
{
    std::vector<Kx2::PreRankingInfo> list;
    for (const Contest& contest : m_contests)
    {
        // Contests that have not begun yet are listed too. The moment used for this test is also
        // sent as referenceTime, so the two agree.
        if (const auto now = Vaskor::DateTime::Now(); now < contest.info.end)
            list.push_back({.themeId = contest.theme.id,
                            .themeName = contest.theme.name,
                            .rankingId = contest.rankingId,
                            .isContest = true,
                            .linkKey = std::to_string(contest.rankingId),
                            .exAwards = contest.awards,
                            .info = contest.info,
                            .referenceTime = now});
    }
    Send(session, m_sequences.Split(PassMessageCommand::CONTEST_LIST, list));
}

void ContestService::Describe(Session& session, const Contest& contest, const Kx2::Command& request)
{
    const auto type = request.GetTypeAs<PassMessageCommand>();
    // Takes lists of differing element types, and marks the parts with the request's type and the
    // contest's id.
    const auto sendList = [&](const auto& list) { Send(session, m_sequences.Split(type, list, contest.rankingId)); };
    switch (type)
    {
    case PassMessageCommand::RANKING_DETAILS: {
        const auto standing = contest.DescribeRank(session.GetAccount().id);
        return Send(session,
                    Kx2::Command(type, Kx2::RankingInfoWithRankingId{contest.rankingId, standing, standing.players}));
    }
    case PassMessageCommand::CONDITION_DESCRIPTIONS:
        return sendList(contest.DescribeConditions());
    case PassMessageCommand::AWARD_DESCRIPTIONS:
        return sendList(contest.DescribeAwards());
    case PassMessageCommand::EXTRA_AWARDS:
        return sendList(contest.awards);
    case PassMessageCommand::CONDITIONS:
        return sendList(contest.conditions);
    // Other request types get no reply.
    default:
        return;
    }
}

} // namespace Portal
