#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace KxMobile
{

/// The portal's web hosts in one environment, each as "name" or "name:port".
struct WebHosts
{
    /// Where the local portal serves its web side.
    static constexpr char LOCAL[] = "127.0.0.1:8590";

    std::string download = LOCAL; ///< Configuration files, icons and news.
    std::string webService = LOCAL;
    std::string gameWeb = LOCAL;
    std::string member = LOCAL;
    std::string main = LOCAL;
    std::string mobileApp = LOCAL; ///< The race-ranking service.
};

/// All that differs between one installation and another. The defaults point at the local portal, but for the
/// secure scheme: the local portal's settings name plain HTTP. docs/settings.md describes the file.
struct DeploymentSettings
{
    // The portal's sockets.
    std::string loginHost = "127.0.0.1";
    std::uint16_t loginPort = 2594;
    std::string verifyHost1 = "127.0.0.1";
    std::uint16_t verifyPort1 = 2588;
    std::string verifyHost2 = "127.0.0.2";
    std::uint16_t verifyPort2 = 2588;
    std::uint8_t transformConstant = 0x5A;

    // The portal's web side.
    std::string configDomain = "External"; ///< "External", "ExternalTest" or "InternalTest".
    std::string secureScheme = "https"; ///< For pages that carry credentials; "http" only for a portal on this machine.
    WebHosts hosts;
    WebHosts externalTestHosts;
    WebHosts internalTestHosts;
    std::string newsFolder = "rd2/Apple/com.zov.starvellium/"; ///< On the download host; "News/<page>" follows.
    std::string titlePicturePath = "rd2/Apple/com.zov.starvellium/Title.png"; ///< On the download host.
    std::string pokerBundleIdentifier = "com.zov.poker"; ///< The download host's folder of the poker services' icons.
    std::string customerServiceContact = "service@example.com";

    // Outside services.
    std::string socialAppId = "100000000000035";
    std::string socialPictureBase = std::string("http://") + WebHosts::LOCAL + "/social/"; ///< A user id follows.
    std::string socialPageLink = std::string("http://") + WebHosts::LOCAL + "/social/starvellium";
    std::string analyticsTrackingId = "local";
    std::string offerWallId = "7b5d90d7-a6e4-41d8-b07f-95e3c1a6d2b8";
    std::string offerWallSecretKey = "Rq4mHy2bVe9NsL6pTd3W";

    // The device.
    std::string artFolder;
    std::string dataFolder; ///< Holds the settings store, the key to its secrets and the caches.
    std::string regularFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    std::string boldFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";

    /// The settings in force: the defaults until Install. Any thread may read them.
    static const DeploymentSettings& Current();

    /// Puts settings in force and hands the lower layers their share of them. Call it before the game starts.
    static void Install(const DeploymentSettings& settings);

    /// Overrides these settings with the entries of a file; a relative path in it starts at the file's folder.
    /// Throws Vaskor::Exception, whose message names the file and the entry, and then changes nothing.
    void Read(const std::string& file);

    /// Sends every web request, the social network's included, to one host.
    void UseWebHost(const std::string& host);

    /// The hosts of the environment that configDomain selects.
    [[nodiscard]] const WebHosts& DomainHosts() const;

    /// "http://host/path".
    [[nodiscard]] static std::string Url(std::string_view host, std::string_view path = {});

    /// As Url, over secureScheme.
    [[nodiscard]] std::string SecureUrl(std::string_view host, std::string_view path = {}) const;

    /// The portal's public web site.
    [[nodiscard]] std::string WebSiteUrl() const { return Url(hosts.main); }

    /// The service that maps a device to its id.
    [[nodiscard]] std::string DeviceIdServiceUrl() const;
};

} // namespace KxMobile
