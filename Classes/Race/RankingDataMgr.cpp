/*
 * Turns a ranking answer into a chart and keeps one chart for each race number. A new answer for a
 * known race replaces its chart in place, and other charts stay as they are.
 */
#include "Classes/Race/RankingDataMgr.h"

#include "Classes/Race/RaceText.h"
#include "Engine/Services/Log.h"

#include <algorithm>
#include <utility>

using KxMobile::RankInfo;
using KxMobile::XmlElement;

namespace
{
/// The service lists the asking player first, and again in the player's place.
void DropSecondOwnRow(std::vector<RankInfo>& rows)
{
    if (rows.empty())
        return;
    // The search starts at the second row, which is why an empty list has to return first. Rows
    // are matched by name, and one repeat is removed: A, B, A, C becomes A, B, C.
    const auto again =
        std::find_if(rows.begin() + 1, rows.end(), [&](const RankInfo& row) { return row.name == rows[0].name; });
    if (again == rows.end())
        return;
    Engine::log("delete >> rankData: Rank[%d] Name[%s] Score[%d]", again->rank, again->name.ToString().c_str(),
                again->score);
    rows.erase(again);
}
} // namespace

void RankingDataMgr::ParseRankingData(const XmlElement& answer)
{
    RankingChartData chart;
    bool isNamed = false;
    for (const XmlElement& element : answer.children)
    {
        // The exchange runs only when the name matches, so the first RaceInfo sets the number and
        // title and later ones are passed over.
        if (element.name == "RaceInfo" && !std::exchange(isNamed, true))
        {
            chart.raceId = NumberOf(element, "RaceID");
            chart.title = LocalTextOf(element, "RaceTitle");
        }
        else if (element.name == "Data")
        {
            const RankInfo row{TextOf(element, "Nickname"), NumberOf(element, "Rank"), NumberOf(element, "Point")};
            Engine::log("rankData: Rank[%d] Name[%s] Score[%d]", row.rank, row.name.ToString().c_str(), row.score);
            chart.rows.push_back(row);
        }
    }
    DropSecondOwnRow(chart.rows);

    // An answer without a RaceInfo is filed under race 0. Adding a chart can move the others in
    // memory, so references to single charts should not be kept across this call.
    const auto known = std::find_if(m_charts.begin(), m_charts.end(),
                                    [&](const RankingChartData& each) { return each.raceId == chart.raceId; });
    (known != m_charts.end() ? *known : m_charts.emplace_back()) = std::move(chart);
}
