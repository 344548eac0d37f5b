#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine
{

/// Base of everything that is shared through Ref: nodes, actions, textures.
///
/// An object is born with one reference, its creator's. makeRef() and adoptRef() hand that reference to a Ref, so never
/// write Ref<T>(new T), which would leak. An object that something else owns (a singleton, a member, a local) keeps its
/// first reference for good: Refs may point at it while it lives, and never delete it.
class Object
{
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    [[nodiscard]] int getReferenceCount() const { return m_references; }

private:
    template <typename T>
    friend class Ref;
    template <typename T>
    friend class WeakRef;

    void addReference() const { ++m_references; }
    void dropReference() const;
    [[nodiscard]] std::weak_ptr<void> lifeToken() const;

    /// Made on the first weak reference, which few objects get; held through a pointer, so that the header of an object
    /// stays small and a node's busiest fields share its first cache line.
    mutable std::unique_ptr<std::shared_ptr<void>> m_lifeToken;
    mutable std::atomic<int> m_references{1};
};

/// Counted pointer to an Object. It is made from any pointer to a live object, `this` included. A named Ref converts
/// to a plain pointer; a temporary one does not, since the pointer would dangle.
template <typename T>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_object(object), m_counted(object)
    {
        if (m_counted)
            m_counted->addReference();
    }
    Ref(const Ref& other) : m_object(other.m_object), m_counted(other.m_counted)
    {
        if (m_counted)
            m_counted->addReference();
    }
    Ref(Ref&& other) noexcept { swap(other); }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get())
    {
    }
    ~Ref()
    {
        if (m_counted)
            m_counted->dropReference();
    }

    Ref& operator=(Ref other) noexcept
    {
        swap(other);
        return *this;
    }

    [[nodiscard]] T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    operator T*() const& { return m_object; }
    operator T*() && = delete;
    explicit operator bool() const& { return m_object != nullptr; }
    explicit operator bool() && { return m_object != nullptr; }
    void reset() { *this = nullptr; }

    template <typename U>
    bool operator==(const Ref<U>& other) const
    {
        return m_object == other.get();
    }
    template <typename U>
    bool operator==(U* other) const
    {
        return m_object == other;
    }
    bool operator==(std::nullptr_t) const { return m_object == nullptr; }

private:
    template <typename U>
    friend Ref<U> adoptRef(U* object);

    void swap(Ref& other) noexcept
    {
        T* const object = m_object;
        const Object* const counted = m_counted;
        m_object = other.m_object;
        m_counted = other.m_counted;
        other.m_object = object;
        other.m_counted = counted;
    }

    T* m_object = nullptr;
    /// The same object as its base, so that a Ref to a forward-declared class can be copied and destroyed.
    const Object* m_counted = nullptr;
};

/// Takes over an object fresh from `new`: `adoptRef(new Panel)` serves classes whose constructor is not public.
template <typename T>
[[nodiscard]] Ref<T> adoptRef(T* object)
{
    Ref<T> ref;
    ref.m_object = object;
    ref.m_counted = object;
    return ref;
}

template <typename T, typename... Arguments>
[[nodiscard]] Ref<T> makeRef(Arguments&&... arguments)
{
    return adoptRef(new T(std::forward<Arguments>(arguments)...));
}

/// Points at an Object without keeping it alive. For the engine thread only.
template <typename T>
class WeakRef
{
public:
    WeakRef() = default;
    WeakRef(T* object) : m_object(object)
    {
        if (object)
            m_life = static_cast<const Object*>(object)->lifeToken();
    }
    WeakRef(const Ref<T>& object) : WeakRef(object.get()) {}

    /// The object, or null once it has died.
    [[nodiscard]] T* get() const { return m_life.expired() ? nullptr : m_object; }
    [[nodiscard]] Ref<T> lock() const { return get(); }

private:
    T* m_object = nullptr;
    std::weak_ptr<void> m_life;
};

/// Wraps a callback so that it does nothing once `target` has died, and keeps `target` alive while it runs.
template <typename Callback>
[[nodiscard]] auto guarded(Object* target, Callback callback)
{
    return [weak = WeakRef<Object>(target), callback = std::move(callback)](auto&&... arguments) {
        if (const Ref<Object> alive = weak.lock())
            callback(std::forward<decltype(arguments)>(arguments)...);
    };
}

} // namespace Engine
