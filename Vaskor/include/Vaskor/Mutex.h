#pragma once

#include <chrono>
#include <mutex>

namespace Vaskor
{
namespace Detail
{

/// Holds a mutex from construction to destruction, or to an earlier Unlock.
template <class MutexType>
class UniqueLock : public std::unique_lock<MutexType>
{
public:
    explicit UniqueLock(MutexType& mutex) : std::unique_lock<MutexType>(mutex) {}
    void Unlock() { this->unlock(); }
};

/// Starts without its mutex, and releases it at destruction if it was taken.
template <class MutexType>
class DeferLock : public std::unique_lock<MutexType>
{
public:
    explicit DeferLock(MutexType& mutex) : std::unique_lock<MutexType>(mutex, std::defer_lock) {}
    void Lock() { this->lock(); }
    bool TryLock() { return this->try_lock(); }
    bool TryLockFor(std::chrono::milliseconds limit)
    {
        return this->try_lock_until(std::chrono::system_clock::now() + limit);
    }
    void Unlock() { this->unlock(); }
};

} // namespace Detail

/// The usual lock: recursive, so its owner may take it again. Also works with the standard lock guards.
class Mutex : public std::recursive_timed_mutex
{
public:
    using UniqueLock = Detail::UniqueLock<std::recursive_timed_mutex>;
    using DeferLock = Detail::DeferLock<std::recursive_timed_mutex>;
};

/// A lock that is not recursive, for sections of a few instructions.
class SimpleMutex : public std::mutex
{
public:
    using UniqueLock = Detail::UniqueLock<std::mutex>;
};

/// Guards nothing longer than the copy of a pointer.
using SpinMutex = SimpleMutex;

} // namespace Vaskor
