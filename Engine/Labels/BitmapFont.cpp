/*
 * Parses a font description line by line and shares the result among its users. load() consults
 * the fonts in use before it reads a file. parse() takes fields through numberOf() and
 * quotedTextOf(), which turn a missing one into 0 or empty text, so load() has to judge whether
 * the font is usable.
 */
#include "Engine/Labels/BitmapFont.h"

#include "Engine/Services/Files.h"
#include "Engine/Services/Log.h"

#include <charconv>
#include <sstream>

namespace Engine
{
namespace
{
/// What follows ` key=` on the line.
std::string_view valueOf(std::string_view line, const std::string& key)
{
    const std::string marker = ' ' + key + '=';
    const std::size_t start = line.find(marker);
    return start == std::string_view::npos ? std::string_view() : line.substr(start + marker.size());
}

int numberOf(std::string_view line, const std::string& key)
{
    const std::string_view value = valueOf(line, key);
    int number = 0;
    // Parsing stops at the first non-digit, so `12 y=5` gives 12; without a number the 0 stays.
    std::from_chars(value.data(), value.data() + value.size(), number);
    return number;
}

std::string_view quotedTextOf(std::string_view line, const std::string& key)
{
    const std::string_view value = valueOf(line, key);
    return value.starts_with('"') ? value.substr(1, value.find('"', 1) - 1) : std::string_view();
}

BitmapFont parse(const std::string& text)
{
    BitmapFont font;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
    {
        // The space in the prefixes below keeps a `chars count=` line from being read as a
        // character.
        const auto number = [&line](const char* key) { return numberOf(line, key); };
        if (line.starts_with("common "))
            font.lineHeight = static_cast<float>(number("lineHeight"));
        else if (line.starts_with("page "))
            font.picture = quotedTextOf(line, "file");
        else if (line.starts_with("char "))
            font.characters[static_cast<char32_t>(number("id"))] = {
                {number("x"), number("y"), number("width"), number("height")},
                {number("xoffset"), number("yoffset")},
                static_cast<float>(number("xadvance"))};
    }
    return font;
}
} // namespace

std::shared_ptr<const BitmapFont> BitmapFont::load(const std::string& file)
{
    // Weak entries let a font go with its last user; an expired or failed one is read again.
    static std::map<std::string, std::weak_ptr<const BitmapFont>> fontsInUse;
    auto& known = fontsInUse[Files::fullPath(file)];
    if (auto shared = known.lock())
        return shared;

    auto font = std::make_shared<BitmapFont>(parse(Files::read(file).value_or("")));
    if (font->picture.empty() || font->characters.empty())
    {
        log("Missing or damaged font: %s", file.c_str());
        return nullptr;
    }
    // The picture is named relative to the font: `fonts/a.fnt` gives `fonts/`, and a path without
    // a slash adds nothing, as npos + 1 is 0.
    font->picture.insert(0, file.substr(0, file.rfind('/') + 1));
    known = font;
    return font;
}

} // namespace Engine
