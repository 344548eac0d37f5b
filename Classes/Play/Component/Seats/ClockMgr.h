#pragma once

#include "Engine/Nodes/ProgressTimer.h"

class StarvelliumCallbacks;

/// The ring that drains around the seat whose turn it is. For the local player it also ticks, and reports OnHurryUp and
/// OnClockStop.
class ClockMgr : public Engine::Node
{
public:
    /// The stage must outlive this.
    explicit ClockMgr(StarvelliumCallbacks& stage);

    void Start(int seat, std::uint32_t milliseconds);
    void Stop();

    /// Green, through yellow and orange, to red, by the share of the time that has passed.
    [[nodiscard]] static Engine::Color3 GetFrameColor(float fraction);

    void visit() override;

private:
    void InitLight();
    void Advance();
    void HurryUp();
    void PlaySoundTick(std::uint32_t elapsed);

    StarvelliumCallbacks& m_stage;
    Engine::Ref<Engine::ProgressTimer> m_ring;
    int m_seat = 0;
    std::uint32_t m_duration = 1;
    std::uint32_t m_startTick = 0;
    std::uint32_t m_lastTickIndex = 0;
    bool m_counting = false;
    bool m_hurried = false;
};
