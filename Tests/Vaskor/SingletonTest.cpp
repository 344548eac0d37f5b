/*
 * Checks how singletons are made and how they end. Creation is tested in this process, with
 * threads racing for one instance and with a constructor that throws. The order of destruction
 * shows only at exit, so those tests run in a child process that calls exit, and they match what
 * the destructors and handlers print to stderr.
 */
#include "Vaskor/Singleton.h"
#include "Vaskor/Concurrent/Thread.h"
#include "Vaskor/SharedBuffer.h"
#include "Vaskor/Text/Sprintf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <latch>
#include <thread>

using namespace Vaskor;

namespace
{

/// Says its name as it ends, by way of the library's own managers.
template <char NAME>
struct Mortal
{
    // Formatting and a one-byte buffer are both needed here, so 'A' prints "A1" only if those
    // managers still work this late.
    ~Mortal() { std::fputs(Sprintf("%c%u", NAME, SharedBuffer(1).GetSize()).c_str(), stderr); }
};

} // namespace

TEST(Singleton, IsMadeOnceHoweverManyAskAtOnce)
{
    static std::atomic<int> made;
    struct Slow
    {
        Slow()
        {
            ++made;
            // Keeps the constructor busy long enough for the other threads to ask meanwhile.
            Thread::Sleep(5);
        }
    };
    std::array<Slow*, 4> seen{};
    {
        // The block joins the threads before `seen` is read.
        std::latch start(seen.size());
        std::vector<std::jthread> threads;
        for (auto& instance : seen)
            threads.emplace_back([&] {
                start.arrive_and_wait();
                instance = Singleton<Slow>::Instance();
            });
    }
    EXPECT_EQ(made, 1);
    EXPECT_EQ(std::ranges::count(seen, Singleton<Slow>::GetInstance()), 4);
}

TEST(Singleton, TriesAgainAfterItsConstructorThrew)
{
    static int attempts;
    struct Fragile
    {
        Fragile()
        {
            if (++attempts == 1)
                throw std::runtime_error("not yet");
        }
    };
    EXPECT_THROW(Singleton<Fragile>::Instance(), std::runtime_error);
    // The failed attempt must not count as made, or this would give back an object that was never
    // built.
    EXPECT_NE(Singleton<Fragile>::Instance(), nullptr);
}

TEST(SingletonDeathTest, EndByLongevityAndThenYoungestFirst)
{
    const auto live = [] {
        Singleton<Mortal<'A'>>::Instance();
        Singleton<Mortal<'B'>>::Instance();
        // The greater longevity makes C end last although it is the youngest. A and B share the
        // default, so the younger B goes before A.
        Singleton<Mortal<'C'>, 100>::Instance();
        std::exit(0);
    };
    EXPECT_EXIT(live(), testing::ExitedWithCode(0), "^B1A1C1$");
}

TEST(SingletonDeathTest, AForgottenThreadStopsBeforeTheBufferPoolEnds)
{
    const auto live = [] {
        const auto churn = [] { return static_cast<int>(SharedBuffer().GetSize()); };
        const auto report = [](const Thread&) {
            std::fputs(SharedBufferChunk::GetNumAllocatedChunks() == 1 ? "pool alive" : "", stderr);
        };
        // Makes the buffer pool and its one chunk before the thread exists.
        churn();
        // The Thread object is a temporary that nobody joins, so exit has to stop the thread. Its
        // stop handler then looks whether the chunk is still there.
        Thread().Start("forgotten", {.run = churn, .stopHandler = report});
        std::exit(0);
    };
    EXPECT_EXIT(live(), testing::ExitedWithCode(0), "pool alive");
}
