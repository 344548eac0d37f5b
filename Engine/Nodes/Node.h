#pragma once

#include "Engine/Color.h"
#include "Engine/Geometry.h"
#include "Engine/Ref.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Engine
{

class Action;
class Renderer;

/// An element of the scene graph. A parent owns its children. For the engine thread only.
///
/// A node is running while it is part of the running scene or of the overlay; only then do its timers and actions
/// advance. The tree may be changed at any time, also from visit(), a timer or an action.
///
/// Each node starts on a cache line, so that its first line holds all that a frame reads of it.
class alignas(64) Node : public Object
{
public:
    static constexpr int NO_TAG = -1;

    [[nodiscard]] static Ref<Node> create();
    /// How many nodes exist, for finding leaks.
    [[nodiscard]] static std::size_t getLiveCount();

    Node();
    ~Node() override;

    /// Second step of construction, for a derived class's create() to call. The engine's own classes are complete
    /// without it.
    virtual bool init() { return true; }

    // Placement. The position is where the anchor point lies in the parent; children count from the lower left corner.

    virtual void setPosition(Point position);
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    void setPositionX(float x) { setPosition(Point(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Point(m_position.x, y)); }
    [[nodiscard]] Point getPosition() const { return m_position; }
    [[nodiscard]] float getPositionX() const { return m_position.x; }
    [[nodiscard]] float getPositionY() const { return m_position.y; }

    /// As fractions of the content size: (0, 0) for a plain node, (0.5, 0.5) for sprites, labels and layers.
    virtual void setAnchorPoint(Point anchor);
    [[nodiscard]] Point getAnchorPoint() const { return m_anchor; }
    [[nodiscard]] Point getAnchorPointInPoints() const { return m_contentSize.pointAt(m_anchor); }
    /// When set, as it is for layers and scenes, the position places the lower left corner, and the anchor point is
    /// only the centre of scaling and rotation.
    void ignoreAnchorPointForPosition(bool ignore);
    [[nodiscard]] bool isIgnoreAnchorPointForPosition() const { return m_ignoresAnchor; }

    virtual void setContentSize(Size size);
    [[nodiscard]] Size getContentSize() const { return m_contentSize; }

    void setScale(float scale);
    virtual void setScaleX(float scale);
    virtual void setScaleY(float scale);
    [[nodiscard]] float getScale() const { return m_scaleX; }
    [[nodiscard]] float getScaleX() const { return m_scaleX; }
    [[nodiscard]] float getScaleY() const { return m_scaleY; }

    /// In degrees, clockwise.
    virtual void setRotation(float degrees);
    [[nodiscard]] float getRotation() const { return m_rotation; }
    void setSkewX(float degrees);
    void setSkewY(float degrees);
    [[nodiscard]] float getSkewX() const { return m_skewX; }
    [[nodiscard]] float getSkewY() const { return m_skewY; }

    /// How far the camera has gone round the vertical axis through the anchor point: at 90 degrees the node is seen
    /// edge on, at 180 mirrored. It changes the picture only, not boxes or touches.
    void setCameraAngle(float degrees) { m_cameraAngle = degrees; }
    [[nodiscard]] float getCameraAngle() const { return m_cameraAngle; }

    [[nodiscard]] const Transform& getNodeToParentTransform() const;
    [[nodiscard]] Transform getNodeToWorldTransform() const;
    /// The content rectangle in the parent's coordinates.
    [[nodiscard]] Rect getBoundingBox() const;
    [[nodiscard]] Rect getWorldBoundingBox() const;
    [[nodiscard]] Point convertToNodeSpace(Point world) const;
    [[nodiscard]] Point convertToWorldSpace(Point local) const;
    /// Whether a point of the world lies in the content rectangle.
    [[nodiscard]] bool containsWorldPoint(Point world) const;

    // Looks. Colour and opacity are the node's own: children do not inherit them.

    virtual void setVisible(bool visible) { m_visible = visible; }
    [[nodiscard]] bool isVisible() const { return m_visible; }
    /// Whether this node and all its ancestors are visible.
    [[nodiscard]] bool isVisibleInTree() const;
    virtual void setOpacity(std::uint8_t opacity) { m_opacity = opacity; }
    [[nodiscard]] std::uint8_t getOpacity() const { return m_opacity; }
    virtual void setColor(Color3 color) { m_color = color; }
    [[nodiscard]] Color3 getColor() const { return m_color; }

    // The tree. Children of negative z are drawn behind their parent, those of equal z in the order of adding.

    /// Keeps the child's own z order and tag where none is given. A null child, as a missing picture gives, is
    /// ignored; a child that has another parent is moved.
    void addChild(const Ref<Node>& child);
    void addChild(const Ref<Node>& child, int zOrder);
    void addChild(const Ref<Node>& child, int zOrder, int tag);
    /// Adds the child and returns it, so that `m_icon = add(Sprite::create(name))` keeps a plain pointer.
    template <typename T>
    T* add(const Ref<T>& child, int zOrder = 0, int tag = NO_TAG)
    {
        addChild(child, zOrder, tag);
        return child.get();
    }

    /// With clean-up, the timers and actions of the child and its descendants are cancelled; without, they wait.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    /// Destroys this node if its parent held the last reference.
    void removeFromParent(bool cleanup = true);

    [[nodiscard]] Node* getParent() const { return m_parent; }
    /// In the order of adding until the next visit sorts them by z. Copy the list to change the tree while walking it.
    [[nodiscard]] const std::vector<Ref<Node>>& getChildren() const { return m_children; }
    [[nodiscard]] std::size_t getChildrenCount() const { return m_children.size(); }
    [[nodiscard]] Node* getChildByTag(int tag) const;
    /// Null also when the child is of another kind.
    template <typename T>
    [[nodiscard]] T* getChildByTag(int tag) const
    {
        return dynamic_cast<T*>(getChildByTag(tag));
    }

    /// Also puts the node last among the siblings of that z.
    void setZOrder(int zOrder);
    [[nodiscard]] int getZOrder() const { return m_zOrder; }
    void setTag(int tag) { m_tag = tag; }
    [[nodiscard]] int getTag() const { return m_tag; }

    // Life cycle. Overrides call the base.

    [[nodiscard]] bool isRunning() const { return m_running; }
    virtual void onEnter();
    virtual void onExit();
    /// Cancels the timers and actions of this node and its descendants.
    virtual void cleanup();

    /// The per-frame draw step. The parent calls it every frame, whether or not this node is hidden and whether or not
    /// the frame is rasterised; this base version stops at a hidden node, else draws the node and visits its children.
    virtual void visit();

    // Timers. A timer has a name that is unique within its node; see Scheduler for the rules of firing.

    /// Called every frame after scheduleUpdate(), with the seconds since the last frame.
    virtual void update(float /*seconds*/) {}
    void scheduleUpdate();
    void unscheduleUpdate();
    /// The callback is given the seconds since it last fired. Scheduling a name again only changes its interval.
    void schedule(const std::string& name, std::function<void(float)> callback, float interval = 0);
    void scheduleOnce(const std::string& name, std::function<void(float)> callback, float delay);
    void unschedule(const std::string& name);
    void unscheduleAll();
    [[nodiscard]] bool isScheduled(const std::string& name) const;
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // Actions. The node holds an action until it ends or is stopped.

    Action* runAction(const Ref<Action>& action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    [[nodiscard]] Action* getActionByTag(int tag) const;
    [[nodiscard]] std::size_t getNumberOfRunningActions() const;

protected:
    /// Hands the node's own picture to the renderer, in its own coordinates. It is skipped in frames that are not
    /// rasterised, so logic belongs in visit().
    virtual void draw(Renderer& /*renderer*/) {}
    /// Confines this node's picture and its descendants' to a rectangle of its own coordinates.
    void setClipRect(const Rect& rect);
    void clearClipRect() { m_clips = false; }
    /// Called once a child has been added, and when one is about to be removed.
    virtual void onChildAdded(Node& /*child*/) {}
    virtual void onChildRemoved(Node& /*child*/) {}
    /// Colour and opacity as one premultiplied vertex colour.
    [[nodiscard]] Color4 getVertexColor() const { return premultiplied(withAlpha(m_color, m_opacity)); }

private:
    void sortChildren();
    void setPaused(bool paused);
    void visitSelfAndChildren(Renderer* renderer);
    static void releaseParked(Node& node);
    [[nodiscard]] Transform computeTransform(float widthFactor) const;

    // What every frame reads, the walk of the tree and the commonest game logic, comes first, next to the object's
    // header: large scenes are quicker to walk when a node's first cache line holds what a frame needs of it.

    int m_zOrder = 0;
    std::vector<Ref<Node>> m_children;
    /// Together they let a visit go on from the right child when the children change under it.
    std::uint64_t m_lastVisit = 0;
    float m_rotation = 0;
    /// How many visits of this node by its parent are under way; `m_parked` tells whether a removal left it to the last
    /// of them to free the node.
    std::uint16_t m_activeVisits = 0;
    bool m_visible : 1 = true;
    bool m_parked : 1 = false;
    bool m_childrenSorted : 1 = true;
    mutable bool m_transformStale : 1 = false;

    unsigned m_childrenRevision = 0;
    bool m_running = false;
    bool m_ignoresAnchor = false;
    Point m_position;
    float m_scaleX = 1;
    float m_scaleY = 1;
    std::uint8_t m_opacity = OPAQUE;
    Color3 m_color = Colors::WHITE;
    mutable Transform m_transform;

    Node* m_parent = nullptr;
    int m_tag = NO_TAG;
    bool m_clips = false;
    /// Most nodes never use either service, and are spared the look-ups on entering, leaving and dying.
    bool m_usesTimers = false;
    bool m_usesActions = false;
    std::uint64_t m_arrival = 0;
    Point m_anchor;
    Size m_contentSize;
    float m_skewX = 0;
    float m_skewY = 0;
    float m_cameraAngle = 0;
    Rect m_clipRect;
};

} // namespace Engine
