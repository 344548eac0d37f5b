/*
 * Reads a text file and builds a page from it, with one wrapped label for each line of the file.
 * The labels sit on a coloured sheet, and the sheet sits in a plain node of the same size, which
 * is what the caller gets.
 */
#include "KxMobile/UI/Labels/TxtReader.h"

#include "Engine/Labels/Label.h"
#include "Engine/Nodes/ColorLayer.h"
#include "Engine/Services/Files.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Placement.h"

#include <cmath>
#include <sstream>

using namespace Engine;

namespace
{
// Both sides together: a page 320 wide wraps at 308, and the centred label leaves 6 on each side.
constexpr int SIDE_MARGINS = 12;
constexpr float TOP_MARGIN = 6;
constexpr float BOTTOM_MARGIN = 20;
} // namespace

std::string TxtReader::GetStringWithContentsOfFile(const std::string& path)
{
    return Files::read(path).value_or("");
}

Ref<Node> TxtReader::CreateTextWithTxt(const std::string& path, const std::string& fontName, int fontSize,
                                       Color3 textColor, int width, Color4 background)
{
    const std::string text = GetStringWithContentsOfFile(path);
    if (text.empty())
        return nullptr;

    const auto size = static_cast<float>(RescaleValue(static_cast<float>(fontSize)));
    const auto makeLabel = [&](const std::string& line) {
        return Label::create(line, fontName, size, {width - SIDE_MARGINS, 0}, TextAlignment::LEFT);
    };
    // Measured from a sample, so that an empty line takes up the height of one line of text.
    const float blankLineHeight = std::trunc(makeLabel("test")->getContentSize().height);

    // The paragraphs are laid out downward from 0, and raised once their total height is known.
    const auto sheet = ColorLayer::create(background);
    float height = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
    {
        // The anchor is the middle of the top edge, so -height is where this paragraph starts.
        Label* label = KxMobile::AddAt(sheet, makeLabel(line), {width / 2, -height}, {0.5, 1});
        label->setColor(textColor);
        height += line.empty() ? blankLineHeight : label->getContentSize().height;
    }
    height = std::trunc(height);
    // With a text height of 100, the top of the first label rises from 0 to 120 and the bottom of
    // the last from -100 to 20. The sheet is then 126 high.
    for (const auto& label : sheet->getChildren())
        label->setPositionY(label->getPositionY() + height + BOTTOM_MARGIN);
    sheet->setContentSize({width, height + BOTTOM_MARGIN + TOP_MARGIN});

    auto block = Node::create();
    block->setContentSize(sheet->getContentSize());
    block->addChild(sheet);
    return block;
}
