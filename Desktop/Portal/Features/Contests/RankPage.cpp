/*
 * Builds the web page that shows one contest's dates and a table of its ranked players with the
 * prize each place would win. The rows come from Contest::Ranked, so entrants without a score are
 * left out.
 */
#include "Desktop/Portal/Features/Contests/RankPage.h"

#include "Desktop/Portal/Web/Page.h"
#include "Vaskor/Text/TextEncoding.h"

#include <algorithm>

namespace Portal
{
namespace
{

// Escapes the text here, so callers pass it as it is; nicknames would otherwise be able to put
// markup in the page.
std::string Cell(const std::string& text)
{
    return "<td align=\"center\">" + EscapeMarkup(text) + "</td>";
}

std::string PrizeOf(const Contest& contest, std::uint32_t rank)
{
    for (const auto& award : contest.awards)
    {
        // The first range that includes the rank decides. With the starting awards rank 2 gives
        // "10 diamonds", and rank 4 falls through to an empty cell.
        if (award.rankFrom <= rank && rank <= award.rankTo)
            return std::to_string(award.count) + Vaskor::NarrowString(award.description);
    }
    return {};
}

} // namespace

WebReply RankPage(const std::vector<Contest>& contests, const WebRequest& request)
{
    // Compares the ids as text, so a field that is not a number needs no parsing or error path: it
    // simply matches nothing.
    const auto contest = std::ranges::find(contests, request.Field("rankid"),
                                           [](const Contest& each) { return std::to_string(each.rankingId); });
    if (contest == contests.end())
        return Page("Ranking", "<p>There is no such contest.</p>", WebReply::NOT_FOUND);

    std::string markup = "<p>" + contest->info.begin.ToStringWithoutSecond() + " ~ " +
                         contest->info.end.ToStringWithoutSecond() +
                         "</p><table width=\"100%\" cellpadding=\"6\">"
                         "<tr><th>Rank</th><th>Player</th><th>Score</th><th>Prize</th></tr>";
    std::uint32_t rank = 0;
    for (const auto& player : contest->Ranked())
    {
        ++rank;
        markup += "<tr>" + Cell(std::to_string(rank)) + Cell(Vaskor::NarrowString(player.nickname)) +
                  Cell(std::to_string(player.score)) + Cell(PrizeOf(*contest, rank)) + "</tr>";
    }
    return Page("Ranking", markup + "</table>");
}

} // namespace Portal
