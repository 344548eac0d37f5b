/*
 * Keeps the races of the latest answer in the order in which they came, and finds a race's web
 * link by its number.
 */
#include "Classes/Race/ThemesRaceInfoMgr.h"

#include "Classes/Race/RaceText.h"

void ThemesRaceInfoMgr::ParseData(const KxMobile::XmlElement& answer)
{
    // Cleared first, so an answer without "Data" elements leaves an empty list. A RaceBegin that
    // is missing or no number counts as not begun.
    m_races.clear();
    for (const KxMobile::XmlElement& race : answer.children)
        if (race.name == "Data")
            m_races.push_back({.themeName = TextOf(race, "ThemeName"),
                               .title = LocalTextOf(race, "RaceTitle"),
                               .prizeDescription = LocalTextOf(race, "PrizeDescription"),
                               .start = TextOf(race, "RaceStart"),
                               .end = TextOf(race, "RaceEnd"),
                               .raceId = NumberOf(race, "RaceID"),
                               .hasBegun = NumberOf(race, "RaceBegin") != 0,
                               .webLink = TextOf(race, "WebLink")});
}

std::string ThemesRaceInfoMgr::GetWebLink(int raceId) const
{
    // If two races share a number, the first one's link is returned.
    for (const SingleRaceInfo& race : m_races)
        if (race.raceId == raceId)
            return race.webLink;
    return {};
}
