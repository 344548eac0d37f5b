/*
 * Places a bitmap font's characters with a pen that moves right by their advances and down by the
 * line height. create() needs both font and picture before it constructs the label, and
 * setString() then runs layOut() through the base class. Positions stay in the picture's pixels.
 */
#include "Engine/Labels/BitmapLabel.h"

#include "Engine/Graphics/TextureCache.h"
#include "Engine/Labels/BitmapFont.h"
#include "Vaskor/Text/Utf8.h"

#include <algorithm>

namespace Engine
{

Ref<BitmapLabel> BitmapLabel::create(const std::string& text, const std::string& fontFile)
{
    const auto font = BitmapFont::load(fontFile);
    const Ref<Texture> texture = font ? TextureCache::getInstance().addImage(font->picture) : nullptr;
    if (!texture)
        return nullptr;
    auto label = adoptRef(new BitmapLabel(texture, font));
    label->setString(text);
    return label;
}

BitmapLabel::BitmapLabel(Ref<Texture> texture, std::shared_ptr<const BitmapFont> font)
    : GlyphLabel(std::move(texture)), m_font(std::move(font))
{
    Node::setAnchorPoint({0.5, 0.5});
}

GlyphLabel::Layout BitmapLabel::layOut(const std::string& text) const
{
    // The pen marks the top of the line, so the height is its y plus one line: at a line height of
    // 20, `A\nB` is 40 high, and so is `A\n`.
    Layout layout;
    Point pen;
    for (const char32_t code : Vaskor::Utf8::Decode(text))
    {
        if (code == U'\n')
            pen = {0, pen.y + m_font->lineHeight};
        else if (const auto found = m_font->characters.find(code); found != m_font->characters.end())
        {
            layout.glyphs.push_back({found->second.source, pen + found->second.offset});
            pen.x += found->second.advance;
        }
        layout.size = {std::max(layout.size.width, pen.x), pen.y + m_font->lineHeight};
    }
    return layout;
}

} // namespace Engine
