#include "KxMobile/Common/Web/WebClient.h"

#include "Engine/Nodes/Sprite.h"
#include "Engine/Services/Files.h"
#include "KxMobile/Common/Web/WebClientManager.h"

namespace KxMobile::WebClient
{

void SendHttpWithGetAction(const WebRequest& request)
{
    WebClientManager::Instance().SendHttpRequest(request, Engine::HttpMethod::GET);
}

void SendHttpWithPostAction(const WebRequest& request)
{
    WebClientManager::Instance().SendHttpRequest(request, Engine::HttpMethod::POST);
}

void SendHttpWithGetImageAction(const WebRequest& request)
{
    SendHttpWithGetAction(request);
}

bool IsHttpComplete(const std::string& url, WebResponse& response)
{
    const WebResponse* recorded = WebClientManager::Instance().FindResponse(url);
    if (recorded)
        response = *recorded;
    return recorded != nullptr;
}

void Forget(const std::string& url)
{
    WebClientManager::Instance().Forget(url);
}

void Clear()
{
    WebClientManager::Instance().Clear();
}

Engine::Ref<Engine::Texture> CacheDataToTexture(const std::string& path)
{
    const auto bytes = Engine::Files::read(path);
    if (!bytes)
        return nullptr;
    return Engine::Texture::createWithData({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()});
}

Engine::Ref<Engine::Sprite> CacheDataToSprite(const std::string& path)
{
    return Engine::Sprite::createWithTexture(CacheDataToTexture(path));
}

} // namespace KxMobile::WebClient
