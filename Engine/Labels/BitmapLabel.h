#pragma once

#include "Engine/Labels/GlyphLabel.h"

#include <memory>
#include <string>

namespace Engine
{

struct BitmapFont;

/// Text in a bitmap font, anchored at its centre. Characters that the font lacks are left out.
///
/// The font is a text file of lines in the common ".fnt" form: `common lineHeight=`, one `page file="picture.png"`, and
/// for each character `char id= x= y= width= height= xoffset= yoffset= xadvance=`.
class BitmapLabel : public GlyphLabel
{
public:
    /// Null, and a line in the log, when the font or its picture is missing or damaged.
    [[nodiscard]] static Ref<BitmapLabel> create(const std::string& text, const std::string& fontFile);

private:
    BitmapLabel(Ref<Texture> texture, std::shared_ptr<const BitmapFont> font);

    [[nodiscard]] Layout layOut(const std::string& text) const override;

    std::shared_ptr<const BitmapFont> m_font;
};

} // namespace Engine
