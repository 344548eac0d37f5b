#pragma once

#include "Engine/Menus/MenuItemSprite.h"

namespace KxMobile
{

/// Makes a whole button from one picture: brighter while pressed, and grey while disabled.
///
/// With `fromFrameCache` the pictures are names of sprite frames, otherwise of files. The result is null when one is
/// missing. The disabled opacity runs from 0 to 255.
class TextButton
{
public:
    using Item = Engine::Ref<Engine::MenuItemSprite>;

    /// With an outlined caption.
    [[nodiscard]] static Item itemWithText(const std::string& text, const std::string& background,
                                           Engine::MenuItem::Callback callback, const std::string& fontName,
                                           float fontSize, float borderWidth, Engine::Color3 textColor,
                                           Engine::Color3 borderColor, bool fromFrameCache, float disabledOpacity);
    /// The same, but the font size is in design pixels, and the disabled caption has no outline.
    [[nodiscard]] static Item itemWithLabelTTF(const std::string& text, const std::string& background,
                                               Engine::MenuItem::Callback callback, const std::string& fontName,
                                               float fontSize, float borderWidth, Engine::Color3 textColor,
                                               Engine::Color3 borderColor, bool fromFrameCache, float disabledOpacity);
    /// With a second picture as the caption, `offset` from the centre.
    [[nodiscard]] static Item itemWithImageText(const std::string& picture, const std::string& overlay,
                                                Engine::MenuItem::Callback callback, bool fromFrameCache,
                                                float disabledOpacity, Engine::Point offset);
};

} // namespace KxMobile
