/*
 * Lays its nodes out from a single angle, m_turn, from which TurnTo derives their places, scales,
 * depths and opacities. Dragging and tilting change that angle directly, while letting go or
 * levelling the device starts a spin, which update carries to a whole node's step. A new touch or
 * a tilt drops the spin in progress.
 */
#include "KxMobile/UI/Scrolling/Carousel.h"

#include "Vaskor/TickClock.h"

#include <algorithm>
#include <cmath>

using namespace Engine;
using Vaskor::TickClock;

namespace KxMobile
{
namespace
{
constexpr float FULL_TURN = 360;
constexpr float QUARTER_TURN = 90;
constexpr float FRONT_ARC = 90;
constexpr float SCALE_PER_QUARTER_TURN = 0.8F;
constexpr std::uint8_t BACK_OPACITY = 150;
constexpr float TOUCH_HEIGHT_IN_RADII = 3;

constexpr std::uint32_t SAMPLE_MILLISECONDS = 10;
constexpr float FLING_SPEED = 1;
constexpr float FLING_DEGREES = 250;
constexpr float SPIN_SECONDS = 0.2F;

constexpr float LEAST_TILT = 0.15F;
constexpr float TILT_DEGREES = 8;
} // namespace

Ref<Carousel> Carousel::CarouselCircleWithLayer(std::vector<Ref<Node>> nodes, float radiusX, float radiusY)
{
    // Indices count only the nodes left here, and TurnTo dereferences each of them. At least one
    // has to remain, since the node count is a divisor.
    std::erase(nodes, nullptr);
    if (nodes.empty() || radiusX <= 0)
        return nullptr;
    return adoptRef(new Carousel(std::move(nodes), {radiusX, radiusY}));
}

Carousel::Carousel(std::vector<Ref<Node>> nodes, Point radius) : m_nodes(std::move(nodes)), m_radius(radius)
{
    Layer::setAnchorPoint({});
    for (const auto& node : m_nodes)
        addChild(node);
    TurnTo(0);
    Layer::setTouchEnabled(true);
    scheduleUpdate();
}

std::size_t Carousel::GetFrontIndex() const
{
    const auto count = std::ssize(m_nodes);
    // With 4 nodes and a turn of 90, this gives -1, which the next line wraps to 3. The count is
    // signed so that the negative remainder survives until it is added.
    const auto steps = std::lround(-m_turn / FULL_TURN * NodeCount());
    return static_cast<std::size_t>((steps % count + count) % count);
}

/// From -180 to 180, with 0 at the front.
float Carousel::AngleOf(std::size_t index) const
{
    // Counted in nodes, the front arc reaches half a node to each side; the other nodes share the rest evenly.
    const float place = std::remainder(static_cast<float>(index) + m_turn / FULL_TURN * NodeCount(), NodeCount());
    // With 10 nodes at rest, node 1 has place 1 and lands at 45 + 0.5 * 270 / 9 = 60 degrees,
    // where even spacing would give 36. A lone node's place never exceeds a half, so it returns
    // before the division by zero.
    const float beyondFront = std::abs(place) - 0.5F;
    if (beyondFront <= 0)
        return place * FRONT_ARC;
    return std::copysign(FRONT_ARC / 2 + beyondFront * (FULL_TURN - FRONT_ARC) / (NodeCount() - 1), place);
}

void Carousel::TurnTo(float degrees)
{
    m_turn = degrees;
    for (std::size_t i = 0; i < m_nodes.size(); ++i)
    {
        const float angle = AngleOf(i);
        // Angle 0 becomes -90 degrees, where the cosine is 0 and the sine -1; an angle of 90 lies
        // at the far right.
        const float onEllipse = toRadians(angle - QUARTER_TURN);
        Node& node = *m_nodes[i];
        node.setPosition(m_radius.x * std::cos(onEllipse), m_radius.y * std::sin(onEllipse));
        node.setScale(std::pow(SCALE_PER_QUARTER_TURN, std::abs(angle) / QUARTER_TURN));
        // The front node has 0 and the rear one down to -180, so nearer nodes cover farther ones.
        node.setZOrder(-static_cast<int>(std::abs(angle)));
        for (const auto& child : node.getChildren())
            child->setOpacity(i == GetFrontIndex() ? OPAQUE : BACK_OPACITY);
    }
}

/// Ends on the nearest whole node.
void Carousel::SpinBy(float degrees)
{
    const float step = FULL_TURN / NodeCount();
    // With 4 nodes a step is 90 degrees: from a turn of 130, SpinBy(0) settles at 90 and
    // SpinBy(100) at 270.
    m_spin = Spin{m_turn, std::round((m_turn + degrees) / step) * step};
}

void Carousel::update(float seconds)
{
    if (isAccelerometerEnabled() && std::abs(m_tilt) > LEAST_TILT)
    {
        m_turningByTilt = true;
        m_spin.reset();
        TurnTo(m_turn + m_tilt * TILT_DEGREES);
    }
    else if (m_turningByTilt)
    {
        // Reached once, on the first update after a tilt ends, since the ring may have stopped
        // between two nodes.
        m_turningByTilt = false;
        SpinBy(0);
    }

    if (!m_spin)
        return;
    m_spin->elapsed += seconds;
    // Capping the fraction at 1 makes the last step land exactly on the target, however late the
    // update comes.
    TurnTo(std::lerp(m_spin->from, m_spin->to, std::min(m_spin->elapsed / SPIN_SECONDS, 1.0F)));
    if (m_spin->elapsed >= SPIN_SECONDS)
        m_spin.reset();
}

void Carousel::onAcceleration(const Acceleration& acceleration)
{
    m_tilt = static_cast<float>(acceleration.x);
}

bool Carousel::onTouchBegan(const Touch& touch)
{
    const Size size(2 * m_radius.x, TOUCH_HEIGHT_IN_RADII * m_radius.y);
    if (!isVisible() || !Rect(-size.getCenter(), size).containsPoint(convertToNodeSpace(touch.location)))
        return false;
    m_spin.reset();
    m_sampleX = touch.location.x;
    m_sampleTick = TickClock::Now();
    m_speed = 0;
    return true;
}

void Carousel::onTouchMoved(const Touch& touch)
{
    TurnTo(m_turn + touch.getDelta().x / m_radius.x * QUARTER_TURN);
    // Quicker moves leave the sample's start alone, so they count towards the next speed instead
    // of being lost.
    if (const std::uint32_t elapsed = TickClock::Since(m_sampleTick); elapsed > SAMPLE_MILLISECONDS)
    {
        m_speed = (touch.location.x - m_sampleX) / static_cast<float>(elapsed);
        m_sampleX = touch.location.x;
        m_sampleTick += elapsed;
    }
}

void Carousel::onTouchEnded(const Touch& /*touch*/)
{
    const bool flung = std::abs(m_speed) > FLING_SPEED;
    // A speed of 2 with 5 nodes asks for 2 * 250 / 5 = 100 degrees, which SpinBy rounds to a whole
    // step of 72. A slow release only settles on the nearest node.
    SpinBy(flung ? std::clamp(m_speed * FLING_DEGREES / NodeCount(), -FULL_TURN, FULL_TURN) : 0);
}

void Carousel::onTouchCancelled(const Touch& /*touch*/)
{
    SpinBy(0);
}

} // namespace KxMobile
