#pragma once

#include "Vaskor/Concurrent/AtomicScalar.h"

namespace Vaskor
{

/// A base that counts the living objects of T.
template <class T>
class InstanceCounted
{
public:
    static std::uint32_t GetInstanceCount() { return m_instanceCount; }

    InstanceCounted(const InstanceCounted&) = delete;
    InstanceCounted& operator=(const InstanceCounted&) = delete;

protected:
    InstanceCounted() { ++m_instanceCount; }
    ~InstanceCounted() { --m_instanceCount; }

private:
    static inline InterlockedUint32 m_instanceCount{0};
};

} // namespace Vaskor
