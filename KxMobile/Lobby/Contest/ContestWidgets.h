#pragma once

#include "Engine/Nodes/Sprite.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Labels/LabelFX.h"
#include "KxMobile/UI/Labels/LabelShadow.h"
#include "KxMobile/UI/Placement.h"

// The pieces that all contest panels are made of. Points are fractions of the parent; font sizes are design pixels.
namespace KxMobile::ContestWidgets
{

inline constexpr Engine::Point ANCHOR_RIGHT_MIDDLE{1, 0.5};
inline constexpr Engine::Color3 WHITE{255, 255, 255};
inline constexpr Engine::Color3 YELLOW{255, 255, 0};
inline constexpr float ROW_FONT_SIZE = 40;

template <typename T>
T* Put(Engine::Node* parent, const Engine::Ref<T>& child, Engine::Point point, Engine::Point anchor = ANCHOR_CENTER)
{
    return AddAt(parent, child, DisplayFix::Percent(parent, point), anchor);
}

/// A missing picture leaves an empty sprite.
Engine::Sprite* PutPicture(Engine::Node* parent, const std::string& file, Engine::Point point);
/// The picture beside its mirror image.
Engine::Sprite* PutMirrored(Engine::Node* parent, const std::string& file, Engine::Point point);
/// The caption of a row, in the player's language.
void SetWhiteLabel(const std::string& text, Engine::Point point, Engine::Node* parent);

[[nodiscard]] Engine::Ref<LabelShadow> CreateShadowLabel(const std::string& text, float fontSize, Engine::Color3 color);
[[nodiscard]] Engine::Ref<LabelFX> CreateOutlinedLabel(const std::string& text, float fontSize, Engine::Color3 fill,
                                                       float borderWidth);

} // namespace KxMobile::ContestWidgets
