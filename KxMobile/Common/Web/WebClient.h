#pragma once

#include "Engine/Ref.h"

#include <string>
#include <utility>
#include <vector>

namespace Engine
{
class Sprite;
class Texture;
} // namespace Engine

namespace KxMobile
{

/// Where the body of a successful answer goes, besides the answer's record.
enum class WebRequestType
{
    MEMORY = 0,
    CACHE_FILE = 1,
    PREFERENCE = 2
};

struct WebRequest
{
    WebRequestType kind = WebRequestType::MEMORY;
    /// The cache file's name, which may be any text, or the preference key.
    std::string name{};
    std::string url{};
    std::vector<std::string> headers{};
    /// Names and values, not yet percent-encoded.
    std::vector<std::pair<std::string, std::string>> formFields{};
    /// When above 0, becomes the HTTP client's connect time-out.
    int timeoutSeconds = 0;
};

struct WebResponse
{
    int code = 0;
    bool succeeded = false;
    std::string name;
    std::string body;
};

/// Asynchronous requests whose answers are polled by address. Engine thread only.
namespace WebClient
{

/// Each does nothing while the address is on its way, or once it has been answered with success.
void SendHttpWithGetAction(const WebRequest& request);
void SendHttpWithPostAction(const WebRequest& request);
void SendHttpWithGetImageAction(const WebRequest& request);

/// Whether an answer is recorded for the address; if so it is copied out.
bool IsHttpComplete(const std::string& url, WebResponse& response);
/// Forgets the answer for one address, so that it can be fetched anew.
void Forget(const std::string& url);
/// Forgets every request and answer.
void Clear();

/// Null when the file cannot be read as a picture. The texture cache is not involved.
[[nodiscard]] Engine::Ref<Engine::Texture> CacheDataToTexture(const std::string& path);
[[nodiscard]] Engine::Ref<Engine::Sprite> CacheDataToSprite(const std::string& path);

} // namespace WebClient
} // namespace KxMobile
