// The data folder at its worst: full, read-only, with damaged files in it, and cut off in the middle of a save. The
// game goes on, and what was stored stays stored.

#include "Engine/Services/Files.h"
#include "Engine/Services/SettingsStore.h"
#include "KxMobile/Platform/Settings/UserPreferences.h"
#include "Tests/Support/Table/TableFixture.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <linux/capability.h>
#include <map>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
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

/// The data folder and everything in it can be read but not written, until the end of the scope; nothing else
/// changes. Its write bits are taken away, and a process that may write past them, as root may, gives up that one
/// right for the scope. Rights belong to each thread, and a new thread starts with its maker's: the calling thread and
/// the game's threads, which Launch starts within the scope, lose it; the portal's thread, already running, keeps it,
/// and never touches the data folder. Reading and searching stay allowed everywhere, so the game keeps its art and
/// string tables wherever the build lies and whoever runs it.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(std::filesystem::path folder) : m_folder(std::move(folder))
    {
        ForEachEntry([this](const std::filesystem::path& path) {
            const mode_t mode = ModeOf(path);
            m_modes[path] = mode;
            chmod(path.c_str(), mode & ~(S_IWUSR | S_IWGRP | S_IWOTH));
        });
        m_overrideDropped = DropWriteOverride();
        if (IsWritable())
            ADD_FAILURE() << "The data folder can still be written";
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    ~ReadOnlyFolder()
    {
        if (m_overrideDropped && !SetEffective(m_capabilities))
            ADD_FAILURE() << "Cannot take the right to write past permissions back: " << std::strerror(errno);
        for (const auto& [path, mode] : m_modes)
            chmod(path.c_str(), mode);
    }

private:
    static constexpr std::uint32_t WRITE_OVERRIDE = CAP_TO_MASK(CAP_DAC_OVERRIDE);
    static_assert(CAP_TO_INDEX(CAP_DAC_OVERRIDE) == 0);

    using Capabilities = std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3>;

    static mode_t ModeOf(const std::filesystem::path& path)
    {
        struct stat status
        {
        };
        stat(path.c_str(), &status);
        return status.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO);
    }

    /// For the calling thread only.
    static bool SetEffective(Capabilities capabilities)
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        return syscall(SYS_capset, &header, capabilities.data()) == 0;
    }

    /// Whether the right was held and is now given up; a process that does not hold it has nothing to give up.
    bool DropWriteOverride()
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        if (syscall(SYS_capget, &header, m_capabilities.data()) != 0)
        {
            ADD_FAILURE() << "Cannot read the capabilities: " << std::strerror(errno);
            return false;
        }
        if ((m_capabilities[0].effective & WRITE_OVERRIDE) == 0)
            return false;
        Capabilities reduced = m_capabilities;
        reduced[0].effective &= ~WRITE_OVERRIDE;
        if (!SetEffective(reduced))
        {
            ADD_FAILURE() << "Cannot give up the right to write past permissions: " << std::strerror(errno);
            return false;
        }
        return true;
    }

    /// Tried, rather than judged from the modes, since the rights of the process count as well.
    [[nodiscard]] bool IsWritable() const
    {
        std::string probe = (m_folder / ".probe-XXXXXX").string();
        const int descriptor = mkstemp(probe.data());
        if (descriptor < 0)
            return false;
        close(descriptor);
        unlink(probe.c_str());
        return true;
    }

    void ForEachEntry(const std::function<void(const std::filesystem::path&)>& visit) const
    {
        visit(m_folder);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_folder))
            visit(entry.path());
    }

    std::filesystem::path m_folder;
    std::map<std::filesystem::path, mode_t> m_modes;
    Capabilities m_capabilities{};
    bool m_overrideDropped = false;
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
        const ReadOnlyFolder readOnly(DataFolder());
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
