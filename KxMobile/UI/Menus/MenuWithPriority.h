#pragma once

#include "Engine/Menus/Menu.h"

namespace KxMobile
{

/// A menu with a touch priority of its own, so that a pop-up's buttons win over what lies below. Like any menu it
/// starts at the centre of the design area.
class MenuWithPriority : public Engine::Menu
{
public:
    [[nodiscard]] static Engine::Ref<MenuWithPriority> menuWithItems(
        int priority, const std::vector<Engine::Ref<Engine::MenuItem>>& items = {});
};

} // namespace KxMobile
