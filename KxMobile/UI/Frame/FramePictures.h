#pragma once

#include "KxMobile/Platform/ResourceNames/ButtonPictures.h"

/// What the icon row shares with the pages that cover it.
namespace ResourceNames
{

inline constexpr char TOP_BANNER[] = "CommonUI_Banner_Top.png";
inline constexpr ButtonPictures BACK_BUTTON{"CommonUI_Back_Normal.png", "CommonUI_Back_Selected.png"};

} // namespace ResourceNames
