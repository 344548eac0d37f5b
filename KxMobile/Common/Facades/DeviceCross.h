#pragma once

#include "KxMobile/Common/Config/ConfigCross.h"

#include <cstdint>
#include <string>

namespace KxMobile
{

/// Facts and small services of the device. Engine thread only.
class DeviceCross
{
public:
    static DeviceCross& Instance();

    [[nodiscard]] std::string GetVersion() const;
    [[nodiscard]] std::string GetModel() const;
    [[nodiscard]] std::string GetSystemVersion() const;
    [[nodiscard]] std::string GetMacAddressFromDevice() const;
    /// 0 until the shell has one; RequestDeviceID makes it ask the portal.
    [[nodiscard]] std::int64_t GetDeviceID() const;
    void RequestDeviceID();

    /// Whether the cache holds a file of that name, and where it is or would be; the path is empty without a cache.
    /// Any text will do as a name: it is escaped here, and only here.
    bool CheckFileIsExist(const std::string& name, std::string& path) const;

    void VibrateMobile();
    void PushNotificationsRegister(int accountId, const std::string& nickname);
    void Toast(const std::string& text);

    // Fixed on this platform.
    [[nodiscard]] std::uint16_t GetUserClientType() const { return ConfigCross::CLIENT_TYPE; }
    [[nodiscard]] std::uint16_t GetUniversalClientType() const { return ConfigCross::CLIENT_TYPE; }
    [[nodiscard]] bool CheckDeviceIsPhone() const { return true; }
    [[nodiscard]] bool IsDeviceIsPad() const { return false; }
    [[nodiscard]] bool CheckDeviceIsPad() const { return false; }
    [[nodiscard]] bool CheckDeviceIsNewPad() const { return false; }
    [[nodiscard]] bool CheckDeviceIsPhone5() const { return false; }
    [[nodiscard]] bool CheckEmail(const std::string& /*text*/) const { return false; }
    [[nodiscard]] float GetIosScaleFactorWidth() const { return 1; }
    [[nodiscard]] float GetIosScaleFactorHeight() const { return 1; }
    [[nodiscard]] std::string GetBundleId() const { return ""; }
    void SetMultipleTouchEnable(bool /*isEnabled*/) {}
    void CollapseKeypad() {}
};

} // namespace KxMobile
