/*
 * Checks the services around the device: calls into Java through a fake bridge, the server clock,
 * Big5 conversion and the log switch. The bridge, the stepped clock and the trace log are local
 * objects that stand in while a test runs, so each is created before the code it serves is called.
 */
#include "KxMobile/Platform/Java/KeyboardMgr.h"
#include "KxMobile/Platform/Java/ShellServices.h"
#include "KxMobile/Platform/Java/UrlConnect.h"
#include "KxMobile/Platform/Log/ClientLog.h"
#include "KxMobile/Platform/Text/CodeConverter.h"
#include "KxMobile/Platform/Text/UnicodeStringEncoder.h"
#include "KxMobile/Platform/Time/ServerTime.h"
#include "Tests/Support/Foundation/SteppedClock.h"
#include "Tests/Support/Foundation/TraceLog.h"
#include "Tests/Support/Java/FakeJavaBridge.h"

#include <gtest/gtest.h>

namespace KxMobile
{
namespace
{

using Vaskor::DateTime;

TEST(JavaCalls, AMissingMethodGivesItsDefault)
{
    // No answers are set up, so each call falls back to a default of its own.
    const Support::FakeJavaBridge java;
    EXPECT_FALSE(Java::isNetworkConnected());
    EXPECT_EQ(Java::GetVersionFromJAVA(), "");
    EXPECT_EQ(Java::getDeviceIDFromJAVA(), 0);
    EXPECT_EQ(Java::GetLanguageWithJava(), -1);
    EXPECT_EQ(Java::getByteLength("a", "Big5"), -1);
}

TEST(JavaCalls, KeepTheirWidthsAndTellViewsApart)
{
    Support::FakeJavaBridge java;
    // Needs more than 32 bits; cut to an int it would come back as 0.
    java.Answer("getDeviceID", std::int64_t{1} << 40);
    EXPECT_EQ(Java::getDeviceIDFromJAVA(), std::int64_t{1} << 40);

    const Java::ViewKey key = Java::NewViewKey();
    EXPECT_NE(key, Java::NewViewKey());
    Java::SetTextStyleWithJavaKeyboard(key, "Serif", 12.5F, 1);
    const Support::JavaCall call = java.Last("KeyboardMgr.SetTextStyleWithJavaKeyboard");
    EXPECT_EQ(call.signature, "(ILjava/lang/String;FI)V");
    EXPECT_EQ(call.Int(0), key);
}

TEST(ServerClock, IsTheDevicesUntilSetAndThenFollowsTheTicksWithoutDrift)
{
    Testing::SteppedClock clock;
    ServerTime& time = ServerTime::Instance();
    const DateTime before = DateTime::Now();
    clock.Advance(1000);
    time.Process();
    // Has to be checked before SetTime, as the clock is a single shared instance that would keep
    // the time set.
    EXPECT_GE(time.GetTime(), before);

    time.SetTime(DateTime(2014, 12, 31, 23, 59, 58));
    for (int frame = 0; frame < 10; ++frame)
    {
        // Ten steps of 300 ms make 3 seconds, from 23:59:58 to 00:00:01 of the next year. Dropping
        // the part of a second at each step would leave the clock standing.
        clock.Advance(300);
        time.Process();
    }
    EXPECT_EQ(time.GetTime().ToString(), "2015-01-01 00:00:01");
}

TEST(Big5, ConvertsBothWaysAndReportsWhatItCannot)
{
    char out[8];
    ASSERT_EQ(CodeConverter::Big5ToUtf8("\xA4\xA4", 2, out, sizeof out), 0);
    EXPECT_STREQ(out, "中");
    ASSERT_EQ(CodeConverter::Utf8ToBig5("中", 3, out, sizeof out), 0);
    EXPECT_STREQ(out, "\xA4\xA4");
    ASSERT_EQ(CodeConverter::Big5ToUtf16le("\xA4\xA4", 2, out, sizeof out), 0);
    // U+4E2D in little-endian order; neither byte is zero, so a string comparison works.
    EXPECT_STREQ(out, "\x2D\x4E");
    ASSERT_EQ(CodeConverter::Utf32leToBig5("\x2D\x4E\0\0", 4, out, sizeof out), 0);
    EXPECT_STREQ(out, "\xA4\xA4");

    // A lead byte without its second byte is an error.
    EXPECT_EQ(CodeConverter::Big5ToUtf8("\xA4", 1, out, sizeof out), -1);
    EXPECT_EQ(CodeConverter::Convert("no such", "utf-8", "a", 1, out, sizeof out), -1);
    // Two characters need six bytes, and a limit of three leaves room for one.
    EXPECT_EQ(UnicodeStringEncoder::ConvertToUtf8("\xA4\xA4\xA4\xA4", 4, 3), "中") << "a full buffer has no terminator";
}

TEST(Big5, AServersTipBreaksBeforeItsBookTitle)
{
    const tagGameServerInfo info{{}, "\xA4\xA4", "a\\nb\\n\xA1\x6D!\xA1\x6D"};
    GameServerTitleTip texts;
    UnicodeStringEncoder::ConvertKx1GameServerInfoForTitleAndTip(info, texts);
    EXPECT_EQ(texts.title, "中");
    // The first written-out "\n" is dropped and the second stays as text. A real newline goes in
    // before the first opening bracket but not before the second.
    EXPECT_EQ(texts.tip, "ab\\n\n《!《");
}

TEST(ClientLogSwitch, MayBeThrownInAnyOrderWithoutDisturbingTheTrace)
{
    const Testing::TraceLog log;
    // Includes stopping before any start and repeating both steps; each of the five lines must be
    // traced exactly once.
    for (const auto step : {ClientLog::Stop, ClientLog::Start, ClientLog::Start, ClientLog::Stop, ClientLog::Stop})
    {
        step();
        Vaskor::Trace::WriteInfo("line");
    }
    EXPECT_EQ(log.GetMessages().size(), 5U);
}

} // namespace
} // namespace KxMobile
