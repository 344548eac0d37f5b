/*
 * Shows a picture from the cache, from the network or from a local file. A request first tries the
 * cache file; a download overwrites that file, and OnSuccess then reads the picture back from it.
 * Since visit() drives the request, the handlers run in the middle of drawing.
 */
#include "KxMobile/Common/Web/WebSprite.h"

#include "Engine/Actions/Actions.h"
#include "Engine/Graphics/TextureCache.h"
#include "KxMobile/Common/Facades/DeviceCross.h"

namespace KxMobile
{
namespace
{

constexpr char SPINNER_PICTURE[] = "AvatarLoading.png";
constexpr float SPINNER_DEGREES_PER_SECOND = 360;

} // namespace

Engine::Ref<WebSprite> WebSprite::create()
{
    return Engine::makeRef<WebSprite>();
}

Engine::Ref<WebSprite> WebSprite::create(const std::string& file)
{
    auto sprite = create();
    sprite->SetTextureWithFile(file);
    return sprite;
}

Engine::Ref<WebSprite> WebSprite::create(const std::string& file, const Engine::Rect& target)
{
    auto sprite = create();
    // The size must be set before the picture, since SetTexture applies it and does not look back
    // at pictures set earlier.
    sprite->SetTextureRect(target);
    sprite->SetTextureWithFile(file);
    return sprite;
}

void WebSprite::SendRequest(const std::string& url, const std::string& name, const std::string& prefix, bool force)
{
    SetRequest({WebRequestType::CACHE_FILE, CreateFileName(name, prefix), url});
    // A cached picture is shown even when forced, but then the download still goes ahead.
    // Unforced, the state jumps to SUCCESS, so the success handler runs on the next poll just as
    // after a download.
    if (ShowCachedPicture() && !force)
        return SetRequestState(RequestState::SUCCESS);
    SetShowLoading(true);
    Attempt();
}

void WebSprite::SetTexture(const Engine::Ref<Engine::Texture>& texture)
{
    if (!texture)
        return;
    setTexture(texture);
    if (m_targetSize)
    {
        // Each axis is scaled by itself, so the proportions may change: a 264 by 50 picture in a
        // 132 by 100 target gets scales 0.5 and 2.
        setScaleX(m_targetSize->width / getContentSize().width);
        setScaleY(m_targetSize->height / getContentSize().height);
    }
}

void WebSprite::SetTextureWithFile(const std::string& file)
{
    m_localFile = file;
    SetTexture(Engine::TextureCache::getInstance().addImage(file));
}

void WebSprite::SetCacheTexture(const std::string& path)
{
    SetTexture(WebClient::CacheDataToTexture(path));
}

void WebSprite::ResetTexture()
{
    if (!ShowCachedPicture() && !m_localFile.empty())
        SetTextureWithFile(m_localFile);
}

// True means that the file exists. If it cannot be read as a picture, the sprite keeps the one it
// had.
bool WebSprite::ShowCachedPicture()
{
    std::string path;
    if (!DeviceCross::Instance().CheckFileIsExist(getFileName(), path))
        return false;
    SetCacheTexture(path);
    return true;
}

void WebSprite::SetShowLoading(bool isShown)
{
    if (!m_spinner && m_spinnerEnabled)
        m_spinner = add(Engine::Sprite::create(SPINNER_PICTURE));
    if (!m_spinner)
        return;

    // Placed anew on each call, because the sprite's size changes with its picture.
    m_spinner->setPosition(getContentSize().getCenter());
    m_spinner->setVisible(isShown && m_spinnerEnabled);
    m_spinner->stopAllActions();
    if (m_spinner->isVisible())
        m_spinner->runAction(Engine::RepeatForever::create(Engine::RotateBy::create(1, SPINNER_DEGREES_PER_SECOND)));
}

void WebSprite::visit()
{
    // A handler run by RequestProcess may release the last other reference; without this one, the
    // drawing below would use a destroyed sprite.
    const Engine::Ref<WebSprite> keepAlive(this);
    RequestProcess();
    Sprite::visit();
}

void WebSprite::OnSuccess()
{
    ResetTexture();
    SetShowLoading(false);
}

} // namespace KxMobile
