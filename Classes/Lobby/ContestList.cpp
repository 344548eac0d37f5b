/*
 * Chooses the contests for the lobby and puts them into words. SelectContests trims the portal's
 * list, and GetContestSummary describes one contest of such a list, with its awards. Nothing is
 * stored here, and the caller supplies the current time.
 */
#include "Classes/Lobby/ContestList.h"

#include "KxMobile/Common/Config/UrlTable.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "Vaskor/Text/Escape.h"
#include "Vaskor/Text/FillTemplate.h"

#include <algorithm>
#include <utility>

using KxMobile::LocalizedText;
using Vaskor::NarrowString;

namespace
{

constexpr std::size_t MOST_CONTESTS = 2;

bool WasRunningWhenSent(const Kx2::PreRankingInfo& contest)
{
    // Uses the time in the record, not the device's clock. Both ends count here, whereas
    // IsContestRunning leaves them out.
    return contest.info.begin <= contest.referenceTime && contest.referenceTime <= contest.info.end;
}

} // namespace

ContestList SelectContests(ContestList contests, const ThemeList& themes)
{
    std::erase_if(contests, [&themes](const auto& contest) { return !FindTheme(themes, contest.themeName); });
    // The sort is stable, so the portal's order survives within each group: of A (later), B
    // (running) and C (running), B and C remain. Contests without a listed theme went first, so
    // they take up no place.
    std::stable_partition(contests.begin(), contests.end(), WasRunningWhenSent);
    contests.resize(std::min(contests.size(), MOST_CONTESTS));
    return contests;
}

bool IsContestRunning(const Kx2::PreRankingInfo& contest, Vaskor::DateTime now)
{
    return contest.info.begin < now && now < contest.info.end;
}

std::string GetAwardDesc(const std::vector<Kx2::ExAwardData>& awards)
{
    std::string text = "最大獎: ";
    const char* separator = "";
    // The separator is empty for the first award and " & " from then on.
    for (const Kx2::ExAwardData& award : awards)
        text += std::exchange(separator, " & ") + NarrowString(award.description) + " " + std::to_string(award.count);
    return text;
}

std::string GetContestSummary(const ContestList& contests, Vaskor::DateTime now)
{
    if (contests.empty())
        return LocalizedText("STRING_NO_TOURNEY_GAME");

    auto contest = std::ranges::find_if(contests, [now](const auto& each) { return IsContestRunning(each, now); });
    std::string when = LocalizedText("STRING_TOURNEY_GAME_PLAYING");
    if (contest == contests.end())
    {
        // The early return above ensures that there is an element to find.
        contest = std::ranges::min_element(contests, {}, [](const auto& each) { return each.info.begin; });
        when = contest->info.begin.ToStringWithoutSecond() + "\n" + LocalizedText("STRING_TOURNEY_ON_TIME");
    }
    return NarrowString(contest->info.name) + "\n" + when + "\n" + GetAwardDesc(contest->exAwards);
}

std::string GetContestRankAddress(const Kx2::PreRankingInfo& contest)
{
    return Vaskor::FillTemplate(KxMobile::GAME_CONTEST_RANK_LINK(), Vaskor::PercentEncode(contest.linkKey));
}
