/*
 * Drives a table view with simulated touches and checks where its content comes to rest, which
 * page dot is selected and which cells report a tap. ShowPages builds a paged horizontal list
 * whose cells record their index in tapped; Swipe, Dots and Offset then move it and read its
 * state. Cells are added first and appear on Refresh, so a test that builds its own list has to
 * call that too.
 */
#include "KxMobile/UI/Overlays/MaskLayer.h"
#include "Samples.h"
#include "Tests/Support/Toolkit/ToolkitFixture.h"

#include <gmock/gmock.h>

namespace
{
using namespace Engine;
using testing::ElementsAre;

class Lists : public Testing::ToolkitFixture
{
protected:
    /// Two cells to a page of 400, from x = 280 to 680.
    void ShowPages(int cells)
    {
        list = Show(BaseTableView::create({400, 100}, BaseTableView::Direction::HORIZONTAL, -134));
        list->EnablePaged(true);
        list->SetDotMenuImg(PlainPicture(10, 10), PlainPicture(10, 10));
        list->SetDotMenuPosition(nullptr, {480, 100});
        for (int i = 0; i < cells; ++i)
        {
            const auto cell = makeRef<Samples::Cell>(Size(200, 100), std::to_string(i));
            cell->SetCallback([this](BaseCell* sender) { tapped.push_back(sender->getIndex()); });
            list->AddCell(cell);
        }
        list->Refresh();
    }

    void Swipe(float distance, int frames)
    {
        // Starts 10 inside the edge that the finger moves away from, so even a swipe of 380 ends
        // within the list, at x = 290 or 670.
        const Point from(distance < 0 ? 670 : 290, 320);
        Drag(from, from + Point(distance, 0), frames);
        // Gives the page time to settle before the offset is read.
        StepSeconds(1);
    }

    [[nodiscard]] std::string Dots() const
    {
        std::string dots;
        for (Node* dot : FindAll([](Node& node) { return dynamic_cast<MenuItem*>(&node) != nullptr; }))
            dots += static_cast<MenuItem*>(dot)->isSelected() ? '*' : '.';
        return dots;
    }

    [[nodiscard]] float Offset() const { return list->GetTable()->getContentOffset().x; }

    BaseTableView* list = nullptr;
    std::vector<int> tapped;
};

TEST_F(Lists, ASwipeTurnsOnePageAndItsDot)
{
    ShowPages(5);
    // Five cells of 200 fill two and a half pages of 400, which makes three dots.
    EXPECT_EQ(Dots(), "*..");

    Swipe(-110, 60); // short and slow
    EXPECT_EQ(Offset(), 0);
    Swipe(-110, 5); // short and quick
    EXPECT_EQ(Offset(), -400);
    EXPECT_EQ(Dots(), ".*.");
    Swipe(-380, 120); // long and slow
    EXPECT_EQ(Offset(), -800);
    // The offset stays at -800, so the swipe back lands on -400.
    Swipe(-380, 5); // there is no further page
    EXPECT_EQ(Dots(), "..*");
    Swipe(380, 5);
    EXPECT_EQ(Offset(), -400);
    EXPECT_THAT(tapped, ElementsAre());
}

TEST_F(Lists, ContentThatFillsItsPagesExactlyHasNoBlankPage)
{
    ShowPages(4);
    Swipe(-380, 5);
    Swipe(-380, 5);
    EXPECT_EQ(Dots(), ".*");
    // Four cells are 800 wide, exactly two pages, so the second swipe has nowhere to go.
    EXPECT_EQ(Offset(), -400);
}

TEST_F(Lists, ATapReachesAnEnabledCellAtThePriorityGivenAtCreation)
{
    ShowPages(2);
    Show(MaskLayer::CreateMaskLayer());
    // Two cells fit on one page, and a single page has no dots.
    EXPECT_EQ(Dots(), "");

    Press({600, 320});
    // CreateCell hands back the cell already in the list, which is why its highlight can be read
    // in the middle of the press.
    EXPECT_TRUE(static_cast<Samples::Cell*>(list->CreateCell(1))->highlighted);
    Release({600, 320});
    list->CreateCell(0)->setTouchEnable(false);
    Tap(Point(300, 320));
    list->SetTouchEnable(false);
    Tap(Point(600, 320));
    // The tap at 300 falls on the disabled cell 0 and the last one on a disabled list, so the
    // press on cell 1 is the one that counts.
    EXPECT_THAT(tapped, ElementsAre(1));

    EXPECT_EQ(list->UpdateCell(2), nullptr);
    EXPECT_EQ(list->CreateCell(-1), nullptr);
}

TEST_F(Lists, ACellMayDestroyItsList)
{
    const std::size_t nodes = Node::getLiveCount();
    ShowPages(5);
    // The callback removes the list while one of its own cells is still handling the tap. From
    // then on the list pointer must not be used.
    list->CreateCell(0)->SetCallback([this](BaseCell*) { list->removeFromParent(); });
    Tap(Point(300, 320));
    EXPECT_EQ(Node::getLiveCount(), nodes);
}

TEST_F(Lists, RowsFillDownwardAndSlideBackToTheirPlaces)
{
    list = Show(BaseTableView::create({400, 300}, BaseTableView::Direction::VERTICAL, 0));
    for (int i = 0; i < 5; ++i)
        list->AddCell(makeRef<Samples::Cell>(Size(400, 100), std::to_string(i)));
    EXPECT_THAT(VisibleTexts(), ElementsAre());
    list->Refresh();
    const Point top(480, 250);
    EXPECT_EQ(TheText("0").getWorldBoundingBox().getCenter(), top);

    list->AsyncBackInAction(0.1F);
    // The slide starts at once from 200 to the left, half the list's width.
    EXPECT_EQ(TheText("0").getWorldBoundingBox().getCenter(), top - Point(200, 0));
    StepSeconds(1);
    EXPECT_EQ(TheText("0").getWorldBoundingBox().getCenter(), top);

    list->ScrollToIndex(2, false);
    StepSeconds(1);
    // Row 2 takes the top place at y = 250, so row 4, two rows of 100 further down, is centred at
    // 50.
    EXPECT_EQ(TheText("4").getWorldBoundingBox().getCenter(), Point(480, 50));
    list->ClearCell();
    EXPECT_THAT(VisibleTexts(), ElementsAre());
}
} // namespace
