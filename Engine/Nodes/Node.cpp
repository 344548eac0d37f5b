/*
 * Keeps the tree of nodes: who owns whom, who is running, and in what order they are drawn.
 * Parents hold references to their children, and children point back without owning. Entering,
 * leaving, cleaning up and visiting all call code that may change the tree, so these walks work on
 * copies of the list or, in visitSelfAndChildren(), notice changes and start over. Timers and
 * actions are kept by the scheduler and the action manager, and are paused while the node is not
 * running.
 */
#include "Engine/Nodes/Node.h"

#include "Engine/Actions/ActionManager.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Graphics/Renderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine
{
namespace
{
const char* const UPDATE_TIMER = "Node::update";

std::atomic<std::size_t> liveNodes{0};
/// Numbers arrivals and visits.
std::uint64_t serial = 0;

/// Nodes removed from their parent while their visit was under way, kept alive until it ends.
std::vector<Ref<Node>>& parkedNodes()
{
    // Allocated once and not deleted, so the list can still be used while static objects are
    // destroyed at exit.
    static auto* const nodes = new std::vector<Ref<Node>>;
    return *nodes;
}
} // namespace

Ref<Node> Node::create()
{
    return makeRef<Node>();
}

std::size_t Node::getLiveCount()
{
    return liveNodes;
}

Node::Node()
{
    ++liveNodes;
}

Node::~Node()
{
    stopAllActions();
    unscheduleAll();
    // A child's destructor may still ask for its siblings or its parent.
    const std::vector<Ref<Node>> children = std::move(m_children);
    // A child that others still hold outlives this node and must not keep a pointer to it.
    for (const Ref<Node>& child : children)
        child->m_parent = nullptr;
    --liveNodes;
}

bool Node::isVisibleInTree() const
{
    return m_visible && (!m_parent || m_parent->isVisibleInTree());
}

void Node::addChild(const Ref<Node>& child)
{
    if (child)
        addChild(child, child->m_zOrder, child->m_tag);
}

void Node::addChild(const Ref<Node>& child, int zOrder)
{
    if (child)
        addChild(child, zOrder, child->m_tag);
}

void Node::addChild(const Ref<Node>& child, int zOrder, int tag)
{
    // The argument may be an element of the list that the child is about to leave.
    const Ref<Node> added = child; // NOLINT(performance-unnecessary-copy-initialization): keeps it alive
    if (!added)
        return;
    // Without cleanup, so timers and actions survive a move from one parent to another.
    added->removeFromParent(false);
    added->m_parent = this;
    added->m_tag = tag;
    m_children.push_back(added);
    // Comes after the parent is set, because setZOrder() also marks the parent's list as unsorted
    // and changed.
    added->setZOrder(zOrder);
    onChildAdded(*added);
    if (m_running && !added->m_running)
        added->onEnter();
}

void Node::removeChild(Node* child, bool cleanup)
{
    const auto place = std::find(m_children.begin(), m_children.end(), child);
    if (place == m_children.end())
        return;
    // The reference keeps the child alive through the calls below, and it is out of the list
    // before any of them runs.
    const Ref<Node> removed = std::move(*place);
    m_children.erase(place);
    ++m_childrenRevision;

    onChildRemoved(*removed);
    if (removed->m_running)
        removed->onExit();
    if (cleanup)
        removed->cleanup();
    // A call above may have given the child to another parent already; that link must stay.
    if (removed->m_parent == this)
        removed->m_parent = nullptr;
    // visitSelfAndChildren() holds only a plain pointer to the child it visits. Parking keeps that
    // pointer valid, and the flag keeps the node from being parked twice.
    if (removed->m_activeVisits > 0 && !removed->m_parked)
    {
        removed->m_parked = true;
        parkedNodes().push_back(removed);
    }
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeAllChildren(bool cleanup)
{
    // removeChild() changes the list, so the loop needs a copy. A child that has gone in the
    // meantime is not found and is passed over.
    const std::vector<Ref<Node>> children = m_children;
    for (const Ref<Node>& child : children)
        removeChild(child, cleanup);
}

void Node::removeFromParent(bool cleanup)
{
    if (m_parent)
        m_parent->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const
{
    // Nodes without a tag share this value, so a search for it must not return one of them.
    if (tag == NO_TAG)
        return nullptr;
    for (const Ref<Node>& child : m_children)
    {
        if (child->m_tag == tag)
            return child;
    }
    return nullptr;
}

void Node::setZOrder(int zOrder)
{
    m_zOrder = zOrder;
    // Even an unchanged z order gives a new arrival number, which puts the node after its equals.
    m_arrival = ++serial;
    if (m_parent)
    {
        m_parent->m_childrenSorted = false;
        ++m_parent->m_childrenRevision;
    }
}

void Node::sortChildren()
{
    // Lower z first, then earlier arrival: (0, 7), (0, 9), (1, 3). Arrival numbers differ, so an
    // unstable sort still gives one fixed order.
    const auto drawnEarlier = [](const Ref<Node>& a, const Ref<Node>& b) {
        return a->m_zOrder != b->m_zOrder ? a->m_zOrder < b->m_zOrder : a->m_arrival < b->m_arrival;
    };
    if (!std::is_sorted(m_children.begin(), m_children.end(), drawnEarlier))
        std::sort(m_children.begin(), m_children.end(), drawnEarlier);
    m_childrenSorted = true;
}

void Node::onEnter()
{
    // Set before the children are entered, so a child added during the loop is entered by
    // addChild(), and one whose turn comes later is not entered twice.
    m_running = true;
    setPaused(false);
    const std::vector<Ref<Node>> children = m_children;
    for (const Ref<Node>& child : children)
    {
        // An earlier child's onEnter() may have stopped this node, or moved or started this child.
        if (m_running && child->m_parent == this && !child->m_running)
            child->onEnter();
    }
}

void Node::onExit()
{
    // Cleared first, so a child added while the others leave is not started.
    m_running = false;
    setPaused(true);
    const std::vector<Ref<Node>> children = m_children;
    for (const Ref<Node>& child : children)
    {
        if (child->m_parent == this && child->m_running)
            child->onExit();
    }
}

void Node::cleanup()
{
    stopAllActions();
    unscheduleAll();
    const std::vector<Ref<Node>> children = m_children;
    for (const Ref<Node>& child : children)
        child->cleanup();
}

void Node::visit()
{
    if (!m_visible)
        return;
    Renderer* const renderer = Renderer::getActive();
    if (!renderer)
    {
        // With no active renderer the children are still visited, but nothing is drawn.
        if (!m_children.empty())
            visitSelfAndChildren(nullptr);
        return;
    }
    renderer->push(m_cameraAngle == 0 ? getNodeToParentTransform()
                                      : computeTransform(std::cos(toRadians(m_cameraAngle))),
                   m_clips ? &m_clipRect : nullptr);
    visitSelfAndChildren(renderer);
    renderer->pop();
}

void Node::visitSelfAndChildren(Renderer* renderer)
{
    // Taken from the shared counter, so a mark left in m_lastVisit by an earlier walk does not
    // match.
    const std::uint64_t thisVisit = ++serial;
    int reachedZ = std::numeric_limits<int>::min();
    // Counts as drawn when there is no renderer, so draw() is not reached with a null one.
    bool drawn = renderer == nullptr;

    // When a child's visit changes the list, the walk starts over and passes those that it has dealt with. The child
    // is not counted as held here, which would cost every node two atomic operations in every frame: should its visit
    // remove it, removeChild() keeps it until the visit ends.
    for (std::size_t index = 0; index < m_children.size();)
    {
        if (!m_childrenSorted)
            sortChildren();
        Node* const child = m_children[index++].get();
        // After a restart this passes the children already visited. It also passes a newcomer
        // below the level reached: once z 3 has been visited, a new child at z 1 waits for the
        // next walk.
        if (child->m_lastVisit == thisVisit || child->m_zOrder < reachedZ)
            continue;
        child->m_lastVisit = thisVisit;
        reachedZ = child->m_zOrder;

        const unsigned revision = m_childrenRevision;
        // The node draws itself between its children: those at z -1 come before it, those at 0 and
        // 1 after.
        if (!drawn && reachedZ >= 0)
        {
            draw(*renderer);
            drawn = true;
        }
        // A count rather than a flag, since visits to the same node may nest; the node is released
        // only when the outermost one ends.
        ++child->m_activeVisits;
        child->visit();
        if (--child->m_activeVisits == 0 && child->m_parked)
            releaseParked(*child);
        if (revision != m_childrenRevision)
            index = 0;
    }
    // Reached undrawn when there are no children, or only ones with a negative z.
    if (!drawn)
        draw(*renderer);
}

void Node::releaseParked(Node& node)
{
    node.m_parked = false;
    std::vector<Ref<Node>>& nodes = parkedNodes();
    const auto place = std::find(nodes.begin(), nodes.end(), &node);
    // The node may die with the last reference.
    const Ref<Node> parked = std::move(*place);
    nodes.erase(place);
}

void Node::setClipRect(const Rect& rect)
{
    m_clipRect = rect;
    m_clips = true;
}

void Node::scheduleUpdate()
{
    // The callback holds a plain pointer to this node; the destructor's unscheduleAll() removes it
    // in time.
    schedule(UPDATE_TIMER, [this](float seconds) { update(seconds); });
}

void Node::unscheduleUpdate()
{
    unschedule(UPDATE_TIMER);
}

void Node::schedule(const std::string& name, std::function<void(float)> callback, float interval)
{
    m_usesTimers = true;
    // On a node that is not running the timer starts out paused, and onEnter() sets it going.
    Scheduler::getInstance().schedule(this, name, std::move(callback), interval, !m_running);
}

void Node::scheduleOnce(const std::string& name, std::function<void(float)> callback, float delay)
{
    m_usesTimers = true;
    Scheduler::getInstance().scheduleOnce(this, name, std::move(callback), delay, !m_running);
}

void Node::unschedule(const std::string& name)
{
    Scheduler::getInstance().unschedule(this, name);
}

void Node::unscheduleAll()
{
    if (m_usesTimers)
        Scheduler::getInstance().unscheduleAll(this);
}

bool Node::isScheduled(const std::string& name) const
{
    return Scheduler::getInstance().isScheduled(this, name);
}

void Node::pauseSchedulerAndActions()
{
    // Pauses this node alone, not its children, and the next onEnter() lifts it.
    setPaused(true);
}

void Node::resumeSchedulerAndActions()
{
    setPaused(false);
}

void Node::setPaused(bool paused)
{
    // The two flags spare nodes without timers or actions a call to either manager.
    if (m_usesTimers)
        Scheduler::getInstance().setPaused(this, paused);
    if (m_usesActions)
        ActionManager::instance().setPaused(*this, paused);
}

Action* Node::runAction(const Ref<Action>& action)
{
    // Must be set before the action is added: pausing, stopping and the destructor's clearing all
    // test it.
    m_usesActions = true;
    return ActionManager::instance().addAction(action, *this, !m_running);
}

void Node::stopAction(Action* action)
{
    if (m_usesActions)
        ActionManager::instance().removeAction(action);
}

void Node::stopActionByTag(int tag)
{
    ActionManager::instance().removeActionByTag(tag, *this);
}

void Node::stopAllActions()
{
    if (m_usesActions)
        ActionManager::instance().removeAllActions(*this);
}

Action* Node::getActionByTag(int tag) const
{
    return ActionManager::instance().getActionByTag(tag, *this);
}

std::size_t Node::getNumberOfRunningActions() const
{
    return ActionManager::instance().getActionCount(*this);
}

} // namespace Engine
