#pragma once

#include "Kobaltrix2/Common/Records/UserRecords.h"
#include "Kobaltrix2/UserClient/Models/Ranking/RankingRecords.h"

namespace Kx2::Poker
{

/// The rules that views apply to contests and prizes.
struct PokerCommon
{
    /// Whether a table with this small blind counts.
    static bool IsContestScore(unsigned value, const std::vector<ConditionData>& conditions);

    /// Best ranks first; within a rank, the greater kind of prize first.
    static bool ExAwardSort(const ExAwardData& a, const ExAwardData& b);
    /// Awards that neither precedes keep their order.
    static void SortExAward(std::vector<ExAwardData>& awards);

    /// The percentage at which the player's scores count, with the recharge level raised by `extra`.
    static std::uint32_t GetConsumeLevelPercent(const ConsumeScoreSetting& setting, const ContestRecharge& recharge,
                                                unsigned extra);

    /// In UTF-8: "500coins" for money of any kind, "hatX2" for things.
    static std::string GetCommonAwardString(const std::string& prizeCode, const std::wstring& description,
                                            unsigned count);
};

} // namespace Kx2::Poker
