#pragma once

#include "WirePlayer.h"

#include "Desktop/Portal/Game/Dealer.h"
#include "Tests/Support/Foundation/SteppedClock.h"

#include <gmock/gmock.h>

namespace Portal
{

/// Alice has joined a theme whose tables have two calling bots, at seats 1 and 2. She will sit at seat 0 with the first
/// button, so she is the first to act. Blinds are 100 and 200, and her usual 100 coins buy 10,000 chips.
class DealerFixture : public testing::Test
{
protected:
    static constexpr Move FOLD{PlayerAction::FOLD, 0};
    static constexpr std::uint32_t MONEY = TestPortal::MONEY;

    DealerFixture()
    {
        Script([](DealerScript& script) {
            script.botSeats = {1, 2};
            script.botStyle = BotStyle::CALLING;
        });
    }

    void Script(const std::function<void(DealerScript&)>& change)
    {
        portal.With<Dealer>([&](Dealer& dealer) { change(dealer.GetScript()); });
    }

    void Stack(const HandScript& hand)
    {
        portal.With<Dealer>([&](Dealer& dealer) { dealer.Stack(hand); });
    }

    TableView View()
    {
        return portal.With<Dealer>([](Dealer& dealer) { return dealer.GetTable(); });
    }

    /// Steps the clock, and gives what Alice is then sent.
    std::vector<int> Wait(std::uint32_t seconds)
    {
        clock.Advance(seconds * 1000);
        View();
        return alice.Poll();
    }

    Testing::SteppedClock clock;
    TestPortal portal;
    WirePlayer alice{portal, TestPortal::ALICE};
};

} // namespace Portal
