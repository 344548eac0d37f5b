#pragma once

#include "Engine/Nodes/Sprite.h"

namespace FlashStar
{

/// A star that twinkles for ever, at an angle and a pace of its own.
[[nodiscard]] Engine::Ref<Engine::Sprite> GetFlashStar();

} // namespace FlashStar
