/*
 * Turns drawing functions into files: pictures, sprite sheets, bitmap fonts, sounds and string
 * tables. Gallery runs each drawing on a new canvas and hands the result to the virtual Add, which
 * Atlas implements by collecting and Catalog by encoding and writing. Sheets and fonts therefore
 * use the same drawing calls on a temporary atlas, pack it, and write a description next to the
 * packed picture. Catalog's files all leave through File, and its strings through AddStrings.
 */
#include "Kit/Catalog.h"

#include "Kit/Atlas.h"
#include "Kit/Encoders.h"

#include <glib.h>

#include <filesystem>
#include <sstream>

namespace Art
{
namespace
{
constexpr double GLYPH_HEIGHT = 1.25; // in font sizes
constexpr int GLYPH_MARGIN = 2;

std::string Variant(std::string name, Language language)
{
    // The suffix goes in front of the last dot. Any name that is not empty needs one, or insert
    // throws. An empty name stays empty, so that Buttons still skips it.
    return name.empty() ? name : name.insert(name.rfind('.'), Suffix(language));
}

std::string Braced(const std::string& first, const std::string& second)
{
    return "{" + first + "," + second + "}";
}

std::string Braced(int first, int second)
{
    return Braced(std::to_string(first), std::to_string(second));
}

std::string PictureBeside(const std::string& stem)
{
    // The directory is dropped because the description and the picture lie side by side:
    // "Fonts/Big" gives "Big.png".
    return std::filesystem::path(stem + ".png").filename();
}

std::string Utf8(char32_t character)
{
    // GLib writes at most 6 bytes and no terminator, so the zeroed array ends the string.
    std::array<char, 8> bytes{};
    g_unichar_to_utf8(character, bytes.data());
    return bytes.data();
}
} // namespace

void Gallery::Picture(const std::string& name, Size size, const Drawing& draw, Language language)
{
    Canvas canvas(size, language);
    // The drawing runs before this method returns, so callers may capture their locals by
    // reference.
    draw(canvas);
    Add(name, std::move(canvas));
}

void Gallery::Localized(const std::string& name, Size size, const Drawing& draw)
{
    for (const Language language : LANGUAGES)
        Picture(Variant(name, language), size, draw, language);
}

void Gallery::Icon(const std::string& name, int side, const Symbol& symbol)
{
    Picture(name, {side, side}, [&](Canvas& canvas) { symbol(canvas, canvas.Bounds()); });
}

void Gallery::Buttons(const ButtonNames& names, Size size, const ButtonDrawing& draw, Language language)
{
    const auto add = [&](const std::string& name, Look look) {
        if (!name.empty())
            Picture(
                name, size, [&](Canvas& canvas) { draw(canvas, look); }, language);
    };
    add(names.normal, Look::NORMAL);
    add(names.pressed, Look::PRESSED);
    add(names.disabled, Look::DISABLED);
}

void Gallery::LocalizedButtons(const ButtonNames& names, Size size, const ButtonDrawing& draw)
{
    for (const Language language : LANGUAGES)
    {
        Buttons({Variant(names.normal, language), Variant(names.pressed, language), Variant(names.disabled, language)},
                size, draw, language);
    }
}

ButtonDrawing Captioned(const Words& caption, Colour colour)
{
    // Captures are copies, because the returned function outlives the arguments it was made from.
    return [=](Canvas& canvas, Look look) { Button(canvas, canvas.Bounds(), caption, colour, look); };
}

ButtonDrawing Round(const Symbol& symbol, Colour colour)
{
    return [=](Canvas& canvas, Look look) { RoundButton(canvas, canvas.Bounds(), symbol, colour, look); };
}

ButtonDrawing InRow(const Symbol& symbol, Colour colour)
{
    return [=](Canvas& canvas, Look look) { RowIcon(canvas, symbol, colour, look); };
}

void Catalog::Sheet(const std::string& stem, const std::function<void(Gallery&)>& frames)
{
    Atlas atlas;
    frames(atlas);
    auto [picture, places] = atlas.Pack();

    std::string list;
    for (const auto& [name, place] : places)
    {
        // A frame of 20 by 30 at (3, 5) is written as {{3,5},{20,30}}.
        const std::string frame = Braced(Braced(place.x, place.y), Braced(place.size.w, place.size.h));
        list += PlistDictionary(name, PlistString("frame", frame));
    }
    File(stem + ".plist",
         PlistDocument(PlistDictionary("frames", list) +
                       PlistDictionary("metadata", PlistString("textureFileName", PictureBeside(stem)))));
    Add(stem + ".png", std::move(picture));
}

void Catalog::Armature(const std::string& stem, const Skeleton& skeleton, const std::function<void(Gallery&)>& frames)
{
    Sheet(stem, frames);
    File(stem + ".xml", EncodeSkeleton(std::filesystem::path(stem).filename(), skeleton));
}

void Catalog::BitmapFont(const std::string& stem, const TextStyle& style, const std::u32string& extra)
{
    std::u32string characters = extra;
    // This adds the 95 printable ASCII characters. The extra ones must not include any of them or
    // repeat, since Atlas::Add throws on a name it already has.
    for (char32_t character = ' '; character <= '~'; ++character)
        characters += character;

    const Canvas ruler({1, 1});
    // Cells are big enough that Text never has to shrink a glyph. At size 40 with an outline of 3
    // the height is 50 + 6 = 56, which leaves 50 once Text has taken off the outline.
    const int lineHeight = static_cast<int>(std::ceil(style.size * GLYPH_HEIGHT + 2 * style.outline));
    Atlas atlas;
    for (const char32_t character : characters)
    {
        const Size size{std::ceil(ruler.TextWidth(Utf8(character), style)) + 2 * GLYPH_MARGIN, lineHeight};
        // The character's decimal code serves as its name in the atlas and later as its id in the
        // font file.
        atlas.Picture(std::to_string(character), size,
                      [&](Canvas& canvas) { canvas.Text(Utf8(character), canvas.Bounds(), style); });
    }
    auto [picture, places] = atlas.Pack();

    // Neighbouring glyphs share the room for their outlines.
    const int overhang = GLYPH_MARGIN + static_cast<int>(style.outline);
    std::ostringstream font;
    font << "common lineHeight=" << lineHeight << "\npage id=0 file=\"" << PictureBeside(stem) << "\"\n";
    for (const auto& [id, place] : places)
    {
        // The advance leaves out margin and outline. A character 20 wide with an outline of 3 has
        // a cell of 20 + 6 + 4 = 30 and an overhang of 5, so it starts 5 to the left and advances
        // by 20.
        font << "char id=" << id << " x=" << place.x << " y=" << place.y << " width=" << place.size.w
             << " height=" << place.size.h << " xoffset=" << -overhang << " yoffset=0"
             << " xadvance=" << place.size.w - 2 * overhang << '\n';
    }
    File(stem + ".fnt", font.str());
    Add(stem + ".png", std::move(picture));
}

void Catalog::CharacterMap(const std::string& name, Size cell, const TextStyle& style, const std::string& characters)
{
    // Cells stand side by side in the order of the string. It must not be empty, as Canvas rejects
    // a width of 0, and it is read byte by byte, so only ASCII works.
    Picture(name, {cell.w * std::ssize(characters), cell.h}, [&](Canvas& canvas) {
        Rect box{0, 0, cell.w, cell.h};
        for (const char character : characters)
        {
            // Each character is fitted to its cell alone, so a wide one may shrink while its
            // neighbours keep their size.
            canvas.Text(std::string(1, character), box, style);
            box.x += cell.w;
        }
    });
}

void Catalog::Audio(const std::string& stem, const Sound& sound)
{
    File(stem + ".ogg", EncodeOgg(sound));
}

void Catalog::Localizable(const std::vector<StringEntry>& entries)
{
    AddStrings("Localizable", entries);
}

void Catalog::SystemInfo(const std::vector<StringEntry>& entries)
{
    AddStrings("SystemInfo", entries);
}

void Catalog::File(const std::string& name, const std::string& bytes)
{
    m_output.Write(m_feature, name, bytes);
}

void Catalog::Add(const std::string& name, Canvas picture)
{
    // Only a lower-case ".jpg" ending selects JPEG. Any other name gets PNG data, whatever its
    // extension.
    File(name, name.ends_with(".jpg") ? EncodeJpeg(picture) : EncodePng(picture));
}

void Catalog::AddStrings(const std::string& table, const std::vector<StringEntry>& entries)
{
    // The three texts are passed by position, so their order matters.
    for (const auto& entry : entries)
        m_output.AddString(m_feature, table, entry.key, {entry.en, entry.cht, entry.chs});
}
} // namespace Art
