/*
 * Pins down the rules for prize codes and for contest scoring that need no portal or player.
 * PrizeCode turns eight hexadecimal digits into a kind and ids, and the PokerCommon helpers use
 * such codes to sort awards and to word them. The helpers accept a code that cannot be parsed,
 * whereas the PrizeCode constructor throws for one.
 */
#include "Kobaltrix2/Common/Prize/PrizeCode.h"
#include "Kobaltrix2/UserClient/Models/Ranking/PokerCommon.h"
#include "Tests/Support/Foundation/TraceLog.h"
#include "Vaskor/Exception.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace Kx2
{

namespace
{

using Poker::PokerCommon;

TEST(PrizeCode, TellsItsKindAndIds)
{
    // Two codes that begin with 0004 are kinds of their own and give no web prize id. The match
    // depends on letter case: 000434FF is kind 10, but 000434ff is kind 4 with id 0x34FF.
    const std::tuple<const char*, int, std::uint32_t, std::uint32_t> cases[] = {
        {"00020001", 2, 0, 0},  {"00020002", 6, 0, 0},   {"00020003", 7, 0, 0},      {"00020004", 8, 0, 0},
        {"00020005", 0, 0, 0},  {"010100FF", 1, 255, 0}, {"00030009", 3, 0, 0},      {"0004FFFF", 4, 0, 65535},
        {"00043531", 10, 0, 0}, {"000434FF", 10, 0, 0},  {"000434ff", 4, 0, 0x34FF}, {"00050001", 5, 0, 0},
        {"00060001", 9, 0, 0},  {"00070001", 0, 0, 0}};
    // One object is reused for every case, so a parse must also clear the ids left by the one
    // before: 255 from 010100FF may not survive into 00030009.
    PrizeCode code;
    for (const auto& [text, kind, vitemId, webPrizeId] : cases)
    {
        ASSERT_TRUE(code.TryParse(text));
        EXPECT_EQ(
            std::tuple(code.ToString(), static_cast<int>(code.GetKind()), code.GetVitemId(), code.GetWebPrizeId()),
            std::tuple(std::string(text), kind, vitemId, webPrizeId));
    }
    EXPECT_EQ(PrizeCode::Vitem(0xAB).ToString(), "010100AB");
    // The hexadecimal digits are read as decimal ones, so 0x12 gives 12 and not 18.
    EXPECT_EQ(WebPrize(0x12).GetNumber(), 12);

    // One digit short, one too many, a letter outside the range, then a prefix and a sign that
    // common number parsers would let through.
    for (const char* bad : {"0002001", "000020001", "0002000G", "0x020001", "-0020001"})
        EXPECT_FALSE(code.TryParse(bad)) << bad;
    Testing::TraceLog log;
    EXPECT_THROW(PrizeCode("bad"), Vaskor::Exception);
    EXPECT_EQ(log.Text(), "FAIL: PrizeCode - Invalid input string\n  input: bad\n");
}

TEST(ContestRules, ConditionsIncludeTheirBounds)
{
    for (const unsigned blind : {9, 10, 20, 21})
    {
        EXPECT_EQ(PokerCommon::IsContestScore(blind, {{.low = 10, .high = 20}}), blind == 10 || blind == 20);
        // A condition left at its defaults accepts all four blinds, while an empty list of
        // conditions accepts none.
        EXPECT_TRUE(PokerCommon::IsContestScore(blind, {ConditionData()}));
        EXPECT_FALSE(PokerCommon::IsContestScore(blind, {}));
    }
}

TEST(ContestRules, AwardsSortByRankThenKindAndOtherwiseStayInOrder)
{
    std::vector<ExAwardData> awards;
    // 38 awards share rank and kind, enough for an unstable sort to disturb their order. Codes
    // that cannot be parsed are mixed in and must stay in place as well.
    for (std::uint32_t place = 2; place < 40; ++place)
        awards.push_back({2, 2, place % 3 == 0 ? "bad" : PrizeCode::LUMCOIN, L"", place});
    awards.push_back({1, 1, PrizeCode::LUMCOIN, L"", 1});
    awards.push_back({1, 1, PrizeCode::DIAMOND, L"", 0});
    PokerCommon::SortExAward(awards);
    // The count of each award is the position it should reach: diamond 0 and coin 1 at rank 1,
    // then 2 to 39 as inserted.
    EXPECT_TRUE(std::ranges::is_sorted(awards, {}, &ExAwardData::count));
}

TEST(ContestRules, RechargeLevelsTwoToFiveHaveTheirPercentages)
{
    ConsumeScoreSetting setting{ConsumeScoreKind::FIRST_LEVEL, {110, 120, 130, 140}};
    std::vector<std::uint32_t> percents;
    // FIRST_LEVEL takes the 1 of the pair and adds extra. Level 1 gives 100, levels 2 to 5 give
    // the four settings, and level 6 falls back to 100.
    for (unsigned extra = 0; extra < 6; ++extra)
        percents.push_back(PokerCommon::GetConsumeLevelPercent(setting, {1, 3}, extra));
    EXPECT_THAT(percents, testing::ElementsAre(100, 110, 120, 130, 140, 100));
    setting.kind = ConsumeScoreKind::SECOND_LEVEL;
    // Now the second number of the pair counts: level 3 gives the second setting, 120.
    EXPECT_EQ(PokerCommon::GetConsumeLevelPercent(setting, {1, 3}, 0), 120U);
    setting.kind = ConsumeScoreKind::NONE;
    EXPECT_EQ(PokerCommon::GetConsumeLevelPercent(setting, {3, 3}, 0), 100U);
}

TEST(ContestRules, MoneyIsCountedBeforeItsNameAndThingsAfter)
{
    EXPECT_EQ(PokerCommon::GetCommonAwardString("00020001", L"幣", 500), "500幣");
    // The name must come out as it is, even when it looks like a format string.
    EXPECT_EQ(PokerCommon::GetCommonAwardString("00030001", L"%s", 500), "%sX500");
    EXPECT_EQ(PokerCommon::GetCommonAwardString("bad", L"abc", 2), "abcX2");
}

} // namespace

} // namespace Kx2
