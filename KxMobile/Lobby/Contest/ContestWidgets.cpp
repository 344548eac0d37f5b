/*
 * Makes the sprites and labels in the contest panels' common style. The Create functions return
 * labels that are not yet attached and take their text as it stands, while the others attach what
 * they make at once. Font sizes pass through RescaleValue, so callers give unscaled ones.
 */
#include "KxMobile/Lobby/Contest/ContestWidgets.h"

#include "KxMobile/Lobby/ResourceNames/Contest.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/Platform/ResourceNames/Fonts.h"
#include "KxMobile/UI/Sprites/BatchSpriteCreater.h"
#include "KxMobile/UI/Sprites/Picture.h"

using namespace Engine;
using namespace ResourceNames;

namespace KxMobile::ContestWidgets
{
namespace
{
constexpr Color3 BLACK{0, 0, 0};
// A negative y drops the shadow below the text.
constexpr Point SHADOW_OFFSET{0, -2};
} // namespace

Sprite* PutPicture(Node* parent, const std::string& file, Point point)
{
    return Put(parent, Picture(file), point);
}

Sprite* PutMirrored(Node* parent, const std::string& file, Point point)
{
    return Put(parent, BatchSpriteCreater::GetMirrorSprite(file, 0), point);
}

void SetWhiteLabel(const std::string& text, Point point, Node* parent)
{
    // Anchored at the left, so captions of different lengths start at the same x. The label is not
    // returned, as captions do not change afterwards.
    Put(parent, CreateShadowLabel(LocalizedText(text), ROW_FONT_SIZE, WHITE), point, ANCHOR_LEFT_MIDDLE);
}

Ref<LabelShadow> CreateShadowLabel(const std::string& text, float fontSize, Color3 color)
{
    return LabelShadow::Create(text, {}, TextAlignment::LEFT, FONT_LOBBY, static_cast<float>(RescaleValue(fontSize)),
                               color, BLACK, SHADOW_OFFSET);
}

Ref<LabelFX> CreateOutlinedLabel(const std::string& text, float fontSize, Color3 fill, float borderWidth)
{
    return LabelFX::create(text, {}, TextAlignment::CENTER, FONT_LOBBY, static_cast<float>(RescaleValue(fontSize)),
                           fill, borderWidth, BLACK);
}

} // namespace KxMobile::ContestWidgets
