#pragma once

#include "Classes/Lobby/ThemeList.h"
#include "Engine/Labels/Label.h"
#include "Engine/Menus/Menu.h"

/// The lobby's first page: three cards, for choosing a room, for joining one at once, and for the contests.
class MainPage : public Engine::Layer
{
public:
    struct Handlers
    {
        std::function<void()> onChooseRoom;
        std::function<void()> onAutoJoin;
        std::function<void()> onContests;
    };

    explicit MainPage(Handlers handlers);

    void SetButtonsEnabled(bool enabled) { m_menu->setEnabled(enabled); }
    /// Describes the room that the second card joins, which is the first of the list if that can be entered.
    void ShowAutoJoinTheme(const ThemeList& themes);
    void SetContestSummary(const std::string& text);

private:
    /// Gives the card's label.
    Engine::Label* AddCard(const std::string& pictureStem, int column, std::function<void()> handler);

    Engine::Menu* m_menu;
    Engine::Label* m_autoJoinLabel = nullptr;
    Engine::Label* m_contestLabel = nullptr;
};
