#pragma once

#include <cstdint>
#include <string>

namespace KxMobile
{

/// One game of the portal's more-games list.
struct LobbyGameData
{
    static constexpr std::int32_t BADGE_HOT = 1;
    static constexpr std::int32_t BADGE_NEW = 2;
    static constexpr std::int32_t PUBLISH_IOS = 1;
    static constexpr std::int32_t PUBLISH_ANDROID = 2;

    std::int32_t appId = 0;
    std::int32_t gameKind = -1;
    std::int32_t variation = 0;
    std::int32_t hotNew = -1; ///< BADGE_HOT, BADGE_NEW, or 0 for no badge.
    std::int32_t prizeAmount = 0;
    bool download = false;
    bool enablePrize = false;
    bool arcade = false;       ///< Its clicks go to the arcade counter.
    std::int32_t publish = -1; ///< The PUBLISH_ bits.
    std::string appName;
    std::string fileName;
    std::string packageName;
    std::string description;
    std::string prizeCode = "000020001";
};

} // namespace KxMobile
