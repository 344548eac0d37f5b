/*
 * Checks which preferences reach the disk and how they read back after a restart. A restart is
 * imitated by replacing the object and calling Init again on the same temporary folder, so
 * whatever survives must have come from the files there. Other tests damage the key file or the
 * stored text, look for secrets in the raw file, and follow the handing over of an account.
 */
#include "Engine/Services/Files.h"
#include "KxMobile/Platform/Settings/DeploymentSettings.h"
#include "KxMobile/Platform/Settings/UserPreferences.h"
#include "Tests/Support/Foundation/TempFolder.h"

#include <gmock/gmock.h>

namespace KxMobile
{
namespace
{

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

class Preferences : public testing::Test
{
protected:
    // The body runs after m_data has been built, although that member is declared last, so the
    // folder exists when Restart asks for its path.
    Preferences() { Restart(); }

    /// Forgets all that is not on disk.
    void Restart()
    {
        DeploymentSettings settings;
        settings.dataFolder = m_data.Path();
        // The settings with the data folder must be installed before Init, which has to find the
        // files of this test's folder.
        DeploymentSettings::Install(settings);
        preferences = {};
        preferences.Init();
    }

    [[nodiscard]] fs::path File(const char* name) const { return m_data.Path() / name; }

    UserPreferences preferences;

private:
    Testing::TempFolder m_data;
};

TEST_F(Preferences, SwitchesAndLoginSurviveARestartOnceAnAccountIsStored)
{
    preferences.SetAccount("alice");
    preferences.SetPassword("secret99");
    preferences.SetMusic(false);
    preferences.SetHasCommentedApp(true);
    preferences.SetKeyAndInteger(UserPreferences::FB_PUBLISH_COUNTER, 3);
    preferences.SetTempBoolActionValueKeyPair("shown", true);
    // The temporary flag is readable now but must be gone after the restart, unlike the values set
    // above it.
    EXPECT_TRUE(preferences.FindIsTempBoolActionEnabled("shown"));

    Restart();

    EXPECT_EQ(preferences.GetAccount(), "alice");
    EXPECT_EQ(preferences.GetPassword(), "secret99");
    EXPECT_FALSE(preferences.GetMusic());
    EXPECT_TRUE(preferences.GetSound() && preferences.GetShock()) << "switches never touched stay on";
    EXPECT_TRUE(preferences.GetHasCommentedApp());
    EXPECT_EQ(preferences.GetKeyAndInteger("FbPublishCounter"), 3);
    EXPECT_FALSE(preferences.FindIsTempBoolActionEnabled("shown"));
}

// The switches are turned off with no account stored, and the restart brings them back on. The
// test before this one stores an account and keeps its music switch off.
TEST_F(Preferences, WithoutAnAccountTheSwitchesStartOn)
{
    preferences.SetSound(false);
    preferences.SetMusic(false);
    preferences.SetShock(false);
    Restart();
    EXPECT_TRUE(preferences.GetSound() && preferences.GetMusic() && preferences.GetShock());
}

TEST_F(Preferences, SecretsAreNotOnDiskInTheClear)
{
    preferences.SetPassword("secret99");
    preferences.SetTransCheckKey("3141592653");

    const std::string stored = Engine::Files::read(File("preferences.txt")).value();
    EXPECT_THAT(stored, HasSubstr("AccountPassword"));
    // The second entry is "secret99" written as hexadecimal bytes (73 for s, 65 for e), so merely
    // re-encoding the password would fail here too.
    for (const char* secret : {"secret99", "7365637265743939", "3141592653"})
        EXPECT_THAT(stored, Not(HasSubstr(secret)));
    EXPECT_EQ(fs::status(File("secret.key")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(preferences.GetTransCheckKey(), "3141592653");
}

TEST_F(Preferences, ADamagedKeyOrTextReadsAsNoPasswordAndCanBeReplaced)
{
    preferences.SetAccount("alice");
    // Each round stores the password again, which also proves that a key damaged in the round
    // before can be replaced. The 32 x's are a full-looking key that is not the one the password
    // was stored under.
    for (const std::string& key : {std::string(), std::string("short"), std::string(32, 'x')})
    {
        preferences.SetPassword("secret99");
        Restart();
        ASSERT_EQ(preferences.GetPassword(), "secret99");
        Engine::Files::writeAtomically(File("secret.key"), key);
        Restart();
        EXPECT_EQ(preferences.GetPassword(), "");
        EXPECT_EQ(preferences.GetAccount(), "alice");
    }
    for (const std::string& text : {std::string("secret99"), std::string(200, 'z'), std::string(201, 'a')})
    {
        // Writing by name goes past SetPassword and puts the raw text where the stored form
        // belongs. 200 and 201 characters cover an even and an odd length.
        preferences.SetKeyAndValue("AccountPassword", text);
        Restart();
        EXPECT_EQ(preferences.GetPassword(), "");
    }
}

TEST_F(Preferences, AHandOverNeedsBothAccountAndCheckKey)
{
    preferences.SetPassword("secret99");
    preferences.SetAutoLoginBlocked(true);
    // With both values given, the hand-over starts, and it clears the stored password and lifts
    // the block on automatic login.
    preferences.SetTransState("bob", "77");
    EXPECT_TRUE(preferences.IsTransferLogin());
    EXPECT_FALSE(preferences.IsAutoLoginBlocked());
    EXPECT_EQ(preferences.GetPassword(), "");
    EXPECT_EQ(preferences.GetTransCheckKey(), "77");

    preferences.SetKeyAndValue("LoginMode", "FB");
    // An empty check key ends the hand-over: "carol" is not taken, so the account stays "bob",
    // while the login mode goes back from FB to KX.
    preferences.SetTransState("carol", "");
    EXPECT_FALSE(preferences.IsTransferLogin());
    EXPECT_EQ(preferences.GetAccount(), "bob");
    EXPECT_EQ(preferences.GetTransCheckKey(), "");
    EXPECT_EQ(preferences.GetKeyAndValue("LoginMode"), "KX");
}

} // namespace
} // namespace KxMobile
