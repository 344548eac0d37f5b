/*
 * Links an icon to the menu it opens. The object owns a counted reference to the menu, while the
 * menu keeps a weak one back, so neither keeps the other alive in a circle. Initialize makes that
 * link back.
 */
#pragma once

#include "KxMobile/Lobby/MoreGames/LobbyGameMenu.h"
#include "KxMobile/UI/Frame/CommonUIObject.h"

namespace KxMobile
{

/// Stands for the more-games menu in the icon row.
class LobbyGameMenuObject : public CommonUIObject
{
public:
    static constexpr char NAME[] = "LOBBY_GAME";

    explicit LobbyGameMenuObject(Engine::Ref<LobbyGameMenu> menu) : m_menu(std::move(menu)) {}

    void Initialize() { m_menu->Initialize(this); }

    void ShowObject() override;
    void HideObject() override;
    std::string GetUINormalImage() override { return "CommonUI_Back_To_Lobby_Normal.png"; }
    std::string GetUISelectedImage() override { return "CommonUI_Back_To_Lobby_Selected.png"; }
    std::string GetUIDisplayName() override;

private:
    Engine::Ref<LobbyGameMenu> m_menu;
};

} // namespace KxMobile
