/*
 * Builds a star sprite that plays five frames from three pictures, there and back, then pauses,
 * and repeats this for ever; its angle, frame time and pause are drawn once per star.
 */
#include "Classes/Login/FlashStar.h"

#include "Engine/Actions/Actions.h"
#include "Engine/Graphics/TextureCache.h"
#include "Vaskor/Random.h"
#include "Vaskor/Text/Sprintf.h"

#include <array>

using namespace Engine;

namespace
{

constexpr std::array FRAMES{1, 2, 3, 2, 1};

/// One of `count` values, from `first` up in steps.
struct Choice
{
    float first;
    float step;
    unsigned count;

    // Draws from first up to first + step * (count - 1), so FRAME_SECONDS gives 0.2 to 0.29. A
    // count of 0 would wrap round to a huge bound.
    [[nodiscard]] float Draw() const { return first + step * static_cast<float>(Vaskor::GenRandomUint(0, count - 1)); }
};

constexpr Choice FRAME_SECONDS{0.2F, 0.01F, 10};
constexpr Choice PAUSE_SECONDS{0, 0.1F, 15};
constexpr Choice DEGREES{0, 1, 180};

} // namespace

Ref<Sprite> FlashStar::GetFlashStar()
{
    std::vector<Ref<SpriteFrame>> frames;
    for (const int number : FRAMES)
    {
        const std::string file = Vaskor::Sprintf("FlashStar%d.png", number);
        frames.push_back(SpriteFrame::create(file));
        TextureCache::getInstance().removeTextureForKey(file);
    }

    auto star = Sprite::create();
    // Must stay above the animation, which moves the frames away.
    star->setDisplayFrame(frames.front());
    star->setRotation(DEGREES.Draw());
    star->runAction(RepeatForever::create(Sequence::create(
        {Animate::create(std::move(frames), FRAME_SECONDS.Draw()), DelayTime::create(PAUSE_SECONDS.Draw())})));
    return star;
}
