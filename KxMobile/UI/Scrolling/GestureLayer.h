#pragma once

#include "Engine/Input/TouchDelegate.h"
#include "Engine/Nodes/Node.h"

#include <array>
#include <optional>

enum class GESTURE_DIRECTION
{
    LEFT = 0,
    RIGHT = 1,
    UP = 2,
    DOWN = 3
};

class GestureLayerCallbacks
{
public:
    virtual ~GestureLayerCallbacks() = default;

    virtual void OnGestureDrag(Engine::Point /*delta*/) {}
    virtual void OnGestureTap() {}
    virtual void OnGestureDoubleTap() {}
    virtual void OnGestureHold() {}
    /// The speed is that of the finger's last step, in points per millisecond.
    virtual void OnGestureFlick(GESTURE_DIRECTION /*direction*/, float /*speed*/) {}
};

/// Watches touches without taking them from anyone, and reports drags and flicks. Rectangles are in world points.
class GestureLayer : public Engine::Node, public Engine::TouchDelegate
{
public:
    /// The receiver must live for as long as the layer is in the scene, as an ancestor does.
    [[nodiscard]] static Engine::Ref<GestureLayer> CreateGestureLayer(GestureLayerCallbacks* receiver,
                                                                      int touchPriority);

    void OpenGestureDrag(const Engine::Rect& area) { m_dragArea = area; }
    void CloseGestureDrag() { m_dragArea.reset(); }
    void OpenGestureFlick(const Engine::Rect& area) { m_flickArea = area; }
    void CloseGestureFlick() { m_flickArea.reset(); }
    /// A flick in a disabled direction is reported along the other axis.
    void SetFlickDirectionEnable(GESTURE_DIRECTION direction, bool enabled);

    // Taps, double taps and holds can be asked for, but are not recognised.
    void OpenGestureTap(const Engine::Rect& area) { m_tapArea = area; }
    void CloseGestureTap() { m_tapArea.reset(); }
    void OpenGestureDoubleTap(const Engine::Rect& area) { m_doubleTapArea = area; }
    void CloseGestureDoubleTap() { m_doubleTapArea.reset(); }
    void OpenGestureHold(const Engine::Rect& area, float seconds) { m_hold = {area, seconds}; }
    void CloseGestureHold() { m_hold.reset(); }

    void SetTouchPriority(int priority);
    [[nodiscard]] static Engine::Point GetTouchLocation(const Engine::Touch& touch) { return touch.location; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const Engine::Touch& touch) override;
    void onTouchMoved(const Engine::Touch& touch) override;
    void onTouchEnded(const Engine::Touch& touch) override;

private:
    struct Hold
    {
        Engine::Rect area;
        float seconds;
    };

    GestureLayer(GestureLayerCallbacks* receiver, int touchPriority);
    void MeasureFlick(Engine::Point location);

    GestureLayerCallbacks* m_receiver;
    int m_touchPriority;
    std::optional<Engine::Rect> m_dragArea;
    std::optional<Engine::Rect> m_flickArea;
    std::optional<Engine::Rect> m_tapArea;
    std::optional<Engine::Rect> m_doubleTapArea;
    std::optional<Hold> m_hold;
    std::array<bool, 4> m_directionEnabled{true, true, true, true};

    Engine::Point m_lastPoint;
    Engine::Point m_flickPoint;
    std::uint32_t m_flickTick = 0;
    float m_flickSpeed = 0;
    GESTURE_DIRECTION m_flickDirection = GESTURE_DIRECTION::LEFT;
};
