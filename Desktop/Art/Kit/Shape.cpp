/*
 * Builds outlines as a list of moves, lines, cubic curves and closings. The member functions
 * append steps and return the shape, so calls can be chained, and the free functions combine them
 * into ready figures. Round figures all go through ArcTo, which turns arcs into curves, so Into
 * can stretch any outline just by moving its points.
 */
#include "Kit/Shape.h"

namespace Art
{
Shape::Shape(Rect rect) : Shape(Polygon({rect.At(0, 0), rect.At(1, 0), rect.At(1, 1), rect.At(0, 1)})) {}

Shape& Shape::MoveTo(Point point)
{
    m_steps.push_back({Step::Kind::MOVE, point});
    return *this;
}

Shape& Shape::LineTo(Point point)
{
    m_steps.push_back({m_steps.empty() ? Step::Kind::MOVE : Step::Kind::LINE, point});
    return *this;
}

Shape& Shape::CurveTo(Point control1, Point control2, Point point)
{
    m_steps.push_back({Step::Kind::CURVE, point, control1, control2});
    return *this;
}

Shape& Shape::ArcTo(Point centre, double radius, double fromDegrees, double toDegrees)
{
    // A cubic curve follows a circle closely for up to a quarter turn.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(toDegrees - fromDegrees) / 90)));
    // A full circle makes four pieces of 90 degrees. The minimum of one piece avoids a division by
    // zero when both angles are equal.
    const double sweep = (toDegrees - fromDegrees) / pieces;
    // How far the control points lie from the ends; for a quarter turn, about 0.552 of the radius.
    const double handle = radius * 4 / 3 * std::tan(Radians(sweep) / 4);

    // Draws a straight edge from whatever came before: the sides in Rounded, the first radius in
    // Wedge.
    LineTo(centre.Toward(fromDegrees, radius));
    for (int i = 0; i < pieces; ++i)
    {
        const double angle = fromDegrees + sweep * i;
        const Point end = centre.Toward(angle + sweep, radius);
        CurveTo(centre.Toward(angle, radius).Toward(angle + 90, handle), end.Toward(angle + sweep - 90, handle), end);
    }
    return *this;
}

Shape& Shape::Close()
{
    m_steps.push_back({Step::Kind::CLOSE});
    return *this;
}

Shape& Shape::Add(const Shape& other)
{
    m_steps.insert(m_steps.end(), other.m_steps.begin(), other.m_steps.end());
    return *this;
}

Shape Shape::Into(Rect box) const
{
    Shape placed = *this;
    for (Step& step : placed.m_steps)
    {
        // Control points must move with the ends, or a stretched curve would lose its form.
        for (Point* point : {&step.to, &step.control1, &step.control2})
            *point = box.At(point->x, point->y);
    }
    return placed;
}

Shape Rounded(Rect rect, double radius)
{
    // Callers may pass a negative radius or one that is too large. The inner max keeps the bounds
    // in order, as clamp requires, even if the short side is negative.
    radius = std::clamp(radius, 0.0, std::max(0.0, rect.ShortSide() / 2));
    const Rect centres = rect.Inset(radius);
    return Shape()
        .ArcTo(centres.At(1, 0), radius, 0, 90)
        .ArcTo(centres.At(1, 1), radius, 90, 180)
        .ArcTo(centres.At(0, 1), radius, 180, 270)
        .ArcTo(centres.At(0, 0), radius, 270, 360)
        .Close();
}

Shape Pill(Rect rect)
{
    return Rounded(rect, rect.ShortSide() / 2);
}

Shape Ellipse(Rect rect)
{
    return Circle({0.5, 0.5}, 0.5).Into(rect);
}

Shape Circle(Point centre, double radius)
{
    return Arc(centre, radius, 0, 360).Close();
}

Shape Arc(Point centre, double radius, double fromDegrees, double toDegrees)
{
    return Shape().ArcTo(centre, radius, fromDegrees, toDegrees);
}

Shape Wedge(Point centre, double radius, double fromDegrees, double toDegrees)
{
    return Shape().MoveTo(centre).ArcTo(centre, radius, fromDegrees, toDegrees).Close();
}

Shape Line(const std::vector<Point>& points)
{
    Shape shape;
    for (const Point point : points)
        shape.LineTo(point);
    return shape;
}

Shape Polygon(const std::vector<Point>& points)
{
    return Line(points).Close();
}

Shape Star(Point centre, double radius, int points, double waist)
{
    Shape shape;
    // Tips and notches alternate, starting straight up; five points make ten steps of 36 degrees.
    for (int i = 0; i < points * 2; ++i)
        shape.LineTo(centre.Toward(180.0 * i / points, i % 2 == 0 ? radius : radius * waist));
    return shape.Close();
}
} // namespace Art
