/*
 * Feeds short pieces of news markup to NewsSettingParser and compares the pages it hands back.
 * Most tests share one helper, which wraps the markup, parses it and asks for the pages meant for
 * one user group; the date test calls the static converter directly. Parsing and filtering both
 * happen behind that helper, so a missing page can mean unreadable markup as well as a page that
 * is not offered.
 */
#include "GreetingFixture.h"

#include <gmock/gmock.h>

using namespace KxMobile;
using testing::ElementsAre;
using Testing::NewsPage;
using Vaskor::DateTime;

namespace
{
// Group 0 passes pages whose userGroup list does not contain it, so tests that do not care about
// groups can leave the argument out.
std::vector<NewsPageEntry> Pages(const std::string& markup, int group = 0)
{
    NewsSettingParser parser;
    parser.Parse("<pages>" + markup + "</pages>");
    std::vector<NewsPageEntry> pages;
    parser.GetNewsPageEntry(pages, group);
    return pages;
}

TEST(NewsFile, ReadsEveryFieldOfAPageAndCarriesNoneOver)
{
    const auto pages = Pages(NewsPage("  Sale\t ", R"(
        <title><fileName>t.png</fileName></title><time>May</time>
        <btn><type>6</type><color>3</color><name>Go</name><data>com.other</data></btn>
        <btn><type>7</type><name>Other platform</name></btn><btn><name>Plain</name></btn>
        <type>2nd</type><labelIcon>Star</labelIcon><fileName>a.png</fileName>
        <userGroup>3,x7,9,99999999999</userGroup>
        <description>one

two
unended</description>)") + NewsPage("Bare"));

    ASSERT_EQ(pages.size(), 2U);
    const NewsPageEntry& page = pages[0];
    // Blanks are cut at both ends but the tab stays, so the trailing blank goes and "Sale\t" is
    // left.
    EXPECT_EQ(page.labelName, "Sale\t");
    // A number is read from its leading digits, so "2nd" gives type 2.
    EXPECT_EQ(std::tie(page.type, page.labelIcon, page.fileName), std::tuple(2, "Star", "a.png"));
    EXPECT_EQ(std::tie(page.title.isImage, page.title.value), std::tuple(true, "t.png"));
    EXPECT_EQ(std::tie(page.time.isImage, page.time.value), std::tuple(false, "May"));
    // Of 3, x7, 9 and 99999999999, the one that starts with a letter and the one too large for an
    // int are dropped, and the rest still count.
    EXPECT_THAT(page.groups, ElementsAre(3, 9));
    // A line counts once a line break ends it: the blank line is skipped and "unended" is lost.
    EXPECT_THAT(page.lines, ElementsAre("one", "two"));
    // Three buttons go in, and the one of type 7 is left out.
    ASSERT_EQ(page.buttons.size(), 2U);
    // The tuple holds references into the button. The temporaries below live until their
    // comparison is done; a tuple kept in a variable would dangle.
    const auto fields = [](const NewsButton& button) {
        return std::tie(button.type, button.color, button.name, button.data);
    };
    EXPECT_EQ(fields(page.buttons[0]), fields({NewsButton::Type{6}, NewsButton::Color::RED, "Go", "com.other"}));
    EXPECT_EQ(fields(page.buttons[1]), fields({NewsButton::Type{0}, NewsButton::Color::GREEN, "Plain", ""}));

    EXPECT_EQ(pages[1].type, 1);
    EXPECT_TRUE(pages[1].buttons.empty() && pages[1].lines.empty() && pages[1].title.value.empty());
}

TEST(NewsFile, OffersOnlyWhatIsCurrentAndMeantForThePlayer)
{
    // Each row adds one field to an otherwise plain page. An empty platform bars nobody, and a
    // list that holds 0 lets group 5 in.
    for (const auto& [fields, group, isOffered] :
         std::vector<std::tuple<std::string, int, bool>>{{"<startDate>2014-5-1-0-0</startDate>", 0, true},
                                                         {"<startDate>2998-5-1-0-0</startDate>", 0, false},
                                                         {"<endDate>2014-5-1-0-0</endDate>", 0, false},
                                                         {"<platform>1</platform>", 0, true},
                                                         {"<platform>2</platform>", 0, false},
                                                         {"<platform></platform>", 5, true},
                                                         {"<userGroup>3,7</userGroup>", 7, true},
                                                         {"<userGroup>3,7</userGroup>", 0, true},
                                                         {"<userGroup>3,7</userGroup>", 5, false},
                                                         {"<userGroup>0</userGroup>", 5, true}})
    {
        EXPECT_EQ(Pages(NewsPage("A", fields), group).size(), isOffered ? 1U : 0U) << fields << " for " << group;
    }
    // A page with just a label, and so without an end date, is not offered.
    EXPECT_TRUE(Pages("<page><labelName>Endless</labelName></page>").empty());

    std::string seven;
    for (const char* name : {"1", "2", "3", "4", "5", "6", "7"})
        seven += NewsPage(name);
    // Seven pages go in and the sixth is the last to come out.
    EXPECT_EQ(Pages(seven).back().labelName, "6");
}

TEST(NewsFile, ADateNeedsFiveSoundNumbers)
{
    // The sixth number is ignored, so the 59 does not show up in the result.
    EXPECT_EQ(NewsSettingParser::CreateDateTimeFromString("2014-5-1-18-30-59"), DateTime(2014, 5, 1, 18, 30));
    // These fail in turn for no text, too few numbers, a day and an hour out of range, an
    // overflowing year, and letters.
    for (const char* text : {"", "2014-05-01", "2014-02-30-10-00", "2014-5-1-25-0", "99999999999-1-1-0-0", "a-b-c-d-e"})
        EXPECT_EQ(NewsSettingParser::CreateDateTimeFromString(text), DateTime::MinValue()) << text;
}

TEST(NewsFile, ADamagedFileKeepsThePagesBeforeTheDamage)
{
    // The tag left open in the second page ends the reading, so the third is lost although it is
    // sound itself.
    const auto pages = Pages(NewsPage("Sound") + NewsPage("Damaged", "<type") + NewsPage("Later"));
    ASSERT_EQ(pages.size(), 1U);
    EXPECT_EQ(pages[0].labelName, "Sound");
}
} // namespace
