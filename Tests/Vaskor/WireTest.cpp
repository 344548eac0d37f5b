/*
 * Pins the byte layout of encoded values and of Command by comparing them with hex text.
 * ExpectWire takes a value through encoding, decoding and every shorter buffer, while FailureOf
 * turns an exception into text to compare. The Command tests depend on read order, since each
 * successful read moves on through the content.
 */
#include "Kobaltrix2/Common/Command.h"
#include "Tests/Support/Foundation/Bytes.h"
#include "Tests/Support/Foundation/TraceLog.h"
#include "Vaskor/Exception.h"
#include "Vaskor/FixedString.h"

#include <gtest/gtest.h>

using namespace Vaskor;
using Kx2::Command;
using Testing::FromHex;
using Testing::Hex;

namespace
{

enum class Suit : std::uint16_t
{
    CLUBS = 0x0102
};

struct Hand
{
    Suit suit{};
    std::vector<std::string> names;
    std::array<std::uint8_t, 2> cards{};

    bool operator==(const Hand&) const = default;

    // One member list serves encoding and decoding, so its order is the wire order.
    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(suit, names, cards);
    }
};

/// The value is these bytes, in both directions; and any fewer of them are refused.
template <class T>
void ExpectWire(const T& value, const char* hex)
{
    SCOPED_TRACE(hex);
    const auto bytes = FromHex(hex);
    EXPECT_EQ(Hex(Encode(value)), hex);
    EXPECT_TRUE(Decode<T>(bytes) == value);
    // For FE FF this tries sizes 0 and 1. The shortened vector is both the input to decode and the
    // room to write into.
    for (std::size_t size = 0; size < bytes.size(); ++size)
    {
        std::vector<std::uint8_t> fewer(bytes.begin(), bytes.begin() + static_cast<int>(size));
        EXPECT_THROW(Decode<T>(fewer), Exception) << size;
        EXPECT_THROW(MemoryWriter(fewer.data(), size)(value), Exception) << size;
    }
}

std::string FailureOf(const std::function<void()>& call)
{
    try
    {
        call();
    }
    catch (const Exception& exception)
    {
        return exception.GetFunction() + ": " + exception.GetMessage();
    }
    return "no failure";
}

// The local bytes end with this call, so later reads rely on the Command having its own copy.
Command Received(std::uint8_t type, const char* hex)
{
    const auto bytes = FromHex(hex);
    return {type, bytes.data(), bytes.size()};
}

} // namespace

TEST(Wire, EveryEncodingHasItsBytes)
{
    ExpectWire(std::uint8_t{0xFE}, "FE");
    ExpectWire(std::int16_t{-2}, "FE FF");
    ExpectWire(std::uint32_t{0x01020304}, "04 03 02 01");
    ExpectWire(std::int32_t{-7}, "F9 FF FF FF");
    ExpectWire(std::uint64_t{0x0102030405060708}, "08 07 06 05 04 03 02 01");
    ExpectWire(true, "01");
    ExpectWire(1.5F, "00 00 C0 3F");
    ExpectWire(std::string(), "00 00");
    ExpectWire(std::string("a\0c", 3), "03 00 61 00 63");
    ExpectWire(std::wstring(L"a中"), "02 00 61 00 2D 4E");
    // The prefix counts 16-bit units, not characters: the second character takes the pair D83D
    // DE00, which makes three.
    ExpectWire(std::wstring(L"中😀"), "03 00 2D 4E 3D D8 00 DE");
    ExpectWire(SharedBuffer::Clone("ab", 2), "02 00 61 62");
    // The text is seven UTF-8 bytes, so it is cut after a whole character (1 + 3 bytes) and padded
    // with zero; no length is sent.
    ExpectWire(FixedString<5>("a中文"), "61 E4 B8 AD 00");
    ExpectWire(std::vector<std::uint32_t>{1, 2}, "02 00 01 00 00 00 02 00 00 00");
    ExpectWire(DateTime(2014, 7, 31, 23, 59, 58), "DE 07 07 1F 17 3B 3A");
    // List count 1, suit 0x0102, name count 1, name length 1, the letter, then the cards, which
    // need no count because their number is fixed.
    ExpectWire(std::vector<Hand>{{Suit::CLUBS, {"x"}, {7, 8}}}, "01 00 02 01 01 00 01 00 78 07 08");
    EXPECT_TRUE(Decode<bool>(FromHex("80")));
    EXPECT_EQ(Decode<FixedString<2>>(FromHex("61 62")).ToString(), "ab");
}

TEST(Wire, RefusesWhatIsNoValue)
{
    EXPECT_THROW(Decode<DateTime>(FromHex("DE 07 0D 01 00 00 00")), std::out_of_range);
    EXPECT_THROW(Decode<std::wstring>(FromHex("01 00 3D D8")), Exception);
    EXPECT_THROW(Encode(std::wstring(1, 0xD83D)), Exception);

    Testing::TraceLog log;
    EXPECT_EQ(SharedBuffer(4096).GetSize(), 4096U);
    // 01 10 is 4097, one above the size just accepted. No content follows, so the size must be
    // checked before the bytes are looked for.
    EXPECT_EQ(FailureOf([] { Decode<SharedBuffer>(FromHex("01 10")); }), "SharedBuffer: Invalid argument");
    EXPECT_EQ(log.Text(), "FAIL: SharedBuffer - Too large size\n  size: 4097, maxSize: 4096\n");
}

TEST(Wire, AListGrowsOnlyAsItsItemsArrive)
{
    // The count says 65535, but only one empty buffer follows. Allocating for the count up front
    // would break the limit below.
    EXPECT_THROW(Decode<std::vector<SharedBuffer>>(FromHex("FF FF 00 00")), Exception);
    EXPECT_LT(SharedBufferChunk::GetNumAllocatedChunks(), 100U);
}

TEST(Wire, FailuresNameTheirCheck)
{
    std::array<char, 10> bytes{};
    struct Case
    {
        std::function<void()> call;
        const char* operation;
        const char* condition;
    };
    // Each case is one byte short; WriteString has room for its two-byte length but only one of
    // its two letters.
    const Case cases[] = {
        {[&] { MemoryWriter(bytes.data(), 0).WriteUint8(1); }, "WriteUint8", "m_end >= m_current + sizeof( Uint8 )"},
        {[&] { MemoryWriter(bytes.data(), 1).WriteUint16(1); }, "WriteUint16", "m_end >= m_current + sizeof( Uint16 )"},
        {[&] { MemoryWriter(bytes.data(), 3).WriteUint32(1); }, "WriteUint32", "m_end >= m_current + sizeof( Uint32 )"},
        {[&] { MemoryWriter(bytes.data(), 2).Write("abc", 3); }, "Write", "m_end >= m_current + size"},
        {[&] { MemoryWriter(bytes.data(), 3).WriteString("ab"); }, "WriteString", "m_end >= m_current + s.length()"},
        {[&] { MemoryReader(bytes.data(), 0).ReadUint8(); }, "ReadUint8", "m_end >= m_current + sizeof( Uint8 )"},
        {[&] { std::ignore = MemoryReader(bytes.data(), 0).PeekUint8(); }, "PeekUint8",
         "m_end >= m_current + sizeof( Uint8 )"},
        {[&] { MemoryReader(bytes.data(), 1).ReadUint16(); }, "ReadUint16", "m_end >= m_current + sizeof( Uint16 )"},
        {[&] { MemoryReader(bytes.data(), 3).ReadUint32(); }, "ReadUint32", "m_end >= m_current + sizeof( Uint32 )"},
        {[&] { MemoryReader(bytes.data(), 7).ReadUint64(); }, "ReadUint64", "m_end >= m_current + sizeof( Uint64 )"},
    };
    for (const auto& [call, operation, condition] : cases)
        EXPECT_EQ(FailureOf(call), std::string(operation) + ": Check failed \"" + condition + '"');

    // Asking for ten bytes copies and consumes the six there are before it throws. The array's
    // initial zeros end the string.
    MemoryReader reader("abcdef", 6);
    EXPECT_EQ(FailureOf([&] { reader.Read(bytes.data(), bytes.size()); }), "Read: Read out of range");
    EXPECT_STREQ(bytes.data(), "abcdef");
    EXPECT_EQ(reader.GetRemaining(), 0U);
}

TEST(Command, NestsAsTypeLengthAndBytes)
{
    // Four bytes, then 3 + 2 and 3 + 0 for the nested commands, give 12. The reads below follow
    // this order until nothing is left.
    const Command outer(12, std::uint32_t{5}, Received(7, "01 02"), Command(9));
    EXPECT_EQ(Hex(outer.GetContent()), "05 00 00 00 07 02 00 01 02 09 00 00");
    EXPECT_EQ(outer.ToString(), "{type=12,contentLength=12}");
    EXPECT_EQ(outer.ReadContent<std::uint32_t>(), 5U);
    EXPECT_EQ(Hex(outer.ReadContent<Command>().GetContent()), "01 02");
    EXPECT_EQ(outer.ReadContent<Command>().ToString(), "{type=9,contentLength=0}");
    EXPECT_THROW(outer.ReadContent<std::uint8_t>(), Exception);
    EXPECT_THROW(Received(1, "07 03 00 01 02").ReadContent<Command>(), Exception);
}

TEST(Command, AFailedReadOrWriteChangesNothing)
{
    // The second card is missing. The failed read must restore the position, or the suit could not
    // be read next.
    const Command received = Received(1, "02 01 01 00 01 00 78 07");
    EXPECT_THROW(received.ReadContent<Hand>(), Exception);
    EXPECT_EQ(received.ReadContent<Suit>(), Suit::CLUBS);

    // Two bytes are left and the string needs three. Its length alone would fit, so the failed
    // write must leave no trace for the suit to go in.
    Command written(1, std::array<std::uint8_t, Command::WRITE_CAPACITY - 2>{});
    EXPECT_THROW(written.WriteContent(std::string("x")), Exception);
    written.WriteContent(Suit::CLUBS);
    EXPECT_THROW(written.WriteContent(true), Exception);
    EXPECT_EQ(written.GetContentLength(), 2056U);
}

TEST(Command, CopiesAreDeepAndReadOn)
{
    // After one read, 02 is unread in both. Each appends its own byte: 02 03 reads as 0x0302, 02
    // 04 as 0x0402.
    Command source(1, std::uint8_t{1}, std::uint8_t{2});
    source.ReadContent<std::uint8_t>();
    Command copy = source;
    copy.WriteContent(std::uint8_t{3});
    source.WriteContent(std::uint8_t{4});
    EXPECT_EQ(copy.ReadContent<std::uint16_t>(), 0x0302);
    EXPECT_EQ(source.ReadContent<std::uint16_t>(), 0x0402);
}
