/*
 * Keeps the player's choices and login in memory and mirrors them to the settings store. Init
 * fills the members once, the getters answer from them, and each stored setter updates both sides.
 * The password and the check key pass through a SecretBox on their way to and from the store.
 * Instance reads the store at its first call, so DeploymentSettings::Install must have opened it
 * by then.
 */
#include "KxMobile/Platform/Settings/UserPreferences.h"

#include "Engine/Services/SettingsStore.h"
#include "KxMobile/Platform/Settings/DeploymentSettings.h"
#include "KxMobile/Platform/Settings/SecretBox.h"

namespace KxMobile
{
namespace
{

// Set as soon as any switch is stored. Until then Init leaves the switches at their defaults.
constexpr char USER_MODIFY[] = "UserModify";
constexpr char SOUND[] = "Sound";
constexpr char MUSIC[] = "Music";
constexpr char SHOCK[] = "Shock";
constexpr char HAS_COMMENTED_APP[] = "HasCommentedApp";
constexpr char HAS_COMMENTED_APP_VIA_SCC[] = "HasCommentedAppViaSCC";
constexpr char ACCOUNT_NAME[] = "AccountName";
constexpr char ACCOUNT_PASSWORD[] = "AccountPassword";
constexpr char TRANS_CHECK_KEY[] = "TransCheckKey";

constexpr char KEY_FILE[] = "secret.key";

Engine::SettingsStore& Store()
{
    return Engine::SettingsStore::instance();
}

// Built anew for each use, so the key file follows the data folder in force.
SecretBox Secrets()
{
    return SecretBox(std::filesystem::path(DeploymentSettings::Current().dataFolder) / KEY_FILE);
}

} // namespace

UserPreferences& UserPreferences::Instance()
{
    static UserPreferences instance = [] {
        UserPreferences preferences;
        preferences.Init();
        return preferences;
    }();
    return instance;
}

void UserPreferences::Init()
{
    if (Store().getBool(USER_MODIFY))
    {
        m_sound = Store().getBool(SOUND, true);
        m_music = Store().getBool(MUSIC, true);
        m_shock = Store().getBool(SHOCK, true);
        m_hasCommentedApp = Store().getBool(HAS_COMMENTED_APP);
        m_hasCommentedAppViaSCC = Store().getBool(HAS_COMMENTED_APP_VIA_SCC);
    }

    m_account = Store().getString(ACCOUNT_NAME);
    // With no account remembered, the three switches start as on, whatever was read above. The
    // stored values are not touched, and no password is looked for.
    if (m_account.empty())
        m_sound = m_music = m_shock = true;
    else
        m_password = Secrets().Open(Store().getString(ACCOUNT_PASSWORD));
}

void UserPreferences::StoreSwitch(const char* key, bool& mirror, bool value)
{
    mirror = value;
    // Not flushed by itself: the flush in SetKeyAndValue writes the mark and the switch together.
    Store().setBool(USER_MODIFY, true);
    SetKeyAndValue(key, value);
}

void UserPreferences::SetSound(bool on)
{
    StoreSwitch(SOUND, m_sound, on);
}

void UserPreferences::SetMusic(bool on)
{
    StoreSwitch(MUSIC, m_music, on);
}

void UserPreferences::SetShock(bool on)
{
    StoreSwitch(SHOCK, m_shock, on);
}

void UserPreferences::SetHasCommentedApp(bool commented)
{
    StoreSwitch(HAS_COMMENTED_APP, m_hasCommentedApp, commented);
}

void UserPreferences::SetHasCommentedAppViaSCC(bool commented)
{
    StoreSwitch(HAS_COMMENTED_APP_VIA_SCC, m_hasCommentedAppViaSCC, commented);
}

void UserPreferences::SetAccount(const std::string& account)
{
    SetKeyAndValue(ACCOUNT_NAME, account);
    m_account = account;
}

void UserPreferences::SetPassword(const std::string& password)
{
    // If no key can be kept, Seal gives an empty text. The password then works for this run but is
    // gone at the next start.
    SetKeyAndValue(ACCOUNT_PASSWORD, Secrets().Seal(password));
    m_password = password;
}

std::string UserPreferences::GetTransCheckKey() const
{
    // Has no copy in memory, so each call reads the store and decrypts.
    return Secrets().Open(Store().getString(TRANS_CHECK_KEY));
}

void UserPreferences::SetTransCheckKey(const std::string& checkKey)
{
    SetKeyAndValue(TRANS_CHECK_KEY, Secrets().Seal(checkKey));
}

void UserPreferences::SetTransState(const std::string& account, const std::string& checkKey)
{
    // The portal mode is stored even when the handover turns out to be incomplete.
    SetKeyAndValue(LOGIN_MODE, LOGIN_MODE_PORTAL);
    m_transferLogin = !account.empty() && !checkKey.empty();
    if (!m_transferLogin)
    {
        // Drops an older check key, while the remembered account and password stay.
        SetTransCheckKey("");
        return;
    }
    SetTransCheckKey(checkKey);
    SetAccount(account);
    // Clears the password of whichever account was remembered before; this login rests on the
    // check key.
    SetPassword("");
    m_autoLoginBlocked = false;
}

void UserPreferences::SetKeyAndValue(const std::string& key, const std::string& value)
{
    Store().setString(key, value);
    Store().flush();
}

// Needed because a string literal would otherwise pick the bool overload, since pointer to bool
// ranks above the conversion to std::string, and "KX" would be stored as true.
void UserPreferences::SetKeyAndValue(const std::string& key, const char* value)
{
    SetKeyAndValue(key, std::string(value));
}

void UserPreferences::SetKeyAndValue(const std::string& key, bool value)
{
    Store().setBool(key, value);
    Store().flush();
}

void UserPreferences::SetKeyAndInteger(const std::string& key, int value)
{
    Store().setInteger(key, value);
    Store().flush();
}

std::string UserPreferences::GetKeyAndValue(const std::string& key) const
{
    return Store().getString(key);
}

int UserPreferences::GetKeyAndInteger(const std::string& key) const
{
    return Store().getInteger(key);
}

bool UserPreferences::FindIsBoolEnabled(const std::string& key) const
{
    return Store().getBool(key);
}

bool UserPreferences::FindIsTempBoolActionEnabled(const std::string& name) const
{
    const auto found = m_temporarySwitches.find(name);
    // A name that was never set reads as off.
    return found != m_temporarySwitches.end() && found->second;
}

} // namespace KxMobile
