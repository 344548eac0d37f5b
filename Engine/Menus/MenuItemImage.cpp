/*
 * Loads up to three pictures by file name and passes them as nodes to initWithSprites(), which
 * does the rest of the setup.
 */
#include "Engine/Menus/MenuItemImage.h"

#include "Engine/Nodes/Sprite.h"

namespace Engine
{

Ref<MenuItemImage> MenuItemImage::create(const std::string& normal, const std::string& selected, Callback callback)
{
    // The empty third name becomes a null node, so a disabled item keeps showing its normal
    // picture.
    return create(normal, selected, {}, std::move(callback));
}

Ref<MenuItemImage> MenuItemImage::create(const std::string& normal, const std::string& selected,
                                         const std::string& disabled, Callback callback)
{
    auto item = makeRef<MenuItemImage>();
    item->initWithImages(normal, selected, disabled, std::move(callback));
    return item;
}

bool MenuItemImage::initWithImages(const std::string& normal, const std::string& selected, const std::string& disabled,
                                   Callback callback)
{
    // An empty name is turned into null here, without asking Sprite to load it.
    const auto load = [](const std::string& file) { return file.empty() ? nullptr : Sprite::create(file); };
    return initWithSprites(load(normal), load(selected), load(disabled), std::move(callback));
}

} // namespace Engine
