/*
 * Opens a font file through FreeType, measures its characters and draws them into an image. open()
 * settles which face is used. getAdvance() reads unscaled widths, which do not depend on the size
 * that paint() last set, so measuring and painting can alternate. paint() renders one glyph at a
 * time, and blend() adds it to the image before the next load replaces it.
 */
#include "Engine/Labels/Font.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>

namespace Engine
{
namespace
{
/// FreeType counts in 64ths of a pixel.
constexpr float SUBPIXELS = 64;

// Clips the glyph to the image: with left at -3 the first three columns are skipped. Coverage adds
// to the alpha already there, so overlapping glyphs do not erase one another.
void blend(const FT_Bitmap& glyph, int left, int top, Image& image)
{
    const int firstColumn = std::max(0, -left);
    const int endColumn = std::min(static_cast<int>(glyph.width), image.getWidth() - left);
    const int endRow = std::min(static_cast<int>(glyph.rows), image.getHeight() - top);
    for (int row = std::max(0, -top); row < endRow; ++row)
    {
        for (int column = firstColumn; column < endColumn; ++column)
        {
            const int coverage = glyph.buffer[row * glyph.pitch + column];
            if (coverage == 0)
                continue;
            const int alpha = std::min<int>(image.getPixel(left + column, top + row).a + coverage, OPAQUE);
            image.setPixel(left + column, top + row, withAlpha(Colors::WHITE, static_cast<std::uint8_t>(alpha)));
        }
    }
}
} // namespace

struct Font::Face
{
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    float pixelsPerEm = 0;

    bool open(const std::string& path, FT_Long index)
    {
        FT_Done_Face(face);
        face = nullptr;
        return FT_New_Face(library, path.c_str(), index, &face) == 0 && FT_IS_SCALABLE(face);
    }
};

std::shared_ptr<Font> Font::open(const std::string& path)
{
    std::shared_ptr<Font> font(new Font);
    Face& opened = *font->m_face;
    if (FT_Init_FreeType(&opened.library) != 0 || !opened.open(path, 0))
        return nullptr;

    // Read before the loop, which replaces the face. Face 0 is the fallback and so is not tested
    // by name.
    const FT_Long faceCount = opened.face->num_faces;
    for (FT_Long index = 1; index < faceCount && opened.open(path, index); ++index)
    {
        if (opened.face->family_name && std::string_view(opened.face->family_name).ends_with(" TC"))
            return font;
    }
    return opened.open(path, 0) ? font : nullptr;
}

Font::Font() : m_face(std::make_unique<Face>()) {}

Font::~Font()
{
    // Also releases the face, which belongs to the library.
    FT_Done_FreeType(m_face->library);
}

float Font::getAdvance(char32_t character)
{
    // A failed measurement leaves 0 in the cache and is not tried again. Font units are divided by
    // the em: 500 of 1000 gives 0.5.
    const auto [entry, isNew] = m_advances.try_emplace(character);
    FT_Face face = m_face->face;
    FT_Fixed advance = 0;
    if (isNew && FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &advance) == 0)
        entry->second = static_cast<float>(advance) / face->units_per_EM;
    return entry->second;
}

void Font::paint(char32_t character, float pixelsPerEm, Point pen, Image& image)
{
    FT_Face face = m_face->face;
    if (m_face->pixelsPerEm != pixelsPerEm)
    {
        if (FT_Set_Char_Size(face, 0, std::lround(pixelsPerEm * SUBPIXELS), 0, 0) != 0)
            return;
        m_face->pixelsPerEm = pixelsPerEm;
    }
    // Whole pixels place the bitmap and the rest shifts the outline: 10.25 gives 10 and a shift of
    // 16.
    const float left = std::floor(pen.x);
    FT_Vector shift{std::lround((pen.x - left) * SUBPIXELS), 0};
    FT_Set_Transform(face, nullptr, &shift);
    if (FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0)
        return;
    // bitmap_top counts upwards from the baseline while image rows run down, hence the
    // subtraction.
    blend(face->glyph->bitmap, static_cast<int>(left) + face->glyph->bitmap_left,
          static_cast<int>(std::lround(pen.y)) - face->glyph->bitmap_top, image);
}

} // namespace Engine
