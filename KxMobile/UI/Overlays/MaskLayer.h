#pragma once

#include "Engine/Nodes/ColorLayer.h"

#include <functional>

/// Dims the screen and swallows every touch, except in the areas that are left open.
class MaskLayer : public Engine::Layer
{
public:
    static constexpr int DEFAULT_TOUCH_PRIORITY = -133;
    static constexpr Engine::Color4 DEFAULT_COLOR{0, 0, 0, 150};

    /// A mask that is already shown.
    [[nodiscard]] static Engine::Ref<MaskLayer> CreateMaskLayer(Engine::Color4 color = DEFAULT_COLOR);
    /// Blocks at once, but dims only after ShowMaskLayer(true).
    explicit MaskLayer(Engine::Color4 color);

    void ShowMaskLayer(bool show);
    void SetTouchPriority(int priority) { setTouchPriority(priority); } // NOLINT(bugprone-virtual-near-miss)
    /// Called for each touch that the mask swallows.
    void SetTouchCallback(std::function<void(MaskLayer*)> callback) { m_onTouch = std::move(callback); }

    /// In world points.
    void AddNotBlockArea(const Engine::Rect& area) { m_openAreas.push_back(area); }
    /// Opens an area of the node's size, centred on where its anchor point is now.
    void AddNodeToNotBlockArea(const Engine::Node* node);
    void CleanNotBlockArea() { m_openAreas.clear(); }

    bool onTouchBegan(const Engine::Touch& touch) override;

private:
    Engine::Color4 m_maskColor;
    bool m_shown = true;
    std::vector<Engine::Rect> m_openAreas;
    std::function<void(MaskLayer*)> m_onTouch;
    Engine::Ref<Engine::ColorLayer> m_shade;
};
