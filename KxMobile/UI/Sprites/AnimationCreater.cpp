/*
 * Builds armatures from a picture, a frame list and a description. The overload that takes one
 * name derives three file names from it and hands them to the other, which checks that the files
 * exist, loads them and then sets scale and speed. During the load it changes the director's
 * content scale factor, which is shared state.
 */
#include "KxMobile/UI/Sprites/AnimationCreater.h"

#include "Engine/Core/Director.h"
#include "Engine/Services/Files.h"
#include "Engine/Services/Log.h"
#include "Vaskor/Text/Escape.h"

using namespace Engine;

namespace KxMobile
{
namespace
{
constexpr float SPEED_SCALE = 0.5F;
}

Ref<Armature> AnimationCreater::GetArmature(const std::string& name)
{
    // The extension is joined on first, so the complete file name is converted as one path
    // component.
    const auto file = [&](const char* extension) { return Vaskor::ToPathComponent(name + extension); };
    return GetArmature(name, file(".png"), file(".plist"), file(".xml"));
}

Ref<Armature> AnimationCreater::GetArmature(const std::string& name, const std::string& pictureFile,
                                            const std::string& frameListFile, const std::string& descriptionFile)
{
    if (!Files::exists(pictureFile) || !Files::exists(frameListFile) || !Files::exists(descriptionFile))
    {
        log("Can't find armature resource.");
        return nullptr;
    }

    // The description places bones in pixels, so the pictures must not be scaled apart from it.
    auto& director = Director::getInstance();
    const float factor = director.getContentScaleFactor();
    director.setContentScaleFactor(1);
    auto armature = Armature::create(name, pictureFile, frameListFile, descriptionFile);
    // Put back before the result is tested, so a failed load restores the factor too.
    director.setContentScaleFactor(factor);

    if (armature)
    {
        // The load ran at factor 1, so the node's scale makes up for it: a factor of 2 gives a
        // scale of 2.
        armature->setScale(factor);
        armature->setSpeedScale(SPEED_SCALE);
    }
    return armature;
}

} // namespace KxMobile
