#include "KxMobile/Common/Login/VerifyCodeView.h"

#include "Engine/Nodes/Sprite.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Placement.h"

namespace KxMobile
{
namespace
{

using namespace Engine;

constexpr float MAGNIFICATION = 2;
constexpr float GAP = 5;

Image ToImage(const HS_ENCODE_PIC& picture)
{
    Image image(HS_ENCODE_PIC::WIDTH, HS_ENCODE_PIC::HEIGHT, withAlpha(Colors::WHITE, OPAQUE));
    for (std::size_t y = 0; y < HS_ENCODE_PIC::HEIGHT; ++y)
    {
        for (std::size_t x = 0; x < HS_ENCODE_PIC::WIDTH; ++x)
        {
            if (picture.pixels.at(HS_ENCODE_PIC::IndexOf(x, y)) == HS_ENCODE_PIC::INK)
                image.setPixel(static_cast<int>(x), static_cast<int>(y), withAlpha(Colors::BLACK, OPAQUE));
        }
    }
    return image;
}

} // namespace

VerifyCodeView::VerifyCodeView(const HS_ENCODE_PIC& picture, Point anchor) : m_picture(picture), m_pictureAnchor(anchor)
{
    ShowVerifyCode();
}

void VerifyCodeView::ResetVerifyCode(const HS_ENCODE_PIC& picture)
{
    m_picture = picture;
    ShowVerifyCode();
}

void VerifyCodeView::ShowVerifyCode()
{
    ReleaseVerifyCode();
    const auto sprite = Sprite::createWithTexture(Texture::create(ToImage(m_picture)));
    sprite->setScale(GetScaleFactor() * MAGNIFICATION);
    const float height = sprite->getContentSize().height * sprite->getScale();
    AddAt(add(Node::create(), 0, PICTURE_TAG), sprite, m_pictureAnchor + Point(GAP, -height), {0, 1});
}

} // namespace KxMobile
