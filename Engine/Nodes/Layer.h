#pragma once

#include "Engine/Input/DeviceInput.h"
#include "Engine/Input/TouchDelegate.h"
#include "Engine/Nodes/Node.h"

namespace Engine
{

/// A node of the design size that can take input while it is running. Its position places its lower left corner.
class Layer : public Node, public TouchDelegate, public KeypadDelegate, public AccelerometerDelegate
{
public:
    [[nodiscard]] static Ref<Layer> create();

    Layer();

    virtual void setTouchEnabled(bool enabled);
    [[nodiscard]] bool isTouchEnabled() const { return m_touchEnabled; }
    /// Lower goes first; 0 by default. A change counts as a new registration.
    virtual void setTouchPriority(int priority);
    [[nodiscard]] int getTouchPriority() const { return m_touchPriority; }
    /// Whether a claimed touch is kept from later delegates; true by default.
    void setSwallowsTouches(bool swallows);
    [[nodiscard]] bool isSwallowsTouches() const { return m_swallowsTouches; }

    void setKeypadEnabled(bool enabled);
    void setAccelerometerEnabled(bool enabled);
    [[nodiscard]] bool isAccelerometerEnabled() const { return m_accelerometerEnabled; }

    void onEnter() override;
    void onExit() override;

private:
    void updateTouchRegistration();
    void updateDeviceRegistrations();

    int m_touchPriority = 0;
    bool m_touchEnabled = false;
    bool m_swallowsTouches = true;
    bool m_keypadEnabled = false;
    bool m_accelerometerEnabled = false;
};

} // namespace Engine
