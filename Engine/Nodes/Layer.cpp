/*
 * Keeps a node's registrations for touches, keys and the accelerometer in step with two things:
 * whether each input is switched on, and whether the node is running. The setters may be called at
 * any time; off stage they only store the wish, and onEnter() carries it out.
 */
#include "Engine/Nodes/Layer.h"

#include "Engine/Core/Director.h"
#include "Engine/Input/TouchDispatcher.h"

namespace Engine
{

Ref<Layer> Layer::create()
{
    return makeRef<Layer>();
}

Layer::Layer()
{
    Node::setContentSize(Director::getInstance().getWinSize());
    Node::setAnchorPoint({0.5, 0.5});
    // Scaling and rotation still work about the centre, while the position places the corner.
    ignoreAnchorPointForPosition(true);
}

void Layer::setTouchEnabled(bool enabled)
{
    // Setting the same value again must not register anew, since that could change the order among
    // equal priorities.
    if (std::exchange(m_touchEnabled, enabled) != enabled)
        updateTouchRegistration();
}

void Layer::setTouchPriority(int priority)
{
    if (std::exchange(m_touchPriority, priority) != priority)
        updateTouchRegistration();
}

void Layer::setSwallowsTouches(bool swallows)
{
    if (std::exchange(m_swallowsTouches, swallows) != swallows)
        updateTouchRegistration();
}

void Layer::setKeypadEnabled(bool enabled)
{
    m_keypadEnabled = enabled;
    updateDeviceRegistrations();
}

void Layer::setAccelerometerEnabled(bool enabled)
{
    m_accelerometerEnabled = enabled;
    updateDeviceRegistrations();
}

// The touch delegate is added directly, because updateTouchRegistration() would find the node not
// yet running and remove it. The device registrations read isRunning() too, so they wait until
// Node::onEnter() is done.
void Layer::onEnter()
{
    // Before the children do, so that on equal priority they are asked first.
    if (m_touchEnabled)
        TouchDispatcher::getInstance().addDelegate(this, m_touchPriority, m_swallowsTouches);
    Node::onEnter();
    if (m_keypadEnabled || m_accelerometerEnabled)
        updateDeviceRegistrations();
}

void Layer::onExit()
{
    // This clears the running flag first; the updates below then take the removing branch.
    Node::onExit();
    if (m_touchEnabled)
        updateTouchRegistration();
    if (m_keypadEnabled || m_accelerometerEnabled)
        updateDeviceRegistrations();
}

void Layer::updateTouchRegistration()
{
    if (m_touchEnabled && isRunning())
        TouchDispatcher::getInstance().addDelegate(this, m_touchPriority, m_swallowsTouches);
    else
        TouchDispatcher::getInstance().removeDelegate(this);
}

void Layer::updateDeviceRegistrations()
{
    DeviceInput& input = DeviceInput::getInstance();
    if (m_keypadEnabled && isRunning())
        input.addKeypadDelegate(this);
    else
        input.removeKeypadDelegate(this);
    if (m_accelerometerEnabled && isRunning())
        input.addAccelerometerDelegate(this);
    else
        input.removeAccelerometerDelegate(this);
}

} // namespace Engine
