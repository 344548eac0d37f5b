#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class Sprite;
}

namespace Kx2
{
class IUserClient;
}

namespace KxMobile
{

class WebSprite;

/// What AvatarChangerCross needs of the lobby's avatar manager. Engine thread only.
class IAvatarManager
{
public:
    virtual ~IAvatarManager() = default;

    virtual void Initialize(std::shared_ptr<Kx2::IUserClient> userClient, std::int16_t gameKind, bool socialLogin) = 0;

    /// Whether the avatar changer is switched on at all.
    [[nodiscard]] virtual bool IsShowAvatar() const = 0;
    /// Whether the service has validated this account, shows its avatars and does not block it.
    [[nodiscard]] virtual bool IsUsable() const = 0;
    [[nodiscard]] virtual bool IsUploading() const = 0;

    virtual void SetImageDataToRequest(std::vector<std::uint8_t> picture) = 0;
    virtual void OnReplyLcEncode(const std::string& loginCode) = 0;
    virtual void ClearAvatarImage() = 0;

    virtual void UpdateAndRequestSprite(std::uint32_t accountId, Engine::Sprite* sprite) = 0;
    virtual void UpdateAndRequestSprite(const std::string& nickname, Engine::Sprite* sprite) = 0;
    virtual void RemoveAvatarSprite(std::uint32_t accountId) = 0;
    virtual void RemoveAvatarSprite(const std::string& key) = 0;
    virtual bool RequestFbImage(const std::string& key, const std::string& socialId, WebSprite* sprite) = 0;
};

} // namespace KxMobile
