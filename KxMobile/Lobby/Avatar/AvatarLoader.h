#pragma once

#include "Engine/Services/Subscription.h"
#include "KxMobile/Common/Config/XmlElement.h"
#include "KxMobile/Lobby/Avatar/AavtarImageData.h"
#include "Vaskor/Concurrent/ConcurrentMap.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Engine
{
struct HttpResponse;
}

namespace KxMobile
{

class AvatarLoaderCallback;
class WebSprite;

/// The client of the portal's picture service: it checks once whether the player may change the picture, fetches
/// players' pictures by account id or nickname, uploads and clears the player's own, and keeps what it receives as
/// textures by key. Every outcome goes to one callback, which the owner sets and which must outlive the loader or be
/// cleared first. Engine thread only; answers that are on their way when the loader goes are dropped.
///
/// While the feature is off (Initialize found it switched off, or was never called) every request does nothing.
class AvatarLoader
{
public:
    AvatarLoader() = default;
    AvatarLoader(const AvatarLoader&) = delete;
    AvatarLoader& operator=(const AvatarLoader&) = delete;
    ~AvatarLoader();

    /// Switches the feature on when the configuration allows it, the build is not an app-store review one and the
    /// player did not sign in through the social network (whose picture such players keep), and asks the service
    /// whether the player may use it.
    void Initialize(std::uint32_t accountId, bool socialLogin);
    void SetCallback(AvatarLoaderCallback* callback) { m_callback = callback; }

    [[nodiscard]] bool IsShowAvatar() const { return m_isShown; }
    /// The service accepted the player, so uploads may be sent.
    [[nodiscard]] bool IsValidated() const { return m_isValidated; }
    /// The service marked the player's own picture as blocked.
    [[nodiscard]] bool IsBlocked() const { return m_isBlocked; }
    /// The date the service gave for the player's own picture.
    [[nodiscard]] const std::string& GetDate() const { return m_date; }
    [[nodiscard]] const std::string& GetOwnKey() const { return m_ownKey; }

    void RequestConfirmAccountId(std::uint32_t accountId);
    void RequestDownloadAvatar(std::uint32_t accountId);
    void RequestDownloadAvatar(const std::string& nickname);
    void RequestDownloadData(const std::string& accountIdText);
    void RequestClearAvatar(std::uint32_t accountId);
    /// Only once the player is validated. The login code is the portal's one-time code for this upload.
    void RequestUploadData(std::uint32_t accountId, const std::string& accountName, const std::string& loginCode,
                           const unsigned char* bytes, int length);

    /// Whether a picture is held for the key.
    [[nodiscard]] bool Contains(const std::string& key) const;
    [[nodiscard]] bool Contains(std::uint32_t accountId) const;
    /// Null when none is held.
    [[nodiscard]] Engine::Ref<Engine::Texture> GetAvatarTexture(const std::string& key) const;
    [[nodiscard]] Engine::Ref<Engine::Texture> GetAvatarTexture(std::uint32_t accountId) const;
    /// Holds the texture as the player's own picture.
    void SetAvatarTexture(const Engine::Ref<Engine::Texture>& texture);

    /// Remembers a non-empty social id for the key and, when the key has one, lets the sprite fetch that social-network
    /// picture. False when the key has no social id.
    bool RequestFbImage(const std::string& key, const std::string& socialId, WebSprite* webSprite);

    void OnHttpResponse(const std::shared_ptr<AavtarImageData>& request, const Engine::HttpResponse& answer);
    void OnImageresult(const AavtarImageData& request);

private:
    using TextureMap = Vaskor::Detail::ConcurrentBasicMap<std::map<std::string, AvatarEntry>, Vaskor::Mutex>;

    void SendImageRequest(const std::string& address, const std::string& key, ImageRequestType type);
    void SendUploadImage(std::uint32_t accountId, const std::string& accountName, const std::string& loginCode,
                         const unsigned char* bytes, int length);
    void Send(const std::string& address, const std::string& key, ImageRequestType type, const std::string& body);

    void OnDownloadImage(const AavtarImageData& request);
    void OnUploadImage(const AavtarImageData& request);
    void OnConfirmAccountId(const AavtarImageData& request);
    void OnClearImage(const AavtarImageData& request);

    /// The answer's document, or nothing (and a line in the log) when it is no XML.
    [[nodiscard]] static std::optional<XmlElement> CheckAavtarData(const std::string& answer);
    /// The first character of the answer's root element, 0 when it is empty; nothing when the answer is no XML.
    [[nodiscard]] static std::optional<char> FirstAnswerCharacter(const std::string& answer);
    /// Logs why an upload was refused.
    static void CheckUpdateData(char reason);

    std::string m_baseAddress;
    bool m_isShown = false;
    bool m_isValidated = false;
    bool m_isBlocked = false;
    std::string m_date;
    std::string m_ownKey;
    TextureMap m_textures;
    AvatarLoaderCallback* m_callback = nullptr;

    int m_lastRequest = 0;
    std::map<int, Engine::Subscription> m_requests;
};

} // namespace KxMobile
