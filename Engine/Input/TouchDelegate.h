#pragma once

#include "Engine/Input/Touch.h"

namespace Engine
{

/// Receives touches once it is added to the TouchDispatcher, which it leaves by itself when it dies.
class TouchDelegate
{
public:
    TouchDelegate() = default;
    TouchDelegate(const TouchDelegate&) = delete;
    TouchDelegate& operator=(const TouchDelegate&) = delete;
    virtual ~TouchDelegate();

    /// Returns true to claim the touch. Only a claimed touch is followed, and it always gets its end or cancel.
    virtual bool onTouchBegan(const Touch& /*touch*/) { return false; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled(const Touch& /*touch*/) {}
};

} // namespace Engine
