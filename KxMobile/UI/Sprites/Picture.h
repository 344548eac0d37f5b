#pragma once

#include "Engine/Nodes/NineSliceSprite.h"
#include "Engine/Nodes/Sprite.h"

#include <string>

namespace KxMobile
{

// Pictures for screens that go on without them. The engine gives null for a missing or damaged picture, once it has
// logged the picture's name, so that a caller with a stand-in of its own (an avatar's default face, say) can choose it.
// Everywhere else these give an empty sprite in its place: it draws nothing and has no size, so a layout that measures
// it takes zero, and whatever is put on or beside it still shows.

/// The picture in `file`, or an empty sprite.
[[nodiscard]] Engine::Ref<Engine::Sprite> Picture(const std::string& file);
/// The part `rect` of the picture in `file`, or an empty sprite.
[[nodiscard]] Engine::Ref<Engine::Sprite> Picture(const std::string& file, const Engine::Rect& rect);
/// The frame `name` of a loaded sheet, or an empty sprite.
[[nodiscard]] Engine::Ref<Engine::Sprite> FramePicture(const std::string& name);
/// The frame, or an empty sprite when there is none.
[[nodiscard]] Engine::Ref<Engine::Sprite> FramePicture(const Engine::Ref<Engine::SpriteFrame>& frame);
/// The sprite, or an empty one in place of null.
[[nodiscard]] Engine::Ref<Engine::Sprite> OrEmpty(Engine::Ref<Engine::Sprite> sprite);
/// The picture in `file` stretched as a nine-slice sprite; without the picture it draws nothing.
[[nodiscard]] Engine::Ref<Engine::NineSliceSprite> StretchedPicture(const std::string& file,
                                                                    const Engine::Rect& centre = {});

/// The content size of a node that may be null, as the missing picture's place: zero.
[[nodiscard]] inline Engine::Size SizeOf(const Engine::Node* node)
{
    return node ? node->getContentSize() : Engine::Size{};
}

} // namespace KxMobile
