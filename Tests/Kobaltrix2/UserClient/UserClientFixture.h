#pragma once

#include "Desktop/Portal/Login/Gatekeeper.h"
#include "Kobaltrix2/Common/Wire/BaseProtocol.h"
#include "Tests/Support/Client/ClientEvents.h"
#include "Tests/Support/Foundation/Bytes.h"
#include "Tests/Support/Foundation/SteppedClock.h"
#include "Tests/Support/Foundation/TraceLog.h"
#include "Tests/Support/Foundation/WaitUntil.h"
#include "Vaskor/Exception.h"

#include <gtest/gtest.h>

namespace Kx2
{

using Portal::Cut;
using Portal::Door;
using Portal::TestPortal;
using Testing::WaitUntil;

/// A user client and the local portal, with the clock held.
class UserClientFixture : public ::testing::Test
{
protected:
    void SignIn()
    {
        client->Connect(parameters);
        ASSERT_EQ(events.Next(), "Connected");
    }

    /// The client must end with these callbacks and no others.
    void ExpectEnd(std::initializer_list<const char*> expected)
    {
        for (const char* line : expected)
            EXPECT_EQ(events.Next(), line);
        EXPECT_TRUE(WaitUntil([&] { return client->IsDisconnected() && client->CanDelete(); }));
        EXPECT_TRUE(events.IsEmpty()) << events.Next();
    }

    [[nodiscard]] std::vector<Portal::Theme> Themes()
    {
        return portal.Call([](Portal::Context& context) { return context.GetThemes(); });
    }

    template <class Change>
    void Script(Change change)
    {
        portal.With<Portal::Gatekeeper>([&](Portal::Gatekeeper& keeper) { change(keeper.GetScript()); });
    }

    /// Has the base server send a command.
    void Push(const Command& command)
    {
        portal.WithSession(TestPortal::ALICE, [&](Portal::Session& session) { session.Send(command); });
    }

    void Push(std::uint8_t type, const char* hex)
    {
        const auto bytes = Testing::FromHex(hex);
        Push(Command(type, bytes.data(), bytes.size()));
    }

    /// Returns once both of the client's threads are through with all that went before, and no callback came of it.
    void Settle()
    {
        client->QueryCareerStats("");
        EXPECT_EQ(events.Next(), "Career  0: ");
    }

    /// The payloads, in hexadecimal, of the frames of one type that have come in at a door.
    [[nodiscard]] std::vector<std::string> Sent(std::uint8_t type, Door door = Door::BASE)
    {
        std::vector<std::string> payloads;
        for (const Portal::Frame& frame : portal.Received(door))
        {
            if (frame.type == type)
                payloads.push_back(Testing::Hex(frame.payload));
        }
        return payloads;
    }

    Testing::SteppedClock clock;
    Testing::TraceLog trace;
    TestPortal portal;
    Testing::ClientEvents events;
    ConnectParameters parameters = Testing::LoginParameters(portal);
    std::shared_ptr<IUserClient> client = IUserClient::Create(&events, false);
};

} // namespace Kx2
