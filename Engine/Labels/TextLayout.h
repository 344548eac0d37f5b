#pragma once

#include <string>
#include <vector>

namespace Engine
{

class Font;

struct TextLine
{
    std::u32string characters;
    /// In ems.
    float width = 0;
};

/// Cuts UTF-8 text into lines at its line breaks and, unless `maxWidth` is 0, wherever a line would grow wider than
/// that many ems: after a space or beside a Chinese character if it can, else within the word.
[[nodiscard]] std::vector<TextLine> breakIntoLines(const std::string& text, Font& font, float maxWidth);

} // namespace Engine
