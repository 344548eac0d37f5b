#include "Desktop/Portal/Web/ConfigFiles.h"
#include "KxMobile/Common/Config/ConfigReader.h"
#include "KxMobile/Common/Config/XmlParserHandler.h"
#include "KxMobile/Platform/Settings/UserPreferences.h"
#include "Tests/Support/Game/GameFixture.h"

#include <gmock/gmock.h>

namespace KxMobile
{
namespace
{

using Portal::ConfigFiles;
using Portal::WebReply;
using testing::EndsWith;

class RemoteConfiguration : public Testing::GameFixture
{
protected:
    void ServeGameFile(const std::string& children)
    {
        OverrideWeb(ConfigFiles::GAME_PATH, WebReply::Xml("<?xml version=\"1.0\"?><Config>" + children + "</Config>"));
    }

    ConfigReader& reader = ConfigReader::Instance();
};

TEST_F(RemoteConfiguration, OnlyTheOwnDomainsSectionOverridesTheDefaults)
{
    ServeGameFile("<External><ContestEnabled>1</ContestEnabled><Extra>a&amp;b</Extra></External>"
                  "<ExternalTest><FbShowCount>9</FbShowCount></ExternalTest>"
                  "<PlatformStatus>3</PlatformStatus><PlatformStatusMessage>\n</PlatformStatusMessage>");
    LaunchWithoutStages();
    Step(5);

    EXPECT_EQ(reader.GetConfigData("ContestEnabled"), "1");
    EXPECT_EQ(reader.GetConfigData("Extra"), "a&b");
    EXPECT_EQ(reader.GetConfigData("FbShowCount"), "5");
    EXPECT_EQ(reader.GetConfigData("Unknown"), "");
    EXPECT_EQ(reader.getMaintainState(), MaintainState::NORMAL);
    EXPECT_EQ(Box(), nullptr);
    EXPECT_EQ(WebRequests().size(), 3U);
}

TEST_F(RemoteConfiguration, AddressesTakeTheirSuffixesAndTheLanguage)
{
    LaunchWithoutStages();
    EXPECT_THAT(reader.GetConfigData("KxBoardContent"), EndsWith("index.aspx?game=iSV_en_android_gp"));
    EXPECT_THAT(reader.GetConfigData("KxBoardAd"), EndsWith("areaid=MOBILE_ISV_EN_ANDROID_GOOGLEPLAY_NOTICE"));
    EXPECT_THAT(reader.GetConfigData("AccountCheck"), EndsWith(".aspx?lang=EN"));
    EXPECT_THAT(reader.GetConfigData("NicknameRegister"), EndsWith("lc=%s&lang=EN"));
    EXPECT_THAT(reader.GetConfigData("FbRegister"), testing::HasSubstr("forreg%3dMEMBER"));
    shell.language = LANGUAGE_SIMPLIFIED_CHINESE;
    EXPECT_THAT(reader.GetConfigData("AccountCheck"), EndsWith(".aspx"));
}

TEST_F(RemoteConfiguration, ADownloadedTemplateWithTheWrongFieldsGivesWayToTheDefault)
{
    ServeGameFile(
        "<External><News>http://x/%n%n</News><APNS>http://x/%s%s%s</APNS><AddCounter>http://x/%s?%n=%s</AddCounter>"
        "<GoodIcon>http://x/%s.jpg</GoodIcon><BadIcon>http://x/%s/%s</BadIcon></External>");
    LaunchWithoutStages();

    EXPECT_EQ(reader.FillConfigUrl("News", "../a b"), WebAddress("/rd2/Apple/com.zov.starvellium/News/..%2Fa%20b"));
    EXPECT_THAT(reader.FillConfigUrl("APNS", "id", 7), EndsWith("AddToken?bundleId=id&tokenString=7"));
    EXPECT_EQ(reader.FillConfigUrl("AddCounter", "a", "b&c"), "http://x/a?%n=b%26c");
    EXPECT_EQ(reader.FillConfigUrl("GoodIcon", 12), "http://x/12.jpg");
    EXPECT_EQ(reader.FillConfigUrl("BadIcon", 12), "");
}

TEST_F(RemoteConfiguration, MaintenanceShowsThePortalsMessage)
{
    GetPortal().With<ConfigFiles>(
        [](ConfigFiles& files) { files.SetStatus(ConfigFiles::Status::MAINTENANCE, "Back at <5> %n"); });
    LaunchWithoutStages();
    EXPECT_EQ(AwaitBox(), "Back at <5> %n");
    EXPECT_EQ(reader.getMaintainState(), MaintainState::MAINTENANCE);

    ConfirmBox();
    reader.ShowMaintainMessage();
    EXPECT_THAT(AwaitBox(), testing::HasSubstr("maintenance"));
}

TEST_F(RemoteConfiguration, OnlyALoneLineBreakMeansThereIsNoPlatformMessage)
{
    ServeGameFile("<PlatformStatusMessage>\n</PlatformStatusMessage><PlatformStatusMessage> \n</PlatformStatusMessage>"
                  "<PlatformStatusMessage>&#10;</PlatformStatusMessage>"
                  "<PlatformStatusMessage>&#10;&#32;</PlatformStatusMessage>"
                  "<PlatformStatusMessage>\n</PlatformStatusMessage>");
    Launch();
    EXPECT_EQ(AwaitBox(), " \n");
    ConfirmBox();
    EXPECT_EQ(AwaitBox(), "\n ");
    ConfirmBox();
    EXPECT_EQ(AwaitBox(1), "");
}

TEST_F(RemoteConfiguration, AFailedFileIsFetchedAgainOnEachNetworkReportUntilItComes)
{
    OverrideWeb(ConfigFiles::GAME_PATH, WebReply::Error());
    LaunchWithoutStages();
    EXPECT_EQ(WebRequests(ConfigFiles::STATUS_PATH).size(), 1U);
    ReportNetwork(true);
    ReportNetwork(true);
    EXPECT_EQ(WebRequests(ConfigFiles::GAME_PATH).size(), 3U);

    RestoreWeb(ConfigFiles::GAME_PATH);
    ReportNetwork(true);
    Step(2);
    ReportNetwork(true);
    EXPECT_EQ(WebRequests(ConfigFiles::GAME_PATH).size(), 4U);
    EXPECT_EQ(WebRequests(ConfigFiles::COMMON_PATH).size(), 1U);
}

TEST_F(RemoteConfiguration, AMalformedFileCountsAsNoNetwork)
{
    OverrideWeb(ConfigFiles::GAME_PATH, WebReply::Html("<html><p>Sign in to this hotspot"));
    LaunchWithoutStages();
    EXPECT_FALSE(theApp().IsNetworkAvailable());
    EXPECT_TRUE(WebRequests(ConfigFiles::STATUS_PATH).empty());
}

TEST_F(RemoteConfiguration, TheGameListIsReplacedOnlyByAGoodAnswer)
{
    XmlParserHandler& parser = XmlParserHandler::Instance();
    const auto& games = UserPreferences::Instance().GetLobbyGameData();
    const std::string list =
        R"(<R><LobbyGameData><G AppId="7" AppName="Dice" HotNew="x" Download="true"/><G/></LobbyGameData></R>)";
    parser.ParseLobbyGameConfig(list);
    parser.ParseLobbyGameConfig(list);
    for (const char* bad : {"", "<R><LobbyGameData>", "<R><LobbyGameData/>Bad Request</R>"})
        parser.ParseLobbyGameConfig(bad);

    ASSERT_EQ(games.size(), 2U);
    EXPECT_EQ(games[0].appId, 7);
    EXPECT_EQ(games[0].appName, "Dice");
    EXPECT_EQ(games[0].hotNew, -1);
    EXPECT_TRUE(games[0].download);
}

TEST_F(RemoteConfiguration, CountersAndAdvertisementsReachThePortal)
{
    LaunchWithoutStages();
    XmlParserHandler& parser = XmlParserHandler::Instance();
    parser.AddCounter("%n", "Dice&Co", "Open", "Hall");
    Settle();
    EXPECT_THAT(WebRequests().back().target, EndsWith("AddCount?gameName=Dice%26Co&counterName=Open_AndroidHall"));

    OverrideWeb("/ads", WebReply::Xml("<Ads><Ad><URL>one</URL></Ad><URL>two</URL></Ads>"));
    EXPECT_THAT(parser.ParseLobbyGameAdConfig(WebAddress("/ads")), testing::ElementsAre("one", "two"));
}

} // namespace
} // namespace KxMobile
