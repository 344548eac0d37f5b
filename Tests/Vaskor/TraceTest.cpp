/*
 * Checks how errors are reported: exceptions and their hook, the trace with its listeners, the
 * catcher that turns throws into trace lines, and the linked log files. Most tests attach a
 * TraceLog and compare the messages it received, in order. Stdout is captured where the trace must
 * stay silent or where it reports its own failures. The trace and the exception hook are shared by
 * the whole process, so tests take off again what they put on.
 */
#include "Tests/Support/Foundation/TempFolder.h"
#include "Tests/Support/Foundation/TraceLog.h"
#include "Vaskor/Exception.h"
#include "Vaskor/ExceptionCatcher.h"
#include "Vaskor/Logger.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <future>
#include <thread>

using namespace Vaskor;
using testing::ElementsAre;
using Testing::TraceLog;

TEST(Exception, TellsWhereAndWhyAndIsShownToTheHook)
{
    // Static, so the hook can reach it without a capture.
    static std::string hooked;
    EXPECT_EQ(Exception::SetCreateHook([](const Exception& exception) { hooked = exception.GetFunction(); }), nullptr);
    EXPECT_STREQ(Exception(83, "Memory", "Read", "Read out of range").what(),
                 "File: Memory, Line: 83, What: Read out of range");
    EXPECT_EQ(hooked, "Read");
    // Setting a hook returns the one before: null at first, now the test's own. This call also
    // takes it off for later tests.
    EXPECT_NE(Exception::SetCreateHook(nullptr), nullptr);
}

TEST(Trace, IsSilentByDefaultAndFiltersByLevel)
{
    testing::internal::CaptureStdout();
    // This listener takes INFO and what is more severe, so the verbose line and the one at NONE do
    // not reach it.
    TraceLog log(Trace::Level::INFO);
    Trace::Write(Trace::Level::NONE, "none");
    Trace::WriteVerbose("verbose");
    Trace::WriteInfo("info %d", 1);
    Trace::WriteW(Trace::Level::WARNING, L"警告");
    // The message is text and not a format, so its %s stays.
    Trace::Fail("Function", "100%s", {"  size: 5"});
    EXPECT_THAT(log.GetMessages(), ElementsAre("info 1", "警告", "FAIL: Function - 100%s", "  size: 5"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(Trace, DisablesAListenerThatThrowsAndNeverThrowsItself)
{
    struct Thrower : Trace::Listener
    {
        void Write(Trace::Level, const std::string&) override { throw ++calls; }
        int calls = 0;
    } thrower;
    // Added before the log, to show that its throw does not keep a line from the listeners after
    // it.
    Trace::AddListener(&thrower, Trace::Level::VERBOSE);
    TraceLog log(Trace::Level::INFO);

    testing::internal::CaptureStdout();
    Trace::WriteInfo("one");
    Trace::WriteInfo("two");
    EXPECT_THAT(log.GetMessages(), ElementsAre("one", "two"));
    // The second line no longer reaches it.
    EXPECT_EQ(thrower.calls, 1);

    Trace::RemoveListener(&thrower);
    // A disabled listener is still registered, so the first removal works and only this one is
    // reported as not found.
    Trace::RemoveListener(&thrower);
    // A lone surrogate has no UTF-8 form, so formatting fails. The failure goes to stdout and the
    // caller sees no exception.
    Trace::WriteInfo("%s", std::wstring(1, 0xD800));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "[FATAL ERROR] A trace listener failed when writing and disabled\n"
              "[FATAL ERROR] Want to remove a trace listener but not found\n"
              "Trace::WriteInfo( ... ) throws\n");
}

TEST(Trace, TestsEachSourceLineOnce)
{
    EXPECT_TRUE(Trace::TestOnce("file", 1));
    // The same text at another address must count as the same file, so names are compared by
    // content.
    EXPECT_FALSE(Trace::TestOnce(std::string("file").c_str(), 1));
    EXPECT_TRUE(Trace::TestOnce("file", 2));
}

// The first lines of a process, from two threads: one writes a block, holding the trace's lock, while the other's
// first line makes the tracer. Neither may wait for the other. (Seen at exit, when threads traced for the first time.)
TEST(Trace, FirstLinesFromTwoThreadsAtOnceDoNotWaitForEachOther)
{
    constexpr auto HEAD_START = std::chrono::milliseconds(100);
    constexpr auto PATIENCE = std::chrono::seconds(15);
    std::promise<void> held;
    std::promise<void> creating;
    auto block = std::async(std::launch::async, [&] {
        const Vaskor::Mutex::UniqueLock lock(Vaskor::Trace::GetMutex());
        // The promises fix the order: this thread has the lock before the other one starts its
        // line, and goes on only once the other is about to write.
        held.set_value();
        creating.get_future().wait();
        // Real time, since nothing shows from outside that the other thread is making the tracer.
        std::this_thread::sleep_for(HEAD_START);
        Vaskor::Trace::Warn("FirstLines", "a block", {"its detail"});
    });
    auto first = std::async(std::launch::async, [&] {
        held.get_future().wait();
        creating.set_value();
        Vaskor::Trace::Write(Vaskor::Trace::Level::INFO, "a first line");
    });
    // Bounded waits, so that a deadlock becomes a failure and not a test run that hangs.
    const bool ended =
        block.wait_for(PATIENCE) == std::future_status::ready && first.wait_for(PATIENCE) == std::future_status::ready;
    if (!ended)
    {
        ADD_FAILURE() << "The two threads wait for each other";
        // The futures of std::async wait for their threads when destroyed, so leaving in the
        // normal way would hang. _Exit skips destructors and exit handlers.
        std::_Exit(EXIT_FAILURE);
    }
}

TEST(ExceptionCatcher, TurnsEveryKindOfThrowIntoLinesAndAFlag)
{
    TraceLog log;
    const ExceptionCatcher<int> sum(std::plus(), 2, 3);
    EXPECT_FALSE(sum.IsFailed());
    EXPECT_EQ(sum.GetResult(), 5);

    // A call that returns nothing gives true or false for whether it ended without a throw.
    EXPECT_FALSE(CallGuarded([] { throw Exception(7, "File", "Function", "Message"); }));
    EXPECT_FALSE(CallGuarded([] { throw std::runtime_error("standard"); }));
    EXPECT_FALSE(CallGuarded([] { throw 1; }));
    EXPECT_THAT(log.GetMessages(),
                ElementsAre("\nERROR: Catch an Vaskor Exception", "  file: File, line: 7", "  function: Function",
                            "  what: Message", "\nERROR: Catch a std::exception", "  what: standard",
                            "\nERROR: Catch an unknown exception"));
}

// Early links before the log is open and stays silent even afterwards, so a logger must be linked
// after Open.
TEST(Logger, WritesOnlyToALogThatWasOpenWhenItWasLinked)
{
    const Testing::TempFolder folder;
    const std::string path = folder.Path() / "log";
    Logger early;
    early.Link("commands");
    ASSERT_TRUE(LoggerManager::Instance()->Open("commands", path));
    Logger late;
    late.Link("commands");
    early.Write("early");
    late.Write("late");

    // Read while the loggers still exist, so the line must have reached the file without waiting
    // for a close.
    std::ifstream file(path);
    EXPECT_EQ(std::string(std::istreambuf_iterator(file), {}), "late\n");
}
