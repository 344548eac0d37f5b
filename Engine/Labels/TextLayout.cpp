/*
 * Turns UTF-8 text into measured lines. breakIntoLines() filters the characters and splits them at
 * line breaks; addParagraph() then takes one line after another off the front, each as long as
 * fitOnLine() says. Widths are sums of the font's advances in ems, so the caller must give the
 * limit in ems too.
 */
#include "Engine/Labels/TextLayout.h"

#include "Engine/Labels/Font.h"
#include "Vaskor/Text/Utf8.h"

#include <algorithm>
#include <string_view>

namespace Engine
{
namespace
{
constexpr char32_t FIRST_EAST_ASIAN = 0x2E80;
constexpr std::u32string_view NEVER_FIRST = U"，。、；：！？）」』】》,.;:!?)";
constexpr std::u32string_view NEVER_LAST = U"（「『【《(";
/// Lets text fit a box that was measured from it.
constexpr float ROUNDING = 0.001F;

// The punctuation rules come first: `中，` stays together though both count as East Asian, while
// `a中` may part.
bool mayBreakBetween(char32_t before, char32_t after)
{
    if (NEVER_FIRST.find(after) != std::u32string_view::npos || NEVER_LAST.find(before) != std::u32string_view::npos)
        return false;
    return before == U' ' || before >= FIRST_EAST_ASIAN || after >= FIRST_EAST_ASIAN;
}

/// How many of the characters go on the first line: at least one, and spaces always fit.
std::size_t fitOnLine(std::u32string_view text, Font& font, float maxWidth)
{
    // With characters 0.5 em wide and a limit of 2, `ab cdef` overflows at `d` and breaks after
    // the space. A word with no break before the overflow is cut there.
    float width = 0;
    std::size_t lastBreak = 0;
    for (std::size_t index = 0; index < text.size(); ++index)
    {
        width += font.getAdvance(text[index]);
        if (index == 0 || text[index] == U' ')
            continue;
        if (mayBreakBetween(text[index - 1], text[index]))
            lastBreak = index;
        if (width > maxWidth + ROUNDING)
            return lastBreak > 0 ? lastBreak : index;
    }
    return text.size();
}

void addParagraph(std::u32string_view text, Font& font, float maxWidth, std::vector<TextLine>& lines)
{
    // Runs at least once, so a blank line is kept as an empty TextLine.
    do
    {
        std::u32string_view line = text.substr(0, maxWidth > 0 ? fitOnLine(text, font, maxWidth) : text.size());
        text.remove_prefix(line.size());
        if (!text.empty())
            line = line.substr(0, line.find_last_not_of(U' ') + 1);

        float width = 0;
        for (const char32_t character : line)
            width += font.getAdvance(character);
        lines.push_back({std::u32string(line), width});
    } while (!text.empty());
}
} // namespace

std::vector<TextLine> breakIntoLines(const std::string& text, Font& font, float maxWidth)
{
    std::u32string characters = Vaskor::Utf8::Decode(text);
    std::replace(characters.begin(), characters.end(), U'\t', U' ');
    // Drops the `\r` of a `\r\n` pair. Tabs have to become spaces first, or they would vanish
    // here.
    std::erase_if(characters, [](char32_t character) { return character < U' ' && character != U'\n'; });

    std::vector<TextLine> lines;
    for (std::size_t start = 0; start < characters.size();)
    {
        const std::size_t end = std::min(characters.find(U'\n', start), characters.size());
        addParagraph(std::u32string_view(characters).substr(start, end - start), font, maxWidth, lines);
        // Steps over the line break; one at the very end adds no line, so `a\n` gives one.
        start = end + 1;
    }
    return lines;
}

} // namespace Engine
