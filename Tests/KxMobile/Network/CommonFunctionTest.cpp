/*
 * Checks the helpers that the network code uses on raw frames and failing links: finding an
 * incomplete frame in a buffer, transforming a payload and back, and giving an error some grace
 * before the link counts as lost.
 */
#include "KxMobile/Network/CommonFunction.h"

#include "Tests/Support/Foundation/Bytes.h"

#include <gtest/gtest.h>

#include <optional>

namespace KxMobile
{
namespace
{

using Testing::FromHex;

TEST(CommonFunction, FindsTheFirstFrameThatHasNotFullyArrived)
{
    struct Case
    {
        const char* bytes;
        // Offset of the first incomplete frame, or nothing when the buffer ends exactly on a
        // frame's end.
        std::optional<std::size_t> partialAt;
    };
    // A header has three bytes, a type and a payload length with its low byte first. In "20 01 00
    // AA 21 03 00 01 02" the first frame takes 4 bytes, and the second, at offset 4, has only 2 of
    // its 3 payload bytes.
    const Case cases[] = {
        {"", std::nullopt},
        {"20 00 00", std::nullopt},
        {"20 02 00 AA BB 21 00 00", std::nullopt},
        {"20", 0},
        {"20 02", 0},
        {"20 02 00 AA", 0},
        {"20 01 00 AA 21 03 00 01 02", 4},
        {"20 01 00 AA 21 00", 4},
        {"20 01 0A", 0}, // a header that announces more than a frame may hold is never whole
    };
    for (const auto& [bytes, partialAt] : cases)
    {
        const auto buffer = FromHex(bytes);
        const char* const from = reinterpret_cast<const char*>(buffer.data());
        const char* const end = from + buffer.size();
        const char* const partial = CommonFunction::CheckBufferIsComplete(from, end, false);
        EXPECT_EQ(partial ? std::optional(static_cast<std::size_t>(partial - from)) : std::nullopt, partialAt) << bytes;
        // With the last argument true, none of these buffers is reported as incomplete.
        EXPECT_EQ(CommonFunction::CheckBufferIsComplete(from, end, true), nullptr) << bytes;
    }
}

TEST(CommonFunction, TransformTurnsThePayloadAndIsUndoneByItsInverse)
{
    auto frame = FromHex("20 04 00 00 01 7A FF");
    // Works in place and gets no size, so the length must come from the header, which stays
    // unchanged.
    CommonFunction::Encrypt(frame.data());
    EXPECT_EQ(frame, FromHex("20 04 00 7A 79 00 7B"));
    CommonFunction::Decrypt(frame.data());
    EXPECT_EQ(frame, FromHex("20 04 00 00 01 7A FF"));
}

TEST(CommonFunction, ToleratedErrorsTurnIntoALostLinkAfterTheirGrace)
{
    SocketArrayElem link;
    EXPECT_EQ(CommonFunction::ExceptionTimer(&link), ZovResult::ERROR_IN_GRACE);
    // The first error starts the grace, so graceStart is set from here on.
    const std::clock_t first = *link.graceStart;
    // Burns processor time, which is what the grace is counted in; bounded in case the clock stands still.
    ZovResult result = ZovResult::ERROR_IN_GRACE;
    for (int spin = 0; result == ZovResult::ERROR_IN_GRACE && spin < 1'000'000'000; ++spin)
        result = CommonFunction::ExceptionTimer(&link);
    EXPECT_EQ(result, ZovResult::CONNECTION_LOST);
    EXPECT_GT(std::clock() - first, CommonFunction::GRACE_TICKS);

    // Once the start is cleared, the next error begins a new grace.
    link.graceStart.reset();
    EXPECT_EQ(CommonFunction::ExceptionTimer(&link), ZovResult::ERROR_IN_GRACE);
}

} // namespace
} // namespace KxMobile
