// The data folder at its worst: full, with damaged files in it, and cut off in the middle of a save. The game goes on,
// and what was stored stays stored.

#include "Engine/Services/Files.h"
#include "Engine/Services/SettingsStore.h"
#include "KxMobile/Platform/Settings/UserPreferences.h"
#include "Tests/Support/Table/TableFixture.h"

#include <csignal>
#include <filesystem>
#include <iostream>
#include <sys/resource.h>

namespace
{

using KxMobile::UserPreferences;
using Portal::TestPortal;

constexpr char STORE_FILE[] = "preferences.txt";
constexpr std::uint32_t SMALL_BLIND = 100;
constexpr std::uint32_t BRING_IN = 40;

class PlayerData : public Testing::TableFixture
{
protected:
    PlayerData() { SeatCallingBots({1, 3}); }

    /// An earlier run that signed in with a stored password and turned the music off.
    void StoreSettings()
    {
        EarlierRun([this] {
            ASSERT_NO_FATAL_FAILURE(SignIn());
            UserPreferences::Instance().SetMusic(false);
            ASSERT_NO_FATAL_FAILURE(AwaitLobby());
        });
    }

    /// The game signs in by itself with what was stored, and plays a hand.
    void PlayAHand()
    {
        ASSERT_TRUE(StepUntilStage(KxMobile::STAGE_LOBBY, 60)) << "The stored login was not used";
        ASSERT_NO_FATAL_FAILURE(AwaitLobby());
        ASSERT_NO_FATAL_FAILURE(TakeSeat(SMALL_BLIND, BRING_IN));
        EXPECT_TRUE(FinishHand());
    }

    /// What a new start would read.
    [[nodiscard]] std::string Stored(const std::string& key) const
    {
        Engine::SettingsStore store;
        store.open((DataFolder() / STORE_FILE).string());
        return store.getString(key);
    }

    void ExpectTheEarlierSettings()
    {
        EXPECT_EQ(Stored("AccountName"), TestPortal::ALICE);
        EXPECT_EQ(Stored("Music"), "false");
        EXPECT_FALSE(Stored("AccountPassword").empty());
    }
};

/// Every write to a file fails as it does on a full disk, until the end of the scope.
class FullDisk
{
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &m_before);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit nothing{0, m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_before{};
    void (*m_handler)(int) = nullptr;
};

TEST_F(PlayerData, ThatIsFullLosesNoSettingAndStopsNothing)
{
    StoreSettings();
    {
        const FullDisk full;
        Launch();
        ASSERT_NO_FATAL_FAILURE(PlayAHand());
        UserPreferences::Instance().SetSound(false);
        EnterBackground();
        EnterForeground();
        EXPECT_TRUE(FinishHand());
        EXPECT_FALSE(UserPreferences::Instance().GetSound());
    }
    ExpectTheEarlierSettings();
    EXPECT_EQ(Stored("Sound"), "") << "A write came through after all";

    // Once there is room again, the setting that could not be written is.
    UserPreferences::Instance().SetShock(false);
    EXPECT_EQ(Stored("Sound"), "false");
}

TEST_F(PlayerData, WithDamagedFilesKeepsTheSettingsAndPlays)
{
    StoreSettings();
    // Every file but the settings and their key is cut in half, and garbage is put at its end.
    std::vector<std::string> damaged;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder()))
    {
        const auto name = entry.path().filename().string();
        if (!entry.is_regular_file() || name == STORE_FILE || name == "secret.key")
            continue;
        const std::string content = Engine::Files::read(entry.path().string()).value_or("");
        ASSERT_TRUE(Engine::Files::writeAtomically(entry.path().string(),
                                                   content.substr(0, content.size() / 2) + "\xFF\x00<?<{garbage"));
        damaged.push_back(name);
    }
    ASSERT_FALSE(damaged.empty()) << "The earlier run left no file to damage";
    std::cout << "Damaged:";
    for (const std::string& name : damaged)
        std::cout << ' ' << name;
    std::cout << '\n';
    Launch();
    ASSERT_NO_FATAL_FAILURE(PlayAHand());
    ExpectTheEarlierSettings();
}

} // namespace
