/*
 * Reads the portal's list of games into the preferences, collects addresses from an advertisement
 * page and sends counter hits. The list comes in through onHttpRequestCompleted or directly as a
 * body, passes the checks of ParseLobbyGameConfig, and is stored by CheckLobbyGameData. The
 * advertisement page is fetched while the caller waits, and its addresses are returned without
 * touching the preferences.
 */
#include "KxMobile/Common/Config/XmlParserHandler.h"

#include "Engine/Services/HttpClient.h"
#include "Engine/Services/Log.h"
#include "KxMobile/Common/Config/ConfigReader.h"
#include "KxMobile/Common/Config/UrlTable.h"
#include "KxMobile/Common/Config/XmlElement.h"
#include "KxMobile/Common/Web/HttpDataLoader.h"
#include "KxMobile/Platform/Settings/UserPreferences.h"
#include "Vaskor/Singleton.h"
#include "Vaskor/Text/Escape.h"
#include "Vaskor/Text/Lexical.h"

namespace KxMobile
{
namespace
{

// Each leaves the field alone when the text is not of its type.

void Convert(const std::string& text, std::string& field)
{
    field = text;
}

void Convert(const std::string& text, std::int32_t& field)
{
    field = Vaskor::Lexical::ParseInteger<std::int32_t>(text).value_or(field);
}

// The comparison is exact: "True" or "yes" matches neither branch and leaves the field as it was.
void Convert(const std::string& text, bool& field)
{
    if (text == "1" || text == "true")
        field = true;
    else if (text == "0" || text == "false")
        field = false;
}

LobbyGameData ReadGame(const XmlElement& element)
{
    // The type of the field picks the Convert overload, so a field of a new type needs an overload
    // of its own. A missing attribute leaves the default of LobbyGameData in place.
    const auto read = [&element](const char* name, auto& field) {
        if (const auto found = element.attributes.find(name); found != element.attributes.end())
            Convert(found->second, field);
    };
    LobbyGameData game;
    read("AppId", game.appId);
    read("AppName", game.appName);
    read("FileName", game.fileName);
    read("GameKind", game.gameKind);
    read("Variation", game.variation);
    read("HotNew", game.hotNew);
    read("Description", game.description);
    read("PrizeAmount", game.prizeAmount);
    read("Download", game.download);
    read("EnablePrize", game.enablePrize);
    read("PrizeCode", game.prizeCode);
    read("PackageName", game.packageName);
    read("Publish", game.publish);
    return game;
}

// Adds an element before its children, so the texts come out in document order from any depth. A
// "URL" element without text adds an empty string.
void CollectUrls(const XmlElement& element, std::vector<std::string>& urls)
{
    if (element.name == "URL")
        urls.push_back(element.text);
    for (const XmlElement& child : element.children)
        CollectUrls(child, urls);
}

} // namespace

XmlParserHandler& XmlParserHandler::Instance()
{
    return *Vaskor::Singleton<XmlParserHandler>::Instance();
}

void XmlParserHandler::ParseLobbyGameConfig(const std::string& body)
{
    // An error page can be well-formed XML, so it is recognised by its words before parsing. A
    // failed request ends here too, because onHttpRequestCompleted passes it on as an empty body.
    if (body.empty() || body.find("Bad Request") != std::string::npos ||
        body.find("System.Invalid") != std::string::npos)
    {
        Engine::log("Please checking network environment.");
        Engine::log("Received 0 bytes data");
        return;
    }
    const auto document = XmlElement::Parse(body);
    if (!document)
    {
        Engine::log("XmlParserHandler::ParseLobbyGameConfig ParseXML Error!!");
        return;
    }
    // The document's children are its top-level elements, and the LobbyGameData element is
    // expected one level below them, hence two loops.
    for (const XmlElement& root : document->children)
    {
        for (const XmlElement& child : root.children)
            CheckLobbyGameData(child);
    }
}

void XmlParserHandler::CheckLobbyGameData(const XmlElement& element)
{
    if (element.name != "LobbyGameData")
        return;
    UserPreferences& preferences = UserPreferences::Instance();
    // Cleared only once a LobbyGameData element has been found, so an answer without one keeps the
    // old list. An element without games empties the list, and if there are several, the last one
    // wins.
    preferences.ClearLobbyGameData();
    for (const XmlElement& game : element.children)
        preferences.SetLobbyGameData(ReadGame(game));
}

void XmlParserHandler::onHttpRequestCompleted(const Engine::HttpResponse& response)
{
    ParseLobbyGameConfig(response.succeeded ? response.body : "");
}

std::vector<std::string> XmlParserHandler::ParseLobbyGameAdConfig(const std::string& url)
{
    // Stays empty when the fetch or the parse fails, so the caller cannot tell a failure from a
    // page without addresses.
    std::vector<std::string> urls;
    if (std::string body; HttpDataLoader::Instance().SendSyncRequest(url, body))
    {
        if (const auto document = XmlElement::Parse(body))
            CollectUrls(*document, urls);
    }
    return urls;
}

void XmlParserHandler::AddCounter(const std::string& url, const std::string& gameName, const std::string& counterPrefix,
                                  const std::string& counterSuffix)
{
    // Exactly two texts are filled in below, so an address with one field or three gives way to
    // the built-in one.
    const std::string pattern = Vaskor::CountTemplateFields(url) == 2 ? url : ADD_COUNTER_URL();
    // For example, the prefix "Open" and the suffix "_1" give "Open_Android_1".
    const std::string counter = counterPrefix + "_Android" + counterSuffix;
    ConfigReader::Instance().SendCountReq(
        Vaskor::FillTemplate(pattern, Vaskor::PercentEncode(gameName), Vaskor::PercentEncode(counter)));
}

} // namespace KxMobile
