/*
 * Covers the menu that advertises other games: when it opens by itself, which games and badges it
 * lists, what a tap reports and hands over, and how it behaves when the web does not answer. A
 * test replaces the web replies it cares about, enters the lobby, and then reads the screen, the
 * recorded web requests and the calls made to the platform shell. Two tests skip the screen and
 * check the day number and the iOS list directly.
 */
#include "GreetingFixture.h"
#include "KxMobile/Lobby/MoreGames/LobbyGameCell.h"

#include <gmock/gmock.h>

using namespace KxMobile;
using Portal::GameList;
using Portal::WebReply;
using testing::ElementsAre;

namespace
{
class MoreGames : public Testing::GreetingFixture
{
protected:
    void OpenWithGames(const std::string& games)
    {
        OverrideWeb(GameList::LIST_PATH, WebReply::Xml("<r><LobbyGameData>" + games + "</LobbyGameData></r>"));
        EnterLobby();
        OpenByIcon("Lobby");
    }

    std::vector<Engine::Node*> Cells() const
    {
        return FindAll([](Engine::Node& node) { return dynamic_cast<LobbyGameCell*>(&node) != nullptr; });
    }
};

TEST_F(MoreGames, OpensOnALaterSignInWhereATapIsCountedAndHandsOver)
{
    // The first sign-in of the day shows the news. What it stored outlives the run, so the sign-in
    // below is the second of the day and opens the menu instead.
    EarlierRun([this] {
        SignInAndWait();
        EXPECT_TRUE(IsNewsShown());
        UserPreferences::Instance().SetKeyAndValue(UserPreferences::LOGIN_MODE, "");
    });
    SignInAndWait();
    ASSERT_TRUE(IsMenuShown());
    EXPECT_EQ(StoredDayNumber(), FirstOfToday() + 1);
    EXPECT_EQ(CountEvents("AutoShow", "NEWS"), 0);
    EXPECT_EQ(WebRequests(GameList::LIST_PATH).at(0).target,
              GameList::LIST_PATH + ("?protocolVersion=1&accountId=" + AliceId()) +
                  "&gameKind=35&userClientType=1057&variation=0&macAddress=4242");

    // Read before the tap, to compare it with the key the other game receives in the launch call.
    const std::string checkKey = UserPreferences::Instance().GetTransCheckKey();
    ASSERT_FALSE(checkKey.empty());
    Tap(FindText("Hearts 紅心"));
    ASSERT_TRUE(StepUntilStage(STAGE_LOGIN));

    EXPECT_EQ(WebRequests(GameList::COUNTER_PATH).at(0).target,
              GameList::COUNTER_PATH + ("?accountId=" + AliceId()) +
                  "&userClientType=1057&fromGK=35&fromVar=0&toGK=12&toVar=0");
    const auto launch = shell.Last("openGooglePlay");
    EXPECT_THAT((std::vector{launch.Text(0), launch.Text(1), launch.Text(2)}),
                ElementsAre("com.zov.hearts", "alice", checkKey));
    EXPECT_EQ(UserPreferences::Instance().GetLaunchPackage(), "");
    // Time passes to show that the game, back at its login stage, does not sign in again by itself
    // and compete with the game it handed over to.
    StepSeconds(2);
    EXPECT_FALSE(GetPortal().IsSignedIn("alice"));
    EXPECT_THAT(LogLines(), testing::Each(testing::Not(testing::HasSubstr(checkKey))));
}

TEST_F(MoreGames, TheDayNumberCountsSignInsAndNeverGoesBack)
{
    LaunchWithoutStages();
    // CountSignIn takes no arguments; with no stages running, the account and the mark of a fresh
    // sign-in are put into the preferences by hand.
    UserPreferences::Instance().SetKeyAndValue("ACOUNT_NAME", AliceId());
    UserPreferences::Instance().SetKeyAndInteger("FROM_LOGIN_SCENE", 1);
    const int today = FirstOfToday();
    // Only a second sign-in within the day opens the menu. today - 93 is the previous number's
    // hundred plus 7, so counting starts afresh. The 100th sign-in spills over into the next
    // hundred, and a number already beyond that, as after setting the clock back, is left alone.
    for (const auto& [before, after, opens] :
         {std::tuple(0, today, false), std::tuple(today - 93, today, false), std::tuple(today, today + 1, true),
          std::tuple(today + 99, today + 100, false), std::tuple(today + 103, today + 103, false)})
    {
        StoreDayNumber(before);
        EXPECT_EQ(DayNumber::CountSignIn(), opens) << before;
        EXPECT_EQ(StoredDayNumber(), after);
    }
}

TEST_F(MoreGames, ListsTheOtherGamesOfThisPlatformWithTheirBadges)
{
    shell.Handle("CheckAppIsInstalled", [](const Support::JavaCall& call) { return call.Text(0) == "here"; });
    // Five entries give two cells: the game's own entry supplies just its description, and those
    // without a package or with Publish="1" are left out.
    OpenWithGames(R"(<g AppName="Own" PackageName="com.zov.Starvellium" Description="About %s" />
        <g AppName="Nameless" /><g AppName="Elsewhere" PackageName="a" Publish="1" />
        <g AppName="Default prize" PackageName="here" FileName="../%n" HotNew="0" EnablePrize="1" />
        <g AppName="Big HD" PackageName="b" HotNew="2" />)");

    EXPECT_TRUE(FindText("About %s") && FindText("Default prize") && FindText("Big HD"));
    ASSERT_EQ(Cells().size(), 2U);
    EXPECT_EQ(Cells()[0]->getContentSize().width, 192);
    // Of the two listed, the shell reports "here" as installed, so "b" is the one counted.
    EXPECT_EQ(The<LobbyGameMenu>().GetUninstallGameNum(), 1U);
    for (const std::string badge : {"Prize", "HD", "Uninstall"})
        EXPECT_TRUE(FindPicture("CommonUI_LobbyGame_" + badge + ".png")) << badge;
    // Waiting for 01, 02 and 01 again shows that the badge keeps alternating rather than changing
    // once.
    for (const std::string frame : {"01", "02", "01"})
        EXPECT_TRUE(StepUntil([&] { return FindPicture("CommonUI_LobbyGame_New_" + frame + ".png") != nullptr; }, 1));
    EXPECT_FALSE(FindPicture("CommonUI_LobbyGame_None.png"));
    // The slash and the percent sign are escaped, so a file name from the list cannot lead out of
    // the icon folder.
    EXPECT_TRUE(WebRequests(std::string(GameList::ICON_FOLDER) + "*").at(0).target.ends_with("/..%2F%25n.png"));
}

TEST_F(MoreGames, ADragTurnsThePageAndThePosterLeadsBack)
{
    EnterLobby();
    const Engine::Rect icon = TheText("Lobby").getWorldBoundingBox();
    OpenByIcon("Lobby");
    EXPECT_FALSE(FindText("Blitz 快棋"));
    // The drag starts and ends on the cells, yet must not count as a tap on one: no launch is
    // recorded.
    Drag({800, 120}, {200, 120});
    StepSeconds(1);
    EXPECT_TRUE(FindText("Blitz 快棋"));
    EXPECT_EQ(shell.Count("openGooglePlay"), 0U);

    Tap(FindPicture("Logo_en.png"));
    EXPECT_FALSE(IsMenuShown());
    EXPECT_EQ(TheText("Lobby").getWorldBoundingBox(), icon);
    OpenByIcon("NEWS");
    EXPECT_TRUE(IsNewsShown());
}

TEST_F(MoreGames, ThreeFailuresLeaveEmptyPlacesAndTheDayUncounted)
{
    OverrideWeb(GameList::LIST_PATH, WebReply::Error());
    SignInAndWait();
    // With no list to show, the news opens instead and has to be closed before the icon can be
    // tapped.
    Tap(FindPicture("News_Close_Normal.png"));
    OpenByIcon("Lobby");

    EXPECT_EQ(WebRequests(GameList::LIST_PATH).size(), 3U);
    EXPECT_EQ(StoredDayNumber(), 0);
    ASSERT_EQ(Cells().size(), 5U);
    // An empty place is still a cell, so a tap reaches it but must neither be counted nor launch
    // anything.
    Tap(Cells()[0]);
    EXPECT_TRUE(WebRequests(GameList::COUNTER_PATH).empty());
}

TEST_F(MoreGames, InATestDomainAFailureStillCountsTheDay)
{
    // Set before signing in, so that it already applies when the list is requested.
    deployment.configDomain = "InternalTest";
    OverrideWeb(GameList::LIST_PATH, WebReply::Error());
    SignInAndWait();
    EXPECT_GE(StoredDayNumber(), FirstOfToday());
    EXPECT_FALSE(IsMenuShown());
}

TEST_F(MoreGames, ASilentCounterOnlyDelaysTheHandOver)
{
    OverrideWeb(GameList::COUNTER_PATH, WebReply::Silence());
    OpenWithGames(R"(<g AppName="Game" PackageName="com.zov.game" />)");

    // The clock runs around the tap alone: by the time it returns, the wait for the counter is
    // over and the launch has been made.
    const auto start = std::chrono::steady_clock::now();
    Tap(FindText("Game"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
    EXPECT_EQ(shell.Last("openGooglePlay").Text(0), "com.zov.game");
}

TEST_F(MoreGames, TheIosListIsNumberedAndSuitsTheDevice)
{
    const auto game = [](std::int32_t id, std::int32_t kind, const char* name) {
        LobbyGameData data;
        data.appId = id;
        data.gameKind = kind;
        data.appName = data.description = name;
        return data;
    };
    const auto schemes = [&game](bool isTablet) {
        // An id of 0 is replaced by the entry's number: Small becomes 1, and Plain, fourth in the
        // list, becomes 4. Repeat asks for 1, which is taken, and is dropped. Small and Big HD
        // share a kind, so a phone gets the first and a tablet the second. Own matches the scheme
        // passed in and gives only its description.
        const auto list = LobbyGameList::ReadXMLDataForIOS(
            {game(0, 1, "Small"), game(7, 1, "Big HD"), game(1, 2, "Repeat"), game(0, 3, "Plain"), game(9, 4, "Own")},
            "zov9://", isTablet);
        EXPECT_EQ(list.ownDescription, "Own");
        std::vector<std::string> found;
        for (const GameIconEntry& entry : list.games)
            found.push_back(entry.data.packageName);
        return found;
    };
    EXPECT_THAT(schemes(false), ElementsAre("zov1://", "zov4://"));
    EXPECT_THAT(schemes(true), ElementsAre("zov7://", "zov4://"));
}
} // namespace
