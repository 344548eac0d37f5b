/*
 * Builds a button from one background picture, loaded three times and tinted for the normal,
 * pressed and disabled looks. The public methods differ in how they make the captions and size the
 * text; Assemble() checks, tints and joins the parts. Nothing is kept here between calls.
 */
#include "KxMobile/UI/Menus/TextButton.h"

#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Labels/LabelFX.h"
#include "KxMobile/UI/Placement.h"
#include "KxMobile/UI/Sprites/ChangeSpriteColor.h"

#include <algorithm>

using namespace Engine;

namespace KxMobile
{
namespace
{
constexpr int PRESSED_BRIGHTENING = 70;
constexpr float DISABLED_BRIGHTNESS = 0.6F;

// One caption for each look, as a node can have just one parent. The offset is from the centre of
// the background and applies to all three.
struct Captions
{
    Ref<Node> normal;
    Ref<Node> selected;
    Ref<Node> disabled;
    Point offset{};
};

Ref<Sprite> Load(const std::string& name, bool fromFrameCache)
{
    return fromFrameCache ? Sprite::createWithSpriteFrameName(name) : Sprite::create(name);
}

TextButton::Item Assemble(const std::string& background, bool fromFrameCache, const Captions& captions,
                          float disabledOpacity, MenuItem::Callback callback)
{
    const auto normal = Load(background, fromFrameCache);
    // The other copies come from the same name or the same text, so the normal ones are checked on
    // behalf of all three.
    if (!normal || !captions.normal)
        return nullptr;

    const auto selected = Load(background, fromFrameCache);
    ChangeSpriteColor::ChangeColorOfSprite(selected, PRESSED_BRIGHTENING, PRESSED_BRIGHTENING, PRESSED_BRIGHTENING);
    const auto disabled = Load(background, fromFrameCache);
    ChangeSpriteColor::ChangeSpriteToGray(disabled, DISABLED_BRIGHTNESS);
    // The clamp comes before the cast, since a float outside the range of the byte type has no
    // defined conversion: 300 becomes 255, and -5 becomes 0.
    disabled->setOpacity(static_cast<std::uint8_t>(std::clamp<float>(disabledOpacity, 0, OPAQUE)));

    // The three backgrounds are the same picture and so the same size, which lets one position
    // serve them all.
    const Point position = DisplayFix::Center(normal) + captions.offset;
    AddAt(normal, captions.normal, position);
    AddAt(selected, captions.selected, position);
    AddAt(disabled, captions.disabled, position);
    return MenuItemSprite::create(normal, selected, disabled, std::move(callback));
}
} // namespace

TextButton::Item TextButton::itemWithText(const std::string& text, const std::string& background,
                                          MenuItem::Callback callback, const std::string& fontName, float fontSize,
                                          float borderWidth, Color3 textColor, Color3 borderColor, bool fromFrameCache,
                                          float disabledOpacity)
{
    const auto caption = [&] {
        return LabelFX::create(text, {}, TextAlignment::CENTER, fontName, fontSize, textColor, borderWidth,
                               borderColor);
    };
    return Assemble(background, fromFrameCache, {caption(), caption(), caption()}, disabledOpacity,
                    std::move(callback));
}

TextButton::Item TextButton::itemWithLabelTTF(const std::string& text, const std::string& background,
                                              MenuItem::Callback callback, const std::string& fontName, float fontSize,
                                              float borderWidth, Color3 textColor, Color3 borderColor,
                                              bool fromFrameCache, float disabledOpacity)
{
    // At a scale factor of 2, a font size of 40 is passed on as 20.
    const float size = fontSize / GetScaleFactor();
    const auto caption = [&](float outline) {
        return LabelFX::create(text, {}, TextAlignment::CENTER, fontName, size, textColor, outline, borderColor);
    };
    return Assemble(background, fromFrameCache, {caption(borderWidth), caption(borderWidth), caption(0)},
                    disabledOpacity, std::move(callback));
}

TextButton::Item TextButton::itemWithImageText(const std::string& picture, const std::string& overlay,
                                               MenuItem::Callback callback, bool fromFrameCache, float disabledOpacity,
                                               Point offset)
{
    // A missing overlay gives null here, which makes Assemble() return null.
    const auto caption = [&] { return Load(overlay, fromFrameCache); };
    return Assemble(picture, fromFrameCache, {caption(), caption(), caption(), offset}, disabledOpacity,
                    std::move(callback));
}

} // namespace KxMobile
