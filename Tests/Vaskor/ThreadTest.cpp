/*
 * Checks the thread classes from the single flag up to the group: waking, aborting, interrupting,
 * surviving exceptions, and shutting down. Work runs on real threads, so the tests wait for a
 * condition instead of assuming a moment, and use atomics or a concurrent deque to bring results
 * back. Several give a thread an interval far longer than any test, so that only a wake, an abort
 * or an interruption can explain its progress.
 */
#include "Tests/Support/Foundation/SteppedClock.h"
#include "Tests/Support/Foundation/TraceLog.h"
#include "Tests/Support/Foundation/WaitUntil.h"
#include "Vaskor/Concurrent/ThreadGroup.h"
#include "Vaskor/Concurrent/ThreadManager.h"
#include "Vaskor/Concurrent/ThreadStatusImpl.h"
#include "Vaskor/Concurrent/WaitableBool.h"
#include "Vaskor/Concurrent/WorkerThread.h"
#include "Vaskor/ExceptionCatcher.h"

#include <gmock/gmock.h>

using namespace Vaskor;
using Testing::TraceLog;
using Testing::WaitUntil;

namespace
{
// An hour in milliseconds.
constexpr unsigned FOR_EVER = 3'600'000;
}

TEST(WaitableBool, ResetsAfterEachWait)
{
    WaitableBool flag;
    flag = true;
    EXPECT_TRUE(flag.TimedWaitThenReset(FOR_EVER));
    // The first wait used up the flag, so this one runs into its timeout.
    EXPECT_FALSE(flag.TimedWaitThenReset(1));
}

TEST(Thread, IsWokenAndAbortedInItsSleep)
{
    const Testing::SteppedClock stoppedClock;
    std::atomic<int> calls{0};
    Thread thread;
    thread.Start(
        "sleeper", [&] { return ++calls * Thread::CONTINUE; }, FOR_EVER);
    EXPECT_TRUE(thread.IsAlive());
    EXPECT_THAT(ThreadManager::Instance()->GetThreads(), testing::ElementsAre(thread));
    // The count rises inside the call, before the thread sleeps, so the status is awaited as well
    // before Wake is tried on the sleep.
    ASSERT_TRUE(WaitUntil([&] { return calls == 1; }));
    EXPECT_FALSE(thread.TimedJoin(5));
    // Kept from here and read again after the thread has ended.
    const auto status = thread.GetStatus();
    EXPECT_TRUE(WaitUntil([&] { return status->GetStatusText() == "sleeping"; }));

    thread.Wake();
    ASSERT_TRUE(WaitUntil([&] { return calls == 2; }));
    thread.Abort();
    thread.Join();
    // Abort ends the sleep without one more call.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(thread.GetState(), Thread::State::ABORTED);
    EXPECT_EQ(status->GetStatusText(), "aborted");
    EXPECT_EQ(status->GetName(), "sleeper");
    EXPECT_EQ(status->GetThreadId(), thread.GetThreadId());
    EXPECT_EQ(status->GetCallCount(), 2U);
    EXPECT_TRUE(ThreadManager::Instance()->GetThreads().empty());
}

TEST(Thread, GoesOnAfterAThrowUnlessToldToExit)
{
    TraceLog log;
    for (const bool exitOnException : {false, true})
    {
        int calls = 0;
        Thread thread;
        // Only the first call throws. A thread that goes on makes a second call and finishes; one
        // told to exit stops after the first and counts as failed.
        thread.Start("thrower", {.run = [&] { return ++calls == 1 ? throw 1 : Thread::FINISHED; },
                                 .exitOnException = exitOnException});
        thread.Join();
        EXPECT_EQ(calls, exitOnException ? 1 : 2);
        EXPECT_EQ(thread.GetState(), exitOnException ? Thread::State::FAILED : Thread::State::FINISHED);
    }
    EXPECT_TRUE(log.Contains("WARNING: Run - Thread throws an exception and is ignored\n  thread name: thrower"));
    EXPECT_TRUE(log.Contains("WARNING: Run - Thread exits because an exception is thrown"));
}

TEST(Thread, CountsTheTimeSpentInItsCalls)
{
    constexpr unsigned BUSY_MS = 20;
    Thread thread;
    // The interval does not delay the end, since FINISHED stops the thread after one call.
    thread.Start(
        "busy", [] { return Thread::Sleep(BUSY_MS), Thread::FINISHED; }, FOR_EVER);
    thread.Join();
    EXPECT_EQ(thread.GetStatus()->GetCallCount(), 1U);
    // Sleep inside the call counts as busy time; the pause between calls would not be part of it.
    EXPECT_GE(thread.GetStatus()->GetBusyTime(), std::chrono::milliseconds(BUSY_MS));
    EXPECT_EQ(thread.GetStatus()->GetStatusText(), "finished");
}

TEST(Thread, InterruptionPassesThroughAGuardedCall)
{
    TraceLog log;
    Thread thread;
    thread.Start(
        "stuck", [] { return CallGuarded(Thread::Sleep, FOR_EVER) * Thread::CONTINUE; }, 1);
    thread.Interrupt();
    ASSERT_TRUE(thread.TimedJoin(30'000));
    EXPECT_EQ(thread.GetState(), Thread::State::INTERRUPTED);
    // The whole log is compared, so the guard may not have reported the interruption as an error.
    EXPECT_EQ(log.Text(), "INFO: Run - Thead is interrupted and would exit.\n  thread name: stuck\n");
}

TEST(WorkerThread, RunsWorkInOrderPastAnItemThatThrows)
{
    TraceLog log;
    ConcurrentDeque<int> done;
    WorkerThread worker;
    worker.AddWork([&] { done.PushBack(1); }, "first");
    worker.AddWork([] { throw std::runtime_error("bad item"); }, "second");
    // Adds work from inside work, which would hang if the worker held its queue's lock while
    // running an item. "third" is already queued by then, so the new item comes after it and the
    // result is 1, 3, 4.
    worker.AddWork([&] { worker.AddWork([&] { done.PushBack(4); }, "fourth"); }, "adds more");
    worker.AddWork([&] { done.PushBack(3); }, "third");
    worker.Start("worker", 1);
    ASSERT_TRUE(WaitUntil([&] { return done.UnsafeSize() == 3; }));
    EXPECT_THAT(done.GetSnapshot(), testing::ElementsAre(1, 3, 4));
    EXPECT_TRUE(log.Contains("  what: bad item"));
}

TEST(WorkerThread, MissesNoWorkFromManyThreads)
{
    constexpr int ITEMS = 1000;
    std::atomic<int> done{0};
    WorkerThread worker;
    // With this interval the worker does not look again by itself in time: one missed wake leaves
    // items lying and the count short of 3000.
    worker.Start("worker", FOR_EVER);
    const auto add = [&] {
        for (int i = 0; i < ITEMS; ++i)
            worker.AddWork([&] { ++done; }, "count");
    };
    // Declared after the worker, so the adders are joined before it is destroyed.
    const std::jthread adders[] = {std::jthread(add), std::jthread(add), std::jthread(add)};
    EXPECT_TRUE(WaitUntil([&] { return done == 3 * ITEMS; }));
}

TEST(ThreadGroup, ShutdownWaitsForJobsAndInterruptsOneThatIsStuck)
{
    TraceLog log;
    std::atomic<int> done{0};
    ThreadGroup quick;
    for (int i = 0; i < 20; ++i)
        quick.AddOnceThread("quick", [&] { ++done; });
    quick.Shutdown(30'000);
    EXPECT_EQ(done, 20);
    // An empty log shows that all twenty jobs ended by themselves, with no interruption.
    EXPECT_EQ(log.Text(), "");

    ThreadGroup slow;
    slow.AddOnceThread("stuck", [] { Thread::Sleep(FOR_EVER); });
    // Five milliseconds are too few for the sleeping job, so Shutdown gives up waiting and
    // interrupts it.
    slow.Shutdown(5);
    EXPECT_TRUE(log.Contains("ThreadGroup::Shutdown() timeout\n  interrupt thread: stuck"));
    // The interrupted thread may need a moment more to leave the manager's list.
    EXPECT_TRUE(WaitUntil([] { return ThreadManager::Instance()->GetThreads().empty(); }));
}
