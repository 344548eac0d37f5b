// Reads the deployment settings' file: one "Key = value" entry a line, with "#" starting a comment line.

#include "KxMobile/Platform/Settings/DeploymentSettings.h"

#include "Engine/Services/Files.h"
#include "Vaskor/Exception.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <vector>

namespace KxMobile
{
namespace
{

namespace fs = std::filesystem;

/// How one entry is taken: `assign` answers false for a value that is not what `expected` describes.
struct Entry
{
    // Completes the sentence "<key> must be ..." in the error message.
    std::string expected;
    // Writes into a field of the settings given to ListEntries, so an entry must not outlive them.
    std::function<bool(const std::string&)> assign;
};

using Entries = std::map<std::string, Entry>;

std::string Trim(const std::string& text)
{
    // The carriage return is here for files with Windows line ends, since getline strips only the
    // line feed.
    constexpr char BLANKS[] = " \t\r";
    const auto first = text.find_first_not_of(BLANKS);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

// Takes decimal, or hexadecimal after "0x": "0x5A" gives 90. The type of the number sets the
// range, so 256 fails for an 8-bit field and 65536 for a port.
template <typename Integer>
bool ParseNumber(std::string_view text, Integer& number)
{
    const bool hexadecimal = text.starts_with("0x");
    const char* end = text.data() + text.size();
    // from_chars does not accept the "0x" prefix itself, so it is skipped. It also stops quietly
    // at the first character it cannot use; comparing the end pointer is what rejects "80a".
    const auto result = std::from_chars(text.data() + (hexadecimal ? 2 : 0), end, number, hexadecimal ? 16 : 10);
    return result.ec == std::errc{} && result.ptr == end;
}

bool ParsePort(std::string_view text, std::uint16_t& port)
{
    // Zero fits the type but is no port to connect to, so it is refused separately.
    return ParseNumber(text, port) && port != 0;
}

bool IsHostName(std::string_view text)
{
    // The character is taken as unsigned because isalnum is undefined for negative values. A colon
    // is refused, so LoginHost and its like cannot carry a port.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char character) {
        return std::isalnum(character) != 0 || character == '.' || character == '-';
    });
}

bool IsWebHost(std::string_view text)
{
    const auto colon = text.find(':');
    std::uint16_t port = 0;
    // Without a colon, substr(0, npos) is the whole text and no port is needed. "portal:8590" is
    // checked as "portal" and 8590, while "portal:" fails because its port is empty.
    return IsHostName(text.substr(0, colon)) && (colon == std::string::npos || ParsePort(text.substr(colon + 1), port));
}

// Stores the value first and checks it afterwards, so a refused value stays in the field. That is
// harmless only because Read works on a copy, which it drops on a fault.
Entry Checked(std::string& field, std::string expected, const std::function<bool(const std::string&)>& check)
{
    return {std::move(expected), [&field, check](const std::string& value) { return check(field = value); }};
}

Entry Text(std::string& field)
{
    return Checked(field, "a text", [](const std::string&) { return true; });
}

Entry Host(std::string& field)
{
    return Checked(field, "a host name or address", IsHostName);
}

Entry WebHost(std::string& field)
{
    return Checked(field, "a host, with or without \":port\"", IsWebHost);
}

Entry OneOf(std::string& field, const std::vector<std::string>& choices)
{
    std::string expected;
    // The choices "http" and "https" give "http or https".
    for (const auto& choice : choices)
        expected += (expected.empty() ? "" : " or ") + choice;
    // The choices are captured by copy, since the caller's list is gone by the time a line is
    // read. Case matters in the comparison.
    return Checked(field, expected, [choices](const std::string& value) {
        return std::find(choices.begin(), choices.end(), value) != choices.end();
    });
}

Entry Port(std::uint16_t& field)
{
    return {"a port from 1 to 65535", [&field](const std::string& value) { return ParsePort(value, field); }};
}

/// `needed` is what must exist already; without it anything but an empty value will do.
Entry Path(std::string& field, const fs::path& base, fs::file_type needed = fs::file_type::none)
{
    const char* expected = needed == fs::file_type::regular     ? "an existing file"
                           : needed == fs::file_type::directory ? "an existing folder"
                                                                : "a folder";
    return {expected, [&field, base, needed](const std::string& value) {
                // An absolute value replaces the base altogether. With the base "/etc/kx",
                // "../art" becomes "/etc/art" and "/srv/art" stays as it is.
                field = (base / value).lexically_normal();
                std::error_code ignored;
                // Emptiness is tested on the value, because the field then already holds the base
                // folder. The error_code form of status reports a missing path as another type
                // instead of throwing.
                return !value.empty() && (needed == fs::file_type::none || fs::status(field, ignored).type() == needed);
            }};
}

// The prefix names the environment: "ExternalTest." gives keys such as "ExternalTest.MainHost",
// and an empty prefix gives plain "MainHost".
void AddWebHosts(Entries& entries, const std::string& prefix, WebHosts& hosts)
{
    entries[prefix + "DownloadHost"] = WebHost(hosts.download);
    entries[prefix + "WebServiceHost"] = WebHost(hosts.webService);
    entries[prefix + "GameWebHost"] = WebHost(hosts.gameWeb);
    entries[prefix + "MemberHost"] = WebHost(hosts.member);
    entries[prefix + "MainHost"] = WebHost(hosts.main);
    entries[prefix + "MobileAppHost"] = WebHost(hosts.mobileApp);
}

// Ties each key of the file to a field of these settings. A new setting needs an entry here, or
// Apply refuses its key as unknown.
Entries ListEntries(DeploymentSettings& settings, const fs::path& base)
{
    Entries entries{
        {"LoginHost", Host(settings.loginHost)},
        {"LoginPort", Port(settings.loginPort)},
        {"VerifyHost1", Host(settings.verifyHost1)},
        {"VerifyPort1", Port(settings.verifyPort1)},
        {"VerifyHost2", Host(settings.verifyHost2)},
        {"VerifyPort2", Port(settings.verifyPort2)},
        {"ConfigDomain", OneOf(settings.configDomain, {"External", "ExternalTest", "InternalTest"})},
        {"SecureScheme", OneOf(settings.secureScheme, {"http", "https"})},
        {"NewsFolder", Text(settings.newsFolder)},
        {"TitlePicturePath", Text(settings.titlePicturePath)},
        {"PokerBundleIdentifier", Text(settings.pokerBundleIdentifier)},
        {"CustomerServiceContact", Text(settings.customerServiceContact)},
        {"SocialAppId", Text(settings.socialAppId)},
        {"SocialPictureBase", Text(settings.socialPictureBase)},
        {"SocialPageLink", Text(settings.socialPageLink)},
        {"AnalyticsTrackingId", Text(settings.analyticsTrackingId)},
        {"OfferWallId", Text(settings.offerWallId)},
        {"OfferWallSecretKey", Text(settings.offerWallSecretKey)},
        {"ArtFolder", Path(settings.artFolder, base, fs::file_type::directory)},
        {"DataFolder", Path(settings.dataFolder, base)},
        {"RegularFont", Path(settings.regularFont, base, fs::file_type::regular)},
        {"BoldFont", Path(settings.boldFont, base, fs::file_type::regular)},
    };
    entries["TransformConstant"] = {"a number from 0 to 255", [&settings](const std::string& value) {
                                        return ParseNumber(value, settings.transformConstant);
                                    }};
    AddWebHosts(entries, "", settings.hosts);
    AddWebHosts(entries, "ExternalTest.", settings.externalTestHosts);
    AddWebHosts(entries, "InternalTest.", settings.internalTestHosts);
    // Has to follow AddWebHosts, as it borrows the description of "MainHost". It overwrites the
    // hosts of all environments and the social links, so the order of lines in the file counts: a
    // "MemberHost" after "WebHost" holds, one before it is lost.
    entries["WebHost"] = {entries["MainHost"].expected, [&settings](const std::string& value) {
                              settings.UseWebHost(value);
                              return IsWebHost(value);
                          }};
    return entries;
}

/// What is wrong with a line; empty when it was taken. Values are never quoted, since one may be a secret.
std::string Apply(const Entries& entries, const std::string& line)
{
    // Read passes the line trimmed, so an indented "#" also starts a comment. A "#" further along
    // belongs to the value.
    if (line.empty() || line.front() == '#')
        return {};
    // Splits at the first equals sign, so a value may contain more of them.
    const auto equals = line.find('=');
    if (equals == std::string::npos)
        return "this is not a \"Key = value\" entry";

    const std::string key = Trim(line.substr(0, equals));
    const auto entry = entries.find(key);
    if (entry == entries.end())
        return "there is no setting named " + key;
    if (!entry->second.assign(Trim(line.substr(equals + 1))))
        return key + " must be " + entry->second.expected;
    return {};
}

} // namespace

void DeploymentSettings::Read(const std::string& file)
{
    // Made absolute so that a bare file name still has a parent folder to serve as base for
    // relative paths.
    const fs::path path = fs::absolute(file);
    const auto text = Engine::Files::read(path);
    if (!text)
        VASKOR_THROW("The settings file " + file + " cannot be read.");

    // Starts from the present values, so settings the file does not mention keep theirs. Entries
    // write only to this copy, which replaces the object after the last line has passed.
    DeploymentSettings changed = *this;
    const Entries entries = ListEntries(changed, path.parent_path());
    std::istringstream lines(*text);
    // Blank and comment lines are counted too, so the number matches what an editor shows.
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number)
    {
        if (const std::string fault = Apply(entries, Trim(line)); !fault.empty())
            VASKOR_THROW(file + ", line " + std::to_string(number) + ": " + fault + ".");
    }
    *this = changed;
}

} // namespace KxMobile
