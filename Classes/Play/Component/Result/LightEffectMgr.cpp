/*
 * Lays small pictures in a closed rectangle around a seat and makes them run by shifting their
 * positions while the node is drawn. Start builds the ring, visit moves it on by the clock, and
 * Stop removes it. Start adds to the lights already there, so Stop has to come between two Starts.
 */
#include "Classes/Play/Component/Result/LightEffectMgr.h"

#include "Classes/Play/Component/Seats.h"
#include "Classes/Play/Component/Stagecraft.h"
#include "Classes/ResourceNames/TableLayout.h"
#include "KxMobile/UI/DisplayFix.h"
#include "Vaskor/TickClock.h"

using namespace Engine;

namespace
{
constexpr std::array PICTURES{"Light_01.png", "Light_02.png", "Light_03.png", "Light_04.png", "Light_05.png"};
constexpr Point FIRST_CORNER{-1, 0};
constexpr float PITCH = 9;
constexpr std::size_t LIGHTS_ACROSS = 13;
constexpr std::size_t LIGHTS_ACROSS_OWN_SEAT = 15;
constexpr std::size_t LIGHTS_DOWN = 18;
constexpr std::uint32_t CHANGE_MS = 100;
} // namespace

void LightEffectMgr::Start(int seat)
{
    m_lastChange = Vaskor::TickClock::Now();
    InitLight(seat);
    setVisible(true);
    setPosition(AtSeat(seat, ResourceNames::LIGHT_OFFSETS.at(seat)));
}

void LightEffectMgr::Stop()
{
    m_lights.clear();
    removeAllChildren();
    setVisible(false);
}

void LightEffectMgr::InitLight(int seat)
{
    const std::size_t across = seat == LOCAL_SEAT ? LIGHTS_ACROSS_OWN_SEAT : LIGHTS_ACROSS;
    Point place = FIRST_CORNER;
    // The four directions cancel out, so the last light lands on the first corner and closes the
    // ring. That takes 62 lights, or 66 at the local seat.
    for (const Point direction : {Point(1, 0), Point(0, -1), Point(-1, 0), Point(0, 1)})
        for (std::size_t light = 0; light < (direction.y == 0 ? across : LIGHTS_DOWN); ++light)
        {
            place += RescalePoint(direction * PITCH);
            m_lights.push_back(AddSprite(*this, PICTURES[light % PICTURES.size()], place));
        }
}

void LightEffectMgr::ChangeLight()
{
    // Every light but the first moves up one place.
    const Point second = m_lights.at(1)->getPosition();
    // The first pass overwrites the second light's place, which is why it was saved for the last
    // light.
    for (std::size_t light = 1; light + 1 < m_lights.size(); ++light)
        m_lights[light]->setPosition(m_lights[light + 1]->getPosition());
    m_lights.back()->setPosition(second);
}

void LightEffectMgr::visit()
{
    // An empty ring has no second light to move. A late frame makes one step only, without
    // catching up.
    if (!m_lights.empty() && Vaskor::TickClock::Since(m_lastChange) >= CHANGE_MS)
    {
        ChangeLight();
        m_lastChange = Vaskor::TickClock::Now();
    }
    Node::visit();
}
