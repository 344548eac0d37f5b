/*
 * Draws a picture as a grid of three by three slices, so that the corners keep their size while
 * the rest stretches. cutAxis() finds the four cuts along each axis, both in the node and in the
 * picture, and draw() joins columns and rows into quads. The inner sprite is not a child; it only
 * supplies the texture, its coordinates and the original size.
 */
#include "Engine/Nodes/NineSliceSprite.h"

#include "Engine/Graphics/Renderer.h"

#include <algorithm>
#include <array>

namespace Engine
{
namespace
{
/// One of the four lines that cut an axis into three: where it is in the node, and as a fraction of the picture.
struct Cut
{
    float position;
    float fraction;
};

std::array<Cut, 4> cutAxis(float length, float original, float startCap, float endCap)
{
    const float caps = startCap + endCap;
    // Caps of 10 and 30 in a length of 20 are halved to 5 and 15, so both inner cuts meet at 5 and
    // the middle slice is empty. The fractions are left alone, so each cap still shows its whole
    // part of the picture.
    const float shrink = caps > length ? length / caps : 1;
    return {{{0, 0},
             {startCap * shrink, startCap / original},
             {length - endCap * shrink, 1 - endCap / original},
             {length, 1}}};
}
} // namespace

Ref<NineSliceSprite> NineSliceSprite::create(const std::string& file, const Rect& centre)
{
    const Ref<Sprite> picture = Sprite::create(file);
    return picture ? makeRef<NineSliceSprite>(picture, centre) : nullptr;
}

Ref<NineSliceSprite> NineSliceSprite::createWithSpriteFrameName(const std::string& name, const Rect& centre)
{
    const Ref<Sprite> picture = Sprite::createWithSpriteFrameName(name);
    return picture ? makeRef<NineSliceSprite>(picture, centre) : nullptr;
}

NineSliceSprite::NineSliceSprite(Ref<Sprite> picture, const Rect& centre)
    : m_picture(std::move(picture)), m_centre(centre)
{
    const Size third = getOriginalSize() / 3;
    // An empty rectangle stands for the default: a picture of 30 by 60 gets a centre at (10, 20)
    // of size 10 by 20.
    if (m_centre == Rect())
        m_centre = {{third.width, third.height}, third};
    Node::setAnchorPoint({0.5, 0.5});
    Node::setContentSize(getOriginalSize());
}

void NineSliceSprite::draw(Renderer& renderer)
{
    const Size size = getContentSize();
    const Size original = getOriginalSize();
    // The original sizes are divisors in cutAxis(), and an empty node has nothing to draw.
    if (std::min({size.width, size.height, original.width, original.height}) <= 0)
        return;
    const auto columns = cutAxis(size.width, original.width, m_centre.getMinX(), original.width - m_centre.getMaxX());
    // The centre is measured from the top but rows are built from the bottom, so the caps swap. In
    // a picture 30 high with a centre from 5 to 20, the bottom cap is 10 and the top cap 5.
    const auto rows = cutAxis(size.height, original.height, original.height - m_centre.getMaxY(), m_centre.getMinY());
    const auto corner = [&](std::size_t column, std::size_t row) {
        return Vertex{{columns[column].position, rows[row].position},
                      m_picture->getTextureCoordinate({columns[column].fraction, rows[row].fraction}),
                      getVertexColor()};
    };
    for (std::size_t row = 0; row + 1 < rows.size(); ++row)
    {
        for (std::size_t column = 0; column + 1 < columns.size(); ++column)
        {
            const std::array slice{corner(column, row), corner(column + 1, row), corner(column + 1, row + 1),
                                   corner(column, row + 1)};
            renderer.drawFan(m_picture->getTexture(), {}, slice);
        }
    }
}

} // namespace Engine
