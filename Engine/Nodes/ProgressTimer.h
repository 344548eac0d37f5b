#pragma once

#include "Engine/Nodes/Sprite.h"

namespace Engine
{

/// Shows a percentage of a sprite's picture, in the timer's own colour and opacity. Anchored at its centre.
class ProgressTimer : public Node
{
public:
    enum class Type
    {
        /// A sector that opens clockwise from twelve o'clock.
        RADIAL,
        /// A rectangle that grows from the midpoint.
        BAR,
    };

    /// Radial, at 0 percent. Null without a sprite.
    [[nodiscard]] static Ref<ProgressTimer> create(const Ref<Sprite>& sprite);

    explicit ProgressTimer(Ref<Sprite> sprite);

    [[nodiscard]] Sprite* getSprite() const { return m_sprite; }
    void setType(Type type) { m_type = type; }
    /// Clamped to 0 to 100.
    void setPercentage(float percentage);
    [[nodiscard]] float getPercentage() const { return m_percentage; }
    /// Opens the sector anticlockwise.
    void setReverseDirection(bool reverse) { m_reverse = reverse; }
    /// The sector's centre or the bar's origin, as fractions of the picture: (0, y) fills a bar from the left.
    void setMidpoint(Point midpoint) { m_midpoint = midpoint; }
    /// How far each axis of a bar follows the percentage: (1, 0) grows in width only. (1, 1) by default.
    void setBarChangeRate(Point rate) { m_barChangeRate = rate; }

protected:
    void draw(Renderer& renderer) override;

private:
    /// The outline of the shown part as a triangle fan, in fractions of the picture.
    [[nodiscard]] std::vector<Point> outlineBar() const;
    [[nodiscard]] std::vector<Point> outlineSector() const;

    Ref<Sprite> m_sprite;
    Type m_type = Type::RADIAL;
    float m_percentage = 0;
    bool m_reverse = false;
    Point m_midpoint{0.5, 0.5};
    Point m_barChangeRate{1, 1};
};

} // namespace Engine
