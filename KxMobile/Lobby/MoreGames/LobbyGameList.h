#pragma once

#include "KxMobile/Platform/Settings/LobbyGameData.h"

#include <vector>

namespace KxMobile
{

struct GameIconEntry
{
    LobbyGameData data;
    bool isInstalled = false;
};

/// The games that the more-games menu offers, picked from the portal's list. The game itself is left out, and gives its
/// description. Reading asks the shell what is installed.
struct LobbyGameList
{
    /// On iOS an app is known by this prefix, its id and "://".
    static constexpr char IOS_SCHEME_PREFIX[] = "zov";

    [[nodiscard]] static LobbyGameList ReadXMLDataForAndroid(const std::vector<LobbyGameData>& listed,
                                                             const std::string& ownPackage);
    /// Each game's scheme takes the place of its package. A tablet is offered the HD edition where there is one.
    [[nodiscard]] static LobbyGameList ReadXMLDataForIOS(const std::vector<LobbyGameData>& listed,
                                                         const std::string& ownScheme, bool isTablet);

    std::vector<GameIconEntry> games;
    std::string ownDescription;
};

[[nodiscard]] bool IsHdEdition(const LobbyGameData& game);

} // namespace KxMobile
