#pragma once

#include "Engine/Nodes/Node.h"
#include "Vaskor/Singleton.h"

/// Places things as fractions of a reference rectangle: a node's content or, without a node, the visible screen.
/// Like the whole toolkit it is for the engine thread only.
class DisplayFix : public Vaskor::Singleton<DisplayFix>
{
public:
    [[nodiscard]] static Engine::Point Percent(const Engine::Node* node, Engine::Point fraction);
    [[nodiscard]] static Engine::Point Percent(Engine::Point fraction) { return Percent(nullptr, fraction); }

    [[nodiscard]] static Engine::Point Center(const Engine::Node* node = nullptr) { return Percent(node, {0.5, 0.5}); }
    [[nodiscard]] static Engine::Point Bottom(const Engine::Node* node = nullptr) { return Percent(node, {0.5, 0}); }
    [[nodiscard]] static Engine::Point Top(const Engine::Node* node = nullptr) { return Percent(node, {0.5, 1}); }
    [[nodiscard]] static Engine::Point LeftTop(const Engine::Node* node = nullptr) { return Percent(node, {0, 1}); }
    [[nodiscard]] static Engine::Point RightTop(const Engine::Node* node = nullptr) { return Percent(node, {1, 1}); }
    [[nodiscard]] static Engine::Point RightBottom(const Engine::Node* node = nullptr) { return Percent(node, {1, 0}); }

    /// A point measured on a parent of size `reference`, moved onto the node's actual size.
    [[nodiscard]] static Engine::Point GetChildByParentOrginalSize(const Engine::Node* node, Engine::Size reference,
                                                                   Engine::Point point);
    /// Design pixels to points.
    [[nodiscard]] static Engine::Rect Rescale(const Engine::Rect& rect);
    /// World points to device pixels from the top left, as the shell places its own views.
    [[nodiscard]] static Engine::Rect FixWebViewRect(const Engine::Rect& rect);
};

/// The node's content size, or the visible screen's size.
[[nodiscard]] Engine::Size GetVisibleSize(const Engine::Node* node = nullptr);
/// (0, 0) in a node, or the visible screen's lower left corner.
[[nodiscard]] Engine::Point GetVisibleOrigin(const Engine::Node* node = nullptr);

/// The content scale factor: design pixels, in which pictures are measured, per point.
[[nodiscard]] float GetScaleFactor();
/// Design pixels to whole points, rounded down: for font sizes and widths.
[[nodiscard]] int RescaleValue(float pixels);
[[nodiscard]] Engine::Size RescaleSize(Engine::Size pixels);
[[nodiscard]] Engine::Point RescalePoint(Engine::Point pixels);

[[nodiscard]] inline Engine::Point GetPercentPoint(const Engine::Node* node, Engine::Point fraction)
{
    return DisplayFix::Percent(node, fraction);
}

[[nodiscard]] inline Engine::Point GetCenterPoint(const Engine::Node* node = nullptr)
{
    return DisplayFix::Center(node);
}

[[nodiscard]] inline Engine::Point GetLeftTopPoint()
{
    return DisplayFix::LeftTop();
}

[[nodiscard]] inline Engine::Point GetRightTopPoint()
{
    return DisplayFix::RightTop();
}
