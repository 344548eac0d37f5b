#pragma once

#include <functional>
#include <string>

namespace KxMobile
{

class GameAppBase;

/// What the shell and the lower layers ask of the application. It can be used before the application exists.
/// Engine thread only, but for ClickBackBtn.
class AppCross
{
public:
    using DisplayAccountHandler = std::function<void(const std::string& account, const std::string& password)>;

    static AppCross& Instance();

    /// The application names itself here for as long as it lives.
    void SetApp(GameAppBase* app) { m_app = app; }
    [[nodiscard]] GameAppBase* GetApp() const { return m_app; }

    void SetIsHaveNetwork(bool hasNetwork) { m_hasNetwork = hasNetwork; }
    [[nodiscard]] bool IsHaveNetwork() const { return m_hasNetwork; }

    /// Puts the account, without a password, into the login panel, through the handler that the login stage supplies.
    void SetDisplayAccount(const std::string& account);
    void SetDisplayAccountHandler(DisplayAccountHandler handler) { m_displayAccount = std::move(handler); }

    /// Leaves the social network and the portal, and starts over from the loading stage.
    void ForceLogout();
    /// Starts another of the portal's games and hands it the login.
    void LaunchApp(const std::string& scheme, const std::string& account, const std::string& checkKey);
    void QueryCommentApp(const std::string& url) { OpenURL(url); }
    void OpenURL(const std::string& url);
    /// Shows the registration page, if there is a network.
    void InitRegister();
    void ClickBackBtn();

    // Nothing to do on this platform.
    void StoreUsernameAndPassword(const std::string& /*account*/, const std::string& /*password*/) {}
    void OnLoadConfigCompleted(bool /*succeeded*/) {}

private:
    GameAppBase* m_app = nullptr;
    bool m_hasNetwork = false;
    DisplayAccountHandler m_displayAccount;
};

} // namespace KxMobile
