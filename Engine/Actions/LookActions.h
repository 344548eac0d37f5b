#pragma once

#include "Engine/Actions/Action.h"

#include <cstdint>
#include <vector>

namespace Engine
{

class SpriteFrame;

/// From transparent to opaque, whatever the opacity was.
struct FadeIn
{
    [[nodiscard]] static Ref<Action> create(float seconds);
};

/// From opaque to transparent, whatever the opacity was.
struct FadeOut
{
    [[nodiscard]] static Ref<Action> create(float seconds);
};

struct FadeTo
{
    [[nodiscard]] static Ref<Action> create(float seconds, std::uint8_t opacity);
};

/// Hides and shows the node `blinks` times, and leaves it as visible as it found it, also when stopped early.
struct Blink
{
    [[nodiscard]] static Ref<Action> create(float seconds, int blinks);
};

/// Shows the frames on a sprite one after another; the last one stays. Null frames are left out.
struct Animate
{
    [[nodiscard]] static Ref<Action> create(std::vector<Ref<SpriteFrame>> frames, float secondsPerFrame);
};

/// Drives a progress timer's percentage.
struct ProgressTo
{
    [[nodiscard]] static Ref<Action> create(float seconds, float percent);
};

struct ProgressFromTo
{
    [[nodiscard]] static Ref<Action> create(float seconds, float fromPercent, float toPercent);
};

} // namespace Engine
