/*
 * Writes small settings files, loads them and checks the values or the error message that results.
 * The last test uses no file: it starts a second server on a port that a running portal holds.
 */
#include "Tests/Support/Portal/TestPortal.h"

#include <gmock/gmock.h>

#include <fstream>

#include <unistd.h>

namespace Portal
{
namespace
{

using testing::HasSubstr;
using testing::ThrowsMessage;

class PortalSettings : public testing::Test
{
protected:
    // Does no harm in a test that wrote no file, since remove then just returns false.
    ~PortalSettings() override { std::filesystem::remove(file); }

    Settings Load(const std::string& text)
    {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is read.
        std::ofstream(file) << text;
        return Settings::Load(file);
    }

    // The process id keeps test processes that run at the same time from sharing a file.
    const std::string file = testing::TempDir() + "portal-" + std::to_string(getpid()) + ".ini";
};

TEST_F(PortalSettings, AFileOverridesOnlyWhatItNames)
{
    const Settings settings = Load("[portal]\nseed = 7\ntransform = 0x21\nsilence_limit = 90\n[ports]\nweb = 0\n"
                                   "[account kim]\npassword = pw\nnickname = 小金\nmoney = 123\n");
    EXPECT_EQ(settings.seed, 7U);
    EXPECT_EQ(settings.transformKey, 0x21);
    EXPECT_EQ(settings.silenceLimit, std::chrono::seconds(90));
    // The text names neither the login limit nor the account port, so both keep their defaults.
    EXPECT_EQ(settings.loginLimit, std::chrono::seconds(30));
    EXPECT_EQ(settings.ports.web, 0);
    EXPECT_EQ(settings.ports.account, 2594);
    ASSERT_EQ(settings.accounts.size(), 1U);
    EXPECT_EQ(settings.accounts[0].nickname, "小金");
    EXPECT_EQ(settings.accounts[0].money, 123U);
}

TEST_F(PortalSettings, MistakesAreNamed)
{
    // Has to come before the first call of the fixture's Load, which creates the file.
    EXPECT_THAT([&] { return Settings::Load(file); }, ThrowsMessage<std::runtime_error>(HasSubstr("cannot be read")));
    const std::pair<std::string, std::string> cases[] = {
        {"[ports]\nweb = 70000\n", "\"web\" must be a number"},
        {"[account a]\nmoney = -1\n", "\"money\" must be a number"},
        {"[portal]\nlogin_limit = 1.5\n", "\"login_limit\""},
        {"[portal]\nlogin_limit = 0\n", "\"login_limit\" must be a number from 1 to"},
        {"[portal]\nsilence_limit = 0\n", "\"silence_limit\" must be a number from 1"},
        {"[portal]\nclosing_limit = 0\n", "\"closing_limit\" must be a number from 1"},
        {"[portal]\nweb_limit = 0\n", "\"web_limit\" must be a number from 1"},
        {"[ports]\nweb\n", "line 2"},
        {"[prots]\nweb = 1\n", "\"prots\""}};
    for (const auto& each : cases)
    {
        EXPECT_THAT([&] { return Load(each.first); }, ThrowsMessage<std::runtime_error>(HasSubstr(each.second)));
    }
}

TEST_F(PortalSettings, APortInUseIsNamed)
{
    const TestPortal first;
    Settings settings = TestPortal::DefaultSettings();
    // Only this port clashes, so the message must name it. The first portal has to live until the
    // check is done, or the port would be free.
    settings.ports.verify = first.GetPorts().verify;
    EXPECT_THAT([&] { const Server second(settings); },
                ThrowsMessage<std::runtime_error>("The portal cannot start, because port " +
                                                  std::to_string(settings.ports.verify) +
                                                  " of 127.0.0.1 is already in use."));
}

} // namespace
} // namespace Portal
