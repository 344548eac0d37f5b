#pragma once

#include "Engine/Geometry.h"

#include <map>
#include <memory>
#include <string>

namespace Engine
{

/// What a bitmap font's description file says. Measures are in pixels of its picture, y downwards.
struct BitmapFont
{
    struct Character
    {
        Rect source;
        Point offset;
        float advance = 0;
    };

    /// Shares a font that is still in use. Null, and a line in the log, for a missing or damaged file.
    [[nodiscard]] static std::shared_ptr<const BitmapFont> load(const std::string& file);

    std::string picture;
    float lineHeight = 0;
    std::map<char32_t, Character> characters;
};

} // namespace Engine
