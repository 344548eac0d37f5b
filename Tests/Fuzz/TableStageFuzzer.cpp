// Feeds generated table commands to the table while Alice plays there against the local dealer, whose own commands
// keep coming in between. A queue that waits on a command that never comes, and a table that the commands made the
// game leave, are left for a new visit.

#include "KxMobile/Common/Hub/UserApplication.h"
#include "StageFuzzing.h"

#include <string>

namespace
{

/// More than a hand's worth, so that only a queue that waits on what never comes gets that long.
constexpr std::size_t STUCK_QUEUE = 200;
constexpr std::uint8_t TABLE_COMMAND_TYPES = 41;

class TableStage : public Testing::StageFuzzing
{
};

TEST_F(TableStage, TakesAnyCommand)
{
    SeatCallingBots({1, 3, 4});
    Sit();
    RunFuzzer([&](std::span<const std::uint8_t> input) {
        if (!Table() || Table()->CountWaitingCommands() > STUCK_QUEUE)
        {
            SignInAgain(Table() ? "the queue waits, in state " + std::to_string(Table()->GetState())
                                : "the game left the table");
            TakeSeat(SMALL_BLIND, BRING_IN);
            if (HasFatalFailure())
                return;
        }
        for (const Kx2::Command& command : SplitCommands(input, TABLE_COMMAND_TYPES))
            Table()->OnCommand(KxMobile::UserApplication::GAME_SLOT, command);
    });
}

} // namespace
