#pragma once

#include "Engine/Menus/MenuItemSprite.h"

#include <string>

namespace Engine
{

/// A sprite item made from picture files. An empty name, or a missing file, leaves that state without a picture.
class MenuItemImage : public MenuItemSprite
{
public:
    [[nodiscard]] static Ref<MenuItemImage> create(const std::string& normal, const std::string& selected,
                                                   Callback callback = {});
    [[nodiscard]] static Ref<MenuItemImage> create(const std::string& normal, const std::string& selected,
                                                   const std::string& disabled, Callback callback);

    /// For derived classes.
    bool initWithImages(const std::string& normal, const std::string& selected, const std::string& disabled,
                        Callback callback);
};

} // namespace Engine
