#pragma once

#include <string>

/// What the more-games menu asks of the platform. Engine thread only.
namespace KxMobile::LobbyGameCross
{

[[nodiscard]] bool CheckAppIsInstalled(const std::string& package);

// The built-in address templates.
[[nodiscard]] std::string GetLobbyGameWebUrl();
[[nodiscard]] std::string GetLobbyGameTransferCounterUrl();
[[nodiscard]] std::string GetLobbyGameTransferAcdCounterUrl();

} // namespace KxMobile::LobbyGameCross
