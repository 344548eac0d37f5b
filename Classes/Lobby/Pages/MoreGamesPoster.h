#pragma once

namespace KxMobile
{
class CommonStageMenu;
}

/// Fills the upper area of the more-games menu with this game's own poster, which leads back to the lobby.
void AddMoreGamesPoster(KxMobile::CommonStageMenu& menu);
