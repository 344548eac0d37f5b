#pragma once

#include "Engine/Ref.h"

#include <functional>

namespace KxMobile
{

/// As Engine::guarded, for a target and a handler of which either may be absent.
[[nodiscard]] inline std::function<void()> GuardedHandler(Engine::Object* target, std::function<void()> handler)
{
    if (!target || !handler)
        return handler;
    return Engine::guarded(target, std::move(handler));
}

} // namespace KxMobile
