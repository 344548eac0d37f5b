#pragma once

#include "Engine/Geometry.h"

namespace Engine
{

/// The drawing surface, and how the design area lies on it: scaled evenly until it fills the surface, centred, and
/// cropped on the axis that overhangs. For the engine thread only.
class View
{
public:
    [[nodiscard]] static View& getInstance();

    /// In pixels. Until a design size is set, one point is one pixel.
    void setFrameSize(Size pixels) { m_frameSize = pixels; }
    [[nodiscard]] Size getFrameSize() const { return m_frameSize; }
    void setDesignSize(Size points) { m_designSize = points; }
    [[nodiscard]] Size getDesignSize() const;

    /// Pixels of the surface per point.
    [[nodiscard]] float getScale() const;
    /// The part of the design area that is on screen.
    [[nodiscard]] Rect getVisibleRect() const;

    /// Pixels count from the surface's top left corner, as the platform reports touches and places its own views.
    [[nodiscard]] Point convertPixelToWorld(Point pixel) const;
    [[nodiscard]] Point convertWorldToPixel(Point world) const;

    // The platform's touch reports, in pixels. The id tells fingers apart.
    void handleTouchBegan(int id, Point pixel) const;
    void handleTouchMoved(int id, Point pixel) const;
    void handleTouchEnded(int id, Point pixel) const;
    void handleTouchCancelled(int id, Point pixel) const;

private:
    Size m_frameSize;
    Size m_designSize;
};

} // namespace Engine
