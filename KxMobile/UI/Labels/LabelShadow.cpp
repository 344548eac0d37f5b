/*
 * Shows the same text twice, a front label over a shifted shadow, and passes changes of text,
 * anchor, rotation and actions to both so that they stay together. The node itself takes the size
 * of the front label, without the shadow's offset.
 */
#include "KxMobile/UI/Labels/LabelShadow.h"

#include "Engine/Actions/Action.h"

using namespace Engine;

namespace KxMobile
{

Ref<LabelShadow> LabelShadow::Create(const std::string& text, Size dimensions, TextAlignment alignment,
                                     const std::string& fontName, float fontSize, Color3 color, Color3 shadowColor,
                                     Point shadowOffset)
{
    auto node = adoptRef(new LabelShadow);
    const auto addLabel = [&](Color3 labelColor, Point position) {
        auto label = Label::create(text, fontName, fontSize, dimensions, alignment);
        label->setColor(labelColor);
        label->setPosition(position);
        node->addChild(label);
        return label;
    };
    // Children of equal z order are drawn in the order they were added, so the shadow has to come
    // first to lie underneath.
    node->m_shadow = addLabel(shadowColor, shadowOffset);
    node->m_front = addLabel(color, {});
    node->setContentSize(node->m_front->getContentSize());
    return node;
}

void LabelShadow::setString(const std::string& text)
{
    m_front->setString(text);
    m_shadow->setString(text);
    setContentSize(m_front->getContentSize());
}

void LabelShadow::setAnchorPoint(Point anchor)
{
    m_front->setAnchorPoint(anchor);
    m_shadow->setAnchorPoint(anchor);
}

void LabelShadow::SetRotation(float degrees) // NOLINT(bugprone-virtual-near-miss)
{
    m_front->setRotation(degrees);
    m_shadow->setRotation(degrees);
}

void LabelShadow::runAction(const Ref<Action>& action)
{
    // A running action belongs to one target and keeps its progress, so each label needs its own:
    // the front gets the copy, the shadow the caller's.
    m_front->runAction(action->copy());
    m_shadow->runAction(action);
}

void LabelShadow::stopAllActions()
{
    m_front->stopAllActions();
    m_shadow->stopAllActions();
}

} // namespace KxMobile
