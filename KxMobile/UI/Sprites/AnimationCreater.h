#pragma once

#include "Engine/Widgets/Armature.h"

namespace KxMobile
{

/// Makes skeletal animations. They play at half speed, and start scaled by the content scale factor.
class AnimationCreater
{
public:
    /// From the app's files `name`.png, .plist and .xml. The name may come from a server: it cannot lead elsewhere.
    [[nodiscard]] static Engine::Ref<Engine::Armature> GetArmature(const std::string& name);
    /// Null, and a line in the log, when a file is missing or damaged.
    [[nodiscard]] static Engine::Ref<Engine::Armature> GetArmature(const std::string& name,
                                                                   const std::string& pictureFile,
                                                                   const std::string& frameListFile,
                                                                   const std::string& descriptionFile);
};

} // namespace KxMobile
