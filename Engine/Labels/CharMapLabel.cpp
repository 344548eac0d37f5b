/*
 * Sets characters from a grid picture side by side in a single row. create() turns away sizes that
 * are not positive, since layOut() divides by the cell size to count columns and rows.
 */
#include "Engine/Labels/CharMapLabel.h"

#include "Engine/Graphics/TextureCache.h"

namespace Engine
{

Ref<CharMapLabel> CharMapLabel::create(const std::string& text, const std::string& file, float cellWidth,
                                       float cellHeight, char firstCharacter)
{
    const Ref<Texture> texture = TextureCache::getInstance().addImage(file);
    if (!texture || cellWidth <= 0 || cellHeight <= 0)
        return nullptr;
    auto label = adoptRef(new CharMapLabel(texture, {cellWidth, cellHeight}, firstCharacter));
    label->setString(text);
    return label;
}

// The base takes the texture first, so the cell size has to come from m_texture; the parameter is
// already moved from.
CharMapLabel::CharMapLabel(Ref<Texture> texture, Size cell, char firstCharacter)
    : GlyphLabel(std::move(texture)), m_cellInPixels(cell * m_texture->getPixelsPerPoint()),
      m_firstCharacter(firstCharacter)
{
}

GlyphLabel::Layout CharMapLabel::layOut(const std::string& text) const
{
    // A cell size in points seldom comes to whole pixels, and must not cost the grid its last column or row.
    constexpr float ROUNDING = 0.25F;
    const Size whole = m_texture->getContentSizeInPixels();
    // For a picture 320 pixels wide and cells of 32.2, 9.94 becomes 10.19 and so 10 columns.
    const int columns = static_cast<int>(whole.width / m_cellInPixels.width + ROUNDING);
    const int rows = static_cast<int>(whole.height / m_cellInPixels.height + ROUNDING);

    Layout layout{{}, {0, m_cellInPixels.height}};
    for (const char character : text)
    {
        // With `0` as the first character and 4 columns, `6` is cell 6, in column 2 of row 1, both
        // counted from 0.
        const int cell = character - m_firstCharacter;
        if (cell >= 0 && cell < columns * rows)
            layout.glyphs.push_back(
                {{m_cellInPixels.pointAt({cell % columns, cell / columns}), m_cellInPixels}, {layout.size.width, 0}});
        layout.size.width += m_cellInPixels.width;
    }
    return layout;
}

} // namespace Engine
