/*
 * Draws the countdown around one seat and drives it from visit, so the ring, its colour, the
 * warning and the ticking sounds are worked out afresh at each drawing. Start sets the seat and
 * the time, and Advance measures from that start until the time is up or Stop is called. Sounds
 * and reports to the stage are for the local seat alone.
 */
#include "Classes/Play/Component/Seats/ClockMgr.h"

#include "Classes/Play/Component/Seats.h"
#include "Classes/Play/Component/Stagecraft.h"
#include "Classes/Play/Component/StarvelliumCallbacks.h"
#include "KxMobile/Platform/ResourceNames/Sounds.h"
#include "KxMobile/UI/Sprites/Picture.h"
#include "Vaskor/TickClock.h"

#include <algorithm>
#include <utility>

using namespace Engine;

namespace
{
constexpr Point RING_OFFSET{-2.5, 2};
constexpr float FULL = 100;
constexpr float HURRY_AFTER = 0.66F;
constexpr float HURRY_UNTIL = 0.85F;
constexpr std::uint32_t CALM_TICK_MS = 2000;
constexpr std::uint32_t HURRIED_TICK_MS = 1000;
} // namespace

ClockMgr::ClockMgr(StarvelliumCallbacks& stage) : m_stage(stage)
{
    setVisible(false);
}

void ClockMgr::Start(int seat, std::uint32_t milliseconds)
{
    m_seat = seat;
    // At least one millisecond, because Advance divides by it.
    m_duration = std::max(milliseconds, 1U);
    m_startTick = Vaskor::TickClock::Now();
    m_lastTickIndex = 0;
    m_counting = true;
    m_hurried = false;
    InitLight();
    setVisible(true);
    setPosition(AtSeat(seat) + RING_OFFSET);
}

void ClockMgr::Stop()
{
    m_counting = false;
    setVisible(false);
}

void ClockMgr::InitLight()
{
    const Ref<Sprite> frame = KxMobile::Picture(m_seat == LOCAL_SEAT ? "UserFrame.png" : "PlayerFrame.png");

    Discard(m_ring);
    m_ring = ProgressTimer::create(frame);
    m_ring->setAnchorPoint({0, 1});
    m_ring->setReverseDirection(true);
    m_ring->setPercentage(FULL);
    addChild(m_ring);
}

Color3 ClockMgr::GetFrameColor(float fraction)
{
    // Red rises during the second quarter and green falls during the last two. A fraction of 0.25
    // gives pure green, 0.5 gives full red and green, which is yellow, and 0.75 gives full red
    // with half green. Past 1 the colour is black.
    const double quarters = fraction * 4.0;
    if (quarters > 4)
        return Colors::BLACK;
    const double red = std::clamp(quarters - 1, 0.0, 1.0);
    const double green = std::clamp((4 - quarters) / 2, 0.0, 1.0);
    return {static_cast<std::uint8_t>(red * OPAQUE), static_cast<std::uint8_t>(green * OPAQUE), 0};
}

void ClockMgr::visit()
{
    if (m_counting)
        Advance();
    Node::visit();
}

void ClockMgr::Advance()
{
    const std::uint32_t elapsed = Vaskor::TickClock::Since(m_startTick);
    const float fraction = static_cast<float>(elapsed) / static_cast<float>(m_duration);
    m_ring->setColor(GetFrameColor(fraction));
    m_ring->setPercentage(FULL - fraction * FULL);

    if (fraction > HURRY_AFTER && fraction <= HURRY_UNTIL)
        HurryUp();
    else if (fraction > 1)
    {
        // Stopping comes before the report, so a clock that the stage starts from OnClockStop
        // keeps running.
        Stop();
        if (m_seat == LOCAL_SEAT)
            m_stage.OnClockStop();
    }
    PlaySoundTick(elapsed);
}

void ClockMgr::HurryUp()
{
    // The flag lets the warning through once for each Start, although Advance calls this at every
    // drawing in the window.
    if (m_seat != LOCAL_SEAT || std::exchange(m_hurried, true))
        return;
    m_stage.OnHurryUp();
    PlayEffect(ResourceNames::SOUND_HURRY_UP);
}

void ClockMgr::PlaySoundTick(std::uint32_t elapsed)
{
    // A tick sounds when the index changes. At 6600 ms the calm index is 3 and the hurried one 6,
    // so the switch itself ticks at once.
    const std::uint32_t index = elapsed / (m_hurried ? HURRIED_TICK_MS : CALM_TICK_MS);
    if (m_seat == LOCAL_SEAT && std::exchange(m_lastTickIndex, index) != index)
        PlayEffect(ResourceNames::SOUND_TICK);
}
