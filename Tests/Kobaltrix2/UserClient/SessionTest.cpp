/*
 * Exercises a signed-in client: joining and leaving games, service clients, pass commands,
 * replies, account data and chat. Most tests push a frame to the client as if the base had sent
 * it, then read the resulting line from the event queue or look at what the client sent. Client
 * callbacks run on a worker thread, so tests wait for an event or settle before they read state.
 * The chat tests build on the same fixture, with a game joined and the chatroom enabled.
 */
#include "UserClientFixture.h"

#include "Kobaltrix2/UserClient/Chat/ChatProtocol.h"

#include <gmock/gmock.h>

#include <future>

namespace Kx2
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using ::testing::StartsWith;

constexpr ReleaseVersion VERSION{1, 0, 0};

class Session : public UserClientFixture
{
protected:
    void SetUp() override { SignIn(); }

    // Replaces the previous game client with a new one, since a client that has joined cannot join
    // again. A stray event from an earlier round would be read in place of "Joined" and fail here.
    void Join()
    {
        game = client->CreateGameClient(&events);
        game->Join(Themes().front().name, VERSION);
        ASSERT_EQ(events.Next(), "Joined");
    }

    void PushFromService(ServiceType service, const Command& command)
    {
        Push(Command(B2U::FROM_SERVICE, Redirect{static_cast<std::uint32_t>(service), command}));
    }

    /// Holds the worker inside a callback, and checks that `remove` does not return before the callback has.
    void ExpectRemovalWaits(const Command& trigger, const std::function<void()>& remove)
    {
        Push(trigger);
        ASSERT_EQ(events.Next(), "Held");
        // The launch policy is needed: a deferred task would report "deferred" instead of a
        // timeout. The timeout shows that the removal is still blocked by the running callback.
        auto removal = std::async(std::launch::async, remove);
        EXPECT_EQ(removal.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
        letGo = true;
        removal.get();
        // The same command again, now that the removal is done: a handler still in place would
        // record another "Held".
        Push(trigger);
        Settle();
    }

    void Hold()
    {
        events.Add("Held");
        // Taking the flag also clears it, so a second removal check in the same test starts with
        // the callback held again.
        EXPECT_TRUE(WaitUntil([this] { return letGo.exchange(false); }));
    }

    std::shared_ptr<IGameClient> game;
    // Set by the test and read on the worker thread, hence atomic.
    std::atomic<bool> letGo = false;
};

TEST_F(Session, JoinsPlaysLeavesAndJoinsAgain)
{
    Join();
    EXPECT_EQ(game->GetThemeId(), Themes().front().id);
    EXPECT_EQ(game->GetGameId(), Themes().front().id / 10000);
    // The six bytes are the version 1, 0, 0 as three two-byte numbers.
    EXPECT_THAT(Sent(U2B::JOIN_GAME), ElementsAre(::testing::EndsWith("01 00 00 00 00 00")));
    EXPECT_THROW(game->Join("again", VERSION), Vaskor::Exception);

    // 2048 bytes is the largest content a game command may have; one more throws before anything
    // is sent.
    game->SendCommand(Command(200, std::array<char, 2048>{}));
    EXPECT_THROW(game->SendCommand(Command(200, std::array<char, 2049>{})), Vaskor::Exception);
    Push(0x80, "00 00 00 00 07 02 00 AA BB");
    EXPECT_EQ(events.Next(), "Command 7: AA BB");

    // The user has 20 diamonds, so 21 is refused on the client side. Exchanging all sends 14 hex,
    // which is 20.
    EXPECT_THROW(game->ExchangeCurrency(CurrencyType::DIAMOND, CurrencyType::COIN, 21), Vaskor::Exception);
    game->ExchangeCurrencyAll(CurrencyType::DIAMOND, CurrencyType::COIN);
    EXPECT_EQ(events.Next(), "Exchanged");
    EXPECT_THAT(Sent(U2B::EXCHANGE_CURRENCY), ElementsAre(StartsWith("02 00 00 00 01 00 00 00 14 00 00 00")));

    game->Leave();
    // Leaving has begun, so this command must be dropped. The check after the next join finds just
    // command 200 (C8), with its length 00 08, or 2048.
    game->SendCommand(Command(201));
    EXPECT_EQ(events.Next(), "Left");
    EXPECT_EQ(game->GetLeaveReason(), LeaveGameReason::USER_REQUEST);
    EXPECT_THAT(Sent(U2B::LEAVE_GAME), ElementsAre("00 00 00 00 3E"));

    Join();
    EXPECT_THAT(Sent(U2B::TO_GAME), ElementsAre(StartsWith("00 00 00 00 C8 00 08")));
    client->Disconnect();
    ExpectEnd({"Left", "Disconnected"});
    EXPECT_EQ(game->GetLeaveReason(), LeaveGameReason::USER_DISCONNECT);
}

TEST_F(Session, ARefusedOrImpossibleJoinJoinsNothing)
{
    game = client->CreateGameClient(&events);
    game->Join("no such theme", VERSION);
    EXPECT_EQ(events.Next(), "JoinFailed");
    EXPECT_EQ(game->GetJoinResult(), UserJoinGameResult::INVALID_THEME_NAME);

    portal.Ignore(Door::BASE, U2B::JOIN_GAME_BY_ADDRESS);
    game = client->CreateGameClient(&events);
    game->Join(Vaskor::IpEndpoint::FromString("1.2.3.4:5"), VERSION);
    // The permit says success but carries the game index 8, which the client rejects. The join
    // fails with an undefined result, and the command for index 8 pushed below reaches no one.
    Push(Command(B2U::PERMIT_JOIN_GAME, PermitJoinGameContent{UserJoinGameResult::SUCCESS, 8, 1, "", L""}));
    EXPECT_EQ(events.Next(), "JoinFailed");
    EXPECT_EQ(game->GetJoinResult(), UserJoinGameResult::UNDEF);
    EXPECT_TRUE(trace.Contains("Invalid game index"));
    Push(0x80, "08 00 00 00 07 00 00");
    Settle();
    EXPECT_THAT(Sent(0x1c), ElementsAre("09 00 31 2E 32 2E 33 2E 34 3A 35 01 00 00 00 00 00"));
}

TEST_F(Session, EachWayOfBeingPutOutGivesItsReasonOnce)
{
    // Each case holds a frame type, its content and the expected reason. The first and last take
    // the reason from their final byte, 9 and 2; the other two have a fixed one.
    const std::tuple<std::uint8_t, const char*, int> cases[] = {
        {0x81, "00 00 00 00 01 01 00 09", 9}, {0x14, "00 00 00 00", 3}, {0x16, "", 4}, {0x22, "00 00 00 00 02", 2}};
    for (const auto& [type, content, reason] : cases)
    {
        Join();
        Push(type, content);
        EXPECT_EQ(events.Next(), "Left");
        EXPECT_EQ(static_cast<int>(game->GetLeaveReason()), reason);
        // The portal did not send the frame itself and still counts the player as seated. The kick
        // ends that, and it must not cause a second "Left", which the next join would trip over.
        portal.WithSession(TestPortal::ALICE, &Portal::Session::Kick);
        Settle();
    }
}

TEST_F(Session, AKillAtTheTableEndsTheGameAndThenTheSession)
{
    for (const auto& [cut, reason] : {std::pair{Cut::RESET, 6}, {Cut::CLOSE, 5}})
    {
        // The game hears of the loss before the session does. A reset and an orderly close differ
        // in the client's reason, 6 and 5, but not in the game's.
        Join();
        portal.CutNow(Door::BASE, cut);
        ExpectEnd({"Left", "Disconnected"});
        EXPECT_EQ(game->GetLeaveReason(), LeaveGameReason::BASE_DISCONNECT);
        EXPECT_EQ(static_cast<int>(client->GetDisconnectReason()), reason);
        client = IUserClient::Create(&events, false);
        SignIn();
    }
}

TEST_F(Session, GamesAndServicesOutliveTheirUserClientHarmlessly)
{
    Join();
    const auto service = client->CreateServiceClient(ServiceType::FINANCE);
    // The game and service clients are still held here. Their sends must do nothing, the parent
    // reads as null, and the release itself raises no callback, not even "Left".
    client.reset();
    game->SendCommand(Command(1));
    service->SendCommand(Command(1));
    EXPECT_TRUE(game->IsLeft());
    EXPECT_EQ(game->GetParent(), nullptr);
    EXPECT_TRUE(events.IsEmpty());
}

TEST_F(Session, AServiceTakesCommandsOnlyWhileAvailable)
{
    const auto service = client->CreateServiceClient(ServiceType::BINGO);
    // Asking twice for the same service gives the same client.
    EXPECT_EQ(client->CreateServiceClient(ServiceType::BINGO), service);
    EXPECT_EQ(client->CreateServiceClient(ServiceType::POKER)->GetState(), ServiceUserState::AVAILABLE);
    service->SetChangeStateHandler([&](ServiceUserState state) { events.Add("State " + std::to_string(int(state))); });

    // Not yet available, so command 1 is lost and not queued for later.
    service->SendCommand(Command(1));
    Push(0x15, "0D 01");
    // The existing client ignores the 2: no state is reported and command 2 still goes out. After
    // the release command 3 is dropped, so one command is found in the end.
    Push(0x15, "0D 02");
    EXPECT_EQ(events.Next(), "State 1");
    Settle();
    service->SendCommand(Command(2));
    client->ReleaseAllServiceClients();
    service->SendCommand(Command(3));
    // A client made after the 2 starts as if the service were not there.
    const auto later = client->CreateServiceClient(ServiceType::BINGO);
    EXPECT_EQ(later->GetState(), ServiceUserState::INITIAL);
    later->SendCommand(Command(4));
    Settle();
    EXPECT_THAT(Sent(U2B::TO_SERVICE), ElementsAre("0D 00 00 00 02 00 00"));
}

TEST_F(Session, EveryServiceHandlerReadsItsOwnCopyInNameOrder)
{
    const auto service = client->CreateServiceClient(ServiceType::BINGO);
    for (const std::string name : {"b", "a"})
    {
        // Captures a raw pointer because the service stores the handler; a shared one would keep
        // the service alive through itself. The handler removes itself and then still uses its
        // captures, so it has to survive its own removal.
        service->AddCommandHandler(name, [this, name, raw = service.get()](const Command& command) {
            raw->RemoveCommandHandler(name);
            events.Add(name + std::to_string(command.ReadContent<std::uint8_t>()));
        });
    }
    // A taken name throws and leaves the first handler in place, as "a7" shows.
    EXPECT_THROW(service->AddCommandHandler("a", events.Handler("other")), Vaskor::Exception);
    // The service id is 0x10D, whose low byte equals that of 0x0D. Comparing just one byte would
    // deliver this to the wrong service.
    Push(0xa0, "0D 01 00 00 01 01 00 08");
    Push(0xa0, "0D 00 00 00 01 01 00 07");
    // Both handlers have removed themselves by now, so this one is heard by nobody.
    Push(0xa0, "0D 00 00 00 01 01 00 08");
    EXPECT_EQ(events.Next(), "a7");
    EXPECT_EQ(events.Next(), "b7");
    Settle();
}

TEST_F(Session, PassCommandsReachTheHandlerOfTheirType)
{
    client->SetPassCommandHandlers(12, events.Handler("Old"));
    // Setting a handler for a type replaces the earlier one, so "Old" does not appear.
    client->SetPassCommandHandlers(12, events.Handler("Ranking"));
    client->SetPassCommandHandlers(10, events.Handler("Chatroom"));
    client->SetPassCommandHandlers(13, [](const Command&) { throw std::runtime_error("faulty"); });
    // Type 5 has no handler and is just traced, 10 does not reach the one set for it, and 13
    // throws. Type 12 comes last to show that none of this stops the worker.
    for (const int type : {5, 10, 13, 12})
        Push(Command(B2U::PASS_FROM_GAME, Redirect{0, Command(type, Command(29, std::uint8_t{1}))}));
    EXPECT_EQ(events.Next(), "Ranking 29: 01");
    EXPECT_TRUE(trace.Contains("Unknown PassCommand Type\n  PassCommand type 5"));
    EXPECT_TRUE(trace.Contains("PassCommand type : 13, subCommand type : 29"));

    Push(0x81, "00 00 00 00 00 07 00 01 00 07 0A 01 00 AA");
    // Announces two events, but the second breaks off after one byte. The first is complete and is
    // still delivered.
    Push(0xa1, "05 00 00 00 00 07 00 02 00 08 05 00 00 03");
    EXPECT_EQ(events.Next(), "Event 7 of 10: AA");
    EXPECT_EQ(events.Next(), "Event 8 of 5: ");
    Settle();
}

TEST_F(Session, RemovingAHandlerWaitsForItsRunningCall)
{
    const auto service = client->CreateServiceClient(ServiceType::BINGO);
    service->AddCommandHandler("slow", [this](const Command&) { Hold(); });
    ExpectRemovalWaits(Command(B2U::FROM_SERVICE, Redirect{13, Command(1)}),
                       [&] { service->RemoveCommandHandler("slow"); });

    client->SetPassCommandHandlers(13, [this](const Command&) { Hold(); });
    ExpectRemovalWaits(Command(B2U::PASS_FROM_GAME, Redirect{0, Command(13, Command(1))}),
                       [&] { client->RemoveAllPassCommandHandlers(); });
}

TEST_F(Session, DetachingGameCallbacksWaitsForTheRunningOne)
{
    struct SlowGame : Testing::ClientEvents
    {
        // Only this callback is held; the others keep recording, so "Joined" can be read from this
        // object. "Held" goes to the fixture's queue.
        void OnCommand(const Command&) override { hold(); }
        std::function<void()> hold;
    } slow;
    slow.hold = [this] { Hold(); };
    game = client->CreateGameClient(&slow);
    game->Join(Themes().front().name, VERSION);
    ASSERT_EQ(slow.Next(), "Joined");
    // The game outlives this local object, so detaching must not return while a call into it is
    // running, and no call may come later.
    ExpectRemovalWaits(Command(B2U::FROM_GAME, Redirect{0, Command(1)}), [&] { game->DetachCallbacks(); });
}

TEST_F(Session, RepliesReachTheirCallbacksAndFailuresDoNot)
{
    // Two replies marked as failed by a leading 01, and a frame that leads to no callback. The
    // first event read below is already that of the next push, so all three stayed silent.
    Push(0x21, "01 05 01 00 75");
    Push(0x28, "01 23 00 01 00 63");
    Push(0x77, "");
    const std::tuple<std::uint8_t, const char*, const char*> cases[] = {
        {0x21, "00 05 01 00 75", "Page 5: u"},
        {0x23, "00 05 01 00 75", "Frame 5: u"},
        {0x28, "00 23 01 01 00 63", "Code 35 1: c"},
        {0x29, "02", "Offers on"},
        {0x1f, "01 00 67 00 01 00 AA", "Career g 0: AA"},
        {0x1f, "01 00 67 01 01 00 AA", "Career g 2: "},
    };
    for (const auto& [type, content, expected] : cases)
    {
        Push(type, content);
        EXPECT_EQ(events.Next(), expected);
    }

    client->LaunchWebPage(WebPageKind{5}, 1);
    EXPECT_THAT(events.Next(), StartsWith("Frame 5"));
    // The arguments travel in reverse order: the 1 first, then the page kind 5.
    EXPECT_THAT(Sent(0x1d), ElementsAre("01 05"));
}

TEST_F(Session, KeepsTheUsersMoneyStatusAndRefill)
{
    portal.SetMoney(TestPortal::ALICE, 123);
    EXPECT_EQ(events.Next(), "Money");
    EXPECT_EQ(client->GetMoney(CurrencyType::COIN), 123U);

    UserStatus status;
    status.vipLevel = 4;
    Push(Command(B2U::USER_STATUS, status, ContestRecharge{2, 3}));
    Push(Command(B2U::CURRENCY_SETTING, std::vector{CurrencyDetail{CurrencyType::DIAMOND, L"Gem", "GEM"}}));
    DailyRefillResult refill;
    // Nothing has arrived yet. Taking a result also uses it up, so of the two calls after the push
    // the first succeeds and the second fails.
    EXPECT_FALSE(client->TakeDailyRefillResult(refill));
    Push(Command(B2U::PERMIT_LEAVE_GAME, PermitLeaveGameContent{}, DailyRefillResult{.amount = 500}));
    Settle();
    EXPECT_EQ(client->GetUserStatus().vipLevel, 4);
    EXPECT_EQ(client->GetContestRecharge().secondLevel, 3U);
    EXPECT_TRUE(client->IsCurrency("GEM"));
    // The new currency settings replace the descriptions, not the balances.
    EXPECT_EQ(client->GetDiamond(), TestPortal::DIAMONDS);
    EXPECT_TRUE(client->TakeDailyRefillResult(refill));
    EXPECT_EQ(refill.amount, 500U);
    EXPECT_FALSE(client->TakeDailyRefillResult(refill));
}

class Chat : public Session
{
protected:
    void SetUp() override
    {
        SignIn();
        Join();
        chat = game->RequireChatClient();
        chat->EnableChatroom();
    }

    /// Takes the waiting lines, each as "type sender: text".
    std::vector<std::string> Lines()
    {
        // Settles first so that lines already pushed are stored, then takes them out, leaving the
        // next call with new ones alone.
        Settle();
        std::vector<std::string> lines;
        for (ThemeChat line; chat->GetChatMessage(line);)
            lines.push_back(Vaskor::Sprintf("%u %s: %s", line.chatType, line.senderName, line.text));
        return lines;
    }

    std::shared_ptr<IChatClient> chat;
};

TEST_F(Chat, AnnouncementsReachOnlyTheirScope)
{
    const std::uint32_t theme = game->GetThemeId();
    const std::uint32_t gameId = game->GetGameId();
    Push(0x1d, "02 01 00 47 00 01 00 00 00 00 01 00 61 00 FF 00 00 00 00");
    // Just the low 16 bits of the game id count: 35 + 0x10000 is still taken as game 35, so "b" is
    // shown. The theme and game that are off by one are filtered out.
    Push(Command(B2U::ANNOUNCE, Announce{ServiceType::MESSAGE, L"S", AnnounceScope::GAME, gameId + 0x10000, L"b"}));
    Push(Command(B2U::ANNOUNCE, Announce{ServiceType::MESSAGE, L"S", AnnounceScope::THEME, theme + 1, L"c"}));
    Push(Command(B2U::PROCLAIM, Proclaim{L"d", 0, ProclaimScope::THEME, theme}));
    Push(Command(B2U::PROCLAIM, Proclaim{L"e", 0, ProclaimScope::GAME, gameId + 1}));
    // The two reasons produce a single line between them, so one of them is passed over in
    // silence.
    for (const int reason : {1, 4})
    {
        PushFromService(ServiceType::MESSAGE,
                        Command(ChatNotice::FORBIDDEN, ChatForbidden{theme, ChatForbidden::Reason(reason), L"Bob"}));
    }
    EXPECT_THAT(Lines(), ElementsAre("3 G: a", "2 S: b", "2 系統公告: d", "2 系統訊息: 使用者 Bob 不在線上"));
}

TEST_F(Chat, KeepsTheLastThirtyLinesAndNoneWhileDisabled)
{
    ThemeChat line;
    line.themeId = game->GetThemeId();
    // Sends 31 lines, 0 to 30, into room for 30. The oldest is dropped, and the first one left is
    // 1.
    for (int number = 0; number <= 30; ++number)
    {
        line.text = std::to_wstring(number);
        PushFromService(ServiceType::MESSAGE, Command(ChatNotice::MESSAGE, line));
    }
    const auto lines = Lines();
    ASSERT_THAT(lines, SizeIs(30));
    EXPECT_EQ(lines.front(), "0 : 1");

    chat->DisableChatroom();
    chat->AddChatMessage(line);
    EXPECT_EQ(chat->GetChatSize(), 0U);
}

TEST_F(Chat, RepeatedLongAndMutedLinesAreNotSent)
{
    chat->SendChatMessage(0, 0, L"hello");
    // The repeat is answered with a local notice. The overlong text and the 16-character name are
    // dropped without one.
    chat->SendChatMessage(0, 0, L"hello");
    chat->SendChatMessage(0, 0, std::wstring(255, L'x'));
    chat->SendChatWhisper(0, std::wstring(16, L'x'), L"psst");
    EXPECT_THAT(Lines(), ElementsAre("2 系統訊息: 請勿重覆發言。"));

    PushFromService(ServiceType::MESSAGE, Command(ChatNotice::MUTED, std::uint32_t{30}));
    const auto muted = Lines();
    EXPECT_THAT(muted, ElementsAre(StartsWith("2 系統訊息: 您已經被禁言，解除時間為 ")));
    chat->SendChatWhisper(0, L"Bob", L"psst");
    // The notice is the same as before, so trying again does not push back the end of the ban.
    EXPECT_EQ(Lines(), muted);

    // The ban was given as 30 seconds and ends after 30000 milliseconds. By then "hello" no longer
    // counts as a repeat.
    clock.Advance(30000);
    chat->SendChatMessage(0, 0, L"hello");
    chat->SendChatWhisper(0, L"Bob", L"psst");
    EXPECT_THAT(Lines(), IsEmpty());
    EXPECT_THAT(Sent(U2B::TO_SERVICE),
                ElementsAre(StartsWith("01 00 00 00 06"), StartsWith("01 00 00 00 06"), StartsWith("01 00 00 00 07")));
}

} // namespace
} // namespace Kx2
