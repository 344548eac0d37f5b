/*
 * Signs a player in to a local portal and steps a model until its talk with that portal dies down.
 * Portal work runs on the portal's thread through Call and WithSession, while the test's own
 * thread reads callbacks from the player's events. Settle is the meeting point of the two: after
 * it, what was sent has been seen and what came back has been delivered. Queue, RunFrames and
 * TakeRequests lean on it before they count or step anything, so counts taken from the portal's
 * recorded frames are stable.
 */
#include "Tests/Support/Models/ModelFixture.h"

#include "Kobaltrix2/Common/Wire/BaseProtocol.h"

namespace Testing
{

namespace
{

/// More than the commands that any model has waiting at once.
constexpr int FRAMES_PER_EXCHANGE = 50;

} // namespace

// The client gets a pointer to events, which is declared first so that it is built before the
// client and destroyed after it.
SignedInPlayer::SignedInPlayer(Portal::TestPortal& portal, const std::string& name)
    : client(Kx2::IUserClient::Create(&events, false))
{
    client->Connect(LoginParameters(portal, name));
    WaitFor("Connected");
}

SignedInPlayer::~SignedInPlayer()
{
    // There is no game until Join has run. Its callbacks point into events, so they are detached
    // before the members go.
    if (game)
        game->DetachCallbacks();
}

void SignedInPlayer::Join(const Portal::Theme& theme)
{
    game = client->CreateGameClient(&events);
    game->Join(theme.name, {});
    WaitFor("Joined");
}

void SignedInPlayer::WaitFor(const std::string& event)
{
    // The line starts out empty, so the first pass fetches a callback. Those passed over are used
    // up, and a later wait cannot find them.
    for (std::string line; !line.starts_with(event); line = events.Next())
    {
        if (line == "nothing")
            throw std::runtime_error("The callback " + event + " never came");
    }
}

void SignedInPlayer::Settle()
{
    // The query serves as a marker: its answer comes back behind whatever was already under way.
    client->QueryCareerStats("");
    WaitFor("Career");
}

void ModelFixture::RunFrames()
{
    alice.Settle();
    // A round that adds no request ends the loop. With 3 requests before a round and 5 after,
    // another round runs; 5 and 5 stop it. The starting values differ so that one round is
    // certain.
    for (std::size_t before = SIZE_MAX, after = 0; before != after; after = AllRequests().size())
    {
        before = AllRequests().size();
        alice.Settle();
        for (int frame = 0; frame < FRAMES_PER_EXCHANGE; ++frame)
            Step();
        alice.Settle();
    }
}

void ModelFixture::Queue(const Kx2::Command& command)
{
    // Settle has to stay outside the lambda, which occupies the portal thread that must answer it.
    portal.WithSession(Portal::TestPortal::ALICE, [&](Portal::Session& session) { Deliver(session, command); });
    alice.Settle();
}

void ModelFixture::Push(const Kx2::Command& command)
{
    Queue(command);
    RunFrames();
}

void ModelFixture::Push(std::uint8_t type, const std::string& hex)
{
    const auto bytes = FromHex(hex);
    Push(Kx2::Command(type, bytes.data(), bytes.size()));
}

void ModelFixture::PushCutThenWhole(std::uint8_t type, const std::string& hex)
{
    const auto bytes = FromHex(hex);
    trace.Clear();
    portal.WithSession(Portal::TestPortal::ALICE, [&](Portal::Session& session) {
        // A record of 3 bytes is sent at sizes 0, 1 and 2, so exactly 3 errors are expected. The
        // whole record, pushed afterwards, must add none.
        for (std::size_t size = 0; size < bytes.size(); ++size)
            Deliver(session, Kx2::Command(type, bytes.data(), size));
    });
    alice.Settle();
    for (std::size_t frame = 0; frame < bytes.size(); ++frame)
        Step();
    Push(type, hex);
    EXPECT_THAT(trace.GetMessages(),
                ::testing::Contains(::testing::HasSubstr("ERROR: Catch")).Times(static_cast<int>(bytes.size())))
        << "command " << int{type};
}

void ModelFixture::SilencePortal()
{
    portal.Ignore(Portal::Door::BASE, Kx2::U2B::TO_SERVICE);
    portal.Ignore(Portal::Door::BASE, Kx2::U2B::PASS_TO_GAME);
}

std::vector<std::string> ModelFixture::TakeRequests()
{
    alice.Settle();
    auto requests = AllRequests();
    // The portal keeps its full record, so this count marks how far earlier calls got: with 5
    // taken and 8 recorded, the last 3 are returned.
    const auto taken = std::exchange(m_requestsTaken, requests.size());
    requests.erase(requests.begin(), requests.begin() + static_cast<std::ptrdiff_t>(taken));
    return requests;
}

std::vector<std::string> ModelFixture::AllRequests()
{
    std::vector<std::string> requests;
    for (const auto& frame : portal.Received(Portal::Door::BASE))
    {
        const std::span payload(frame.payload);
        // These are the same two types that SilencePortal ignores. The payload must hold at least
        // the four-byte target, of which the first byte is shown.
        if (frame.type == Kx2::U2B::TO_SERVICE || frame.type == Kx2::U2B::PASS_TO_GAME)
            requests.push_back(Hex(payload.first(1)) + ": " + Hex(payload.subspan(sizeof(std::uint32_t))));
    }
    return requests;
}

Portal::Theme ModelFixture::GetTheme(std::size_t index)
{
    return portal.Call([&](Portal::Context& context) { return context.GetThemes().at(index); });
}

void ModelFixture::FinishHand(std::size_t theme, bool isWon)
{
    // Alice stakes 100 either way, so a win leaves her 200 up and a loss 100 down.
    const Portal::HandReport report{
        GetTheme(theme),
        {{.account = aliceId, .nickname = "Alice", .chipsBet = 100, .chipsReceived = isWon ? 300U : 0U}}};
    portal.Call([&](Portal::Context& context) { context.FinishHand(report); });
}

} // namespace Testing
