/*
 * Tests whether a point hits a node, and runs a button that steps once when pressed and then from
 * a timer until Release stops it.
 */
#include "Classes/Play/Component/Betting/HoldButton.h"

#include <algorithm>

using namespace Engine;

namespace
{
constexpr char TIMER[] = "Repeat";
} // namespace

bool IsHit(const Node& node, Point world, Size enlargement)
{
    const Size size = node.getContentSize();
    // A width of 50 enlarged by 1.2 reaches 60, so x from -5 to 55 hits.
    const Size reach(size.width * enlargement.width, size.height * enlargement.height);
    return node.isVisible() &&
           Rect(size.getCenter() - reach.getCenter(), reach).containsPoint(node.convertToNodeSpace(world));
}

HoldButton::HoldButton(ResourceNames::ButtonPictures pictures, float interval, int firstRepeat,
                       std::function<void()> step)
    : m_pictures(pictures), m_interval(interval), m_firstRepeat(firstRepeat), m_step(std::move(step))
{
    initWithFile(m_pictures.normal);
}

void HoldButton::Press()
{
    const auto repeat = [this](float) {
        // With a first repeat of 3, two ticks only count, the third steps, and the count then
        // stays at 0, so every later tick steps.
        m_countdown = std::max(m_countdown - 1, 0);
        if (m_countdown == 0)
            m_step();
    };
    initWithFile(m_pictures.pressed);
    m_countdown = m_firstRepeat;
    m_step();
    schedule(TIMER, repeat, m_interval);
}

void HoldButton::Release()
{
    if (!isScheduled(TIMER))
        return;
    unschedule(TIMER);
    initWithFile(m_pictures.normal);
}
