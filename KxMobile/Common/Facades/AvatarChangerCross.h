#pragma once

#include "KxMobile/Common/Facades/IAvatarManager.h"

namespace KxMobile
{

/// Joins the shell's picture picker and the panels to the avatar manager. Until it has a manager, everything but
/// RequestFbImage does nothing. Engine thread only.
class AvatarChangerCross
{
public:
    static AvatarChangerCross& Instance();

    /// Takes a new manager, which the lobby's layer makes, and initialises it.
    void Initialize(std::unique_ptr<IAvatarManager> manager, std::shared_ptr<Kx2::IUserClient> userClient,
                    std::int16_t gameKind, bool socialLogin);

    /// Opens the picture picker, or says in a box why the avatar cannot be changed now.
    void OpenContextMenu();
    void SendImageData(std::vector<std::uint8_t> picture);
    void OnReplyLcEncode(const std::string& loginCode);
    void ClearAvatarImage();

    void UpdateAndRequestSprite(std::uint32_t accountId, Engine::Sprite* sprite);
    void UpdateAndRequestSprite(const std::string& nickname, Engine::Sprite* sprite);
    void RemoveAvatarSprite(std::uint32_t accountId);
    void RemoveAvatarSprite(const std::string& key);

    /// Shows the profile picture of `socialId`; `key` names the player to the manager.
    void RequestFbImage(WebSprite* sprite, const std::string& key, const std::string& socialId);
    /// Fetches the social network's public profile picture afresh, showing the cached one meanwhile.
    static void DownloadSocialPicture(WebSprite& sprite, const std::string& socialId);

private:
    std::unique_ptr<IAvatarManager> m_manager;
};

} // namespace KxMobile
