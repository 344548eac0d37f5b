/*
 * Makes the outline by stamping the label's own picture in a circle into a render texture, which
 * becomes a child behind the text. create() sets everything up while redrawing is off and then
 * draws the outline once. After that a new text or font size draws it again, while a new opacity
 * is just passed on to it. The text field background is painted pixel by pixel and has nothing to
 * do with the outline.
 */
#include "KxMobile/UI/Labels/LabelFX.h"

#include "Engine/Nodes/RenderTexture.h"

#include <algorithm>
#include <cmath>

using namespace Engine;

namespace KxMobile
{
namespace
{
constexpr int BORDER_Z = -1;
// Gives 360 / 30 = 12 copies round the circle.
constexpr int BORDER_STEP_DEGREES = 30;
constexpr float FIELD_RADIUS = 16;
} // namespace

Ref<LabelFX> LabelFX::create(std::string text, Size dimensions, TextAlignment alignment, const std::string& fontName,
                             float fontSize, Color3 fill, float borderWidth, Color3 borderColor)
{
    std::replace(text.begin(), text.end(), '\t', ' ');
    auto label = makeRef<LabelFX>();
    if (!label->initWithString(text, fontName, fontSize, dimensions, alignment, VerticalAlignment::CENTER))
        return nullptr;
    label->setColor(fill);
    label->SetBorderWidth(borderWidth);
    label->SetBorderColor(borderColor);
    label->SetInitFinished(true);
    label->UpdateBorder();
    return label;
}

Ref<Sprite> LabelFX::CreateSmoothTextFieldBg(Size size)
{
    const auto width = static_cast<int>(size.width);
    const auto height = static_cast<int>(size.height);
    // Both sides must hold two corner radii, or the lower bound of the clamps below would exceed
    // the upper one, which std::clamp does not allow.
    if (std::min(size.width, size.height) < 2 * FIELD_RADIUS)
        return nullptr;

    Image image(width, height);
    const Point corner(width, height);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            const Point pixel(x + 0.5, y + 0.5);
            // A pixel belongs to the shape when its centre lies within the radius of the inner
            // rectangle. At 100 by 40, pixel (0, 0) is about 21.9 from the inner corner (16, 16)
            // and is left out, while pixel (50, 0) is 15.5 from (50.5, 16) and is set.
            const Point nearestInner(std::clamp(pixel.x, FIELD_RADIUS, corner.x - FIELD_RADIUS),
                                     std::clamp(pixel.y, FIELD_RADIUS, corner.y - FIELD_RADIUS));
            if (pixel.getDistance(nearestInner) <= FIELD_RADIUS)
                image.setPixel(x, y, withAlpha(Colors::WHITE, OPAQUE));
        }
    }
    return Sprite::createWithTexture(Texture::create(std::move(image)));
}

void LabelFX::UpdateBorder()
{
    if (m_borderWidth == 0)
        return;
    removeChildByTag(BORDER_TAG);

    const Size size = getContentSize();
    // Leaves room for the shifted copies on every side: a text of 100 by 30 with a border of 2
    // needs 104 by 34.
    const auto width = static_cast<int>(size.width + 2 * m_borderWidth);
    const auto height = static_cast<int>(size.height + 2 * m_borderWidth);
    const auto border = RenderTexture::create(width, height, RenderTexture::Resolution::SCREEN);
    const auto stamp = Sprite::createWithSpriteFrame(getDisplayFrame());
    if (!border || !stamp)
        return;

    // The copies add up, so they are drawn in white and the sum is tinted: any other colour would bleach.
    stamp->setBlendFunc({BlendFactor::SRC_ALPHA, BlendFactor::ONE});
    border->begin();
    for (int degrees = 0; degrees < 360; degrees += BORDER_STEP_DEGREES)
    {
        const float angle = toRadians(static_cast<float>(degrees));
        // Starts straight up and goes round clockwise: 0 degrees shifts the copy by (0, width), 90
        // degrees by (width, 0).
        stamp->setPosition(Size(width, height).getCenter() + Point(std::sin(angle), std::cos(angle)) * m_borderWidth);
        stamp->visit();
    }
    border->end();
    border->getSprite()->setColor(m_borderColor);
    border->getSprite()->setOpacity(getOpacity());
    // Sharing the centre makes the larger texture stand out by the border width on each side.
    border->setPosition(size.getCenter());
    addChild(border, BORDER_Z, BORDER_TAG);
}

void LabelFX::setString(const std::string& text)
{
    // The base goes first, because UpdateBorder() reads the new picture and size from it.
    Label::setString(text);
    if (m_initFinished)
        UpdateBorder();
}

void LabelFX::setFontSize(float size)
{
    Label::setFontSize(size);
    if (m_initFinished)
        UpdateBorder();
}

void LabelFX::setOpacity(std::uint8_t opacity)
{
    Label::setOpacity(opacity);
    // There is no such child when the border width is 0 or the outline has not been drawn yet.
    if (auto* border = getChildByTag<RenderTexture>(BORDER_TAG))
        border->getSprite()->setOpacity(opacity);
}

} // namespace KxMobile
