/*
 * Lays text out at once and leaves the painting for later. The setters and initWithString() end in
 * layOut(), which breaks the text into lines, drops those that do not fit, settles the size and
 * hands the texture a TextPicture. That object carries the lines, the shared font and pixel
 * measures, so painting needs nothing from the label, which may have changed since.
 */
#include "Engine/Labels/Label.h"

#include "Engine/Core/View.h"
#include "Engine/Labels/Font.h"
#include "Engine/Labels/FontLibrary.h"
#include "Engine/Labels/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{
/// The part of its height that the last line may lose and still count as fitting: no more than its descenders.
constexpr float LINE_TOLERANCE = 0.25F;

/// All that is needed to paint a label's text later. Measures are in pixels.
struct TextPicture
{
    std::shared_ptr<Font> font;
    std::vector<TextLine> lines;
    float fontSize;
    Size box;
    /// The share of the spare room that goes to the left of each line, and above the first.
    Point slack;

    [[nodiscard]] int width() const { return static_cast<int>(std::ceil(box.width)); }
    [[nodiscard]] int height() const { return static_cast<int>(std::ceil(box.height)); }

    Image operator()() const
    {
        Image image(width(), height());
        const float lineHeight = fontSize * Font::LINE_HEIGHT;
        // In a box 30 high, one line at size 20 takes 24 and leaves 6, so BOTTOM puts the baseline
        // at 6 + 19.2. The result is negative when the lines are taller than the box.
        const float spareHeight = box.height - lineHeight * static_cast<float>(lines.size());
        // A line in too low a box keeps its middle.
        float baseline = spareHeight * (spareHeight < 0 ? 0.5F : slack.y) + fontSize * Font::BASELINE;
        for (const TextLine& line : lines)
        {
            // A line wider than the box starts at the left edge whatever its alignment.
            float pen = std::floor(std::max(box.width - line.width * fontSize, 0.0F) * slack.x);
            for (const char32_t character : line.characters)
            {
                if (pen >= box.width)
                    break;
                font->paint(character, fontSize, {pen, baseline}, image);
                pen += font->getAdvance(character) * fontSize;
            }
            baseline += lineHeight;
        }
        return image;
    }
};

// Rounds the width up so that a box of the natural size holds the widest line. Without lines both
// sides are 0.
Size measure(const std::vector<TextLine>& lines, float fontSize)
{
    float width = 0;
    for (const TextLine& line : lines)
        width = std::max(width, line.width);
    return {std::ceil(width * fontSize), std::round(static_cast<float>(lines.size()) * fontSize * Font::LINE_HEIGHT)};
}
} // namespace

Ref<Label> Label::create(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
                         TextAlignment alignment, VerticalAlignment verticalAlignment)
{
    auto label = makeRef<Label>();
    label->initWithString(text, fontName, fontSize, dimensions, alignment, verticalAlignment);
    return label;
}

// Sets the fields directly, so that the text is laid out once and not once for each field. A
// missing font does not make it fail.
bool Label::initWithString(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
                           TextAlignment alignment, VerticalAlignment verticalAlignment)
{
    m_text = text;
    m_fontName = fontName;
    m_fontSize = fontSize;
    m_dimensions = dimensions;
    m_alignment = alignment;
    m_verticalAlignment = verticalAlignment;
    layOut();
    return true;
}

// An equal value returns early, which spares a new layout and texture when the same text is set
// over and over.
template <typename T>
void Label::change(T& property, const T& value)
{
    if (property == value)
        return;
    property = value;
    layOut();
}

void Label::setString(const std::string& text)
{
    change(m_text, text);
}

void Label::setFontSize(float size)
{
    change(m_fontSize, size);
}

void Label::setFontName(const std::string& name)
{
    change(m_fontName, name);
}

void Label::setDimensions(Size dimensions)
{
    change(m_dimensions, dimensions);
}

void Label::setHorizontalAlignment(TextAlignment alignment)
{
    change(m_alignment, alignment);
}

void Label::setVerticalAlignment(VerticalAlignment alignment)
{
    change(m_verticalAlignment, alignment);
}

void Label::layOut()
{
    // No font means no lines, which also keeps a font size of 0 out of the divisions below.
    const auto font = m_text.empty() || m_fontSize <= 0 ? nullptr : FontLibrary::getInstance().getFont(m_fontName);
    std::vector<TextLine> lines;
    if (font)
        lines = breakIntoLines(m_text, *font, m_dimensions.width / m_fontSize);
    if (m_dimensions.height > 0 && lines.size() > 1)
    {
        // Height 45 at size 20 gives 45 / 24 + 0.25 = 2.125, so two lines stay though the second
        // loses 3 points.
        const float fitting = m_dimensions.height / (m_fontSize * Font::LINE_HEIGHT) + LINE_TOLERANCE;
        lines.resize(static_cast<std::size_t>(std::clamp(fitting, 1.0F, static_cast<float>(lines.size()))));
    }

    const Size natural = measure(lines, m_fontSize);
    const Size size(m_dimensions.width > 0 ? m_dimensions.width : natural.width,
                    m_dimensions.height > 0 ? m_dimensions.height : natural.height);
    Ref<Texture> texture;
    if (!lines.empty())
    {
        // As sharp as the screen, as far as a texture can hold it.
        const float density =
            std::min(View::getInstance().getScale(), (Image::MAX_SIDE - 1) / std::max({size.width, size.height, 1.0F}));
        // The enum values 0, 1 and 2 become shares of 0, 0.5 and 1.
        const Point slack(static_cast<float>(m_alignment) / 2, static_cast<float>(m_verticalAlignment) / 2);
        const TextPicture picture{font, std::move(lines), m_fontSize * density, size * density, slack};
        texture = Texture::createLazily(picture.width(), picture.height(), density, picture);
    }
    setTexture(texture);
    setTextureRect({{}, size});
}

} // namespace Engine
