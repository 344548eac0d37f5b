#pragma once

#include "KxMobile/Common/Config/XmlElement.h"

struct SingleRaceInfo
{
    std::string themeName;
    std::string title;
    std::string prizeDescription;
    /// Both as the service wrote them.
    std::string start;
    std::string end;
    int raceId = 0;
    bool hasBegun = false;
    std::string webLink;
};

/// The races that run in the game's themes.
class ThemesRaceInfoMgr
{
public:
    /// Replaces the list.
    void ParseData(const KxMobile::XmlElement& answer);
    [[nodiscard]] const std::vector<SingleRaceInfo>& GetRaces() const { return m_races; }
    /// Empty for a race that is not listed.
    [[nodiscard]] std::string GetWebLink(int raceId) const;

private:
    std::vector<SingleRaceInfo> m_races;
};
