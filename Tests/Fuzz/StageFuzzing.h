#pragma once

#include "Kobaltrix2/Common/Command.h"
#include "Tests/Support/Table/TableFixture.h"

#include <functional>
#include <span>
#include <vector>

namespace Testing
{

/// The whole game, signed in as Alice, with a fuzzer that hands a running stage its inputs. The run's options come from
/// the environment variable FUZZ_OPTIONS, split at blanks, as the fuzzer takes them on its command line ("-runs=1000
/// -seed=1"); a file named there is run alone.
class StageFuzzing : public TableFixture
{
protected:
    /// Each visit is like the last: no offer opens itself after so many hands.
    StageFuzzing() { portalSettings.handsForOffer = NO_OFFER; }

    /// Feeds each input to `feed`, which finds the stage as the last input left it, and then runs two frames of game
    /// time. Ends the process when the run is over, or aborts when the game cannot be brought back.
    [[noreturn]] void RunFuzzer(const std::function<void(std::span<const std::uint8_t>)>& feed);

    /// What a new visit does after a lost link: the portal drops it, Alice signs in again, and the lobby explains the
    /// loss and lists the rooms. Prints why, with the count of new visits so far.
    void SignInAgain(const std::string& why);

    /// Splits an input into commands, each a type byte (taken modulo `typeCount`), a length byte, and that many bytes
    /// of content, or what is left of the input.
    [[nodiscard]] static std::vector<Kx2::Command> SplitCommands(std::span<const std::uint8_t> input,
                                                                 std::uint8_t typeCount);

    static constexpr std::uint32_t SMALL_BLIND = 100;
    static constexpr std::uint32_t BRING_IN = 40;
    /// More hands than any run plays.
    static constexpr std::uint32_t NO_OFFER = 1000000;

private:
    int m_visits = 0;
    int m_inputs = 0;
};

} // namespace Testing
