/*
 * Checks the client's race list and rankings against the test portal's web service. Hands reported
 * to the portal become scores, a request fetches them, and the results are read from the service's
 * two managers right after the call. Initialize has to come before any request, and a failed reply
 * must leave the earlier list in place.
 */
#include "Classes/Race/SVWebService.h"
#include "Desktop/Portal/Web/WebSite.h"
#include "Tests/Support/Game/GameFixture.h"

#include <gmock/gmock.h>

using Portal::TestPortal;
using Portal::WebReply;
using namespace testing;

namespace
{

class Races : public Testing::GameFixture
{
protected:
    Races()
    {
        LaunchWithoutStages();
        service.RequestThemesRaceInfo();
        EXPECT_THAT(WebRequests(SERVICE), IsEmpty()) << "nothing is sent before Initialize";
        service.Initialize(GetPortal().GetAccount(TestPortal::ALICE).id, checkKey);
    }

    // Reports a hand on the first theme with a single winner, which adds one to that nickname's
    // score. Rows go by nickname, so this also counts for Alice although the winner is marked as a
    // bot.
    void Win(const std::string& nickname)
    {
        GetPortal().Call([&](Portal::Context& context) {
            context.FinishHand(
                {context.GetThemes().front(), {{.nickname = nickname, .isBot = true, .chipsReceived = 1}}});
        });
    }

    // Writes each row as rank, name and score. A missing chart makes at(0) throw, which fails the
    // test.
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> rows;
        for (const KxMobile::RankInfo& row : service.GetRankingDataMgr().GetCharts().at(0).rows)
            rows.push_back(std::to_string(row.rank) + " " + row.name.ToString() + " " + std::to_string(row.score));
        return rows;
    }

    static constexpr const char* SERVICE = "/StarvelliumService/*";
    // Members are initialised before the constructor body, so the key is ready when Initialize is
    // called there.
    const std::uint32_t checkKey = GetPortal().IssueCheckKey(TestPortal::ALICE);
    SVWebService service;
};

TEST_F(Races, AreListedAndRankedWithTheOwnRowFirstAndOnce)
{
    service.RequestThemesRaceInfo();
    const SingleRaceInfo race = service.GetThemesRaceInfoMgr().GetRaces().at(0);
    EXPECT_EQ(race.title, "Starlight Race");
    EXPECT_EQ(service.GetThemesRaceInfoMgr().GetWebLink(race.raceId), WebAddress("/"));

    service.RequestRankingData(race.raceId);
    // A player without a win still gets a row, with rank 0 and score 0.
    EXPECT_THAT(Rows(), ElementsAre("0 Alice 0"));

    // Eleven of these characters are two bytes too many for a row's name.
    const std::string longName = "一二三四五六七八九十百";
    Win("Alice");
    Win(longName);
    Win(longName);
    shell.language = KxMobile::LANGUAGE_TRADITIONAL_CHINESE;
    service.RequestRankingData(race.raceId);
    // Alice comes first despite rank 2 and is not repeated below. The long name takes 33 bytes,
    // three for each character, and loses one whole character to fit, so no broken character is
    // left.
    EXPECT_THAT(Rows(), ElementsAre("2 Alice 1", "1 一二三四五六七八九十 2"));
    EXPECT_THAT(service.GetRankingDataMgr().GetCharts(),
                ElementsAre(Field(&RankingChartData::title, "Starlight 競賽")));
}

TEST_F(Races, KeepWhatTheyHadWhenTheServiceFailsAndNeverLogTheKey)
{
    service.RequestThemesRaceInfo();
    const std::size_t count = service.GetThemesRaceInfoMgr().GetRaces().size();
    // With an empty list the comparisons below would pass without showing anything.
    ASSERT_GT(count, 0U);
    // The replies cover broken XML, an empty body, an error status and no answer at all.
    for (const WebReply& reply :
         {WebReply::Xml("<Races><Data>"), WebReply::Xml(""), WebReply::Error(), WebReply::Silence()})
    {
        OverrideWeb(SERVICE, reply);
        service.RequestThemesRaceInfo();
        EXPECT_EQ(service.GetThemesRaceInfoMgr().GetRaces().size(), count);
    }
    EXPECT_THAT(LogLines(), Contains(AllOf(HasSubstr("[Error]SVWebService"), HasSubstr("code:500"))));
    // The key is searched for as a signed number, so one above 2147483647 is looked for in its
    // negative form.
    EXPECT_THAT(LogLines(), Not(Contains(HasSubstr(std::to_string(static_cast<std::int32_t>(checkKey))))));
}

} // namespace
