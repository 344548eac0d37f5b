#pragma once

#include "Engine/Menus/Menu.h"
#include "KxMobile/UI/Menus/MenuItemImageTag.h"

/// A tab bar: one of its items stays selected.
class MenuTag : public Engine::Menu
{
public:
    using Items = std::vector<Engine::Ref<MenuItemImageTag>>;

    /// Null without items.
    [[nodiscard]] static Engine::Ref<MenuTag> create(const Items& items);
    /// For derived classes. False without items.
    bool initWithArray(const Items& items);

    /// The tag of the selected tab.
    [[nodiscard]] int getTagIndex() const { return m_tagIndex; }
    [[nodiscard]] bool getIsLoopMenu() const { return m_loops; }
    void setIsLoopMenu(bool loops) { m_loops = loops; }

    /// A derived menu draws its marker here.
    virtual void SelectEffect(MenuItemImageTag* /*item*/) {}
    virtual void UnSelectEffect(MenuItemImageTag* /*item*/) {}

    /// Centres the tabs when the anchor's x is 0.5; otherwise the visible ones close ranks from x = 0.
    void alignItemsHorizontallyWithPadding(float padding) override;
    /// Again, with the last padding.
    void AlignItems() { alignItemsHorizontallyWithPadding(m_padding); }

    // Called by the tabs.
    void OnSelectedItem(MenuItemImageTag* item);
    void OnUnSelectedItem(MenuItemImageTag* item) { UnSelectEffect(item); }

    [[nodiscard]] int GetVisibleCount() const;
    /// The tag of the first or last visible tab, or 0.
    [[nodiscard]] int GetFirstIndex() const;
    [[nodiscard]] int GetLastIndex() const;

    /// Go to the neighbouring visible tab. Only a looping menu goes on beyond its ends; going backwards it passes over
    /// its last child, which is taken to be the marker.
    void PrevItem() { GoTo(GetPrevIndex()); }
    void NextItem() { GoTo(GetNextIndex()); }
    [[nodiscard]] int GetPrevIndex() const { return NeighbourIndex(-1); }
    [[nodiscard]] int GetNextIndex() const { return NeighbourIndex(1); }

private:
    [[nodiscard]] Items Tabs() const;
    [[nodiscard]] Items VisibleTabs() const;
    [[nodiscard]] int NeighbourIndex(int step) const;
    void GoTo(int index);

    int m_tagIndex = 0;
    bool m_loops = false;
    float m_padding = 0;
};
