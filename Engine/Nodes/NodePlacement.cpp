/*
 * Keeps a node's placement and turns it into transforms on demand. Setters store a value and mark
 * the cached parent transform stale, and the next query rebuilds it once, however many values
 * changed. World transforms are multiplied up the parent chain at each call, so moving an ancestor
 * needs no notice to its descendants.
 */
#include "Engine/Nodes/Node.h"

#include <cmath>

namespace Engine
{

void Node::setPosition(Point position)
{
    m_position = position;
    m_transformStale = true;
}

void Node::setAnchorPoint(Point anchor)
{
    m_anchor = anchor;
    m_transformStale = true;
}

void Node::ignoreAnchorPointForPosition(bool ignore)
{
    m_ignoresAnchor = ignore;
    m_transformStale = true;
}

void Node::setContentSize(Size size)
{
    m_contentSize = size;
    // The anchor is kept as fractions, so a new size also moves the pivot in points.
    m_transformStale = true;
}

void Node::setScaleX(float scale)
{
    m_scaleX = scale;
    m_transformStale = true;
}

void Node::setScaleY(float scale)
{
    m_scaleY = scale;
    m_transformStale = true;
}

void Node::setRotation(float degrees)
{
    m_rotation = degrees;
    m_transformStale = true;
}

void Node::setSkewX(float degrees)
{
    m_skewX = degrees;
    m_transformStale = true;
}

void Node::setSkewY(float degrees)
{
    m_skewY = degrees;
    m_transformStale = true;
}

void Node::setScale(float scale)
{
    // Goes through the virtual setters, so that overrides see both axes.
    setScaleX(scale);
    setScaleY(scale);
}

const Transform& Node::getNodeToParentTransform() const
{
    if (m_transformStale)
    {
        m_transform = computeTransform(1);
        m_transformStale = false;
    }
    return m_transform;
}

Transform Node::computeTransform(float widthFactor) const
{
    const Point anchor = getAnchorPointInPoints();
    // For size 100 x 50, anchor (0.5, 0.5), position (200, 100) and scale 2, the local corner (0,
    // 0) becomes (-50, -25), then (-100, -50), and lands at (100, 50). When the anchor is ignored,
    // the place is (250, 125) and the corner lands at (150, 75).
    const Point place = m_ignoresAnchor ? m_position + anchor : m_position;
    const float cosine = m_rotation == 0 ? 1 : std::cos(toRadians(m_rotation));
    const float sine = m_rotation == 0 ? 0 : std::sin(toRadians(m_rotation));
    const float scaleX = m_scaleX * widthFactor;

    Transform transform{cosine * scaleX, -sine * scaleX, sine * m_scaleY, cosine * m_scaleY, place.x, place.y};
    // Skew comes before scale and rotation, about the anchor.
    if (m_skewX != 0 || m_skewY != 0)
        transform = Transform{1, std::tan(toRadians(m_skewY)), std::tan(toRadians(m_skewX)), 1, 0, 0}.then(transform);
    return Transform{1, 0, 0, 1, -anchor.x, -anchor.y}.then(transform);
}

Transform Node::getNodeToWorldTransform() const
{
    Transform transform = getNodeToParentTransform();
    for (const Node* ancestor = m_parent; ancestor; ancestor = ancestor->m_parent)
        transform = transform.then(ancestor->getNodeToParentTransform());
    return transform;
}

Rect Node::getBoundingBox() const
{
    return getNodeToParentTransform().apply(Rect({}, m_contentSize));
}

Rect Node::getWorldBoundingBox() const
{
    return getNodeToWorldTransform().apply(Rect({}, m_contentSize));
}

Point Node::convertToNodeSpace(Point world) const
{
    return getNodeToWorldTransform().inverse().apply(world);
}

Point Node::convertToWorldSpace(Point local) const
{
    return getNodeToWorldTransform().apply(local);
}

bool Node::containsWorldPoint(Point world) const
{
    // Tested in the node's own space, so a rotated node is hit by its true shape and not by its
    // bounding box.
    return Rect({}, m_contentSize).containsPoint(convertToNodeSpace(world));
}

} // namespace Engine
