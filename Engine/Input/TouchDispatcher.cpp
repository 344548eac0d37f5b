/*
 * Offers each new touch to the registered delegates in order of priority and sends its later
 * events to those that claimed it. m_registrations says who may be asked, and m_fingers who holds
 * each finger that is down. Callbacks may add, remove or destroy delegates and cancel touches, so
 * the code works on copies, looks things up again after each call, and has forget() blank out the
 * dead.
 */
#include "Engine/Input/TouchDispatcher.h"

#include "Engine/Nodes/Node.h"

#include <algorithm>

namespace Engine
{
namespace
{
bool isUnderHiddenNode(const TouchDelegate* delegate)
{
    const auto* const node = dynamic_cast<const Node*>(delegate);
    // Asks the parent only, so a node's own visibility does not matter here. Delegates that are
    // not nodes, or have no parent, count as shown.
    return node && node->getParent() && !node->getParent()->isVisibleInTree();
}
} // namespace

TouchDelegate::~TouchDelegate()
{
    TouchDispatcher::getInstance().forget(this);
}

TouchDispatcher& TouchDispatcher::getInstance()
{
    static auto* const dispatcher = new TouchDispatcher;
    return *dispatcher;
}

void TouchDispatcher::addDelegate(TouchDelegate* delegate, int priority, bool swallows)
{
    removeDelegate(delegate);
    // Lower values are asked first, and among equals the newest: adding 0 to priorities -1, 0, 5
    // puts it between -1 and the old 0.
    const auto place = std::find_if(m_registrations.begin(), m_registrations.end(),
                                    [priority](const Registration& other) { return other.priority >= priority; });
    m_registrations.insert(place, {delegate, priority, swallows, m_nextSerial++});
}

void TouchDispatcher::removeDelegate(const TouchDelegate* delegate)
{
    std::erase_if(m_registrations, [delegate](const Registration& entry) { return entry.delegate == delegate; });
}

void TouchDispatcher::setPriority(const TouchDelegate* delegate, int priority)
{
    // The entry must be a copy, since addDelegate erases the original. That also spoils the loop's
    // iterators, hence the return straight after.
    for (const Registration entry : m_registrations)
    {
        if (entry.delegate == delegate)
        {
            addDelegate(entry.delegate, priority, entry.swallows);
            return;
        }
    }
}

bool TouchDispatcher::hasDelegate(const TouchDelegate* delegate) const
{
    return std::any_of(m_registrations.begin(), m_registrations.end(),
                       [delegate](const Registration& entry) { return entry.delegate == delegate; });
}

void TouchDispatcher::touchBegan(int id, Point location)
{
    // A finger that comes down twice has lost its end on the way here.
    touchCancelled(id, location);
    // Checked after the cancel above, so an earlier touch of this finger gets its end even while
    // touches are disabled.
    if (!m_enabled)
        return;

    const Touch touch{id, location, location, location};
    m_fingers[id].touch = touch;
    const std::vector<Registration> candidates = m_registrations;
    for (const Registration& candidate : candidates)
    {
        if (offer(candidate, touch))
            return;
    }
}

// Returns true when no further delegate is to be asked.
bool TouchDispatcher::offer(const Registration& candidate, const Touch& touch)
{
    // Compares serials because the candidate's pointer may be dead by now, or registered afresh.
    // This must come before the pointer is used.
    const bool stillRegistered =
        std::any_of(m_registrations.begin(), m_registrations.end(),
                    [&](const Registration& entry) { return entry.serial == candidate.serial; });
    if (!stillRegistered || isUnderHiddenNode(candidate.delegate))
        return false;

    // Entered before the call, so that forget() strikes out a delegate that dies in it.
    const std::size_t slot = m_fingers[touch.id].holders.size();
    m_fingers[touch.id].holders.push_back(candidate.delegate);
    const Ref<Object> alive = dynamic_cast<Object*>(candidate.delegate);
    const bool claimed = candidate.delegate->onTouchBegan(touch);

    const auto finger = m_fingers.find(touch.id);
    // The callback has cancelled the touch, so it must not be offered to anyone else.
    if (finger == m_fingers.end())
        return true;
    if (!claimed)
        finger->second.holders.resize(slot);
    // A claim without swallowing lets the next delegates be asked too, so one finger can have
    // several holders.
    return claimed && candidate.swallows;
}

void TouchDispatcher::touchMoved(int id, Point location)
{
    follow(id, location, Phase::MOVED);
}

void TouchDispatcher::touchEnded(int id, Point location)
{
    follow(id, location, Phase::ENDED);
}

void TouchDispatcher::touchCancelled(int id, Point location)
{
    follow(id, location, Phase::CANCELLED);
}

void TouchDispatcher::cancelAllTouches()
{
    // Each cancel erases its finger, so the loop ends. It starts again from the front because
    // callbacks may change the map.
    while (!m_fingers.empty())
        touchCancelled(m_fingers.begin()->first, m_fingers.begin()->second.touch.location);
}

void TouchDispatcher::forget(const TouchDelegate* delegate)
{
    removeDelegate(delegate);
    // Slots are blanked, not erased, since follow() and offer() count on their positions while a
    // callback runs.
    for (auto& [id, finger] : m_fingers)
        std::replace_if(
            finger.holders.begin(), finger.holders.end(),
            [delegate](const TouchDelegate* holder) { return holder == delegate; }, nullptr);
}

void TouchDispatcher::follow(int id, Point location, Phase phase)
{
    auto finger = m_fingers.find(id);
    if (finger == m_fingers.end())
        return;
    finger->second.touch.previousLocation = finger->second.touch.location;
    finger->second.touch.location = location;
    // A copy, as a callback may erase the finger it came from.
    const Touch touch = finger->second.touch;

    // A callback may cancel every touch, so the finger is looked up again after each.
    for (std::size_t slot = 0; finger != m_fingers.end() && slot < finger->second.holders.size();
         ++slot, finger = m_fingers.find(id))
    {
        TouchDelegate* const holder = finger->second.holders[slot];
        if (!holder)
            continue;
        // A holder that has been unregistered since its claim hears a cancel in place of the move
        // or end.
        const Phase heard = hasDelegate(holder) ? phase : Phase::CANCELLED;
        // Cleared before the call, so that a cancel from inside the callback cannot give this
        // holder a second end.
        if (heard != Phase::MOVED)
            finger->second.holders[slot] = nullptr;

        const Ref<Object> alive = dynamic_cast<Object*>(holder);
        if (heard == Phase::MOVED)
            holder->onTouchMoved(touch);
        else if (heard == Phase::ENDED)
            holder->onTouchEnded(touch);
        else
            holder->onTouchCancelled(touch);
    }
    // Erases by id, which does nothing if a callback has already removed the finger.
    if (phase != Phase::MOVED)
        m_fingers.erase(id);
}

} // namespace Engine
