#pragma once

#include <string>
#include <vector>

namespace Engine
{
struct HttpResponse;
}

namespace KxMobile
{

struct XmlElement;

/// Reads the portal's list of other games into the preferences. Engine thread only.
class XmlParserHandler
{
public:
    static XmlParserHandler& Instance();

    /// Replaces the list of UserPreferences; an error page or a malformed answer changes nothing.
    void ParseLobbyGameConfig(const std::string& body);
    void onHttpRequestCompleted(const Engine::HttpResponse& response);

    /// Fetches the page, blocking, and gives the texts of its "URL" elements.
    [[nodiscard]] std::vector<std::string> ParseLobbyGameAdConfig(const std::string& url);

    /// Counts one at the portal's counter service. `url` has two "%s" fields; if not, the built-in address is used.
    void AddCounter(const std::string& url, const std::string& gameName, const std::string& counterPrefix,
                    const std::string& counterSuffix);

private:
    void CheckLobbyGameData(const XmlElement& element);
};

} // namespace KxMobile
