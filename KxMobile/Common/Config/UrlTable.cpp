/*
 * Builds the built-in addresses from the deployment settings on each call and keeps none of them.
 * A PortalUrl is called like a function: its host kind is mapped to a name in the settings, which
 * is then joined with its path by the secure or the plain builder. The remaining functions copy
 * single settings out.
 */
#include "KxMobile/Common/Config/UrlTable.h"

#include "KxMobile/Common/Config/ConfigCross.h"
#include "KxMobile/Platform/Settings/DeploymentSettings.h"

namespace KxMobile
{
namespace
{

const std::string& NameOf(PortalUrl::Host host, const WebHosts& hosts)
{
    switch (host)
    {
    case PortalUrl::Host::DOWNLOAD:
        return hosts.download;
    case PortalUrl::Host::WEB_SERVICE:
        return hosts.webService;
    case PortalUrl::Host::GAME_WEB:
        return hosts.gameWeb;
    case PortalUrl::Host::MEMBER:
        return hosts.member;
    // MAIN leaves the switch instead of returning, so that the return below also answers for a
    // value outside the enumeration.
    case PortalUrl::Host::MAIN:
        break;
    }
    return hosts.main;
}

} // namespace

std::string PortalUrl::operator()() const
{
    const DeploymentSettings& settings = DeploymentSettings::Current();
    const std::string& name = NameOf(host, settings.hosts);
    return scheme == Scheme::SECURE ? settings.SecureUrl(name, path) : DeploymentSettings::Url(name, path);
}

std::string CONFIG_DOMAIN()
{
    return DeploymentSettings::Current().configDomain;
}

std::string LOGIN_IPADDRESS()
{
    return DeploymentSettings::Current().loginHost;
}

std::string VERIFY_IPADDRESS_1()
{
    return DeploymentSettings::Current().verifyHost1;
}

std::string VERIFY_IPADDRESS_2()
{
    return DeploymentSettings::Current().verifyHost2;
}

std::string ConfigCross::FACEBOOK_APP_ID()
{
    return DeploymentSettings::Current().socialAppId;
}

} // namespace KxMobile
