#pragma once

#include "Engine/Labels/Label.h"

namespace KxMobile
{

/// A label with an outline.
class LabelFX : public Engine::Label
{
public:
    static constexpr int BORDER_TAG = 777;

    /// The text is centred vertically in `dimensions`, and its tabs become spaces. A border width of 0 draws none.
    [[nodiscard]] static Engine::Ref<LabelFX> create(std::string text, Engine::Size dimensions,
                                                     Engine::TextAlignment alignment, const std::string& fontName,
                                                     float fontSize, Engine::Color3 fill, float borderWidth,
                                                     Engine::Color3 borderColor);

    /// A white rounded rectangle to put behind a text field; null when a side is below 32.
    [[nodiscard]] static Engine::Ref<Engine::Sprite> CreateSmoothTextFieldBg(Engine::Size size);

    // These three take effect at the next UpdateBorder().
    void SetBorderColor(Engine::Color3 color) { m_borderColor = color; }
    void SetBorderWidth(float width) { m_borderWidth = width; }
    /// While false, a change of text or font size leaves the outline as it is.
    void SetInitFinished(bool finished) { m_initFinished = finished; }
    void UpdateBorder();

    void setString(const std::string& text) override;
    void setFontSize(float size) override;
    /// The outline fades with the text.
    void setOpacity(std::uint8_t opacity) override;

private:
    Engine::Color3 m_borderColor;
    float m_borderWidth = 0;
    bool m_initFinished = false;
};

} // namespace KxMobile
