#pragma once

#include "Engine/Graphics/SpriteFrame.h"

#include <string>
#include <vector>

namespace KxMobile
{

/// What a box is built from.
struct MsgBoxPictures
{
    using Frame = Engine::Ref<Engine::SpriteFrame>;

    Frame background;
    Frame confirmNormal;
    Frame confirmPressed;
    Frame cancelNormal;
    Frame cancelPressed;
    /// Shown at the animation point; alone, it stands still.
    Frame extra;
    std::vector<Frame> animation{};

    /// Takes the frames out of "<sheetName>.plist", and leaves none of them in the frame cache.
    [[nodiscard]] static MsgBoxPictures Load(const std::string& sheetName);
};

} // namespace KxMobile
