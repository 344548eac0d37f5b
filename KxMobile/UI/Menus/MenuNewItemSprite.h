#pragma once

#include "Engine/Menus/MenuItemSprite.h"

namespace KxMobile
{

/// A button with a close callback that runs before its own: a box closes, and then its caller's handler runs.
class MenuNewItemSprite : public Engine::MenuItemSprite
{
public:
    [[nodiscard]] static Engine::Ref<MenuNewItemSprite> create(const Engine::Ref<Engine::Node>& normal,
                                                               const Engine::Ref<Engine::Node>& selected,
                                                               const Engine::Ref<Engine::Node>& disabled,
                                                               Callback callback = {});
    [[nodiscard]] static Engine::Ref<MenuNewItemSprite> create(const Engine::Ref<Engine::Node>& normal,
                                                               const Engine::Ref<Engine::Node>& selected,
                                                               Callback callback);

    /// The callback may remove the item from the scene.
    void setClose(Callback onClose) { m_onClose = std::move(onClose); }
    void activate() override;

private:
    Callback m_onClose;
};

} // namespace KxMobile
