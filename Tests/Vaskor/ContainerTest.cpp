/*
 * Checks the concurrent containers, the shared buffer and the guarded values, first on one thread
 * for order and return values, then under contention. The contention tests all go through one
 * helper, which starts four threads together and joins them before it returns. Totals can
 * therefore be read afterwards without further locking, and they are compared with sums worked out
 * from the number of threads and rounds.
 */
#include "Vaskor/Concurrent/AtomicScalar.h"
#include "Vaskor/Concurrent/ConcurrentDeque.h"
#include "Vaskor/Concurrent/ConcurrentDualQueue.h"
#include "Vaskor/Concurrent/ConcurrentMap.h"
#include "Vaskor/Concurrent/InterlockedSmartPtr.h"
#include "Vaskor/SharedBuffer.h"

#include <gmock/gmock.h>

#include <latch>
#include <thread>

using namespace Vaskor;
using testing::ElementsAre;

namespace
{

constexpr int THREADS = 4;
constexpr int ROUNDS = 2000;

/// Runs `step(thread, round)` on several threads that start together.
void Contend(const std::function<void(int, int)>& step)
{
    // Declared before the threads, so it is destroyed after they have been joined. The join at the
    // end of this function is also what lets callers pass lambdas that refer to their locals.
    std::latch start(THREADS);
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < THREADS; ++thread)
        threads.emplace_back([&, thread] {
            start.arrive_and_wait();
            for (int round = 0; round < ROUNDS; ++round)
                step(thread, round);
        });
}

} // namespace

TEST(ConcurrentDeque, PopsAtBothEndsAndKeepsOldSnapshots)
{
    ConcurrentDeque<int> deque;
    int out = -1;
    EXPECT_FALSE(deque.TryPopFront(out));
    EXPECT_EQ(out, -1);
    for (const int value : {1, 2, 3, 2, 4})
        deque.PushBack(value);

    const auto before = deque.GetSnapshot();
    // Equal iterators mean that two snapshots with no change between them share the same storage.
    EXPECT_EQ(before.begin(), deque.GetSnapshot().begin());
    EXPECT_TRUE(deque.TryPopFront(out) && out == 1);
    EXPECT_TRUE(deque.TryPopBack(out) && out == 4);
    // Only the first match goes: 2, 3, 2 becomes 3, 2.
    EXPECT_TRUE(deque.EraseFirst(2));
    EXPECT_FALSE(deque.Contains(1));
    EXPECT_THAT(deque.GetSnapshot(), ElementsAre(3, 2));
    EXPECT_THAT(before, ElementsAre(1, 2, 3, 2, 4));

    deque.Assign(before.begin(), before.begin() + 1);
    std::vector<int> copy{9, 9};
    deque.AssignTo(copy);
    EXPECT_THAT(copy, ElementsAre(1));
}

TEST(ConcurrentMap, KeepsKeyOrderAndTellsInsertFromUpdate)
{
    ConcurrentMap<int, char> map;
    map.Insert(5, 'e');
    map.Insert(1, 'a');
    map.Insert(3, 'c');
    // Insert refuses a key that is there and keeps its value, so 'a' stays until InsertOrUpdate
    // replaces it.
    EXPECT_FALSE(map.Insert(1, 'x'));
    EXPECT_THAT(map.GetValuesSnapshot(), ElementsAre('a', 'c', 'e'));

    map.InsertOrUpdate(1, 'A');
    char out = 0;
    EXPECT_FALSE(map.FindAndErase(2, out));
    EXPECT_TRUE(map.FindAndErase(3, out) && out == 'c');
    EXPECT_FALSE(map.Contains(3));
    EXPECT_THAT(map.GetValuesSnapshot(), ElementsAre('A', 'e'));
}

TEST(ConcurrentDualQueue, IsFirstInFirstOutAcrossFlips)
{
    ConcurrentDualQueue<int> queue;
    int out = 0;
    queue.Push(1);
    queue.Push(2);
    EXPECT_TRUE(queue.TryPop(out) && out == 1);
    // Pushed while 2 still waits, so 3 must not overtake it.
    queue.Push(3);
    EXPECT_TRUE(queue.TryPop(out) && out == 2);
    EXPECT_TRUE(queue.TryPop(out) && out == 3);
    EXPECT_FALSE(queue.TryPop(out));
}

TEST(Contention, NoElementIsLostAndNoSnapshotComesBackEmpty)
{
    ConcurrentDeque<int> deque;
    ConcurrentMap<int, int> map;
    // One element more than the rounds will take out. Each round pushes before it pops, so neither
    // container is ever empty and a snapshot without elements would be an error.
    deque.PushBack(0);
    map.Insert(-1, 0);
    std::atomic<int> sum{0};
    std::atomic<int> emptySnapshots{0};

    Contend([&](int thread, int round) {
        deque.PushBack(round);
        map.InsertOrUpdate(thread, round);
        emptySnapshots += deque.GetSnapshot().empty() + map.GetValuesSnapshot().empty();
        if (int value = 0; deque.TryPopFront(value))
            sum += value;
    });
    EXPECT_EQ(emptySnapshots, 0);
    ASSERT_EQ(deque.UnsafeSize(), 1U);
    // The element left over may be any value, so it is added to the popped ones. Each thread
    // pushes 0 to 1999, which makes 4 * 2000 * 1999 / 2 = 7996000.
    EXPECT_EQ(sum + deque.GetSnapshot()[0], THREADS * ROUNDS * (ROUNDS - 1) / 2);
}

TEST(Contention, ASharedChunkReturnsToThePoolExactlyOnce)
{
    {
        const SharedBuffer shared(8);
        // Each round makes and drops one copy and one clone, which must share the chunk rather
        // than take another.
        Contend([&](int, int) { const std::array<SharedBuffer, 2> copies{shared, shared.Clone()}; });
        EXPECT_EQ(SharedBufferChunk::GetInstanceCount(), 1U);
    }
    EXPECT_EQ(SharedBufferChunk::GetInstanceCount(), 0U);
    // A chunk lost or returned twice would make these two counts differ.
    EXPECT_EQ(SharedBufferChunk::GetNumPooledChunks(), SharedBufferChunk::GetNumAllocatedChunks());
}

TEST(Contention, GuardedValuesAreNeverTorn)
{
    AtomicScalar<int> counter;
    InterlockedSharedPtr<std::string> text;
    text = std::make_shared<std::string>(100, 'x');
    Contend([&](int, int) {
        // CompareExchange returns the value it found. Anything but `seen` means another thread got
        // in first, so the loop reads again and retries; no increment is lost.
        for (int seen = counter; counter.CompareExchange(seen + 1, seen) != seen;)
            seen = counter;
        // Reads the whole string through the pointer while other threads replace it, so the old
        // string has to live until the copy is done.
        text = std::make_shared<std::string>(text->substr());
    });
    EXPECT_EQ(counter, THREADS * ROUNDS);
    EXPECT_EQ(*text.Share(), std::string(100, 'x'));
}
