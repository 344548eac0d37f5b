/*
 * Checks the state timer, dates and random numbers at their edges. The state test drives a stepped
 * clock by hand, so elapsed times are exact. The date tests cover text forms, leap days, the first
 * and last date, and the errors for parts out of range.
 */
#include "Tests/Support/Foundation/SteppedClock.h"
#include "Tests/Support/Foundation/TraceLog.h"
#include "Vaskor/DateTime.h"
#include "Vaskor/FiniteState.h"
#include "Vaskor/Random.h"

#include <gtest/gtest.h>

#include <set>

using namespace Vaskor;

TEST(FiniteState, ChangesOnlyAtATickAndTimesTheStateAcrossTheWrap)
{
    enum class State
    {
        A = 3,
        B = 5,
        FIRST = 10
    };
    // Six ticks before the 32-bit counter wraps. Advancing by 16 brings it to 10, and the unsigned
    // difference is still 16.
    Testing::SteppedClock clock(4294967290);
    FiniteState<State, State::FIRST> state;
    EXPECT_EQ(state.Tick(), State::FIRST);
    EXPECT_TRUE(state.IsJustEntered());
    clock.Advance(16);
    EXPECT_EQ(state.Tick(), State::FIRST);
    EXPECT_FALSE(state.IsJustEntered());
    EXPECT_EQ(VASKOR_GET_TICK_COUNT(), 10U);
    EXPECT_EQ(state.GetElapsed(), 16U);

    state = State::A;
    // Replaces the request for A before any tick, so A is never entered.
    state = State::B;
    EXPECT_EQ(state.GetCurrent(), State::FIRST);
    EXPECT_EQ(state.Tick(), State::B);

    clock.Advance(7);
    // Asking for the current state enters it anew: the 7 elapsed ticks go back to 0.
    state = State::B;
    state.Tick();
    EXPECT_TRUE(state.IsJustEntered());
    EXPECT_EQ(state.GetElapsed(), 0U);
}

TEST(DateTime, HasItsTextForms)
{
    const DateTime time(2014, 7, 1, 5, 6, 7);
    EXPECT_EQ(time.ToDateString(), "2014-07-01");
    EXPECT_EQ(time.ToStringWithoutSecond(), "2014-07-01 05:06");
    EXPECT_EQ(time.ToString(), "2014-07-01 05:06:07");
    EXPECT_EQ(time.Format("%Y/%m/%d %H"), "2014/07/01 05");

    DateTime parsed;
    EXPECT_TRUE(parsed.TryParse("2014-07-01 05:06:07"));
    Testing::TraceLog log;
    // Empty, not a date, and a day that February lacks. None of them may change the value parsed
    // before.
    for (const char* bad : {"", "yesterday", "2014-02-30 00:00:00"})
        EXPECT_FALSE(parsed.TryParse(bad)) << bad;
    EXPECT_EQ(parsed, time);
    EXPECT_TRUE(log.Contains("FAIL: TryParse - time_from_string() throws\n  input: yesterday"));
}

TEST(DateTime, CountsWithinItsEnds)
{
    // 2016 is a leap year, so two hours after 23:00 on 28 February is still February.
    EXPECT_EQ(DateTime(2016, 2, 28, 23, 0, 0) + TimeSpan(2, 0, 0), DateTime(2016, 2, 29, 1, 0, 0));
    EXPECT_EQ((DateTime(2015, 1, 1) - DateTime(2014, 12, 30)).Hours(), 48);
    // Sums beyond either end stop at that end instead of overflowing or throwing.
    EXPECT_EQ((DateTime::MaxValue() + TimeSpan::FromDays(1)).ToString(), "9999-12-31 23:59:59");
    EXPECT_EQ(DateTime::MinValue() - TimeSpan::FromDays(1), DateTime::MinValue());
    EXPECT_NEAR(DateTime::Now().ToTimeT(), std::time(nullptr), 60);
    EXPECT_THROW(DateTime(2015, 2, 29), std::out_of_range);
    const auto rangeError = [](int month, int day) {
        try
        {
            DateTime(2015, month, day);
        }
        catch (const std::out_of_range& error)
        {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    // 65537 is 1 modulo 65536, so it would pass as January if it were narrowed to 16 bits before
    // the check.
    EXPECT_EQ(rangeError(65537, 1), "Month number is out of range 1..12");
    EXPECT_EQ(rangeError(13, 1), "Month number is out of range 1..12");
    EXPECT_EQ(rangeError(1, 32), "Day of month value is out of range 1..31");
}

TEST(Random, IncludesBothEnds)
{
    std::set<unsigned> drawn;
    // With three possible values, a thousand draws miss one of them with a chance too small to
    // matter.
    for (int i = 0; i < 1000; ++i)
        drawn.insert(GenRandomUint(4, 6));
    EXPECT_EQ(drawn, (std::set<unsigned>{4, 5, 6}));
}
