#pragma once

#include "Engine/Geometry.h"
#include "Engine/Ref.h"
#include "KxMobile/Platform/ResourceNames/ButtonPictures.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine
{
class Action;
class MenuItem;
class Node;
class Sprite;
class SpriteFrame;
} // namespace Engine

// Placing, picturing and sounding, as all of the table's components do it.

/// The point at these fractions of the visible screen.
[[nodiscard]] Engine::Point OnScreen(Engine::Point fraction);

/// The point at an offset, in design points, from the top left corner of a seat's panel.
[[nodiscard]] Engine::Point AtSeat(int seat, Engine::Point offset = {});

/// Adds a picture to `parent`. A missing picture gives an empty sprite, so that the hand can go on without it.
Engine::Sprite* AddSprite(Engine::Node& parent, const std::string& picture, Engine::Point position = {}, int z = 0);
Engine::Sprite* AddHiddenSprite(Engine::Node& parent, const std::string& picture, Engine::Point position = {},
                                int z = 0);

/// A button in the current language.
[[nodiscard]] Engine::Ref<Engine::MenuItem> LocalizedButton(ResourceNames::ButtonPictures pictures,
                                                            std::function<void(Engine::MenuItem*)> onClick);

/// Cuts a picture into frames, row by row. The frames keep the texture; the cache does not.
[[nodiscard]] std::vector<Engine::Ref<Engine::SpriteFrame>> CutFrames(const std::string& picture,
                                                                      Engine::Size framePixels, int count, int columns);

/// A new sprite that shows the first frame, if there is one.
[[nodiscard]] Engine::Ref<Engine::Sprite> SpriteOfFirst(const std::vector<Engine::Ref<Engine::SpriteFrame>>& frames);

/// Draws the node over all of its siblings.
void BringToFront(Engine::Node& node);

/// Removes the node from its parent, if there is a node, and lets go of it.
template <class T>
void Discard(Engine::Ref<T>& node)
{
    if (node)
        node->removeFromParent();
    node.reset();
}

void PlayEffect(const char* sound);

[[nodiscard]] Engine::Ref<Engine::Action> SoundAction(const char* sound);
[[nodiscard]] Engine::Ref<Engine::Action> RemoveSelfAction();
