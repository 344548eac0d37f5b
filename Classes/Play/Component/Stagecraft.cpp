/*
 * Small helpers that place nodes, load pictures, cut animation frames and play sounds for the
 * table. Positions are given as fractions of the screen or as design offsets from a seat, and are
 * scaled here, so callers don't deal with the real screen size. Sprites handed back as plain
 * pointers belong to the parent they were added to.
 */
#include "Classes/Play/Component/Stagecraft.h"

#include "Classes/ResourceNames/TableLayout.h"
#include "Engine/Actions/InstantActions.h"
#include "Engine/Graphics/SpriteFrame.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Menus/MenuItemImage.h"
#include "Engine/Nodes/Sprite.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/Platform/Sound/SoundController.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Sprites/Picture.h"

#include <algorithm>

using namespace Engine;

Point OnScreen(Point fraction)
{
    return DisplayFix::Percent(fraction);
}

Point AtSeat(int seat, Point offset)
{
    // The seat's point is a fraction of the screen, while the offset is in design points, so each
    // is converted in its own way before they are added.
    return OnScreen(ResourceNames::PLAYER_INFO_POINTS.at(seat)) + RescalePoint(offset);
}

Sprite* AddSprite(Node& parent, const std::string& picture, Point position, int z)
{
    const Ref<Sprite> sprite = KxMobile::Picture(picture);
    sprite->setPosition(position);
    return parent.add(sprite, z);
}

Sprite* AddHiddenSprite(Node& parent, const std::string& picture, Point position, int z)
{
    Sprite* sprite = AddSprite(parent, picture, position, z);
    sprite->setVisible(false);
    return sprite;
}

Ref<MenuItem> LocalizedButton(ResourceNames::ButtonPictures pictures, std::function<void(MenuItem*)> onClick)
{
    return MenuItemImage::create(KxMobile::LocalizedPicture(pictures.normal),
                                 KxMobile::LocalizedPicture(pictures.pressed), std::move(onClick));
}

std::vector<Ref<SpriteFrame>> CutFrames(const std::string& picture, Size framePixels, int count, int columns)
{
    const Ref<Texture> texture = TextureCache::getInstance().addImage(picture);
    // Without the texture there are no frames; SpriteOfFirst accepts the empty list.
    if (!texture)
        return {};

    const Size size = RescaleSize(framePixels);
    std::vector<Ref<SpriteFrame>> frames;
    for (int index = 0; index < count; ++index)
    {
        // Integer division gives the row and the remainder the column: with 8 columns, index 10 is
        // column 2, row 1, and a frame of 50 by 60 then starts at (100, 60).
        const Point cell(index % columns, index / columns);
        frames.push_back(SpriteFrame::createWithTexture(texture, {size.pointAt(cell), size}));
    }
    TextureCache::getInstance().removeTexture(texture);
    return frames;
}

Ref<Sprite> SpriteOfFirst(const std::vector<Ref<SpriteFrame>>& frames)
{
    Ref<Sprite> sprite = Sprite::create();
    if (!frames.empty())
        sprite->setDisplayFrame(frames.front());
    return sprite;
}

void BringToFront(Node& node)
{
    // Takes the highest z among the siblings, not one more, so repeated calls don't push the
    // values up. It relies on setZOrder putting the node last among equals. A node without a
    // parent keeps its z.
    int top = node.getZOrder();
    if (const Node* parent = node.getParent())
        for (const Ref<Node>& sibling : parent->getChildren())
            top = std::max(top, sibling->getZOrder());
    node.setZOrder(top);
}

void PlayEffect(const char* sound)
{
    SoundController::Instance().PlaySoundWithNormalVolume(sound);
}

Ref<Action> SoundAction(const char* sound)
{
    // Only the pointer is captured, so the name must outlive the action, as a string constant
    // does.
    return CallFunc::create([sound] { PlayEffect(sound); });
}

Ref<Action> RemoveSelfAction()
{
    // Belongs at the end of a sequence, since it takes the node that runs the sequence out of the
    // tree.
    return CallFuncN::create([](Node* node) { node->removeFromParent(); });
}
