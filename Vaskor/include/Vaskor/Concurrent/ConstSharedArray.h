/*
 * Keeps a vector behind a shared pointer to const, so the elements live until the last copy goes.
 */
#pragma once

#include <memory>
#include <vector>

namespace Vaskor
{

/// A read-only array whose copies share one storage.
template <class T>
class ConstSharedArray
{
public:
    using value_type = T;
    using const_iterator = const T*;

    ConstSharedArray() = default;
    explicit ConstSharedArray(std::vector<T> items) : m_items(std::make_shared<const std::vector<T>>(std::move(items)))
    {
    }

    // The pointer is null after default construction, which counts as empty.
    [[nodiscard]] std::size_t size() const { return m_items ? m_items->size() : 0; }
    [[nodiscard]] bool empty() const { return size() == 0; }
    [[nodiscard]] const T* begin() const { return m_items ? m_items->data() : nullptr; }
    [[nodiscard]] const T* end() const { return begin() + size(); }
    // The index must be below size(), so a default-constructed array has no valid index.
    const T& operator[](std::size_t index) const { return (*m_items)[index]; }

private:
    std::shared_ptr<const std::vector<T>> m_items;
};

} // namespace Vaskor
