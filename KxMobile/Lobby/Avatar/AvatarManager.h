#pragma once

#include "Engine/Nodes/Sprite.h"
#include "KxMobile/Common/Facades/IAvatarManager.h"
#include "KxMobile/Lobby/Avatar/AvatarLoader.h"
#include "KxMobile/Lobby/Avatar/AvatarLoaderCallback.h"

namespace KxMobile
{

/// Joins the picture service to the screen: it remembers which sprite shows whose portrait and fills it when the
/// picture arrives, uploads the player's new picture once the portal has given a login code for it, clears it on
/// request, invites a player who never set one with a tip, and says in a box how each change went.
///
/// AvatarChangerCross owns it. Sprites are not owned: one that dies is forgotten, though its panel should remove it
/// first. Engine thread only.
class AvatarManager : public IAvatarManager, public AvatarLoaderCallback
{
public:
    AvatarManager() = default;
    ~AvatarManager() override;

    void Initialize(std::shared_ptr<Kx2::IUserClient> userClient, std::int16_t gameKind, bool socialLogin) override;

    [[nodiscard]] bool IsShowAvatar() const override { return m_loader.IsShowAvatar(); }
    [[nodiscard]] bool IsUsable() const override;
    [[nodiscard]] bool IsUploading() const override { return m_isUploading; }
    /// The player has a picture in the service.
    [[nodiscard]] bool IsUsing() const;
    [[nodiscard]] const AvatarLoader& GetLoader() const { return m_loader; }
    [[nodiscard]] bool IsTipShown() const { return m_isTipShown; }

    /// Keeps the picture and asks the portal for the login code that the upload needs.
    void SetImageDataToRequest(std::vector<std::uint8_t> picture) override;
    /// Uploads the kept picture with the code; a code that no upload waits for is ignored.
    void OnReplyLcEncode(const std::string& loginCode) override;
    /// Clears the player's picture, or says that there is none.
    void ClearAvatarImage() override;

    void UpdateAvatarSprite(std::uint32_t accountId, Engine::Sprite* sprite);
    void UpdateAvatarSprite(const std::string& key, Engine::Sprite* sprite);
    /// Remembers the sprite and shows the held picture, or fetches it when none is held.
    void UpdateAndRequestSprite(std::uint32_t accountId, Engine::Sprite* sprite) override;
    void UpdateAndRequestSprite(const std::string& nickname, Engine::Sprite* sprite) override;
    void RemoveAvatarSprite(std::uint32_t accountId) override;
    void RemoveAvatarSprite(const std::string& key) override;
    void ClearAvatarSprite();
    /// Puts the key's held picture into its sprite; false when either is missing.
    bool RefreshAvatarSprite(const std::string& key);
    bool RequestFbImage(const std::string& key, const std::string& socialId, WebSprite* sprite) override;

    /// A bubble and a pointing finger beside the sprite, which invite the player to choose a picture.
    void ShowTips(Engine::Sprite* sprite);
    void HideTips();

    void OnDownloadSuccess(const std::string& key) override;
    void OnUploadSuccess(const std::string& key) override;
    void OnClearSuccess(const std::string& key) override;
    void OnAvatarLoaderSuccess(ImageChangeResult result) override;
    void OnAvatarNeverUse(const std::string& key) override;
    void ShowAvatarLoaderDialog(ImageChangeResult result) override;

private:
    using SpriteMap =
        Vaskor::Detail::ConcurrentBasicMap<std::map<std::string, Engine::WeakRef<Engine::Sprite>>, Vaskor::Mutex>;

    /// Null when none is remembered, or it has died.
    [[nodiscard]] Engine::Sprite* FindSprite(const std::string& key) const;
    [[nodiscard]] bool MayUpload() const;

    AvatarLoader m_loader;
    std::shared_ptr<Kx2::IUserClient> m_userClient;
    std::int16_t m_gameKind = 0;
    SpriteMap m_sprites;

    std::vector<std::uint8_t> m_picture;
    bool m_isUploading = false;

    Engine::Ref<Engine::Sprite> m_bubble;
    Engine::Ref<Engine::Sprite> m_finger;
    bool m_isTipShown = false;
};

} // namespace KxMobile
