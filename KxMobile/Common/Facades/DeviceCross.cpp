/*
 * Answers questions about the device and triggers its small services by calling the Java shell,
 * keeping no state of its own. The device number takes two steps: RequestDeviceID gives the shell
 * the address of the service, and GetDeviceID reads what the shell holds at that moment.
 */
#include "KxMobile/Common/Facades/DeviceCross.h"

#include "KxMobile/Platform/Java/ShellServices.h"
#include "KxMobile/Platform/Java/UrlConnect.h"
#include "KxMobile/Platform/Settings/DeploymentSettings.h"
#include "Vaskor/Singleton.h"
#include "Vaskor/Text/Escape.h"

namespace KxMobile
{

DeviceCross& DeviceCross::Instance()
{
    return *Vaskor::Singleton<DeviceCross>::Instance();
}

std::string DeviceCross::GetVersion() const
{
    return Java::GetVersionFromJAVA();
}

std::string DeviceCross::GetModel() const
{
    return Java::GetModel();
}

std::string DeviceCross::GetSystemVersion() const
{
    return Java::GetSystemVersion();
}

std::string DeviceCross::GetMacAddressFromDevice() const
{
    return Java::GetAndOpenMacAddressFromJAVA();
}

std::int64_t DeviceCross::GetDeviceID() const
{
    return Java::getDeviceIDFromJAVA();
}

void DeviceCross::RequestDeviceID()
{
    Java::requestDeviceIDFromJAVA(DeploymentSettings::Current().DeviceIdServiceUrl());
}

bool DeviceCross::CheckFileIsExist(const std::string& name, std::string& path) const
{
    // The answer is one flag character followed by the path. "1/cache/a.png" gives true and
    // "/cache/a.png"; "0/cache/a.png" gives false with the same path.
    const std::string answer = Java::GetFileAddressByJAVA(Vaskor::ToPathComponent(name));
    // The check for an empty answer is needed because substr(1) would throw on it. An answer of
    // the flag alone is valid and gives an empty path.
    path = answer.empty() ? "" : answer.substr(1);
    return !answer.empty() && answer.front() != '0';
}

void DeviceCross::VibrateMobile()
{
    Java::VibrateMobileByJAVA();
}

void DeviceCross::PushNotificationsRegister(int accountId, const std::string& nickname)
{
    Java::RegisterPushNotifications(accountId, nickname);
}

void DeviceCross::Toast(const std::string& text)
{
    Java::setToast(text);
}

} // namespace KxMobile
