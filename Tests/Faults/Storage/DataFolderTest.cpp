// The data folder at its worst: full, read-only, with damaged files in it, and cut off in the middle of a save. The
// game goes on, and what was stored stays stored.

#include "Engine/Services/Files.h"
#include "Engine/Services/SettingsStore.h"
#include "KxMobile/Platform/Settings/UserPreferences.h"
#include "Tests/Support/Table/TableFixture.h"

#include <csignal>
#include <filesystem>
#include <iostream>
#include <map>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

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

    /// A new start, while nothing can be written, signs in with what was stored and plays; a changed setting holds
    /// for the run although it cannot be saved.
    void PlayWhileNothingCanBeWritten()
    {
        Launch();
        ASSERT_NO_FATAL_FAILURE(PlayAHand());
        UserPreferences::Instance().SetSound(false);
        EnterBackground();
        EnterForeground();
        EXPECT_TRUE(FinishHand());
        EXPECT_FALSE(UserPreferences::Instance().GetSound());
    }

    /// Once writing works again, the earlier settings are all there, and the setting that could not be written is
    /// written with the next change.
    void ExpectNothingLostOnceWritable()
    {
        ExpectTheEarlierSettings();
        EXPECT_EQ(Stored("Sound"), "") << "A write came through after all";
        UserPreferences::Instance().SetShock(false);
        EXPECT_EQ(Stored("Sound"), "false");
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

/// The data folder and everything in it can be read but not written, until the end of the scope. Root writes
/// anywhere, so a process running as root hands the folder to an unprivileged user and acts as that user for the
/// scope; the saved user id is the way back.
class ReadOnlyFolder
{
public:
    /// `outer` is the temporary folder that holds `folder`, which that user must be able to pass through; since only
    /// the user id changes, the group's rights count there too.
    ReadOnlyFolder(std::filesystem::path folder, std::filesystem::path outer)
        : m_folder(std::move(folder)), m_outer(std::move(outer)), m_asRoot(geteuid() == 0)
    {
        m_outerMode = ModeOf(m_outer);
        chmod(m_outer.c_str(), m_outerMode | S_IXGRP | S_IXOTH);
        ForEachEntry([this](const std::filesystem::path& path) {
            const mode_t mode = ModeOf(path);
            m_modes[path] = mode;
            if (m_asRoot && chown(path.c_str(), NOBODY, NOBODY) != 0)
                ADD_FAILURE() << "Cannot hand " << path << " over";
            chmod(path.c_str(), mode & ~(S_IWUSR | S_IWGRP | S_IWOTH));
        });
        if (m_asRoot && seteuid(NOBODY) != 0)
            ADD_FAILURE() << "Cannot give up root";
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    ~ReadOnlyFolder()
    {
        if (m_asRoot && seteuid(0) != 0)
            ADD_FAILURE() << "Cannot become root again";
        for (const auto& [path, mode] : m_modes)
        {
            if (m_asRoot && chown(path.c_str(), 0, 0) != 0)
                ADD_FAILURE() << "Cannot take " << path << " back";
            chmod(path.c_str(), mode);
        }
        chmod(m_outer.c_str(), m_outerMode);
    }

private:
    /// The conventional unprivileged user.
    static constexpr uid_t NOBODY = 65534;

    static mode_t ModeOf(const std::filesystem::path& path)
    {
        struct stat status
        {
        };
        stat(path.c_str(), &status);
        return status.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO);
    }

    void ForEachEntry(const std::function<void(const std::filesystem::path&)>& visit) const
    {
        visit(m_folder);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_folder))
            visit(entry.path());
    }

    std::filesystem::path m_folder;
    std::filesystem::path m_outer;
    bool m_asRoot;
    mode_t m_outerMode = 0;
    std::map<std::filesystem::path, mode_t> m_modes;
};

TEST_F(PlayerData, ThatIsFullLosesNoSettingAndStopsNothing)
{
    StoreSettings();
    {
        const FullDisk full;
        PlayWhileNothingCanBeWritten();
    }
    ExpectNothingLostOnceWritable();
}

TEST_F(PlayerData, ThatIsReadOnlyLosesNoSettingAndStopsNothing)
{
    StoreSettings();
    {
        const ReadOnlyFolder readOnly(DataFolder(), Folder());
        PlayWhileNothingCanBeWritten();
    }
    ExpectNothingLostOnceWritable();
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
