#pragma once

#include "KxMobile/Platform/Settings/LobbyGameData.h"

#include <map>
#include <string>
#include <vector>

namespace KxMobile
{

/// The player's settings and login data, kept in the engine's settings store and flushed after every write, and the
/// login state that lasts only as long as the process. The password and the check key are stored encrypted.
/// Engine thread only.
class UserPreferences
{
public:
    // Keys that other classes read and write through the general accessors.
    static constexpr char LOGIN_MODE[] = "LoginMode";
    static constexpr char FB_PUBLISH_COUNTER[] = "FbPublishCounter";
    static constexpr char LOGIN_TIMES_COUNTER[] = "loginTimesCounter";
    static constexpr char IS_APPLE_TEST[] = "IsAppleTest";
    static constexpr char LOBBY_GAME_CONFIG[] = "LobbyGameConfig";

    // Values of LOGIN_MODE; it is empty when there is no automatic login.
    static constexpr char LOGIN_MODE_PORTAL[] = "KX";
    static constexpr char LOGIN_MODE_SOCIAL[] = "FB";

    /// The process's preferences, read from the store on first use.
    static UserPreferences& Instance();

    /// Reads the stored values.
    void Init();

    [[nodiscard]] bool GetSound() const { return m_sound; }
    [[nodiscard]] bool GetMusic() const { return m_music; }
    [[nodiscard]] bool GetShock() const { return m_shock; }
    [[nodiscard]] bool GetHasCommentedApp() const { return m_hasCommentedApp; }
    [[nodiscard]] bool GetHasCommentedAppViaSCC() const { return m_hasCommentedAppViaSCC; }
    void SetSound(bool on);
    void SetMusic(bool on);
    void SetShock(bool on);
    /// Vibration reads as off until it is set again; the stored value stays.
    void SuspendShock() { m_shock = false; }
    void SetHasCommentedApp(bool commented);
    void SetHasCommentedAppViaSCC(bool commented);

    [[nodiscard]] const std::string& GetAccount() const { return m_account; }
    [[nodiscard]] const std::string& GetPassword() const { return m_password; }
    [[nodiscard]] std::string GetTransCheckKey() const;
    void SetAccount(const std::string& account);
    void SetPassword(const std::string& password);
    void SetTransCheckKey(const std::string& checkKey);

    /// Takes the login that another portal game hands over. With either text empty there is no transfer login.
    void SetTransState(const std::string& account, const std::string& checkKey);

    /// Whether this start was handed an account and a check key.
    [[nodiscard]] bool IsTransferLogin() const { return m_transferLogin; }
    void SetTransferLogin(bool transfer) { m_transferLogin = transfer; }

    /// While set, the login stage shows the account fields and does not log in by itself.
    [[nodiscard]] bool IsAutoLoginBlocked() const { return m_autoLoginBlocked; }
    void SetAutoLoginBlocked(bool blocked) { m_autoLoginBlocked = blocked; }

    /// The package of the portal game to start after the next disconnect.
    [[nodiscard]] const std::string& GetLaunchPackage() const { return m_launchPackage; }
    void SetLaunchPackage(const std::string& package) { m_launchPackage = package; }

    /// Cleared when a transfer icon of the more-games menu is pressed.
    [[nodiscard]] bool GetTransferIconFlag() const { return m_transferIconFlag; }
    void SetTransferIconFlag(bool flag) { m_transferIconFlag = flag; }

    // Any stored value, by key. An absent key reads as the empty text, 0 or false.
    void SetKeyAndValue(const std::string& key, const std::string& value);
    void SetKeyAndValue(const std::string& key, const char* value);
    void SetKeyAndValue(const std::string& key, bool value);
    void SetKeyAndInteger(const std::string& key, int value);
    [[nodiscard]] std::string GetKeyAndValue(const std::string& key) const;
    [[nodiscard]] int GetKeyAndInteger(const std::string& key) const;
    [[nodiscard]] bool FindIsBoolEnabled(const std::string& key) const;

    // Switches that are not stored.
    [[nodiscard]] bool FindIsTempBoolActionEnabled(const std::string& name) const;
    void SetTempBoolActionValueKeyPair(const std::string& name, bool on) { m_temporarySwitches[name] = on; }
    void ClearTempBoolActions() { m_temporarySwitches.clear(); }

    // The more-games list, which is not stored. SetLobbyGameData appends one game.
    [[nodiscard]] const std::vector<LobbyGameData>& GetLobbyGameData() const { return m_lobbyGames; }
    void SetLobbyGameData(const LobbyGameData& game) { m_lobbyGames.push_back(game); }
    void ClearLobbyGameData() { m_lobbyGames.clear(); }

private:
    void StoreSwitch(const char* key, bool& mirror, bool value);

    bool m_sound = true;
    bool m_music = true;
    bool m_shock = true;
    bool m_hasCommentedApp = false;
    bool m_hasCommentedAppViaSCC = false;
    std::string m_account;
    std::string m_password;
    std::string m_launchPackage;
    bool m_transferLogin = false;
    bool m_autoLoginBlocked = false;
    bool m_transferIconFlag = false;
    std::map<std::string, bool> m_temporarySwitches;
    std::vector<LobbyGameData> m_lobbyGames;
};

} // namespace KxMobile
