#pragma once

#include "Engine/Labels/Label.h"

#include <functional>

namespace KxMobile
{
class SystemMenu;
}

/// What surrounds the game: the table's picture, the top bar, the network mark, and the buttons for changing tables,
/// topping up and the settings. Its nodes belong to the layer, which must outlive it.
class TableFrame
{
public:
    struct Handlers
    {
        std::function<void()> changeTable;
        std::function<void()> switchTopUp;
        std::function<void()> leave;
    };

    TableFrame(Engine::Node& layer, const Handlers& handlers);

    void UpdateUserMoney();
    void UpdateNetworkQuality();
    /// Shows the top-up button that matches the setting, or neither.
    void ShowTopUpButton(bool show);
    void ShowChangeTableButton(bool show) { m_changeTable->setVisible(show); }
    /// Hiding it also closes the settings.
    void ShowSystemButton(bool show);

private:
    void CreateTopBar(Engine::Node& layer);
    void CreateButtons(Engine::Node& layer, const Handlers& handlers);
    void CreateSystemMenu(Engine::Node& layer, const Handlers& handlers);
    void OnClickSystem();

    Engine::Label* m_money = nullptr;
    Engine::Sprite* m_networkMark = nullptr;
    unsigned m_networkQuality;
    Engine::Node* m_changeTable = nullptr;
    Engine::Node* m_manualTopUp = nullptr;
    Engine::Node* m_automaticTopUp = nullptr;
    Engine::Node* m_systemButton = nullptr;
    KxMobile::SystemMenu* m_systemMenu = nullptr;
};
