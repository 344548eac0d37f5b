#pragma once

#include "Classes/Lobby/Pages/SidePage.h"
#include "Classes/Lobby/ThemeList.h"
#include "Engine/Widgets/TableView.h"

/// The page that lists the rooms.
class ThemePage : public SidePage, public Engine::TableViewDataSource, public Engine::TableViewDelegate
{
public:
    /// `onSelect` is given the room's index, also for a room that the player cannot enter.
    ThemePage(std::function<void(std::size_t)> onSelect, std::function<void()> onBack);

    void SetThemes(const ThemeList& themes);

private:
    int numberOfCellsInTableView(Engine::TableView* table) override;
    Engine::Size cellSizeForTable(Engine::TableView* table) override;
    Engine::Ref<Engine::TableViewCell> tableCellAtIndex(Engine::TableView* table, int index) override;
    void tableCellTouched(Engine::TableView* table, Engine::TableViewCell* cell) override;
    void tableCellHighlight(Engine::TableView* table, Engine::TableViewCell* cell) override;
    void tableCellUnhighlight(Engine::TableView* table, Engine::TableViewCell* cell) override;

    std::function<void(std::size_t)> m_onSelect;
    ThemeList m_themes;
    Engine::TableView* m_table = nullptr;
};
