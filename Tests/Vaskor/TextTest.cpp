/*
 * Checks the text helpers: encodings, formatting, template filling, escaping, UTF-8 cutting, and
 * the parsing of addresses and numbers. The tests are independent, and most compare one call with
 * a literal result. Malformed input gets as much room as good input, since the helpers differ
 * there: some throw and trace the reason, some return false, and others keep or replace the bad
 * part. Where the trace matters, a TraceLog made before the call collects it.
 */
#include "Tests/Support/Foundation/TraceLog.h"
#include "Vaskor/Exception.h"
#include "Vaskor/IpEndpoint.h"
#include "Vaskor/Text/CainString.h"
#include "Vaskor/Text/Escape.h"
#include "Vaskor/Text/FillTemplate.h"
#include "Vaskor/Text/Lexical.h"
#include "Vaskor/Text/Utf8.h"

#include <gtest/gtest.h>

#include <set>

using namespace Vaskor;
using Testing::TraceLog;

TEST(TextEncoding, ConvertsBothWays)
{
    EXPECT_EQ(NarrowString(L"é😀"), "\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(WidenString("é😀"), L"é😀");
    // The target encoding comes before the source encoding.
    EXPECT_EQ(ConvertString("\xA4\xA4\xA4\xE5", TextEncodingType::UTF8, TextEncodingType::BIG5), "中文");
    EXPECT_EQ(ConvertString("中文", TextEncodingType::BIG5, TextEncodingType::UTF8), "\xA4\xA4\xA4\xE5");
    EXPECT_EQ(NarrowString(L"中", TextEncodingType::GBK), "\xD6\xD0");
    EXPECT_EQ(NarrowString(L"中", TextEncodingType::SHIFT_JIS), "\x92\x86");
}

TEST(TextEncoding, FailsWholeAndLeavesTheConverterUsable)
{
    TraceLog log;
    TextDecoder decoder;
    // Neither byte can occur in UTF-8. The trace shows the input in hex, since it cannot be
    // printed as text.
    EXPECT_THROW(decoder.Convert("\xFF\xFE"), Exception);
    EXPECT_TRUE(log.Contains("FAIL: Apply - iconv convert failed"));
    EXPECT_TRUE(log.Contains("  toCode: utf-32le, fromCode: utf-8\n  input: FFFE"));
    // The three-byte character stops after two bytes. Nothing of the failed input, not even its
    // good "a", may turn up in the next conversion.
    EXPECT_THROW(decoder.Convert("a\xE4\xB8"), Exception);
    EXPECT_EQ(decoder.Convert("a"), L"a");

    EXPECT_THROW(NarrowString(L"😀", TextEncodingType::BIG5), Exception);
    EXPECT_THROW(GetCodeName(TextEncodingType{7}), Exception);
    EXPECT_THROW(TextConverter("no such set", "utf-8"), Exception);
}

TEST(Sprintf, TakesOurTypesAndCutsALongResult)
{
    // Strings, wide strings and addresses are passed as they are, without c_str(). The encoding
    // prints as its number, 950 for BIG5.
    EXPECT_EQ(Sprintf("%s %s %s:%u %u", std::string("a"), std::wstring(L"中"), IpAddress("10.0.0.1"), 80,
                      TextEncodingType::BIG5),
              "a 中 10.0.0.1:80 950");
    EXPECT_EQ(Sprintf(L"%ls分%d", std::wstring(L"中"), 5), L"中分5");
    // A result that is too long is cut, without an exception.
    EXPECT_EQ(Sprintf("%s", std::string(5000, 'x')), std::string(4031, 'x'));
}

TEST(FillTemplate, FillsPlaceholdersAndLeavesAllElse)
{
    EXPECT_EQ(FillTemplate("%s/%d/%lld/%02d/%.2f 100%%", "a", -1, 5'000'000'000, 7, 1.5),
              "a/-1/5000000000/07/1.50 100%");
    // Arguments are taken in order and the type letter does not have to fit them.
    EXPECT_EQ(FillTemplate("%d and %s", L"中", 5), "中 and 5");
    // In an encoded address %20s, %3d and %2f look like conversions with a width, yet they stay.
    // Filled-in text is not scanned again, so the %s inside the argument stays too.
    EXPECT_EQ(FillTemplate("?q=a%20store%3d%2f%s", "%s%n"), "?q=a%20store%3d%2f%s%n");
    // What is not filled uses up no argument: x and y go to the two %s. The spare argument is
    // dropped, and the lone % at the end is kept.
    EXPECT_EQ(FillTemplate("%n%999999999d%s%s%", "x", "y", "unused"), "%n%999999999dxy%");
    // Placeholders without an argument stay visible.
    EXPECT_EQ(FillTemplate("%s %s %l", 1), "1 %s %l");
}

TEST(Escape, PercentEncodingIsUndone)
{
    EXPECT_EQ(PercentEncode("a-b_c.~ &=/%中"), "a-b_c.~%20%26%3D%2F%25%E4%B8%AD");
    // Hex digits count in either case, and an escape that is malformed or cut short is kept as it
    // stands.
    EXPECT_EQ(PercentDecode("a%20%e4%B8%AD%zz%4"), "a 中%zz%4");
    EXPECT_EQ(PercentDecode("%41"), "A");
}

TEST(Escape, AnyNameBecomesOneFileOfItsOwn)
{
    EXPECT_EQ(ToPathComponent("icon_1.png"), "icon_1.png");
    const std::string padding(300, 'x');
    // Names that could leave the folder, hide the file, end the string early or clash with
    // another. "a/b" and "a%2Fb" would become one file if the slash were escaped and the percent
    // sign were not.
    const std::string names[] = {"",
                                 ".",
                                 "..",
                                 "../up",
                                 "/etc/passwd",
                                 "a/b",
                                 "a%2Fb",
                                 "%",
                                 std::string("a\0b", 3),
                                 "http://host/a?b=c",
                                 padding + "1" + padding + ".png",
                                 padding + "2" + padding + ".png"};
    std::set<std::string> files;
    for (const auto& name : names)
    {
        const std::string file = ToPathComponent(name);
        ASSERT_FALSE(file.empty());
        EXPECT_NE(file.front(), '.');
        EXPECT_EQ(file.find_first_of(std::string("/\0", 2)), std::string::npos);
        EXPECT_LE(file.size(), 200U);
        EXPECT_EQ(file.ends_with(".png"), name.ends_with(".png"));
        // insert reports false when an earlier name already gave the same file.
        EXPECT_TRUE(files.insert(file).second) << name;
    }
}

TEST(Utf8, CountsAndCutsByCharacters)
{
    // The characters take 1, 2, 3 and 4 bytes. Left counts characters, while Truncate counts bytes
    // and never splits one: 5 bytes hold only "aé", which is 3, and 6 hold "aé中".
    const std::string text = "aé中😀";
    EXPECT_EQ(Utf8::Decode(text), U"aé中😀");
    EXPECT_EQ(Utf8::Encode(U"aé中😀"), text);
    EXPECT_EQ(Utf8::Length(text), 4U);
    EXPECT_EQ(Utf8::Left(text, 3), "aé中");
    EXPECT_EQ(Utf8::Truncate(text, 5), "aé");
    EXPECT_EQ(Utf8::Truncate(text, 6), "aé中");
    EXPECT_EQ(Utf8::Truncate(text, 99), text);

    // Too long a form, a surrogate, and a character cut short.
    for (const std::string_view broken : {"\xC0\xAF", "\xED\xA0\x80", "\xE4\xB8"})
        EXPECT_EQ(Utf8::Decode(broken), std::u32string(broken.size(), Utf8::REPLACEMENT));
}

TEST(IpEndpoint, ParsesOrSaysWhatIsWrong)
{
    EXPECT_EQ(IpEndpoint::FromString("localhost:65535").ToString(), "127.0.0.1:65535");
    EXPECT_EQ(IpAddress("any").ToString(), "0.0.0.0");
    EXPECT_THROW(IpAddress("1.2.3"), Exception);

    const std::pair<const char*, const char*> cases[] = {{"10.0.0.1", "Port not found"},
                                                         {"10.0.0.256:1", "Invalid IP address"},
                                                         {"10.0.0.1:8o", "Invalid Port"},
                                                         {"10.0.0.1:70000", "Port number is too large"}};
    for (const auto& [text, problem] : cases)
    {
        // A new log for each case, so that its whole text can be compared.
        TraceLog log;
        EXPECT_THROW(IpEndpoint::FromString(text), Exception);
        EXPECT_EQ(log.Text(), Sprintf("FAIL: FromString - %s\n  inputString: %s\n", problem, text));
    }
}

TEST(Lexical, ReadsOnlyWholeNumbersAndComparesKeysWithoutCase)
{
    unsigned value = 0;
    EXPECT_TRUE(Lexical::StringToIntegerConverter::Apply(value, "4294967295"));
    // Empty, signed, followed by a letter, and one more than 32 bits hold. Each must leave the
    // earlier value alone, as the check after the loop shows.
    for (const char* bad : {"", "-1", "12x", "4294967296"})
        EXPECT_FALSE(Lexical::StringToIntegerConverter::Apply(value, bad)) << bad;
    EXPECT_EQ(value, 4294967295U);

    EXPECT_TRUE(CainString("Abc") == CainString("aBC"));
    // By character code 'B' comes before 'a', so this holds only when case is ignored.
    EXPECT_TRUE(CainString("a") < CainString("B"));
}
