/*
 * Checks the text nodes by showing them, letting frames pass and reading back visible texts,
 * positions or captured pixels. It covers an outlined label, spaced lines, a text file laid out as
 * paragraphs, a countdown and a rolling number. Time moves by the steps that a test asks for, so
 * values in the middle of a roll or countdown can be stated exactly. The roll tests share the
 * fixture's roll pointer, which has to be set before use, and two of them count finished rolls in
 * stops.
 */
#include "KxMobile/UI/Labels/CountDownLabel.h"
#include "KxMobile/UI/Labels/LabelFX.h"
#include "KxMobile/UI/Labels/LabelTTFLineSpaced.h"
#include "KxMobile/UI/Labels/RollNumber.h"
#include "KxMobile/UI/Labels/TxtReader.h"
#include "Tests/Support/Toolkit/ToolkitFixture.h"
#include "Vaskor/TickClock.h"

#include <gmock/gmock.h>

namespace
{
using namespace Engine;
using namespace KxMobile;
using testing::ElementsAre;

using Vaskor::TimeSpan;

constexpr char FONT[] = "Helvetica-Bold";

class Labels : public Testing::ToolkitFixture
{
protected:
    /// The box round the pixels of about that colour.
    Rect BoundsOf(Color3 color)
    {
        // One capture serves the whole scan. Text to be measured must lie within x 300 to 659 and
        // y 200 to 439, as pixels outside are not looked at.
        const Image screen = Capture();
        Point low(screen.getWidth(), screen.getHeight());
        Point high;
        for (int y = 200; y < 440; ++y)
        {
            for (int x = 300; x < 660; ++x)
            {
                const Color4 pixel = screen.getPixel(x, y);
                if (std::abs(pixel.r - color.r) + std::abs(pixel.g - color.g) + std::abs(pixel.b - color.b) > 12)
                    continue;
                low = {std::min<double>(low.x, x), std::min<double>(low.y, y)};
                high = {std::max<double>(high.x, x), std::max<double>(high.y, y)};
            }
        }
        // The size is last minus first, one less than the pixels covered: columns 400 to 409 give
        // 9. With no match, low keeps the screen size and the box means nothing.
        return {low, {high.x - low.x, high.y - low.y}};
    }

    Label* ShowRolledLabel()
    {
        Label* label = Show(Label::create("", FONT, 20));
        roll = Show(RollNumber::create());
        roll->Init(label);
        return label;
    }

    RollNumber* roll = nullptr;
    int stops = 0;
};

TEST_F(Labels, AnOutlineOfItsOwnColourSurroundsTheTextAtAnyAnchorAndScale)
{
    constexpr Color3 OUTLINE{16, 60, 164};
    auto* label =
        Show(LabelFX::create("a\tb", {}, TextAlignment::CENTER, FONT, 40, Colors::YELLOW, 3, OUTLINE), {480, 320});
    EXPECT_EQ(label->getString(), "a b");

    // Anchor, scale and text all change after creation, so the outline has to follow its label
    // rather than keep the layout it was created with.
    label->setAnchorPoint({0, 1});
    label->setScale(2);
    label->setString("HH");
    const Rect text = BoundsOf(Colors::YELLOW);
    const Rect outline = BoundsOf(OUTLINE);
    EXPECT_LT(text.getCenter().getDistance(outline.getCenter()), 2);
    // An outline of 3 on both sides at scale 2 adds 3 * 2 * 2 = 12 to the width.
    EXPECT_NEAR(outline.size.width - text.size.width, 12, 4);
    EXPECT_EQ(label->getChildrenCount(), 1U);
}

TEST_F(Labels, SpacedLinesBreakBetweenWholeCharacters)
{
    // The characters take two, three and four bytes in UTF-8, and the final \xE4 opens a
    // three-byte sequence that never ends. It must become U+FFFD on a line of its own.
    Node* block = Show(LabelTTFLineSpaced::createNodeWithIndent("é中😀\xE4", FONT, 20, 30, 1, 8));
    EXPECT_THAT(VisibleTexts(), ElementsAre("é", "中", "😀", "\uFFFD"));
    EXPECT_EQ(block->getChildren().front()->getPosition(), Point(0, 0));
    EXPECT_EQ(block->getChildren().back()->getPosition(), Point(8, -90));
    // Four lines at 30 apiece give 120, and the last one starts three lines down, at -90.
    EXPECT_EQ(block->getContentSize(), Size(1, 120));
}

TEST_F(Labels, ATextFileBecomesParagraphsBetweenMargins)
{
    WriteFile("Empty.txt", "");
    WriteFile("Text.txt", "One\n\nTwo");
    EXPECT_FALSE(TxtReader::CreateTextWithTxt(Folder() / "Empty.txt", FONT, 20, {}, 200, {}));
    EXPECT_FALSE(TxtReader::CreateTextWithTxt("None.txt", FONT, 20, {}, 200, {}));

    Node* block = Show(TxtReader::CreateTextWithTxt(Folder() / "Text.txt", FONT, 20, {}, 200, {}));
    const Rect one = TheText("One").getBoundingBox();
    const Rect two = TheText("Two").getBoundingBox();
    EXPECT_NEAR(one.getMaxY(), block->getContentSize().height - 6, 1);
    // The blank line in the file keeps its room: the gap between the paragraphs is one line high.
    EXPECT_NEAR(one.getMinY() - two.getMaxY(), one.size.height, 1);
    EXPECT_NEAR(two.getMinY(), 20, 1);
}

TEST_F(Labels, ACountDownCrossesTheTickWrapAndStopsAtZero)
{
    auto* clock = Show(CountDownLabel::create(FONT, 20));
    Step();
    EXPECT_THAT(VisibleTexts(), ElementsAre());
    EXPECT_TRUE(clock->IsTimeUp());

    clock->Start(TimeSpan::FromSeconds(90061));
    // 90061 seconds are 25 * 3600 + 60 + 1. The hours run past 24 instead of turning into days.
    EXPECT_THAT(VisibleTexts(), ElementsAre("25 : 01 : 01"));

    // Brings the clock to 4096 ms before its 32-bit wrap. The step is capped at 1,000,000,000
    // because the full distance might not fit into an int.
    while (Vaskor::TickClock::Now() < 0xFFFF'F000)
        StepOneFrameOf(static_cast<int>(std::min(0xFFFF'F000 - Vaskor::TickClock::Now(), 1'000'000'000U)));
    clock->Start(TimeSpan::FromSeconds(10));
    StepOneFrameOf(1500);
    EXPECT_FALSE(clock->IsTimeUp());
    // 8.5 seconds remain, and the display rounds down. The next 9000 ms carry the clock over the
    // wrap and the countdown past its end.
    EXPECT_THAT(VisibleTexts(), ElementsAre("00 : 00 : 08"));
    StepOneFrameOf(9000);
    EXPECT_TRUE(clock->IsTimeUp());
    EXPECT_THAT(VisibleTexts(), ElementsAre("00 : 00 : 00"));

    clock->Start(TimeSpan::FromSeconds(-5));
    EXPECT_TRUE(clock->IsTimeUp());
    EXPECT_THAT(VisibleTexts(), ElementsAre("00 : 00 : 00"));
}

TEST_F(Labels, ARollTakesItsTimeEvenWithTwoFramesInOneMillisecond)
{
    Label* label = ShowRolledLabel();
    roll->SetThousandsSeparators(true);
    roll->SetRollSecond(0, 2000, 1, 0);
    roll->Start([this] { ++stops; });
    StepOneFrameOf(250);
    StepOneFrameOf(0);
    // A quarter of the second gives a quarter of 2000. The frame of 0 ms after it must neither
    // move the number nor end the roll.
    EXPECT_EQ(label->getString(), "500");
    EXPECT_EQ(stops, 0);

    StepSeconds(2);
    EXPECT_EQ(label->getString(), "2,000");
    EXPECT_EQ(stops, 1);

    // Rolls from 100 by -100 a frame: 0, -100, then -123, since a full step to -200 would
    // overshoot the end.
    roll->SetRollSpeed(100, -123, -100, 0);
    roll->Start();
    Step(2);
    EXPECT_EQ(label->getString(), "-100");
    Step(2);
    EXPECT_EQ(label->getString(), "-123");
    // The second Start was given no callback, and the one from the first roll must not fire again.
    EXPECT_EQ(stops, 1);
}

TEST_F(Labels, ADyingRollFiresItsCallbackAndTakesItsLabelAlong)
{
    ShowRolledLabel();
    roll->SetRollSecond(0, 42, 0, 6);
    roll->Start([this] { ++stops; });
    Step(5);
    EXPECT_THAT(VisibleTexts(), ElementsAre("000042"));
    EXPECT_EQ(stops, 0);

    roll->removeFromParent();
    // Removing the roll is what fires the callback here; the five frames before had not done so,
    // although the final number was already on show.
    EXPECT_EQ(stops, 1);
    EXPECT_THAT(VisibleTexts(), ElementsAre());
}

TEST_F(Labels, RolledDigitsAlignOnTheirPoint)
{
    roll = Show(RollNumber::create());
    roll->Init(PlainPicture(100, 20), {10, 20}, {300, 50});
    roll->SetRollSecond(0, 1234, 0, 0);
    // Four digits of 10 make 40, so text that ends at x = 300 starts at 260. Centred, the two
    // digits of "12" start 10 to the left of the point, at 290.
    EXPECT_EQ(TheText("1234").getPosition(), Point(260, 50));
    roll->SetAlignment(RollNumber::Alignment::CENTER);
    roll->SetRollSecond(0, 12, 0, 0);
    EXPECT_EQ(TheText("12").getPosition(), Point(290, 50));
}
} // namespace
