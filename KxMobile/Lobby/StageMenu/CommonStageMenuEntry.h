#pragma once

#include "Kobaltrix2/Common/Records/ConnectParameters.h"
#include "KxMobile/Common/App/StageKind.h"
#include "KxMobile/Lobby/Player/UserInfoMenu.h"

#include <memory>

namespace Engine
{
class Node;
}

namespace Kx2
{
class IUserClient;
}

namespace KxMobile
{

/// What the stage menu and its panels need to know of the player and the game.
struct CommonStageMenuEntry
{
    /// The first value of the request for the more-games list.
    std::int32_t requestValue = 0;
    std::uint32_t accountId = 0;
    /// What the more-games menu moves out of view.
    Engine::Node* stage = nullptr;
    std::shared_ptr<Kx2::IUserClient> userClient;
    Kx2::UserClientKey userClientKey;
    Kx2::UserProfile profile;
    UserInfoMode userInfoMode = UserInfoMode::SIMPLE;
    bool isSocialAccount = false;
    bool usesAvatarChanger = false;
    /// Logs out.
    std::function<void()> onLeave;
    std::string bundleIdentifier;
    /// Played as a panel opens.
    std::string showSound;
    std::string gameName;
    std::string nickname;
    std::uint16_t gameKind = 0;
    GAME_STAGE previousStage = STAGE_INIT;
};

} // namespace KxMobile
