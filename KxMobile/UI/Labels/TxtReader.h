#pragma once

#include "Engine/Nodes/Node.h"

/// Turns a text file that ships with the app into a page.
class TxtReader
{
public:
    /// Empty when the file cannot be read.
    [[nodiscard]] static std::string GetStringWithContentsOfFile(const std::string& path);

    /// A block `width` points wide and as high as the wrapped text needs; null for a missing or empty file. The font
    /// size is in design pixels.
    [[nodiscard]] static Engine::Ref<Engine::Node> CreateTextWithTxt(const std::string& path,
                                                                     const std::string& fontName, int fontSize,
                                                                     Engine::Color3 textColor, int width,
                                                                     Engine::Color4 background);
};
