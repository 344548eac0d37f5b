#pragma once

#include "Desktop/Portal/Service.h"

#include <map>
#include <string>

namespace Portal
{

class Context;

/// Serves the list of the portal's games and their icons, and counts the clicks on them.
class GameList : public Service
{
public:
    static constexpr const char* LIST_PATH = "/AppleService/AppleService.asmx/CommonLobbySetting";
    static constexpr const char* ICON_FOLDER = "/rd2/Apple/AllGameIcon/Image/";
    static constexpr const char* COUNTER_PATH = "/AppleService/AppleService.asmx/CommonLobbyGameCounter";
    static constexpr const char* ARCADE_COUNTER_PATH = "/AppleService/AppleService.asmx/CountArcadeAppClicks";

    explicit GameList(Context& context);

private:
    /// By the counter's field that names the game, and its value.
    std::map<std::pair<std::string, std::string>, unsigned> m_clicks;
};

} // namespace Portal
