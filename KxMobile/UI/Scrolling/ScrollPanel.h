#pragma once

#include "Engine/Nodes/ColorLayer.h"
#include "Engine/Nodes/RenderTexture.h"
#include "KxMobile/UI/Scrolling/GestureLayer.h"
#include "KxMobile/UI/Sprites/RenderTextureMgr.h"

/// A window on larger content, which follows the finger and coasts after a flick. Its position is its lower left
/// corner. The content is a still picture: its nodes are not in the scene, and are drawn only when the panel scrolls.
class ScrollPanel : public Engine::Node,
                    public Engine::TouchDelegate,
                    public GestureLayerCallbacks,
                    public RenderTextureObject
{
public:
    /// An odd side is made one point longer.
    [[nodiscard]] static Engine::Ref<ScrollPanel> CreateScrollPanel(int width, int height);
    /// Null for a missing or empty file. The font size is in design pixels.
    [[nodiscard]] static Engine::Ref<ScrollPanel> CreateTextPanelWithFile(const std::string& path,
                                                                          const std::string& fontName, int fontSize,
                                                                          Engine::Color3 textColor, Engine::Size size,
                                                                          Engine::Color4 background);
    ~ScrollPanel() override;

    /// `rect` is in the content's coordinates. The panel goes back to the top.
    void AddNodeOnPanel(const Engine::Ref<Engine::Node>& node, const Engine::Rect& rect);
    /// Where the content's origin lies in the panel.
    [[nodiscard]] Engine::Point GetOffset() const { return m_offset; }

    void SetTouchPriority(int priority);
    /// A disabled panel takes no new touches.
    void SetIsEnable(bool enabled) { m_enabled = enabled; }

    void UpdateRenderTexture() override;
    void OnGestureFlick(GESTURE_DIRECTION direction, float speed) override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const Engine::Touch& touch) override;
    void onTouchMoved(const Engine::Touch& touch) override;

private:
    struct Entry
    {
        Engine::Ref<Engine::Node> node;
        Engine::Rect rect;
    };

    explicit ScrollPanel(Engine::Size viewSize);
    void WatchForFlicks();
    void Coast();
    /// The offset at which the content's top right corner meets the panel's.
    [[nodiscard]] Engine::Point FarOffset() const;
    [[nodiscard]] Engine::Point Confined(Engine::Point offset) const;
    void ShowAt(Engine::Point offset);
    void SizeBar(Engine::Ref<Engine::ColorLayer>& bar, Engine::Size size);

    Engine::Size m_viewSize;
    Engine::Size m_extent;
    std::vector<Entry> m_entries;
    Engine::Ref<Engine::RenderTexture> m_picture;
    Engine::Ref<Engine::ColorLayer> m_verticalBar;
    Engine::Ref<Engine::ColorLayer> m_horizontalBar;
    Engine::Ref<GestureLayer> m_verticalFlicks;
    Engine::Ref<GestureLayer> m_horizontalFlicks;

    bool m_enabled = true;
    int m_touchPriority = 0;
    Engine::Point m_offset;
    Engine::Point m_touchStart;
    Engine::Point m_offsetAtTouchStart;
    Engine::Point m_velocity;
};
