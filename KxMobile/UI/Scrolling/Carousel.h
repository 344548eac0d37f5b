#pragma once

#include "Engine/Nodes/Layer.h"

#include <optional>

namespace KxMobile
{

/// Nodes on an ellipse about this layer's position, turned by dragging or, once setAccelerometerEnabled(true) is
/// called, by tilting. It always comes to rest with one node at the front.
class Carousel : public Engine::Layer
{
public:
    /// Null without nodes, or for a horizontal radius that is not positive.
    [[nodiscard]] static Engine::Ref<Carousel> CarouselCircleWithLayer(std::vector<Engine::Ref<Engine::Node>> nodes,
                                                                       float radiusX, float radiusY);

    /// The index of the node nearest the front.
    [[nodiscard]] std::size_t GetFrontIndex() const;

    void update(float seconds) override;
    void onAcceleration(const Engine::Acceleration& acceleration) override;
    bool onTouchBegan(const Engine::Touch& touch) override;
    void onTouchMoved(const Engine::Touch& touch) override;
    void onTouchEnded(const Engine::Touch& touch) override;
    void onTouchCancelled(const Engine::Touch& touch) override;

private:
    struct Spin
    {
        float from;
        float to;
        float elapsed = 0;
    };

    Carousel(std::vector<Engine::Ref<Engine::Node>> nodes, Engine::Point radius);

    [[nodiscard]] float NodeCount() const { return static_cast<float>(m_nodes.size()); }
    [[nodiscard]] float AngleOf(std::size_t index) const;
    void TurnTo(float degrees);
    void SpinBy(float degrees);

    std::vector<Engine::Ref<Engine::Node>> m_nodes;
    Engine::Point m_radius;
    /// In degrees; the front moves right as it grows.
    float m_turn = 0;
    std::optional<Spin> m_spin;

    float m_tilt = 0;
    bool m_turningByTilt = false;

    float m_sampleX = 0;
    std::uint32_t m_sampleTick = 0;
    /// Points per millisecond.
    float m_speed = 0;
};

} // namespace KxMobile
