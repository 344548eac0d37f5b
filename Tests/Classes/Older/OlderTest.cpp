/*
 * Tests of the data client, of the numbered messages and of the table's slot tip. The client test
 * talks to its own portal without a fixture and polls after each request, because the client's
 * state changes some time after the call returns. The other tests run the app through the table
 * fixture and check what the shell or the screen was given.
 */
#include "Classes/GameApp.h"
#include "Classes/Older/CGameDataClient.h"
#include "Classes/Older/Messages.h"
#include "Tests/Support/Client/ClientEvents.h"
#include "Tests/Support/Foundation/WaitUntil.h"
#include "Tests/Support/Table/TableFixture.h"

using Connection = CGameDataClient::Connection;
using Testing::WaitUntil;

namespace
{

TEST(DataClient, JoinsAGameAndKeepsOnlyItsDataCommands)
{
    Portal::TestPortal portal;
    CGameDataClient client;
    Kx2::ConnectParameters login = Testing::LoginParameters(portal);
    // The first attempt uses a wrong password. The same client object then has to connect with the
    // right data, so a denial must leave it usable.
    client.SetUserLoginData({.userName = login.userName,
                             .password = "wrong",
                             .endpoint = login.endpoint,
                             .gameName = {},
                             .userClientKey = {}});
    client.Connect();
    ASSERT_TRUE(WaitUntil([&] { return client.GetConnection() == Connection::DENIED; }));

    client.SetUserLoginData(login);
    client.Connect();
    ASSERT_TRUE(WaitUntil([&] { return client.GetConnection() == Connection::CONNECTED; }));
    EXPECT_EQ(client.GetUserProfile().nickname, L"Alice");
    client.FindGame();
    // The list is empty until the answer arrives, and front() needs at least one theme.
    ASSERT_TRUE(WaitUntil([&] { return !client.GetThemes().empty(); }));
    client.JoinGame(client.GetThemes().front().name);
    ASSERT_TRUE(WaitUntil([&] { return client.IsJoinPartyed(); }));

    // Of the two answers, only the allocation's is of the kept type.
    client.SendCommand(Kx2::Command(LobbyToServer::REQUEST_THEME_PLAYER_INFO));
    client.SendCommand({LobbyToServer::REQUEST_ALLOCATED, RequestAllocated{.bringInMoney = 40}});
    Kx2::Command answer;
    // TakeCommand gives false until a kept command has arrived. If the first answer were kept too,
    // it would be taken here and read as an allocation.
    ASSERT_TRUE(WaitUntil([&] { return client.TakeCommand(answer); }));
    EXPECT_NE(answer.ReadContent<AllocatedResult>().roomIndex, 0U);

    client.LeaveGame();
    ASSERT_TRUE(WaitUntil([&] { return !client.IsJoinPartyed(); }));
    client.Disconnect();
    EXPECT_TRUE(WaitUntil([&] { return client.GetConnection() == Connection::DISCONNECTED; }));
}

using Older = Testing::TableFixture;

TEST_F(Older, MessagesShowUnderTheTitleOfTheirRange)
{
    LaunchWithoutStages();
    // Of the 257 numbers from -1 to 255, the sum below expects 209 to show an alert. The other 48,
    // which lie outside the ranges, must show none.
    for (int index = -1; index <= 255; ++index)
        ShowMessage(index);
    EXPECT_EQ(shell.Count("showAlert"), 12U + 3 + 32 + 64 + 45 + 53);

    // The extra text must appear as written. If it were used as a format, %n would make printf
    // write through an argument that was not passed.
    ShowMessageWithSpecificString(31, "%n");
    EXPECT_EQ(shell.Last("showAlert").Text(0), "Connection");
    EXPECT_EQ(shell.Last("showAlert").Text(1), "The portal cannot be reached. (31)\n%n");
}

TEST_F(Older, TableShowsTheSlotTipAndClosesTheSliderWhenAsked)
{
    SeatCallingBots({1, 3});
    Sit();
    ASSERT_TRUE(AwaitMyTurn());
    Click(ResourceNames::BUTTON_RAISE);
    // The click has opened the slider, and the status change must close it.
    TheTable().OnAppStatusChanged();
    EXPECT_FALSE(FindPicture(ResourceNames::PIC_RAISE_BAR));

    theApp().GetHandOver().themePlayerInfo.slotTipAmount = 2500000;
    TheTable().ShowSlotTip();
    EXPECT_TRUE(FindText("The slot pays up to 2.5M!"));
    SaveScreenshot("table-slot-tip");
}

TEST_F(Older, ASlotTipTextThatAsksForOtherValuesShowsAsWritten)
{
    // The first %d takes the amount, shortened from 2500000 to 2.5M. No values exist for the
    // placeholders after it, so they must be left standing as text.
    OverrideText("STRING_GAME_TIP_SLOT", "%d up to %s or %d%n");
    SeatCallingBots({1, 3});
    Sit();
    theApp().GetHandOver().themePlayerInfo.slotTipAmount = 2500000;
    TheTable().ShowSlotTip();
    EXPECT_TRUE(FindText("2.5M up to %s or %d%n"));
}

} // namespace
