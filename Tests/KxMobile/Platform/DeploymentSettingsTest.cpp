/*
 * Writes small configuration files into a temporary folder, has DeploymentSettings read them and
 * checks the values, or the complaint when a file is refused. Read turns the exception into its
 * message, so an empty string means success. The settings object lives through a whole test, which
 * lets later reads build on earlier ones.
 */
#include "KxMobile/Platform/Settings/DeploymentSettings.h"

#include "Engine/Services/Files.h"
#include "Kobaltrix2/Common/Wire/Frame.h"
#include "Tests/Support/Foundation/TempFolder.h"
#include "Vaskor/Exception.h"

#include <gmock/gmock.h>

namespace KxMobile
{
namespace
{

using testing::AllOf;
using testing::HasSubstr;

class SettingsFile : public testing::Test
{
protected:
    /// The complaint; empty when the file was taken.
    std::string Read(const std::string& text)
    {
        Engine::Files::writeAtomically(file, text);
        return Read();
    }

    std::string Read()
    {
        try
        {
            settings.Read(file);
            return {};
        }
        catch (const Vaskor::Exception& error)
        {
            return error.GetMessage();
        }
    }

    // Must come before the file path, which is built from it.
    Testing::TempFolder folder;
    std::string file = folder.Path() / "game.conf";
    DeploymentSettings settings;
};

TEST_F(SettingsFile, PointsTheGameAtAnotherPortal)
{
    // ArtFolder has to name an existing folder, taken relative to the one that holds the file.
    std::filesystem::create_directory(folder.Path() / "pictures");
    // Mixes line endings, a comment, an empty line, uneven spacing and a last line without a
    // newline.
    ASSERT_EQ(Read("# Staging\r\n\r\n LoginHost = 192.0.2.1\r\nLoginPort=7000\nTransformConstant = 0x21\n"
                   "WebHost = web.test:81\nMemberHost = member.test\n"
                   "ConfigDomain = InternalTest\nInternalTest.MainHost = inside.test\nArtFolder = pictures"),
              "");

    EXPECT_EQ(settings.loginHost, "192.0.2.1");
    EXPECT_EQ(settings.loginPort, 7000);
    // Not in the file, so the default remains.
    EXPECT_EQ(settings.verifyPort1, 2588);
    EXPECT_EQ(settings.WebSiteUrl(), "http://web.test:81/");
    EXPECT_EQ(settings.SecureUrl(settings.hosts.member, "a?b"), "https://member.test/a?b");
    EXPECT_EQ(settings.DomainHosts().main, "inside.test");
    // As the local portal's settings have it, which speaks no TLS.
    ASSERT_EQ(Read("SecureScheme = http"), "");
    // The second file names just the scheme; the member host is kept from the first.
    EXPECT_EQ(settings.SecureUrl(settings.hosts.member, "a?b"), "http://member.test/a?b");

    DeploymentSettings::Install(settings);
    EXPECT_EQ(Kx2::GetTransformConstant(), 0x21);
    EXPECT_EQ(Engine::Files::fullPath("a.png"), folder.Path() / "pictures/a.png");
}

TEST_F(SettingsFile, AFaultNamesTheFileAndTheEntryAndChangesNothing)
{
    // Has to run first, because the other overload creates the file.
    EXPECT_THAT(Read(), HasSubstr(file)) << "the file is missing";

    const std::pair<std::string, std::string> faults[] = {
        {"LoginPort", "0"},           {"LoginPort", "65536"},       {"VerifyPort2", "12ab"},  {"LoginHost", ""},
        {"TransformConstant", "256"}, {"WebHost", "http://a.test"}, {"MainHost", "a%s.test"}, {"SecureScheme", "ftp"},
        {"ConfigDomain", "Live"},     {"ArtFolder", "nowhere"},     {"BoldFont", "."},        {"LoginHots", "a.test"},
    };
    for (const auto& [key, value] : faults)
    {
        EXPECT_THAT(Read("VerifyHost1 = a.test\n" + key + " = " + value),
                    AllOf(HasSubstr(file + ", line 2"), HasSubstr(key)));
        // The valid first line must not take effect either: a file is applied whole or not at all.
        EXPECT_EQ(settings.verifyHost1, "127.0.0.1");
    }
    EXPECT_THAT(Read("LoginHost a.test"), HasSubstr("line 1"));
}

} // namespace
} // namespace KxMobile
