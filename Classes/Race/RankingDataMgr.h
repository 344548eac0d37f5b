#pragma once

#include "KxMobile/Common/Config/XmlElement.h"
#include "KxMobile/Lobby/RankingChart/RankRecords.h"

/// The ranking of one race. The first row is the asking player's.
struct RankingChartData
{
    std::string title;
    int raceId = 0;
    std::vector<KxMobile::RankInfo> rows;
};

/// The latest ranking of every race that has been asked for.
class RankingDataMgr
{
public:
    void ParseRankingData(const KxMobile::XmlElement& answer);
    [[nodiscard]] const std::vector<RankingChartData>& GetCharts() const { return m_charts; }

private:
    std::vector<RankingChartData> m_charts;
};
