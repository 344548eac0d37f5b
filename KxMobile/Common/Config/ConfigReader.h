#pragma once

#include "Engine/Ref.h"
#include "Vaskor/Text/FillTemplate.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Engine
{
struct HttpResponse;
}

namespace KxMobile
{

struct XmlElement;

struct USER_CLIENT_INFO_V2
{
    std::uint16_t gameKind = 0;
    std::uint16_t clientType = 0;
    std::uint8_t flag = 0;
};

enum class MaintainState
{
    NORMAL = 0,
    MAINTENANCE = 1,
    RESTRICTED = 2
};

/// The table of addresses and switches: built-in defaults, overridden by the configuration files as they arrive. It
/// also knows the platform's status. Engine thread only.
class ConfigReader : public Engine::Object
{
public:
    static ConfigReader& Instance();

    /// Starts over from the defaults. `domain` names the section of the files that counts.
    void initWithUserClientInfo(const USER_CLIENT_INFO_V2& info, std::string bundleId, std::string boardAdSuffix,
                                std::string domain, std::string boardContentSuffix);
    [[nodiscard]] const USER_CLIENT_INFO_V2& GetUserClientInfo() const { return m_clientInfo; }
    [[nodiscard]] const std::string& GetBundleId() const { return m_bundleId; }
    /// Does nothing when the key has a default already.
    void InsertDefaultKeyValue(const std::string& key, const std::string& value);

    /// Empty for an unknown key. It may have been downloaded, so it is never a printf format: see FillConfigUrl.
    [[nodiscard]] std::string GetConfigData(const std::string& key) const;

    /// The key's address with its "%s" and "%d" fields filled, texts percent-encoded. A downloaded value that has fewer
    /// fields than the default, or more than there are arguments, gives way to the default. A key without a default
    /// needs a field for each argument, and is empty otherwise.
    template <class... Args>
    [[nodiscard]] std::string FillConfigUrl(const std::string& key, const Args&... args) const
    {
        return FillConfigUrlWith(key, {Vaskor::Detail::ToTemplateArgument(args)...});
    }

    /// Downloads and applies a file. It stays pending until a well-formed answer has come.
    void RequestConfigResource(const std::string& url, const std::string& tag);
    /// Starts every pending download again.
    void CheckWaitConfig();
    /// A GET whose answer is dropped.
    void SendCountReq(const std::string& url);

    [[nodiscard]] MaintainState getMaintainState() const { return m_maintainState; }
    void ShowMaintainMessage();

private:
    struct CONFIG_DATA
    {
        std::string tag;
        std::string url;

        bool operator==(const CONFIG_DATA&) const = default;
    };

    [[nodiscard]] std::string FillConfigUrlWith(const std::string& key,
                                                std::vector<Vaskor::TemplateArgument> arguments) const;
    [[nodiscard]] std::string SuffixOf(const std::string& key) const;
    void InsertDefaults();
    void OnHttpRequestCompleted(const Engine::HttpResponse& response);
    void Apply(const XmlElement& element);
    void CheckCompleted(const std::string& tag, bool succeeded);

    std::map<std::string, std::string> m_defaults;
    std::map<std::string, std::string> m_values;
    std::vector<CONFIG_DATA> m_pending;
    MaintainState m_maintainState = MaintainState::NORMAL;
    USER_CLIENT_INFO_V2 m_clientInfo;
    std::string m_bundleId;
    std::string m_domain;
    std::string m_boardAdSuffix;
    std::string m_boardContentSuffix;
};

} // namespace KxMobile
