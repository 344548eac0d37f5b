#pragma once

#include "Engine/Geometry.h"
#include "Engine/Graphics/Image.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace Engine
{

/// One TrueType face. Measures are in ems, so that text is laid out alike on every screen. For the engine thread only.
class Font
{
public:
    /// Tighter than a Chinese font's own spacing, and like that of the Latin fonts which layouts are made for.
    static constexpr float LINE_HEIGHT = 1.2F;
    /// From the top of a line.
    static constexpr float BASELINE = 0.96F;

    /// Of a collection, takes the face for traditional Chinese if there is one. Null when the file is no font.
    [[nodiscard]] static std::shared_ptr<Font> open(const std::string& path);

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    [[nodiscard]] float getAdvance(char32_t character);
    /// Adds the character, in white, with its origin at `pen` pixels from the image's top left. A character that the
    /// font lacks is drawn as its replacement glyph.
    void paint(char32_t character, float pixelsPerEm, Point pen, Image& image);

private:
    struct Face;

    Font();

    std::unique_ptr<Face> m_face;
    std::unordered_map<char32_t, float> m_advances;
};

} // namespace Engine
