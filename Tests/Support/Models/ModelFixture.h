#pragma once

#include "Tests/Support/Client/ClientEvents.h"
#include "Tests/Support/Foundation/Bytes.h"
#include "Tests/Support/Foundation/SteppedClock.h"
#include "Tests/Support/Foundation/TraceLog.h"

#include <gmock/gmock.h>

namespace Testing
{

/// A user client that is signed in to the local portal.
struct SignedInPlayer
{
    SignedInPlayer(Portal::TestPortal& portal, const std::string& name);
    ~SignedInPlayer();

    void Join(const Portal::Theme& theme);
    /// Passes over other callbacks until one that begins like this. Throws if none comes.
    void WaitFor(const std::string& event);
    /// Returns once the portal has seen all that was sent, and the client has delivered all that came back.
    void Settle();

    ClientEvents events;
    std::shared_ptr<Kx2::IUserClient> client;
    std::shared_ptr<Kx2::IGameClient> game;
};

/// Alice, signed in to the local portal with the clock held, and the frames that step the model under test.
class ModelFixture : public ::testing::Test
{
protected:
    /// One frame's work.
    virtual void Step() = 0;
    /// Sends Alice a command by the way that leads to the model.
    virtual void Deliver(Portal::Session& session, const Kx2::Command& command) = 0;

    /// Steps frames until client and portal have nothing more to say to each other.
    void RunFrames();
    /// Has the portal send a command, which then waits in the model's queue.
    void Queue(const Kx2::Command& command);
    /// Queue, and RunFrames.
    void Push(const Kx2::Command& command);
    void Push(std::uint8_t type, const std::string& hex);
    /// Pushes every shorter form of a record, each of which must be traced, and then the record itself.
    void PushCutThenWhole(std::uint8_t type, const std::string& hex);

    /// From now on the portal records the models' requests without answering them.
    void SilencePortal();
    /// What the models have sent since the last call: for each request the target's low byte and the command.
    [[nodiscard]] std::vector<std::string> TakeRequests();

    [[nodiscard]] Portal::Theme GetTheme(std::size_t index);
    /// Reports a finished hand of Alice's at a theme to the portal's services.
    void FinishHand(std::size_t theme, bool isWon);
    [[nodiscard]] std::uint32_t Coins() const { return alice.client->GetMoney(Kx2::CurrencyType::COIN); }

    SteppedClock clock;
    TraceLog trace;
    Portal::TestPortal portal;
    SignedInPlayer alice{portal, Portal::TestPortal::ALICE};
    const Portal::AccountId aliceId = alice.client->GetAccountId();

private:
    [[nodiscard]] std::vector<std::string> AllRequests();

    std::size_t m_requestsTaken = 0;
};

} // namespace Testing
