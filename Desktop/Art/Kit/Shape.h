#pragma once

#include "Kit/Geometry.h"

#include <vector>

namespace Art
{
/// An outline to fill, stroke or clip to. A Rect is one as it stands.
class Shape
{
public:
    struct Step
    {
        enum class Kind
        {
            MOVE,
            LINE,
            CURVE,
            CLOSE
        };
        Kind kind;
        Point to{};
        Point control1{};
        Point control2{};
    };

    Shape() = default;
    Shape(Rect rect);

    Shape& MoveTo(Point point);
    /// Starts the outline if there is none yet.
    Shape& LineTo(Point point);
    Shape& CurveTo(Point control1, Point control2, Point point);
    /// Joins the outline to an arc. Angles run clockwise, and 0 is straight up.
    Shape& ArcTo(Point centre, double radius, double fromDegrees, double toDegrees);
    Shape& Close();
    Shape& Add(const Shape& other);

    /// This shape, drawn in the unit square, stretched over `box`.
    [[nodiscard]] Shape Into(Rect box) const;
    [[nodiscard]] const std::vector<Step>& Steps() const { return m_steps; }

private:
    std::vector<Step> m_steps;
};

Shape Rounded(Rect rect, double radius);
Shape Pill(Rect rect);
Shape Ellipse(Rect rect);
Shape Circle(Point centre, double radius);
Shape Arc(Point centre, double radius, double fromDegrees, double toDegrees);
Shape Wedge(Point centre, double radius, double fromDegrees, double toDegrees);
Shape Line(const std::vector<Point>& points);
Shape Polygon(const std::vector<Point>& points);
/// `waist` is the inner radius as a share of the outer one.
Shape Star(Point centre, double radius, int points = 5, double waist = 0.48);
} // namespace Art
