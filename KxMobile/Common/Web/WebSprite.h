#pragma once

#include "Engine/Nodes/Sprite.h"
#include "KxMobile/Common/Web/WebObject.h"

#include <optional>

namespace KxMobile
{

/// A sprite that shows its cached picture at once, and the downloaded one when it comes. It polls its request in
/// visit(), so it must be in the scene, under visible parents.
class WebSprite : public Engine::Sprite, public WebObject
{
public:
    [[nodiscard]] static Engine::Ref<WebSprite> create();
    /// Shows a picture of the app's own until there is a better one; nothing if that picture is missing.
    [[nodiscard]] static Engine::Ref<WebSprite> create(const std::string& file);
    [[nodiscard]] static Engine::Ref<WebSprite> create(const std::string& file, const Engine::Rect& target);

    using WebObject::SendRequest;
    /// Unless forced, a cached picture is not downloaded again.
    void SendRequest(const std::string& url, const std::string& name, const std::string& prefix, bool force);

    /// Pictures set from now on are scaled to this rectangle's size.
    void SetTextureRect(const Engine::Rect& target) { m_targetSize = target.size; }
    /// Null changes nothing.
    void SetTexture(const Engine::Ref<Engine::Texture>& texture);
    /// The file also becomes the picture to fall back on.
    void SetTextureWithFile(const std::string& file);
    void SetCacheTexture(const std::string& path);
    void ClearTexture() { setTextureRect({}); }
    /// Shows the cached picture or, without one, the app's own.
    void ResetTexture();

    /// Whether a spinner turns while a download is on its way; off at first.
    void setEnableShowLoading(bool isEnabled) { m_spinnerEnabled = isEnabled; }
    [[nodiscard]] bool getEnableShowLoading() const { return m_spinnerEnabled; }
    void SetShowLoading(bool isShown);

    void visit() override;

protected:
    void OnSuccess() override;

private:
    bool ShowCachedPicture();

    std::optional<Engine::Size> m_targetSize;
    std::string m_localFile;
    Engine::Ref<Engine::Sprite> m_spinner;
    bool m_spinnerEnabled = false;
};

} // namespace KxMobile
