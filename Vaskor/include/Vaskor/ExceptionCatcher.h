#pragma once

#include <functional>
#include <type_traits>
#include <utility>
#include <variant>

namespace Vaskor
{

class Exception;

class ExceptionCatcherBase
{
public:
    [[nodiscard]] bool IsFailed() const { return m_failed; }

protected:
    /// Traces the exception being handled. A thread's interruption is thrown on.
    void OnCatch();

private:
    static void OnCatchVaskorException(const Exception& exception);
    static void OnCatchStdException(const std::exception& exception);
    static void OnCatchUnknown();

    bool m_failed = false;
};

/// Makes a call in its constructor, and turns whatever that throws into trace lines and a flag:
///
///     if (ExceptionCatcher<>([&] { callbacks->OnConnected(); }).IsFailed())
///
/// Only the interruption of the calling thread passes through.
template <class R = void>
class ExceptionCatcher : public ExceptionCatcherBase
{
public:
    template <class Callable, class... Args>
    requires std::is_invocable_v<Callable, Args...>
    explicit ExceptionCatcher(Callable&& callable, Args&&... args)
    {
        try
        {
            if constexpr (std::is_void_v<R>)
                std::invoke(std::forward<Callable>(callable), std::forward<Args>(args)...);
            else
                m_result = std::invoke(std::forward<Callable>(callable), std::forward<Args>(args)...);
        }
        catch (...)
        {
            OnCatch();
        }
    }

    /// What the call returned; a default value if it threw.
    [[nodiscard]] auto GetResult() const { return m_result; }

private:
    std::conditional_t<std::is_void_v<R>, std::monostate, R> m_result{};
};

/// Makes a guarded call and tells whether it returned normally.
template <class Callable, class... Args>
bool CallGuarded(Callable&& callable, Args&&... args)
{
    return !ExceptionCatcher<>(std::forward<Callable>(callable), std::forward<Args>(args)...).IsFailed();
}

} // namespace Vaskor
