/*
 * Builds actions that change how a node looks: its opacity, visibility, sprite frame or progress
 * percentage. Apart from blinking, they hand Tween a function that runs at each start and returns
 * another, which applies a progress to the node. Blinking has an Action class of its own, which
 * notes the visibility at the start and puts it back on stopping. Tweens given no reverse function
 * here reverse into a copy of themselves.
 */
#include "Engine/Actions/LookActions.h"

#include "Engine/Actions/Tween.h"
#include "Engine/Nodes/ProgressTimer.h"
#include "Engine/Nodes/Sprite.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Engine
{
namespace
{

Tween::Apply fade(Node& node, float from, float to)
{
    return [&node, from, to](float progress) {
        // Eases may carry progress outside 0 to 1: fading in, 1.1 would give about 280, too much
        // for a byte, hence the clamp.
        node.setOpacity(
            static_cast<std::uint8_t>(std::lround(std::clamp<float>(std::lerp(from, to, progress), 0, OPAQUE))));
    };
}

/// Without `from`, from where the timer stands.
Tween::Apply fill(Node& node, std::optional<float> from, float to)
{
    auto* const timer = dynamic_cast<ProgressTimer*>(&node);
    if (!timer)
        return [](float) {};
    // The start value is read once per run, so the steps do not build on each other's results.
    return [timer, start = from.value_or(timer->getPercentage()), to](float progress) {
        timer->setPercentage(std::lerp(start, to, progress));
    };
}

class BlinkAction : public Action
{
public:
    BlinkAction(double seconds, int blinks) : Action(seconds), m_blinks(blinks) {}

private:
    Ref<Action> clone() const override { return makeRef<BlinkAction>(getDuration(), m_blinks); }
    void onStart() override { m_wasVisible = getTarget()->isVisible(); }
    void onFinish() override {}
    void onStop() override { getTarget()->setVisible(m_wasVisible); }

    void onSeek(double seconds) override
    {
        // Each blink is a hidden half, then a shown half. With 2 blinks in 1 second, 0.3 s gives
        // 1.2, shown; 0.6 s gives 2.4, which wraps to 0.4, hidden.
        if (getDuration() > 0 && m_blinks > 0)
            getTarget()->setVisible(std::fmod(2 * m_blinks * seconds / getDuration(), 2) >= 1);
    }

    int m_blinks;
    bool m_wasVisible = true;
};

} // namespace

Ref<Action> FadeIn::create(float seconds)
{
    return Tween::create(
        seconds, [](Node& node) { return fade(node, 0, OPAQUE); }, [=] { return FadeOut::create(seconds); });
}

Ref<Action> FadeOut::create(float seconds)
{
    return Tween::create(
        seconds, [](Node& node) { return fade(node, OPAQUE, 0); }, [=] { return FadeIn::create(seconds); });
}

Ref<Action> FadeTo::create(float seconds, std::uint8_t opacity)
{
    return Tween::create(seconds, [=](Node& node) { return fade(node, node.getOpacity(), opacity); });
}

Ref<Action> Blink::create(float seconds, int blinks)
{
    return makeRef<BlinkAction>(seconds, blinks);
}

Ref<Action> Animate::create(std::vector<Ref<SpriteFrame>> frames, float secondsPerFrame)
{
    std::erase(frames, nullptr);
    const auto count = static_cast<float>(frames.size());
    const auto begin = [frames, count](Node& node) {
        return [frames, count, sprite = dynamic_cast<Sprite*>(&node)](float progress) {
            // Without frames the clamp's upper bound would be -1, below its lower one, so
            // emptiness is checked first. Of 4 frames, progress 0.5 picks index 2; progress 1
            // gives 4, clamped to 3.
            if (sprite && !frames.empty())
                sprite->setDisplayFrame(
                    frames[static_cast<std::size_t>(std::clamp(progress * count, 0.0F, count - 1))]);
        };
    };
    return Tween::create(count * secondsPerFrame, begin, [=] {
        return create({frames.rbegin(), frames.rend()}, secondsPerFrame);
    });
}

Ref<Action> ProgressTo::create(float seconds, float percent)
{
    return Tween::create(seconds, [=](Node& node) { return fill(node, std::nullopt, percent); });
}

Ref<Action> ProgressFromTo::create(float seconds, float fromPercent, float toPercent)
{
    return Tween::create(
        seconds, [=](Node& node) { return fill(node, fromPercent, toPercent); },
        [=] { return create(seconds, toPercent, fromPercent); });
}

} // namespace Engine
