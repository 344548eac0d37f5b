#pragma once

#include "KxMobile/Platform/ResourceNames/ButtonPictures.h"

/// What the news panel shares with the news board and the lobby.
namespace ResourceNames
{

inline constexpr char NEWS_NAME[] = "NEWS";
/// The configuration's address of the news folder, with a field for the name of a file.
inline constexpr char NEWS_CONFIG_KEY[] = "News";
inline constexpr ButtonPictures NEWS_ICON{"CommonUI_KxNews_Normal.png", "CommonUI_KxNews_Selected.png"};
inline constexpr ButtonPictures NEWS_CLOSE_BUTTON{"News_Close_Normal.png", "News_Close_Selected.png"};

} // namespace ResourceNames
