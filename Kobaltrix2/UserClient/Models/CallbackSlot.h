#pragma once

#include <utility>

namespace Kx2
{

/// A model's one listener, which may be absent. The listener clears the slot before it goes away.
template <class Callbacks>
class CallbackSlot
{
public:
    void Set(Callbacks* callbacks) { m_callbacks = callbacks; }
    [[nodiscard]] Callbacks* Get() const { return m_callbacks; }

    template <class Method, class... Args>
    void Call(Method method, Args&&... args) const
    {
        if (m_callbacks)
            (m_callbacks->*method)(std::forward<Args>(args)...);
    }

private:
    Callbacks* m_callbacks = nullptr;
};

} // namespace Kx2
