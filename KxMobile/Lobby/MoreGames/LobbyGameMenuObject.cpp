/*
 * Passes showing and hiding on to the menu and reports both as finished at once, because the menu
 * jumps into place without an animation. Languages other than English and simplified Chinese get
 * the traditional Chinese caption.
 */
#include "KxMobile/Lobby/MoreGames/LobbyGameMenuObject.h"

#include "KxMobile/Platform/Language/MultiLanguage.h"

namespace KxMobile
{

void LobbyGameMenuObject::ShowObject()
{
    m_menu->ShowLobbyGame(true);
    ShowActionFinished();
}

void LobbyGameMenuObject::HideObject()
{
    m_menu->ShowLobbyGame(false);
    HideActionFinished();
}

std::string LobbyGameMenuObject::GetUIDisplayName()
{
    switch (MultiLanguage::Instance().GetCurrentLanguage())
    {
    case LANGUAGE_ENGLISH:
        return "Lobby";
    case LANGUAGE_SIMPLIFIED_CHINESE:
        return "回大厅";
    default:
        return "回大廳";
    }
}

} // namespace KxMobile
