/*
 * Fills a node with tiles of one picture, or joins a picture and its mirror image inside a
 * container. The shorter overloads work out a size or a container and pass it on to the full ones.
 * The container must have its size before the halves are placed, since PlaceHalf puts both at its
 * centre.
 */
#include "KxMobile/UI/Sprites/BatchSpriteCreater.h"

#include "Engine/Core/Director.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Nodes/SpriteBatch.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Placement.h"

#include <algorithm>
#include <cmath>

using namespace Engine;

namespace
{
Size MirroredSize(const std::string& file)
{
    const auto texture = TextureCache::getInstance().addImage(file);
    return texture ? Size(2 * texture->getContentSize().width, texture->getContentSize().height) : Size();
}

void PlaceHalf(Sprite& container, int tag, const Ref<Texture>& texture, float anchorX)
{
    // The tag finds the half made by an earlier call, which then gets the new texture, so repeated
    // calls do not pile up sprites.
    auto* half = container.getChildByTag<Sprite>(tag);
    if (!half)
        half = container.add(Sprite::create(), 0, tag);
    half->setTexture(texture);
    half->setFlipX(tag == BatchSpriteCreater::RIGHT_HALF_TAG);
    half->setAnchorPoint({anchorX, 0.5});
    // Both halves sit on the same point; their anchors alone move them apart.
    half->setPosition(DisplayFix::Center(&container));
}
} // namespace

Node* BatchSpriteCreater::GetTileBackground(Node* node, const std::string& file, Size size)
{
    node->setAnchorPoint({});
    node->setContentSize(size);
    SpriteBatch* batch = node->add(SpriteBatch::create(file));
    if (!batch)
        return node;

    const Size tile = batch->getTexture()->getContentSize();
    // Rounded up so that the far edges are covered: 250 over tiles of 100 takes 3 columns, the
    // last reaching 50 past the edge.
    const auto columns = static_cast<int>(std::ceil(size.width / tile.width));
    const auto rows = static_cast<int>(std::ceil(size.height / tile.height));
    for (int column = 0; column < columns; ++column)
    {
        for (int row = 0; row < rows; ++row)
            KxMobile::AddAt(batch, Sprite::createWithTexture(batch->getTexture()), tile.pointAt({column, row}), {0, 0});
    }
    return node;
}

Node* BatchSpriteCreater::GetTileBackground(Node* node, const std::string& file)
{
    return GetTileBackground(node, file, Director::getInstance().getWinSize());
}

Sprite* BatchSpriteCreater::GetMirrorSprite(Sprite* container, Size size, Point position, const std::string& file,
                                            float split)
{
    container->setContentSize(size);
    container->setPosition(position);
    if (const auto texture = TextureCache::getInstance().addImage(file))
    {
        split = std::min(split, 1.0F);
        // The anchors mirror each other. For a picture 100 wide and a split of 0.25, the left half
        // is anchored at 0.75 and spans -75 to 25 around the centre, the right one at 0.25 spans
        // -25 to 75, and they overlap by 50.
        PlaceHalf(*container, LEFT_HALF_TAG, texture, 1 - split);
        PlaceHalf(*container, RIGHT_HALF_TAG, texture, split);
    }
    return container;
}

Sprite* BatchSpriteCreater::GetMirrorSprite(Sprite* container, Point position, const std::string& file, float split)
{
    return GetMirrorSprite(container, MirroredSize(file), position, file, split);
}

Ref<Sprite> BatchSpriteCreater::GetMirrorSprite(const std::string& file, float split)
{
    auto container = Sprite::create();
    GetMirrorSprite(container, {}, file, split);
    return container;
}
