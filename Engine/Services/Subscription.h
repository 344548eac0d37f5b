#pragma once

#include <memory>
#include <utility>

namespace Engine
{

/// Keeps a callback registered. Once the handle is reset, overwritten or destroyed the callback is not called again, so
/// hold it as a member of whatever the callback uses. Engine thread only.
class [[nodiscard]] Subscription
{
public:
    Subscription() = default;
    /// For the service that hands the handle out, which keeps only a weak pointer to the callback.
    explicit Subscription(std::shared_ptr<void> callback) : m_callback(std::move(callback)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&&) = default;

    void reset() { m_callback.reset(); }

private:
    std::shared_ptr<void> m_callback;
};

} // namespace Engine
