#pragma once

#include "Engine/Labels/GlyphLabel.h"

#include <string>

namespace Engine
{

/// Text cut from a grid of equal cells that hold consecutive characters, row by row. Anchored at its lower left corner.
/// A character that the grid lacks leaves a gap.
class CharMapLabel : public GlyphLabel
{
public:
    /// The cell size is in points. Null when the picture is missing or the size is not positive.
    [[nodiscard]] static Ref<CharMapLabel> create(const std::string& text, const std::string& file, float cellWidth,
                                                  float cellHeight, char firstCharacter);

private:
    CharMapLabel(Ref<Texture> texture, Size cell, char firstCharacter);

    [[nodiscard]] Layout layOut(const std::string& text) const override;

    Size m_cellInPixels;
    char m_firstCharacter;
};

} // namespace Engine
