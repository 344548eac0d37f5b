/*
 * Checks the conversion between fractions, design points and real pixels, on the standard screen
 * and on a wider one that cuts off part of the design, and the formatting of numbers.
 */
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/NumberFormat.h"
#include "Tests/Support/Toolkit/ToolkitFixture.h"

#include <gmock/gmock.h>

namespace
{
using namespace Engine;
using namespace KxMobile;

using ScreenFit = Testing::ToolkitFixture;

TEST_F(ScreenFit, FractionsAreOfTheVisibleScreenOrOfANode)
{
    EXPECT_EQ(DisplayFix::Percent({0.25, 0.75}), Point(240, 480));
    EXPECT_EQ(DisplayFix::FixWebViewRect({0, 0, 960, 640}), Rect(0, 0, 960, 640));

    // 1920 x 1080 doubles the 960 x 640 design and shows 540 of its 640 rows, so 50 are hidden at
    // the bottom and 50 at the top.
    SetFrameSize({1920, 1080});
    EXPECT_EQ(DisplayFix::RightBottom(), Point(960, 50));
    EXPECT_EQ(DisplayFix::LeftTop(), Point(0, 590));
    // The rectangle's top is at 490 + 80 = 570, which is 20 below the visible 590. Doubled and
    // measured from the top, that is 40.
    EXPECT_EQ(DisplayFix::FixWebViewRect({10, 490, 100, 80}), Rect(20, 40, 200, 160));
    EXPECT_EQ(RescaleValue(42), 35);

    Node* node = Show(Node::create(), {300, 300});
    node->setContentSize({200, 100});
    EXPECT_EQ(DisplayFix::Center(node), Point(100, 50));
    // The point is scaled from the original size to the node's: 100 * 200 / 400 = 50 and 200 * 100
    // / 400 = 50.
    EXPECT_EQ(DisplayFix::GetChildByParentOrginalSize(node, {400, 400}, {100, 200}), Point(50, 50));
}

TEST(NumberFormat, GroupsAndShortens)
{
    using Cases = std::vector<std::pair<std::int64_t, std::string>>;
    for (const auto& [number, text] :
         Cases{{0, "0"}, {123, "123"}, {-123, "-123"}, {-1234, "-1,234"}, {1234567, "1,234,567"}})
        EXPECT_EQ(WithThousandsSeparators(number), text);
    for (const auto& [amount, text] :
         Cases{{999, "999"}, {2050, "2K"}, {2500, "2.5K"}, {3'000'000, "3M"}, {4'200'000'000, "4.2B"}})
        EXPECT_EQ(ShortAmount(amount), text);
}
} // namespace
