#pragma once

#include "Engine/Graphics/Texture.h"
#include "Engine/Labels/TextHolder.h"
#include "Engine/Nodes/Node.h"

#include <string>
#include <vector>

namespace Engine
{

/// Base of the labels that cut their characters out of one picture.
class GlyphLabel : public Node, public TextHolder
{
public:
    void setString(const std::string& text) override;
    [[nodiscard]] const std::string& getString() const override { return m_text; }

protected:
    /// In the picture's pixels, both from the top left: of the picture and of the label.
    struct Glyph
    {
        Rect source;
        Point position;
    };
    struct Layout
    {
        std::vector<Glyph> glyphs;
        Size size;
    };

    explicit GlyphLabel(Ref<Texture> texture) : m_texture(std::move(texture)) {}

    [[nodiscard]] virtual Layout layOut(const std::string& text) const = 0;
    void draw(Renderer& renderer) override;

    Ref<Texture> m_texture;

private:
    std::string m_text;
    Layout m_layout;
};

} // namespace Engine
