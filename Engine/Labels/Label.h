#pragma once

#include "Engine/Labels/TextHolder.h"
#include "Engine/Nodes/Sprite.h"

#include <string>

namespace Engine
{

/// Text in a TrueType font, white until it is given a colour, anchored at its centre. Sizes are in points.
///
/// A width in the dimensions wraps the text, between words or Chinese characters; a height drops the lines that do not
/// fit, though never the first. Where a dimension is 0 the label is as large as its text. A change only measures the
/// text: glyphs are rasterised when a frame first shows them.
class Label : public Sprite, public TextHolder
{
public:
    [[nodiscard]] static Ref<Label> create(const std::string& text, const std::string& fontName, float fontSize,
                                           Size dimensions = {}, TextAlignment alignment = TextAlignment::CENTER,
                                           VerticalAlignment verticalAlignment = VerticalAlignment::TOP);

    /// For derived classes. It calls none of the virtual setters.
    bool initWithString(const std::string& text, const std::string& fontName, float fontSize, Size dimensions = {},
                        TextAlignment alignment = TextAlignment::CENTER,
                        VerticalAlignment verticalAlignment = VerticalAlignment::TOP);

    void setString(const std::string& text) override;
    [[nodiscard]] const std::string& getString() const override { return m_text; }
    virtual void setFontSize(float size);
    [[nodiscard]] float getFontSize() const { return m_fontSize; }
    void setFontName(const std::string& name);
    [[nodiscard]] const std::string& getFontName() const { return m_fontName; }
    void setDimensions(Size dimensions);
    [[nodiscard]] Size getDimensions() const { return m_dimensions; }
    void setHorizontalAlignment(TextAlignment alignment);
    void setVerticalAlignment(VerticalAlignment alignment);

private:
    template <typename T>
    void change(T& property, const T& value);
    void layOut();

    std::string m_text;
    std::string m_fontName;
    float m_fontSize = 0;
    Size m_dimensions;
    TextAlignment m_alignment = TextAlignment::CENTER;
    VerticalAlignment m_verticalAlignment = VerticalAlignment::TOP;
};

} // namespace Engine
