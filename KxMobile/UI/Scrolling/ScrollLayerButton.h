#pragma once

#include "Engine/Input/TouchDelegate.h"
#include "Engine/Nodes/Sprite.h"

#include <functional>

/// A button for a page that scrolls: it lets touches through, and gives up when the finger drags. Its picture is the
/// highlight, shown only while it is pressed.
class ScrollLayerButton : public Engine::Sprite, public Engine::TouchDelegate
{
public:
    using Callback = std::function<void(ScrollLayerButton* sender)>;

    // Null when the picture or frame is missing.
    [[nodiscard]] static Engine::Ref<ScrollLayerButton> buttonWithFile(const std::string& file, Callback callback);
    [[nodiscard]] static Engine::Ref<ScrollLayerButton> buttonWithSpriteFrameName(const std::string& name,
                                                                                  Callback callback);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const Engine::Touch& touch) override;
    void onTouchMoved(const Engine::Touch& touch) override;
    void onTouchEnded(const Engine::Touch& touch) override;
    void onTouchCancelled(const Engine::Touch& touch) override;

private:
    [[nodiscard]] static Engine::Ref<ScrollLayerButton> Create(const Engine::Ref<Engine::SpriteFrame>& frame,
                                                               Callback callback);

    Callback m_callback;
    bool m_armed = false;
};
