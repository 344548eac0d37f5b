/*
 * Tests the functions that turn the portal's records into what the lobby lists: the rooms with
 * their status, the contests chosen for display, and the texts for blinds and contests. The list
 * tests build small records with the helpers here and need no running game. The text tests launch
 * without stages first, as their results come in the game's language.
 */
#include "Classes/Lobby/ContestList.h"
#include "Kobaltrix2/Common/Lobby/LobbyRecords.h"
#include "LobbyFixture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using Vaskor::DateTime;

namespace
{

// Copies only the first `bytes` of the packed terms: 15 makes a record one byte short of the usual
// 16, and 0 one without data.
Kx2::ThemeInfo Theme(const std::string& name, ThemeExtraData terms, std::size_t bytes = 16)
{
    Kx2::ThemeInfo theme;
    theme.name = name;
    theme.extraData = Vaskor::SharedBuffer::Clone(Kx2::Command(0, terms).GetContent().data(), bytes);
    return theme;
}

DateTime Day(int day)
{
    return {2030, 1, day};
}

Kx2::PreRankingInfo Contest(const std::wstring& name, int begin, int end, const std::string& theme = "SV_6")
{
    Kx2::PreRankingInfo contest;
    contest.themeName = theme;
    contest.info.name = name;
    contest.info.begin = Day(begin);
    contest.info.end = Day(end);
    contest.referenceTime = Day(10);
    return contest;
}

TEST(ThemeList, HoldsThisGamesRoomsEnterableFirstThenByBlind)
{
    // The second and third numbers bound the player's money, both inclusive, and a third of 0 sets
    // no upper bound; the fourth is the blind. With 1000, a minimum of 1000 and a maximum of 1000
    // both admit, while 1001 gives -1 and a maximum of 999 gives 1.
    const ThemeList list = BuildThemeList(
        {
            Theme("SV_6 too rich", {100, 0, 999, 10}),
            Theme("SV_2 at the minimum", {100, 1000, 0, 900}),
            Theme("SV_9 another game", {100, 0, 0, 1}),
            Theme("SV_3 too poor", {100, 1001, 0, 5}),
            Theme("SV_6 cut short", {100, 0, 0, 1}, 15),
            Theme("SV_6 without data", {}, 0),
            Theme("xSV_3 at the maximum", {100, 0, 1000, 200}),
            Theme("SV_2 same blind", {100, 0, 0, 200}),
        },
        1000);

    std::vector<std::pair<std::string, int>> rooms;
    for (const ThemeInfoForSelectSelf& theme : list)
        rooms.emplace_back(theme.name, static_cast<int>(theme.status));
    using testing::Pair;
    // The enterable rooms have blinds 200, 200 and 900, the equal ones in the order given; then
    // come the others with 5 and 10.
    EXPECT_THAT(rooms,
                ElementsAre(Pair("xSV_3 at the maximum", 0), Pair("SV_2 same blind", 0), Pair("SV_2 at the minimum", 0),
                            Pair("SV_3 too poor", -1), Pair("SV_6 too rich", 1)));
}

TEST(ContestList, KeepsTwoOfTheListedRoomsRunningOnesFirst)
{
    // On the reference day 10 a contest that ends and one that begins that day both go before
    // "later", which drops out as the third.
    const ContestList contests = SelectContests({Contest(L"later", 11, 12), Contest(L"elsewhere", 1, 20, "SV_2"),
                                                 Contest(L"ends now", 1, 10), Contest(L"starts now", 10, 20)},
                                                {{.name = "SV_6"}});
    ASSERT_EQ(contests.size(), 2U);
    EXPECT_EQ(contests[0].info.name, L"ends now");
    EXPECT_EQ(contests[1].info.name, L"starts now");
}

TEST(ContestList, ALinkKeyCannotChangeTheAddressOfTheRanking)
{
    Kx2::PreRankingInfo contest;
    contest.linkKey = "7&next=%s#";
    // Left as it is, the "&" would start another parameter and the "#" would end the query.
    EXPECT_THAT(GetContestRankAddress(contest), testing::EndsWith("/Rank/index.aspx?rankid=7%26next%3D%25s%23"));
}

using LobbyTexts = Testing::LobbyFixture;

TEST_F(LobbyTexts, BlindsAreAbbreviated)
{
    LaunchWithoutStages();
    EXPECT_EQ(GetBlindString(500, BlindText::FULL), "Blinds: 500/1K chips");
    // The second amount doubles the full 1050, giving 2.1K; doubling the shortened 1K would give
    // 2K.
    EXPECT_EQ(GetBlindString(1050, BlindText::AMOUNTS), " 1K/2.1K ");
    // The doubled value, 5,000,000,000, no longer fits in 32 bits.
    EXPECT_EQ(GetBlindString(2'500'000'000, BlindText::AMOUNTS), " 2.5B/5B ");
}

TEST_F(LobbyTexts, TheSummaryNamesTheRunningContestOrElseTheNext)
{
    LaunchWithoutStages();
    ContestList contests{Contest(L"Late", 20, 25), Contest(L"Early", 12, 15)};
    contests[0].exAwards = {{1, 1, "", L"coins", 500}, {2, 2, "", L"hat", 1}};

    EXPECT_EQ(GetContestSummary(contests, Day(21)), "Late\nRunning now\n最大獎: coins 500 & hat 1");
    // No contest runs on day 10, so the one that starts first is named, though it stands second in
    // the list. It has no awards, so nothing follows the label.
    EXPECT_EQ(GetContestSummary(contests, Day(10)), "Early\n2030-01-12 00:00\nStarts on the dot\n最大獎: ");
    EXPECT_EQ(GetContestSummary({}, Day(10)), KxMobile::LocalizedText("STRING_NO_TOURNEY_GAME"));
}

} // namespace
