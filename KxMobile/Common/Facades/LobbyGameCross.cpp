/*
 * Passes the menu's questions straight to the Java bridge or the URL table and returns the answers
 * unchanged, keeping no state, so calls may come in any order.
 */
#include "KxMobile/Common/Facades/LobbyGameCross.h"

#include "KxMobile/Common/Config/UrlTable.h"
#include "KxMobile/Platform/Java/UrlConnect.h"

namespace KxMobile::LobbyGameCross
{

bool CheckAppIsInstalled(const std::string& package)
{
    return Java::checkAppIsInstalled(package);
}

std::string GetLobbyGameWebUrl()
{
    return LOBBY_GAME_CONFIG_URL();
}

std::string GetLobbyGameTransferCounterUrl()
{
    return LOBBY_GAME_TRANSFER_COUNTER_URL();
}

std::string GetLobbyGameTransferAcdCounterUrl()
{
    return LOBBY_GAME_TRANSFER_ACD_COUNTER_URL();
}

} // namespace KxMobile::LobbyGameCross
