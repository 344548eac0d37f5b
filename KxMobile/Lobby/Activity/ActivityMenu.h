#pragma once

#include "KxMobile/UI/Menus/MenuTag.h"

namespace KxMobile
{

/// A tab bar in which a highlight slides to the selected tab.
class ActivityMenu : public MenuTag
{
public:
    [[nodiscard]] static Engine::Ref<ActivityMenu> create(const Items& items);

    void SelectEffect(MenuItemImageTag* item) override;

private:
    ActivityMenu() = default;

    Engine::MenuItem* m_slider = nullptr;
};

} // namespace KxMobile
