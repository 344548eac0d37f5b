#include "Vaskor/SharedBufferChunk.h"

#include "Vaskor/Concurrent/ConcurrentDualQueue.h"
#include "Vaskor/Singleton.h"

namespace Vaskor
{
namespace
{

struct SharedBufferChunkPool : Singleton<SharedBufferChunkPool, Longevity::POOLS>
{
    ~SharedBufferChunkPool()
    {
        for (void* storage = nullptr; freeList.TryPop(storage);)
            ::operator delete(storage);
    }

    ConcurrentDualQueue<void*> freeList;
    InterlockedUint32 allocatedCount{0};
};

} // namespace

// A static object may outlive the pool; its chunks then come from the heap and go back to it.

void* SharedBufferChunk::operator new(std::size_t size)
{
    if (auto* pool = SharedBufferChunkPool::Instance())
    {
        if (void* storage = nullptr; pool->freeList.TryPop(storage))
            return storage;
        ++pool->allocatedCount;
    }
    return ::operator new(size);
}

void SharedBufferChunk::operator delete(void* storage)
{
    if (auto* pool = SharedBufferChunkPool::Instance())
        pool->freeList.Push(storage);
    else
        ::operator delete(storage);
}

std::uint32_t SharedBufferChunk::GetNumAllocatedChunks()
{
    return SharedBufferChunkPool::Instance()->allocatedCount;
}

std::uint32_t SharedBufferChunk::GetNumPooledChunks()
{
    return static_cast<std::uint32_t>(SharedBufferChunkPool::Instance()->freeList.UnsafeSize());
}

void SharedBufferChunk::Release()
{
    if (--m_references == 0)
        delete this;
}

} // namespace Vaskor
