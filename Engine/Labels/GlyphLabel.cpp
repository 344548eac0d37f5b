/*
 * Keeps a text's layout and draws from it: setString() has the derived class lay the text out in
 * pixels, and draw() reuses the result, converted to points.
 */
#include "Engine/Labels/GlyphLabel.h"

#include "Engine/Graphics/Renderer.h"

namespace Engine
{

void GlyphLabel::setString(const std::string& text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_layout = layOut(m_text);
    setContentSize(m_layout.size / m_texture->getPixelsPerPoint());
}

void GlyphLabel::draw(Renderer& renderer)
{
    const Size whole = m_texture->getContentSizeInPixels();
    const Transform toFractions{1 / whole.width, 0, 0, 1 / whole.height, 0, 0};
    for (const Glyph& glyph : m_layout.glyphs)
    {
        // Layouts run down from the top, nodes up from the bottom: in a label 40 high, a glyph 10
        // high at 5 from the top starts at 25.
        const Rect place({glyph.position.x, m_layout.size.height - glyph.position.y - glyph.source.size.height},
                         glyph.source.size);
        renderer.drawRect(m_texture, place / m_texture->getPixelsPerPoint(), toFractions.apply(glyph.source),
                          getVertexColor());
    }
}

} // namespace Engine
