#pragma once

#include "Engine/Input/TouchDelegate.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Engine
{

/// Offers each new touch to the delegates in turn: the lowest priority first and, on a tie, the latest added. A
/// delegate that swallows keeps a touch it claims from those after it. A delegate that is a node is passed over while
/// one of its ancestors is hidden, and stays alive through its own callbacks. For the engine thread only.
class TouchDispatcher
{
public:
    [[nodiscard]] static TouchDispatcher& getInstance();

    /// Adding a delegate again replaces its registration.
    void addDelegate(TouchDelegate* delegate, int priority, bool swallows);
    /// A touch that the delegate holds is cancelled when the finger next moves or lifts.
    void removeDelegate(const TouchDelegate* delegate);
    void setPriority(const TouchDelegate* delegate, int priority);
    [[nodiscard]] bool hasDelegate(const TouchDelegate* delegate) const;

    /// While off, no new touch begins.
    void setDispatchEvents(bool enabled) { m_enabled = enabled; }
    [[nodiscard]] bool isDispatchEvents() const { return m_enabled; }

    // Locations are in world points.
    void touchBegan(int id, Point location);
    void touchMoved(int id, Point location);
    void touchEnded(int id, Point location);
    void touchCancelled(int id, Point location);
    /// For when the platform takes the fingers away, as on going to the background.
    void cancelAllTouches();

private:
    friend class TouchDelegate;

    struct Registration
    {
        TouchDelegate* delegate;
        int priority;
        bool swallows;
        std::uint64_t serial;
    };
    struct Finger
    {
        Touch touch;
        /// Null where a holder has died or has had its cancel.
        std::vector<TouchDelegate*> holders;
    };
    enum class Phase
    {
        MOVED,
        ENDED,
        CANCELLED
    };

    TouchDispatcher() = default;

    /// Returns whether the touch goes no further.
    bool offer(const Registration& candidate, const Touch& touch);
    void forget(const TouchDelegate* delegate);
    void follow(int id, Point location, Phase phase);

    std::vector<Registration> m_registrations;
    std::map<int, Finger> m_fingers;
    std::uint64_t m_nextSerial = 0;
    bool m_enabled = true;
};

} // namespace Engine
