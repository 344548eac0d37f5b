#pragma once

#include "KxMobile/Common/App/StageBase.h"
#include "KxMobile/Common/App/StageKind.h"

[[nodiscard]] bool HasStage(KxMobile::GAME_STAGE kind);

/// Null for a kind without a stage.
[[nodiscard]] Engine::Ref<KxMobile::StageBase> MakeStage(KxMobile::GAME_STAGE kind);
