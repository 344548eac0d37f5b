#pragma once

#include "Engine/Labels/Label.h"

namespace KxMobile
{

/// A label with a copy of itself behind it. The anchor point, the rotation and actions go to the two labels, not to
/// this node.
class LabelShadow : public Engine::Node
{
public:
    [[nodiscard]] static Engine::Ref<LabelShadow> Create(const std::string& text, Engine::Size dimensions,
                                                         Engine::TextAlignment alignment, const std::string& fontName,
                                                         float fontSize, Engine::Color3 color,
                                                         Engine::Color3 shadowColor, Engine::Point shadowOffset);

    void setString(const std::string& text);
    [[nodiscard]] const std::string& getString() const { return m_front->getString(); }
    [[nodiscard]] Engine::Size GetTextSize() const { return m_front->getContentSize(); }
    void setAnchorPoint(Engine::Point anchor) override;
    // Turns both labels; the engine's own setRotation would turn only this holder.
    void SetRotation(float degrees); // NOLINT(bugprone-virtual-near-miss)
    void SetShadowOpacity(std::uint8_t opacity) { m_shadow->setOpacity(opacity); }

    // These hide Node's: call them on a LabelShadow, not through a Node.
    /// Both labels run the action, so a callback in it is called twice.
    void runAction(const Engine::Ref<Engine::Action>& action);
    void stopAllActions();

private:
    LabelShadow() = default;

    Engine::Ref<Engine::Label> m_front;
    Engine::Ref<Engine::Label> m_shadow;
};

} // namespace KxMobile
