#pragma once

#include <string>

/// The platform's own alert box. Engine thread only.
class AlertView
{
public:
    static AlertView& Instance();

    void ShowAlert(const std::string& message, const std::string& title);

    // On this platform the stages report these in message boxes instead.
    void DisconnectWithTransmitter() {}
    void LumcoinNotEnoughAlert(int /*needed*/) {}
    void AccountOrPasswordIsEmpty() {}
    void HsServerOnDisconnect() {}
    void VerifyCodeIsEmpty() {}
    void VerifyCodeCodeError() {}
    void ConnectFailedWithHSServer() {}
    void ConnectFailedWithLogin() {}
    void ServerMaintain() {}
    void ShowLoginErrorMessage(const std::string& /*text*/) {}
    void NotifyUpdateVersion() {}
};
