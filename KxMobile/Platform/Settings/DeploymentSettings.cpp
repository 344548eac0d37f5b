/*
 * Holds the one set of deployment settings in force and builds web addresses from it. Install
 * copies a finished set over the shared object and then passes parts of it to the lower layers,
 * while Current gives out a reference to that same object. A reference taken before Install
 * therefore shows the new values afterwards, and since nothing locks the copy, Install has to come
 * before other threads read.
 */
#include "KxMobile/Platform/Settings/DeploymentSettings.h"

#include "Engine/Labels/FontLibrary.h"
#include "Engine/Services/Files.h"
#include "Engine/Services/SettingsStore.h"
#include "Kobaltrix2/Common/Wire/Frame.h"
#include "Kobaltrix2/UserClient/Models/Deposit/DepositFavorModel.h"
#include "Kobaltrix2/UserClient/Models/Ranking/RankingBaseModel.h"
#include "KxMobile/Platform/Java/PurchaseStore.h"

namespace KxMobile
{
namespace
{

// Starts with a slash because Install appends it to the folder as plain text.
constexpr char STORE_FILE[] = "/preferences.txt";

DeploymentSettings& InForce()
{
    // Never destroyed: services still read it while they are torn down at exit.
    static auto* const settings = new DeploymentSettings;
    return *settings;
}

} // namespace

const DeploymentSettings& DeploymentSettings::Current()
{
    return InForce();
}

void DeploymentSettings::Install(const DeploymentSettings& settings)
{
    InForce() = settings;
    Kx2::SetTransformConstant(settings.transformConstant);
    Kx2::RankingBaseModel::SetDefaultWebLink(settings.WebSiteUrl());
    Kx2::DepositFavorModel::Instance()->SetStore(std::make_shared<Java::PurchaseStore>());
    Engine::FontLibrary::getInstance().setFiles(settings.regularFont, settings.boldFont);
    Engine::Files::setResourceFolder(settings.artFolder);
    // Without a data folder the settings store is not opened here.
    if (!settings.dataFolder.empty())
        Engine::SettingsStore::instance().open(settings.dataFolder + STORE_FILE);
}

void DeploymentSettings::UseWebHost(const std::string& host)
{
    // One value for each member of WebHosts. A member added there would keep its local default
    // until this list grows too.
    hosts = externalTestHosts = internalTestHosts = {host, host, host, host, host, host};
    socialPictureBase = Url(host, "social/");
    socialPageLink = Url(host, "social/starvellium");
}

const WebHosts& DeploymentSettings::DomainHosts() const
{
    // Any value other than the two test names selects the ordinary hosts.
    if (configDomain == "ExternalTest")
        return externalTestHosts;
    return configDomain == "InternalTest" ? internalTestHosts : hosts;
}

std::string DeploymentSettings::Url(std::string_view host, std::string_view path)
{
    // An empty path still leaves the slash after the host.
    return std::string("http://").append(host).append("/").append(path);
}

std::string DeploymentSettings::SecureUrl(std::string_view host, std::string_view path) const
{
    return (secureScheme + "://").append(host).append("/").append(path);
}

std::string DeploymentSettings::DeviceIdServiceUrl() const
{
    // Takes the ordinary hosts whatever configDomain says, as WebSiteUrl does.
    return Url(hosts.webService, "Device.svc/UniqueCodeMappingOfKX");
}

} // namespace KxMobile
