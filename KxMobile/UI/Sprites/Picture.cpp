/*
 * Creates sprites that are not null when the picture cannot be made: each overload passes the
 * engine's result through OrEmpty, which puts an empty sprite in its place. Callers can thus use
 * the result without a test.
 */
#include "KxMobile/UI/Sprites/Picture.h"

using namespace Engine;

namespace KxMobile
{

Ref<Sprite> OrEmpty(Ref<Sprite> sprite)
{
    return sprite ? std::move(sprite) : Sprite::create();
}

Ref<Sprite> Picture(const std::string& file)
{
    return OrEmpty(Sprite::create(file));
}

Ref<Sprite> Picture(const std::string& file, const Rect& rect)
{
    return OrEmpty(Sprite::create(file, rect));
}

Ref<Sprite> FramePicture(const std::string& name)
{
    return OrEmpty(Sprite::createWithSpriteFrameName(name));
}

Ref<Sprite> FramePicture(const Ref<SpriteFrame>& frame)
{
    return OrEmpty(Sprite::createWithSpriteFrame(frame));
}

Ref<NineSliceSprite> StretchedPicture(const std::string& file, const Rect& centre)
{
    // Built on Picture, so a missing file stretches an empty sprite.
    return makeRef<NineSliceSprite>(Picture(file), centre);
}

} // namespace KxMobile
