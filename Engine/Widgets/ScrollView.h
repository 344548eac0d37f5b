#pragma once

#include "Engine/Nodes/Layer.h"

#include <vector>

namespace Engine
{

class ScrollView;

class ScrollViewDelegate
{
public:
    virtual ~ScrollViewDelegate() = default;

    virtual void scrollViewDidScroll(ScrollView* /*view*/) {}
    virtual void scrollViewDidZoom(ScrollView* /*view*/) {}
};

/// A clipped window on a larger container node, which follows a dragging finger, coasts when let go and springs back
/// from beyond its edges. It does not swallow touches. The node's own content size is the window; like every layer it
/// ignores its anchor point until told otherwise.
class ScrollView : public Layer
{
public:
    enum class Direction
    {
        HORIZONTAL = 0,
        VERTICAL = 1,
        BOTH = 2
    };

    /// Without a container it makes an empty one. What is to scroll is added to the container.
    [[nodiscard]] static Ref<ScrollView> create(Size viewSize, Ref<Node> container = nullptr);

    explicit ScrollView(Size viewSize, Ref<Node> container = nullptr);

    void setContentSize(Size size) override;
    void setViewSize(Size size) { setContentSize(size); }
    [[nodiscard]] Size getViewSize() const { return getContentSize(); }
    [[nodiscard]] Node* getContainer() const { return m_container; }
    void setContainerSize(Size size) { m_container->setContentSize(size); }
    [[nodiscard]] Size getContainerSize() const { return m_container->getContentSize(); }

    virtual void setDirection(Direction direction) { m_direction = direction; }
    [[nodiscard]] Direction getDirection() const { return m_direction; }
    /// Whether the container may be taken beyond its edges; true by default.
    void setBounceable(bool bounceable) { m_bounceable = bounceable; }
    /// Not owned.
    void setScrollDelegate(ScrollViewDelegate* delegate) { m_scrollDelegate = delegate; }

    /// The container's position: (0, 0) shows its lower left corner, and lower values show more of the right and top.
    /// Setting it ends coasting and the container's actions. Moving the container by an action scrolls the view too.
    void setContentOffset(Point offset, bool animated = false);
    [[nodiscard]] Point getContentOffset() const { return m_container->getPosition(); }
    /// The offset that shows the container's upper right corner.
    [[nodiscard]] Point getMinContentOffset() const;

    /// Two fingers zoom within this range, which is 1 to 1 by default.
    void setZoomRange(float least, float most);
    void setZoomScale(float scale);
    [[nodiscard]] float getZoomScale() const { return m_container->getScale(); }

    [[nodiscard]] bool isDragging() const { return m_dragging; }
    /// Whether the finger has gone far enough to be dragging rather than tapping.
    [[nodiscard]] bool isTouchMoved() const { return m_touchMoved; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void visit() override;

protected:
    /// A single finger has come down on the view.
    virtual void onDragBegan() {}
    /// The only finger has lifted after dragging. An override that moves the container itself answers true, and the
    /// view then does not coast.
    virtual bool onDragReleased() { return false; }
    /// The offset has changed. Overrides call the base, which tells the delegate.
    virtual void onScrolled();

    [[nodiscard]] std::size_t getTouchCount() const { return m_touches.size(); }
    /// The nearest offset within the edges. A container smaller than the view hangs from the top left.
    [[nodiscard]] Point clampOffset(Point offset) const;
    /// Sets the offset and leaves coasting and actions alone.
    void moveContainer(Point offset);

private:
    [[nodiscard]] Point alongAxis(Point move) const;
    [[nodiscard]] float getFingerSpan() const;
    void drag(Point location);
    void release(const Touch& touch);
    void coast();
    void springBack();

    Ref<Node> m_container;
    ScrollViewDelegate* m_scrollDelegate = nullptr;
    Direction m_direction = Direction::BOTH;
    bool m_bounceable = true;
    float m_leastZoom = 1;
    float m_mostZoom = 1;
    Point m_reportedOffset;

    std::vector<Touch> m_touches;
    bool m_dragging = false;
    bool m_touchMoved = false;
    /// The dragging finger in the view's coordinates, or the point between two.
    Point m_touchPoint;
    /// The last step of the drag, which coasting repeats ever shorter.
    Point m_scrollDistance;
};

} // namespace Engine
