/*
 * Makes the labels, dates and paper sheets that the mail panel's frames share. A sheet is a filled
 * rectangle framed by two pictures, an edge and a corner, which are laid four times, each time
 * turned a quarter further. The corner's scaled width sets all the measures, its height being
 * taken as the same.
 */
#include "KxMobile/Lobby/Mail/MailLook.h"

#include "Engine/Graphics/TextureCache.h"
#include "Engine/Nodes/ColorLayer.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Placement.h"
#include "Vaskor/DateTime.h"
#include "Vaskor/Text/Sprintf.h"

using namespace Engine;

namespace KxMobile::MailLook
{

namespace
{

constexpr char BORDER_PICTURE[] = "Mail_Input_Border.png";
constexpr char CORNER_PICTURE[] = "Mail_Input_Corner.png";
constexpr float EDGE_SCALE = 0.5F;
/// How far the filling reaches under the edges, so that no seam shows.
constexpr float OVERLAP = 2;
constexpr Color4 PAPER_COLOR{223, 245, 207, 255};

/// The sheet's corners, clockwise from the top left.
constexpr std::array<Point, 4> CORNERS{{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};
constexpr float QUARTER_TURN = 90;

} // namespace

Ref<Label> CreateLabel(const std::string& text, float fontSize)
{
    auto label = Label::create(text, FONT, static_cast<float>(RescaleValue(fontSize)), {}, TextAlignment::LEFT);
    label->setColor(Colors::BLACK);
    return label;
}

std::string DateText(std::int32_t time)
{
    const auto date = Vaskor::DateTime::FromTimeT(time);
    return Vaskor::Sprintf("%d / %02d / %02d", date.Year(), date.Month(), date.Day());
}

Ref<Node> CreateInputBackground(Size size)
{
    const auto cornerTexture = TextureCache::getInstance().addImage(CORNER_PICTURE);
    const auto borderTexture = TextureCache::getInstance().addImage(BORDER_PICTURE);
    if (!cornerTexture || !borderTexture)
        return nullptr;
    const float corner = cornerTexture->getContentSize().width * EDGE_SCALE;
    // Two corners must fit along each side. A corner 40 wide is drawn at 20, so a sheet under 40
    // in either direction gets null.
    if (size.width < 2 * corner || size.height < 2 * corner)
        return nullptr;

    auto sheet = Node::create();
    sheet->setContentSize(size);
    // With that corner the inset is 18, and a sheet of 200 by 100 gets a filling of 164 by 64.
    const float inset = corner - OVERLAP;
    AddAt(sheet, ColorLayer::create(PAPER_COLOR, size.width - 2 * inset, size.height - 2 * inset), {inset, inset});

    // Each side is the top one, with the corner at its left end, turned into place.
    for (std::size_t index = 0; index < CORNERS.size(); ++index)
    {
        Node* side = AddAt(sheet, Node::create(), size.pointAt(CORNERS[index]));
        side->setRotation(QUARTER_TURN * static_cast<float>(index));
        // Even sides are the top and the bottom, odd ones the right and the left. In the same
        // example their edges are 164 and 64 long.
        const float length = (index % 2 == 0 ? size.width : size.height) - 2 * inset;
        Sprite* border = AddAt(side, Sprite::createWithTexture(borderTexture), {inset, 0}, {0, 1});
        // Stretched along its length only, so that the edge is equally thick on long and short
        // sides.
        border->setScaleX(length / borderTexture->getContentSize().width);
        border->setScaleY(EDGE_SCALE);
        // Added after the edge, to cover the edge's first pixels, which begin OVERLAP short of the
        // corner's end.
        AddAt(side, Sprite::createWithTexture(cornerTexture), {}, {0, 1})->setScale(EDGE_SCALE);
    }
    return sheet;
}

} // namespace KxMobile::MailLook
