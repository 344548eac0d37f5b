#pragma once

#include "Engine/Menus/MenuItemImage.h"

class MenuTag;

/// A tab of a MenuTag; its tag is its number. Its callback runs when the finger comes down and again when it lifts,
/// and it stays selected until another tab is.
class MenuItemImageTag : public Engine::MenuItemImage
{
public:
    [[nodiscard]] static Engine::Ref<MenuItemImageTag> create(const std::string& normal, const std::string& selected,
                                                              int tag, Callback callback);
    [[nodiscard]] static Engine::Ref<MenuItemImageTag> create(const Engine::Ref<Engine::Node>& normal, int tag,
                                                              Callback callback);
    [[nodiscard]] static Engine::Ref<MenuItemImageTag> create(const Engine::Ref<Engine::Node>& normal,
                                                              const Engine::Ref<Engine::Node>& selected, int tag,
                                                              Callback callback);

    /// Really unselects the tab, and tells its menu.
    virtual void Unselected();
    [[nodiscard]] MenuTag* getMenu() const { return m_menu.get(); }
    void setMenu(MenuTag* menu);

    void selected() override;
    void unselected() override {}
    /// The menu lines its tabs up again.
    void setVisible(bool visible) override;

private:
    Engine::WeakRef<MenuTag> m_menu;
};
