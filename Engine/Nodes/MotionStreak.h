#pragma once

#include "Engine/Graphics/Texture.h"
#include "Engine/Nodes/Node.h"

#include <string>
#include <vector>

namespace Engine
{

/// A ribbon that trails behind the positions it is given, and fades. The node itself stays at its parent's origin.
class MotionStreak : public Node
{
public:
    /// A point of the trail lasts `fadeSeconds`; a new one is laid once the head is `minSegment` points away.
    /// Null when the picture is missing.
    [[nodiscard]] static Ref<MotionStreak> create(float fadeSeconds, float minSegment, float strokeWidth, Color3 color,
                                                  const std::string& file);

    MotionStreak(float fadeSeconds, float minSegment, float strokeWidth, Ref<Texture> texture);

    using Node::setPosition;
    /// Moves the head of the trail.
    void setPosition(Point position) override;
    /// Forgets the trail.
    void reset() { m_trail.clear(); }

    void onEnter() override;
    void update(float seconds) override;

protected:
    void draw(Renderer& renderer) override;

private:
    struct TrailPoint
    {
        Point position;
        float age = 0;
    };

    float m_fadeSeconds;
    float m_minSegment;
    float m_strokeWidth;
    Ref<Texture> m_texture;
    Point m_head;
    bool m_hasHead = false;
    std::vector<TrailPoint> m_trail;
};

} // namespace Engine
