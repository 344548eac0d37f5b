#pragma once

#include "Engine/Nodes/Sprite.h"

#include <array>

class StarvelliumCallbacks;

/// The seats of the dealer and the blinds, and the dealer button.
class BlindMgr : public Engine::Node
{
public:
    static constexpr int UNSET = 127;

    /// The button becomes a child of `seatPanels`. Both must outlive this.
    BlindMgr(StarvelliumCallbacks& stage, Engine::Node& seatPanels);

    /// The dealer's, the small blind's and the big blind's seat.
    void InitData(const std::array<int, 3>& seats) { m_seats = seats; }
    [[nodiscard]] int DdIndex() const { return m_seats[0]; }
    [[nodiscard]] int SbIndex() const { return m_seats[1]; }
    [[nodiscard]] int BbIndex() const { return m_seats[2]; }

    /// Slides the button to the dealer and reports OnBlindMotionEnd. Throws Vaskor::Exception while a seat is UNSET.
    void NextBlindAction();
    void Hide() { m_button->setVisible(false); }

    /// Puts a button at every seat, for checking the layout.
    void TestBlind();

private:
    void OnMoveStart();
    void OnMoveComplete();

    StarvelliumCallbacks& m_stage;
    Engine::Node& m_seatPanels;
    Engine::Sprite* m_button;
    std::array<int, 3> m_seats{};
};
