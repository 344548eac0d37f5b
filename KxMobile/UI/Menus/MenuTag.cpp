/*
 * Keeps one tab of a bar selected and lays the tabs out. A tab reports its selection to
 * OnSelectedItem(), which unselects the others and records the tag; GoTo() starts the same path
 * from code. Tabs() searches the children anew at each call, and passes over those of other types,
 * such as a marker.
 */
#include "KxMobile/UI/Menus/MenuTag.h"

using namespace Engine;

Ref<MenuTag> MenuTag::create(const Items& items)
{
    auto menu = makeRef<MenuTag>();
    return menu->initWithArray(items) ? menu : Ref<MenuTag>();
}

bool MenuTag::initWithArray(const Items& items)
{
    addItems({items.begin(), items.end()});
    for (const auto& tab : Tabs())
        tab->setMenu(this);
    return !items.empty();
}

void MenuTag::alignItemsHorizontallyWithPadding(float padding)
{
    m_padding = padding;
    if (getAnchorPoint().x == 0.5F)
        return Menu::alignItemsHorizontallyWithPadding(padding);

    // With widths 100 and 80 at scale 1 and a padding of 10, the tabs land at x = 0 and 110.
    float x = 0;
    for (const auto& tab : VisibleTabs())
    {
        tab->setPosition(x, 0);
        x += tab->getContentSize().width * tab->getScaleX() + padding;
    }
}

void MenuTag::OnSelectedItem(MenuItemImageTag* item)
{
    for (const auto& tab : Tabs())
    {
        if (tab != item)
            tab->Unselected();
    }
    m_tagIndex = item->getTag();
    SelectEffect(item);
}

int MenuTag::GetVisibleCount() const
{
    return static_cast<int>(VisibleTabs().size());
}

int MenuTag::GetFirstIndex() const
{
    const Items tabs = VisibleTabs();
    return tabs.empty() ? 0 : tabs.front()->getTag();
}

int MenuTag::GetLastIndex() const
{
    const Items tabs = VisibleTabs();
    return tabs.empty() ? 0 : tabs.back()->getTag();
}

MenuTag::Items MenuTag::Tabs() const
{
    Items tabs;
    for (const auto& child : getChildren())
    {
        if (auto* tab = dynamic_cast<MenuItemImageTag*>(child.get()))
            tabs.emplace_back(tab);
    }
    return tabs;
}

MenuTag::Items MenuTag::VisibleTabs() const
{
    Items tabs = Tabs();
    std::erase_if(tabs, [](const auto& tab) { return !tab->isVisible(); });
    return tabs;
}

int MenuTag::NeighbourIndex(int step) const
{
    const auto count = static_cast<int>(getChildrenCount());
    int index = m_tagIndex;
    for (int tries = 0; tries < count; ++tries)
    {
        index += step;
        // With tags 0 to 3 and a marker, count is 5: back from 0 gives -1 and so 3, while forward
        // from 3 gives 4, which finds no tab, and then 5 % 5 = 0.
        if (m_loops)
            index = index < 0 ? count - 2 : index % count;
        if (const auto* tab = getChildByTag<MenuItemImageTag>(index); tab && tab->isVisible())
            return index;
    }
    return m_tagIndex;
}

void MenuTag::GoTo(int index)
{
    const Ref<MenuItemImageTag> tab = getChildByTag<MenuItemImageTag>(index);
    if (!tab || index == m_tagIndex)
        return;
    m_tagIndex = index;
    // selected() activates too, so the callback runs twice, as with a tap, and finds the new index
    // from the first run on.
    tab->activate();
    tab->selected();
}
