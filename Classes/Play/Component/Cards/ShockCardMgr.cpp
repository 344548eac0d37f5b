/*
 * Shakes the listed cards on a repeating timer by placing them at random offsets from their stored
 * rest positions. The rest position is read when a card is added, so add it while it lies still.
 * Stopping drops the list, so the next effect needs its cards added again.
 */
#include "Classes/Play/Component/Cards/ShockCardMgr.h"

#include "Engine/Services/Log.h"
#include "Vaskor/Random.h"

#include <algorithm>
#include <cmath>

using namespace Engine;

namespace
{
constexpr char TIMER[] = "ShockCard";
constexpr float TICK_SECONDS = 0.02F;
constexpr int JOLT_TICKS = 13;
constexpr float TREMBLE_AMPLITUDE = 2;
constexpr float JOLT_AMPLITUDE = 5;

float RandomAngle()
{
    return toRadians(static_cast<float>(Vaskor::GenRandomUint(0, 359)));
}
} // namespace

void ShockCardMgr::AddShockCard(Sprite* card)
{
    if (!card)
        log("ShockCard Failed!");
    else if (std::none_of(m_cards.begin(), m_cards.end(), [card](const Shaken& listed) { return listed.card == card; }))
        m_cards.push_back({card, card->getPosition()});
}

void ShockCardMgr::PlayShockEffect(ShockMode mode)
{
    m_mode = mode;
    m_ticks = 0;
    schedule(
        TIMER, [this](float) { ShockCard(); }, TICK_SECONDS);
}

void ShockCardMgr::StopShockCard()
{
    for (const Shaken& shaken : m_cards)
        shaken.card->setPosition(shaken.rest);
    m_cards.clear();
    unschedule(TIMER);
}

void ShockCardMgr::ShockCard()
{
    const float amplitude = m_mode == ShockMode::JOLT ? JOLT_AMPLITUDE : TREMBLE_AMPLITUDE;
    // Offsets start from the rest position and do not add up, so cards cannot drift. The two
    // angles are drawn separately: a jolt moves a card up to 5 units on either axis, not along a
    // circle.
    for (const Shaken& shaken : m_cards)
        shaken.card->setPosition(shaken.rest + Point(std::cos(RandomAngle()), std::sin(RandomAngle())) * amplitude);

    // 13 ticks of 0.02 s end a jolt after 0.26 s.
    if (m_mode == ShockMode::JOLT && ++m_ticks >= JOLT_TICKS)
        StopShockCard();
}
