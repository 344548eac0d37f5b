/*
 * Wraps text one character at a time: each character is tried on the current line's label, and the
 * label's measured width decides whether it stays or opens a new line below.
 */
#include "KxMobile/UI/Labels/LabelTTFLineSpaced.h"

#include "Engine/Labels/Label.h"
#include "KxMobile/UI/Placement.h"
#include "Vaskor/Text/Utf8.h"

using namespace Engine;

namespace KxMobile
{

Ref<Node> LabelTTFLineSpaced::createNodeWithIndent(const std::string& text, const std::string& fontName, float fontSize,
                                                   float lineSpacing, float width, float indent)
{
    auto block = Node::create();
    Label* line = nullptr;
    float y = 0;
    for (const char32_t code : Vaskor::Utf8::Decode(text))
    {
        const std::string character = Vaskor::Utf8::Encode({&code, 1});
        if (line)
        {
            const std::string fitting = line->getString();
            line->setString(fitting + character);
            // The comparison is strict, so a line exactly `width` wide is already too long. The
            // first character of a line is not measured, so even one wider than the block gets a
            // line and the loop moves on.
            if (line->getContentSize().width < width)
                continue;
            line->setString(fitting);
            y -= lineSpacing;
        }
        line = AddAt(block, Label::create(character, fontName, fontSize, {}, TextAlignment::LEFT),
                     {line ? indent : 0, y}, {0, 0});
    }
    // y is zero or negative here: three lines at a spacing of 20 leave y at -40 and a height of
    // 60. Empty text still gives a block one line high.
    block->setContentSize({width, lineSpacing - y});
    return block;
}

Ref<Node> LabelTTFLineSpaced::createNode(const std::string& text, const std::string& fontName, float fontSize,
                                         float lineSpacing, float width)
{
    return createNodeWithIndent(text, fontName, fontSize, lineSpacing, width, 0);
}

} // namespace KxMobile
