#include "Desktop/Portal/Web/RacePages.h"

#include "Desktop/Portal/Web/WebSite.h"
#include "Vaskor/Text/Lexical.h"

#include <algorithm>

namespace Portal
{
namespace
{

const std::string SERVICE = "/StarvelliumService/StarvelliumService.asmx/";

std::uint32_t NumberIn(const WebRequest& request, const std::string& field)
{
    // The game writes its unsigned numbers as signed ones.
    return static_cast<std::uint32_t>(Vaskor::Lexical::ParseInteger<std::int64_t>(request.Field(field)).value_or(0));
}

std::string Element(const std::string& name, const std::string& content)
{
    return "<" + name + ">" + content + "</" + name + ">";
}

std::string Describe(const Theme& theme)
{
    return Element("RaceID", std::to_string(theme.id)) +
           Element("RaceTitle", EscapeMarkup(theme.title + " 競賽$" + theme.title + " Race"));
}

} // namespace

RacePages::RacePages(Context& context) : m_context(context)
{
    WebSite& site = context.Get<WebSite>();
    site.Route(SERVICE + "GetThemesRaceInfo", [this](const WebRequest& request) { return ListRaces(request); });
    site.Route(SERVICE + "LoadRaceScoreForAPP", [this](const WebRequest& request) { return ListScores(request); });
}

void RacePages::OnHandFinished(const HandReport& report)
{
    for (const HandReport::Player& player : report.players)
        if (player.Net() > 0)
            ++m_points[report.theme.id][player.nickname];
}

const Account* RacePages::Authenticate(const WebRequest& request) const
{
    const Account* account = m_context.GetAccounts().Find(NumberIn(request, "accountId"));
    return account && m_context.GetAccounts().HasCheckKey(*account, NumberIn(request, "checkkey")) ? account : nullptr;
}

WebReply RacePages::ListRaces(const WebRequest& request) const
{
    if (!Authenticate(request))
        return WebReply::Error(WebReply::FORBIDDEN);

    std::string races;
    for (const Theme& theme : m_context.GetThemes())
        races += Element("Data", Element("ThemeName", EscapeMarkup(theme.name)) + Describe(theme) +
                                     Element("PrizeDescription", "榮譽$Glory") + Element("RaceStart", "00:00") +
                                     Element("RaceEnd", "23:59") + Element("RaceBegin", "1") +
                                     Element("WebLink", m_context.Get<WebSite>().GetAddress()));
    return WebReply::Xml(Element("Races", races));
}

WebReply RacePages::ListScores(const WebRequest& request)
{
    const Account* asker = Authenticate(request);
    if (!asker)
        return WebReply::Error(WebReply::FORBIDDEN);
    const std::uint32_t race = NumberIn(request, "raceNo");
    const auto& themes = m_context.GetThemes();
    const auto theme =
        std::find_if(themes.begin(), themes.end(), [race](const Theme& each) { return each.id == race; });
    if (theme == themes.end())
        return WebReply::Error(WebReply::NOT_FOUND);

    std::vector<std::pair<std::string, int>> standings(m_points[race].begin(), m_points[race].end());
    std::stable_sort(standings.begin(), standings.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    const auto row = [](const std::string& nickname, int points, int rank) {
        return Element("Data", Element("Nickname", EscapeMarkup(nickname)) + Element("Point", std::to_string(points)) +
                                   Element("Rank", std::to_string(rank)));
    };

    // The asker's own row comes first, and again in its place.
    std::string own = row(asker->nickname, 0, 0);
    std::string rows;
    int rank = 0;
    for (const auto& [nickname, points] : standings)
    {
        rows += row(nickname, points, ++rank);
        if (nickname == asker->nickname)
            own = row(nickname, points, rank);
    }
    return WebReply::Xml(Element("Scores", Element("RaceInfo", Describe(*theme)) + own + rows));
}

} // namespace Portal
