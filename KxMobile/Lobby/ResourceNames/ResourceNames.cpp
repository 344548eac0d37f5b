// The few names that depend on the device or the deployment.

#include "Engine/Core/Director.h"
#include "KxMobile/Lobby/ResourceNames/Lobby.h"
#include "KxMobile/Lobby/ResourceNames/PokerServices.h"
#include "KxMobile/Platform/Settings/DeploymentSettings.h"

namespace ResourceNames
{

int SmallTextSize()
{
    constexpr float DESIGN_SIZE = 20;
    return static_cast<int>(DESIGN_SIZE / Engine::Director::getInstance().getContentScaleFactor());
}

std::string EmoticonIconUrl()
{
    const auto& settings = KxMobile::DeploymentSettings::Current();
    return KxMobile::DeploymentSettings::Url(settings.hosts.download, "rd2/Apple/" + settings.pokerBundleIdentifier +
                                                                          "/" + EMOTICON_FOLDER + "/%s/%s");
}

} // namespace ResourceNames
