/*
 * Stateless rules for contest tables, award order, score percentages and prize texts. Prize codes
 * arrive as text and are parsed through one helper, so a malformed code yields a fallback instead
 * of an exception in the sort or the text.
 */
#include "Kobaltrix2/UserClient/Models/Ranking/PokerCommon.h"

#include "Kobaltrix2/Common/Prize/PrizeCode.h"
#include "Vaskor/Exception.h"
#include "Vaskor/Text/Sprintf.h"

#include <algorithm>
#include <optional>

namespace Kx2::Poker
{

namespace
{

constexpr std::uint32_t FULL_PERCENT = 100;
constexpr std::uint32_t FIRST_REWARDED_LEVEL = 2;

// Turns the exception that PrizeCode throws for bad text into an empty result, so callers can go
// on without a code.
std::optional<PrizeCode> ParseAndTrace(const std::string& text)
{
    try
    {
        return PrizeCode(text);
    }
    catch (const Vaskor::Exception&)
    {
        return std::nullopt;
    }
}

} // namespace

bool PokerCommon::IsContestScore(unsigned value, const std::vector<ConditionData>& conditions)
{
    return std::ranges::any_of(conditions, [value](const ConditionData& condition) {
        // A condition of 0 to 0 accepts every value. Otherwise both bounds are included: 10 to 20
        // accepts 20 but not 21. With no conditions at all the answer is false.
        return (condition.low == 0 && condition.high == 0) || (condition.low <= value && value <= condition.high);
    });
}

bool PokerCommon::ExAwardSort(const ExAwardData& a, const ExAwardData& b)
{
    if (a.rankFrom != b.rankFrom)
        return a.rankFrom < b.rankFrom;
    const auto codeA = ParseAndTrace(a.prizeCode);
    const auto codeB = ParseAndTrace(b.prizeCode);
    return codeA && codeB && codeA->GetKind() > codeB->GetKind();
}

void PokerCommon::SortExAward(std::vector<ExAwardData>& awards)
{
    std::ranges::stable_sort(awards, ExAwardSort);
}

std::uint32_t PokerCommon::GetConsumeLevelPercent(const ConsumeScoreSetting& setting, const ContestRecharge& recharge,
                                                  unsigned extra)
{
    if (setting.kind != ConsumeScoreKind::FIRST_LEVEL && setting.kind != ConsumeScoreKind::SECOND_LEVEL)
        return FULL_PERCENT;
    const std::uint32_t level =
        extra + (setting.kind == ConsumeScoreKind::FIRST_LEVEL ? recharge.firstLevel : recharge.secondLevel);
    // The first entry of the table belongs to level 2. With percents {90, 80}, a recharge level of
    // 2 and an extra of 1 give level 3 and so 80, while levels 1 and 4 give 100. The lower bound
    // must be tested first, because the unsigned subtraction would wrap below it.
    if (level < FIRST_REWARDED_LEVEL || level - FIRST_REWARDED_LEVEL >= setting.percents.size())
        return FULL_PERCENT;
    return setting.percents[level - FIRST_REWARDED_LEVEL];
}

std::string PokerCommon::GetCommonAwardString(const std::string& prizeCode, const std::wstring& description,
                                              unsigned count)
{
    // A code that cannot be parsed is treated like a default PrizeCode.
    const PrizeCode code = ParseAndTrace(prizeCode).value_or(PrizeCode());
    if (code.IsMoney() || code.IsDiamond() || code.IsBonusPoint() || code.IsCash())
        return Vaskor::Sprintf("%d%s", count, description);
    return Vaskor::Sprintf("%sX%d", description, count);
}

} // namespace Kx2::Poker
