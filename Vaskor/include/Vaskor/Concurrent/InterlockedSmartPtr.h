#pragma once

#include "Vaskor/Mutex.h"

#include <memory>
#include <utility>

namespace boost
{
template <class T>
class intrusive_ptr;
}

namespace Vaskor
{

/// A smart pointer that one thread may replace while others use it. What it pointed at is released unlocked.
template <class Pointer, class MutexType = SpinMutex>
class InterlockedSmartPtr
{
public:
    InterlockedSmartPtr() = default;
    InterlockedSmartPtr(const InterlockedSmartPtr& other) : m_pointer(other.Share()) {}

    InterlockedSmartPtr& operator=(const InterlockedSmartPtr& other) { return *this = other.Share(); }
    InterlockedSmartPtr& operator=(Pointer pointer)
    {
        Exchange(std::move(pointer));
        return *this;
    }

    /// The object lives to the end of the call, even if the pointer is replaced meanwhile.
    Pointer operator->() const { return Share(); }

    [[nodiscard]] Pointer Share() const
    {
        const typename MutexType::UniqueLock lock(m_mutex);
        return m_pointer;
    }

    Pointer Exchange(Pointer pointer)
    {
        const typename MutexType::UniqueLock lock(m_mutex);
        return std::exchange(m_pointer, std::move(pointer));
    }

    void Reset() { Exchange(Pointer()); }

private:
    mutable MutexType m_mutex;
    Pointer m_pointer;
};

template <class T, class MutexType = SpinMutex>
using InterlockedSharedPtr = InterlockedSmartPtr<std::shared_ptr<T>, MutexType>;

template <class T, class MutexType = SpinMutex>
using InterlockedIntrusivePtr = InterlockedSmartPtr<boost::intrusive_ptr<T>, MutexType>;

} // namespace Vaskor
