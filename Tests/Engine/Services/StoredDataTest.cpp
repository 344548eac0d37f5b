/*
 * Covers the data the engine reads and keeps: XML, property lists and settings. The XML tests
 * write each callback into one string, so order and nesting can be compared at once. The settings
 * tests flush a store to a file in the test's folder and then look at the file or open it with a
 * second store, as a restart would.
 */
#include "Engine/Services/Files.h"
#include "Engine/Services/Plist.h"
#include "Engine/Services/SettingsStore.h"
#include "Engine/Services/XmlReader.h"
#include "Tests/Support/Engine/EngineFixture.h"

#include <gmock/gmock.h>

#include <csignal>

#include <sys/resource.h>

using namespace Engine;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

// An element reads as "(name key:value ... /name)", with text in square brackets and blank text in
// braces.
struct XmlEvents : XmlDelegate
{
    std::string heard;

    void startElement(const std::string& name, const XmlAttributes& attributes) override
    {
        heard += "(" + name;
        for (const auto& [key, value] : attributes)
            heard += " " + key + ":" + value;
    }
    void endElement(const std::string& name) override { heard += "/" + name + ")"; }
    void text(const std::string& text) override { heard += "[" + text + "]"; }
    void blankText(const std::string& text) override { heard += "{" + text + "}"; }
};

std::string Repeated(const std::string& piece, int times)
{
    std::string text;
    while (times-- > 0)
        text += piece;
    return text;
}

using Xml = Testing::EngineFixture;
using PropertyList = Testing::EngineFixture;

struct Settings : Testing::EngineFixture
{
    // The folder doesn't exist yet, so the first flush has to create it.
    const std::string path = (Folder() / "new folder" / "settings").string();
    SettingsStore store;

    Settings() { store.open(path); }
};

// White space between elements is dropped, but the spaces around real text are kept. The CDATA
// section turns its tag into plain text, and one that holds only a space isn't reported as text.
TEST_F(Xml, ReportsElementsAndTextsInOrderWithoutBlankText)
{
    WriteFile("news.xml", "\xEF\xBB\xBF<?xml version='1.0'?>\n<a id='1&amp;2'>\n  <b> 新聞 &lt; </b><!-- <x> -->\n"
                          "<c><![CDATA[<p>]]></c><d><![CDATA[ ]]></d></a>");
    XmlEvents events;
    ASSERT_TRUE(XmlReader::parseFile("news.xml", events));
    EXPECT_EQ(events.heard, "(a id:1&2(b[ 新聞 < ]/b)(c[<p>]/c)(d/d)/a)");
}

// Blank text is told only where an element holds nothing but white space: c gives "{ \t}", while j
// has a child and f a comment, so both give none. White space written as a character reference
// counts too.
TEST_F(Xml, TellsTheWhiteSpaceOfAnElementThatHoldsNothingElse)
{
    XmlEvents events;
    ASSERT_TRUE(XmlReader::parse("<a>\n <b x='>'>\n</b><c> \t</c><d/><e></e><f><!-- -->\n</f><g>&amp;</g>\n"
                                 "<h>&#10;</h><i> &#xA;&#9;</i><j>&#10;<k/></j></a>",
                                 events));
    EXPECT_EQ(events.heard, "(a(b x:>{\n}/b)(c{ \t}/c)(d/d)(e/e)(f/f)(g[&]/g)(h{\n}/h)(i{ \n\t}/i)(j(k/k)/j)/a)");
}

TEST_F(Xml, BadDocumentGivesOneLogLineAndNoEvent)
{
    constexpr int ABYSS = 100000;
    // The third document goes wrong only at its end and still gives no event, so the whole text
    // must be checked before the first callback. The long ones nest 100,000 deep, with closing
    // tags hidden in quotes and comments or with stray quotes, to mislead a simple count of the
    // depth.
    for (const std::string& document : {""s, "text"s, "<a><b>1</b>"s, "<a></b>"s, Repeated("<a>", ABYSS),
                                        Repeated("<a b='/>'><!--</a>-->", ABYSS), Repeated("<a\"b>", ABYSS)})
    {
        WriteFile("bad.xml", document);
        const std::size_t before = LogLines().size();
        XmlEvents events;
        EXPECT_FALSE(XmlReader::parseFile("bad.xml", events)) << document.substr(0, 20);
        EXPECT_EQ(events.heard, "");
        ASSERT_EQ(LogLines().size(), before + 1);
        EXPECT_THAT(LogLines().back(), HasSubstr("bad.xml"));
    }
}

// The 2,000 children all lie at the same depth, so a limit on nesting must not count them.
TEST_F(Xml, ManySiblingsAreNotMistakenForDepth)
{
    XmlEvents events;
    EXPECT_TRUE(XmlReader::parse("<list>" + Repeated("<a x='>'/><b>1</b>", 1000) + "</list>", events));
}

TEST_F(PropertyList, ReadsNestedValues)
{
    WriteFile("a.plist", R"(<?xml version="1.0"?><!DOCTYPE plist><plist version="1.0"><dict>
        <key>empty</key><string/>
        <key>inner</key><dict><key>n</key><integer>-7</integer><key>on</key><true/><key>off</key><false/></dict>
        <key>list</key><array><real>1.5</real><string>籌碼</string></array></dict></plist>)");
    const Plist root = Plist::load("a.plist").value();

    ASSERT_EQ(root.items().size(), 3U);
    EXPECT_EQ(root.items()[2].key(), "list");
    EXPECT_TRUE(root.contains("empty"));
    EXPECT_EQ(root["inner"]["n"].asInt(), -7);
    EXPECT_TRUE(root["inner"]["on"].asBool());
    EXPECT_FALSE(root["inner"]["off"].asBool());
    EXPECT_EQ(root["list"].items().at(0).asFloat(), 1.5F);
    EXPECT_EQ(root["list"].items().at(1).asString(), "籌碼");
    // Looking up a missing key gives an empty value that can itself be looked into, so a chain
    // needs no checks.
    EXPECT_EQ(root["no"]["such"].asString(), "");
}

TEST_F(PropertyList, MissingAndForeignFilesAreNamedInTheLog)
{
    WriteFile("page.plist", "<html><body/></html>");
    EXPECT_FALSE(Plist::load("page.plist"));
    EXPECT_FALSE(Plist::load("absent.plist"));
    EXPECT_THAT(LogLines(), ElementsAre(HasSubstr("page.plist"), HasSubstr("absent.plist")));
}

TEST_F(Settings, AnyBytesAndEveryKindSurviveARestart)
{
    // Each part could clash with a format of lines, keys and escapes: "%41" must not come back as
    // "A", nor the line break split the entry.
    const std::string awkward = "a=b\n%41\r\0\xFF 籌"s;
    store.setString(awkward, awkward);
    store.setString("empty", "");
    store.setInteger("count", -2026122601);
    store.setDouble("day", 20261226.125);
    store.setBool("Sound", false);
    ASSERT_TRUE(store.flush());

    SettingsStore restarted;
    restarted.open(path);
    EXPECT_EQ(restarted.getString(awkward), awkward);
    // A stored empty text isn't the same as an absent one, so the fallback isn't used. Text that
    // is no number does give the fallback, as the 5 below shows.
    EXPECT_EQ(restarted.getString("empty", "fallback"), "");
    EXPECT_EQ(restarted.getInteger("count"), -2026122601);
    EXPECT_EQ(restarted.getDouble("day"), 20261226.125);
    EXPECT_FALSE(restarted.getBool("Sound", true));
    EXPECT_TRUE(restarted.getBool("absent", true));
    EXPECT_EQ(restarted.getInteger(awkward, 5), 5);

    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(path).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(Settings, KillInTheMiddleOfAFlushLeavesTheOldFile)
{
    store.setString("AccountName", "old");
    ASSERT_TRUE(store.flush());

    store.setString("AccountName", std::string(1000, 'n'));
    // This runs in a child process, so the limits don't touch the test itself. The entry needs
    // over 1,000 bytes, so writing past 100 raises the signal, whose default action kills the
    // process. The old content survives only if the flush doesn't write over the file in place.
    const auto flushUntilKilled = [this] {
        const rlimit noCore{0, 0};
        const rlimit shortFiles{100, 100};
        setrlimit(RLIMIT_CORE, &noCore);
        setrlimit(RLIMIT_FSIZE, &shortFiles);
        std::signal(SIGXFSZ, SIG_DFL);
        store.flush();
    };
    EXPECT_EXIT(flushUntilKilled(), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(Files::read(path), "AccountName=old\n");
}

TEST_F(Settings, FailedFlushIsReportedAndMadeUpForByTheNext)
{
    // A plain file where the folder should be makes the flush fail. Nothing is set again before
    // the second flush, so the store must remember that it still has something to write.
    WriteFile("new folder", "a file is in the way");
    store.setInteger("count", 1);
    EXPECT_FALSE(store.flush());
    EXPECT_THAT(LogLines(), ElementsAre(HasSubstr(path)));

    std::filesystem::remove(Folder() / "new folder");
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(Files::read(path), "count=1\n");
}

// A line without "=" is skipped and the next ones are still read. A "%" that starts no full escape
// is kept as it stands.
TEST_F(Settings, DamagedLinesDoNotCostTheGoodOnes)
{
    WriteFile("damaged", "rubbish\nMusic=true\nName=100%\n");
    store.open((Folder() / "damaged").string());
    EXPECT_TRUE(store.getBool("Music"));
    EXPECT_EQ(store.getString("Name"), "100%");
}

} // namespace
