#pragma once

#include "Engine/Ref.h"

namespace Engine
{

class Node;

/// Changes a node over time, once given to Node::runAction(). "Engine/Actions/Actions.h" brings in every kind.
/// An action that is built from others takes copies of them, so one action may be used in many places.
/// Engine thread only.
class Action : public Object
{
public:
    static constexpr int NO_TAG = -1;

    /// In seconds; infinite for an action that never ends.
    [[nodiscard]] double getDuration() const { return m_duration; }
    /// Null unless the action is running.
    [[nodiscard]] Node* getTarget() const { return m_target; }
    /// Whether it ran to its end, as opposed to being stopped.
    [[nodiscard]] bool isDone() const { return m_done; }
    void setTag(int tag) { m_tag = tag; }
    [[nodiscard]] int getTag() const { return m_tag; }

    /// The same action, tag included, not yet started.
    [[nodiscard]] Ref<Action> copy() const;
    /// The action played backwards. One that heads for an absolute value has no way back and gives a copy.
    [[nodiscard]] virtual Ref<Action> reverse() const { return copy(); }

    // For the action manager, and for actions that drive others.

    /// Frame times are floats, so their sum may fall a hair short of an end that they are meant to reach.
    [[nodiscard]] static bool hasReached(double seconds, double end)
    {
        constexpr double ROUNDING_SECONDS = 1e-5;
        return seconds + ROUNDING_SECONDS >= end;
    }

    void start(Node& target);
    /// Brings the target to how it is `seconds` after the start. An ease may pass a time outside the duration.
    void seek(double seconds);
    /// Brings the target to its final state, and stops.
    void finish();
    void stop();

protected:
    explicit Action(double duration) : m_duration(duration > 0 ? duration : 0) {}

    [[nodiscard]] virtual Ref<Action> clone() const = 0;
    virtual void onStart() {}
    virtual void onSeek(double seconds) = 0;
    virtual void onFinish() { onSeek(m_duration); }
    virtual void onStop() {}

private:
    double m_duration;
    Node* m_target = nullptr;
    int m_tag = NO_TAG;
    bool m_done = false;
};

} // namespace Engine
