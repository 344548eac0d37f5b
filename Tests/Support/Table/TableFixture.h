#pragma once

#include "Classes/Play/PlayStage.h"
#include "Classes/ResourceNames/TablePictures.h"
#include "Desktop/Portal/Game/Dealer.h"
#include "Tests/Support/Game/GameFixture.h"

#include <random>

namespace Testing
{

/// The whole game, played at the table through taps. The room has blinds of 100 and 200. Unless the script says
/// otherwise, Alice takes the dealer's seat 0 and the first button, and bots sit at 1, 3, 4 and 6.
class TableFixture : public GameFixture
{
public:
    /// What the bring-in that Sit chooses buys.
    static constexpr std::uint32_t CHIPS = 4000;

    // The dealer.
    void Script(const std::function<void(Portal::DealerScript&)>& change);
    /// Bots at these seats, who check and call unless a hand's script has other moves for them.
    void SeatCallingBots(const std::vector<Portal::Seat>& seats);
    void Stack(const Portal::HandScript& hand);
    [[nodiscard]] Portal::TableView DealersView();
    [[nodiscard]] PlayerBet LastBet();
    /// Sends Alice a command as if from the dealer.
    void Inject(const Kx2::Command& command);

    // The game.
    /// Launches, signs in as Alice and takes a seat.
    void Sit();
    /// Null while another stage runs.
    [[nodiscard]] PlayStage* Table() const;
    /// The table, for a test that goes on to use it; without one the test stops with a failure.
    [[nodiscard]] PlayStage& TheTable() const { return Shown(Table(), "the table"); }
    [[nodiscard]] bool IsIn(PlayStage::GameState state) const;
    [[nodiscard]] bool AwaitState(PlayStage::GameState state, double maxSeconds = 120);
    /// Until the betting buttons have slid in.
    [[nodiscard]] bool AwaitMyTurn();
    /// The button, in any language, if it is on the screen.
    [[nodiscard]] Engine::Node* Button(ResourceNames::ButtonPictures pictures) const;
    /// Waits for the button, lets it come to rest, and taps it.
    void Click(ResourceNames::ButtonPictures pictures);
    /// Opens the slider, drags its knob this share of the way up, and confirms.
    void Raise(float fraction);
    void CheckOrCall();
    /// What the panel of the dealer's seat shows.
    [[nodiscard]] std::string ShownChips(Portal::Seat seat) const;

    /// Plays until the hand's cards have been cleared, calling `move` at each of Alice's turns (by default she checks
    /// or calls), and then expects every seat to show the dealer's chips. False if the hand stalls.
    [[nodiscard]] bool FinishHand(const std::function<void()>& move = {});
    /// The same with random moves and automatic options, after topping up if that is asked for.
    [[nodiscard]] bool PlayRandomHand(std::mt19937& random);
};

} // namespace Testing
