#include "KxMobile/Common/MsgBox/MsgBoxPictures.h"

#include "Engine/Graphics/SpriteFrameCache.h"
#include "Vaskor/Text/Sprintf.h"

namespace KxMobile
{
namespace
{

constexpr int MAX_ANIMATION_FRAMES = 10;

} // namespace

MsgBoxPictures MsgBoxPictures::Load(const std::string& sheetName)
{
    auto& cache = Engine::SpriteFrameCache::getInstance();
    const std::string sheet = sheetName + ".plist";
    cache.addSpriteFramesWithFile(sheet);

    MsgBoxPictures pictures{cache.getSpriteFrameByName("MB_BG.png"),     cache.getSpriteFrameByName("OK_01.png"),
                            cache.getSpriteFrameByName("OK_02.png"),     cache.getSpriteFrameByName("CANCEL_01.png"),
                            cache.getSpriteFrameByName("CANCEL_02.png"), cache.getSpriteFrameByName("Empty.png")};
    for (int number = 0; number < MAX_ANIMATION_FRAMES; ++number)
    {
        if (Engine::SpriteFrame* frame = cache.getSpriteFrameByName(Vaskor::Sprintf("ANI_%02d.png", number)))
            pictures.animation.emplace_back(frame);
    }
    cache.removeSpriteFramesFromFile(sheet);
    return pictures;
}

} // namespace KxMobile
