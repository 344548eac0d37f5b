#include "Engine/Actions/Tween.h"

namespace Engine
{

Ref<Action> Tween::create(double seconds, Begin begin, Reverse reverse)
{
    return adoptRef<Action>(new Tween(seconds, std::move(begin), std::move(reverse)));
}

Tween::Tween(double seconds, Begin begin, Reverse reverse)
    : Action(seconds), m_begin(std::move(begin)), m_reverse(std::move(reverse))
{
}

void Tween::onSeek(double seconds)
{
    // One of no length acts once, when it finishes.
    if (getDuration() > 0)
        m_apply(static_cast<float>(seconds / getDuration()));
}

} // namespace Engine
