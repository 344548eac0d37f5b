/*
 * Picks the games to offer from the portal's list. Both readers first drop what is not published
 * for their platform and end in WithoutOwnGame, which takes out the running game, keeps its
 * description and marks what is installed. The iOS reader does more in between: it gives each game
 * a scheme for a package, removes repeated ids and chooses between HD and plain editions.
 */
#include "KxMobile/Lobby/MoreGames/LobbyGameList.h"

#include "KxMobile/Common/Facades/LobbyGameCross.h"

#include <algorithm>
#include <set>

namespace KxMobile
{
namespace
{
std::vector<LobbyGameData> PublishedOn(std::int32_t platform, std::vector<LobbyGameData> games)
{
    // The publish value is a set of bits, so one game can be listed for several platforms.
    std::erase_if(games, [platform](const LobbyGameData& game) { return (game.publish & platform) == 0; });
    return games;
}

LobbyGameList WithoutOwnGame(const std::vector<LobbyGameData>& games, const std::string& ownPackage)
{
    LobbyGameList list;
    for (const LobbyGameData& game : games)
    {
        // The description stays empty if the running game is not in the list. Games without a
        // package are left out.
        if (game.packageName == ownPackage)
            list.ownDescription = game.description;
        else if (!game.packageName.empty())
            list.games.push_back({game, LobbyGameCross::CheckAppIsInstalled(game.packageName)});
    }
    return list;
}

bool HasHdEdition(const LobbyGameData& game, const std::vector<LobbyGameData>& games)
{
    return std::any_of(games.begin(), games.end(), [&game](const LobbyGameData& other) {
        return IsHdEdition(other) && other.gameKind == game.gameKind && other.variation == game.variation;
    });
}
} // namespace

bool IsHdEdition(const LobbyGameData& game)
{
    // Upper case only, and anywhere in the name.
    return game.appName.find("HD") != std::string::npos;
}

LobbyGameList LobbyGameList::ReadXMLDataForAndroid(const std::vector<LobbyGameData>& listed,
                                                   const std::string& ownPackage)
{
    return WithoutOwnGame(PublishedOn(LobbyGameData::PUBLISH_ANDROID, listed), ownPackage);
}

LobbyGameList LobbyGameList::ReadXMLDataForIOS(const std::vector<LobbyGameData>& listed, const std::string& ownScheme,
                                               bool isTablet)
{
    const std::vector<LobbyGameData> published = PublishedOn(LobbyGameData::PUBLISH_IOS, listed);
    std::vector<LobbyGameData> games;
    std::set<std::int32_t> ids;
    std::int32_t position = 0;
    for (LobbyGameData game : published)
    {
        ++position;
        if (game.appId == 0)
            game.appId = position;
        game.packageName = IOS_SCHEME_PREFIX + std::to_string(game.appId) + "://";

        // A phone gets the plain editions only. A tablet gets the HD ones, and a plain one if no
        // HD edition shares its kind and variation. The search covers the whole published list, so
        // the order of the editions does not matter.
        const bool suitsDevice = IsHdEdition(game) ? isTablet : !isTablet || !HasHdEdition(game, published);
        // The id is taken even if the game is then turned down, so a later entry with the same id
        // is dropped. The running game passes on any device, because WithoutOwnGame needs it for
        // the description.
        if (ids.insert(game.appId).second && (suitsDevice || game.packageName == ownScheme))
            games.push_back(game);
    }
    return WithoutOwnGame(games, ownScheme);
}

} // namespace KxMobile
