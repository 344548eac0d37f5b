/*
 * Drives a scrolling list widget with simulated touches and checks which rows it holds, where they
 * lie and what it reports. The fixture is both data source and delegate: the table asks it for
 * rows and tells it of touches, which it appends to one string that the tests compare. Distances
 * are measured from the top of the list, so most tests need not know its height.
 */
#include "Engine/Widgets/TableView.h"

#include "Engine/Actions/Actions.h"
#include "Engine/Nodes/ColorLayer.h"
#include "Tests/Support/Engine/EngineFixture.h"

using namespace Engine;

namespace
{

constexpr Color4 RED{255, 0, 0, 255};

/// Rows of 200 x 50, filled from the top of a view that spans (100, 100) to (300, 300).
struct Table : Testing::EngineFixture, TableViewDataSource, TableViewDelegate
{
    int rows = 100;
    int cellsMade = 0;
    // The touches as text, by row: "+1-1!1" is row 1 highlighted, unhighlighted, then touched.
    std::string heard;
    std::function<void()> onTouched = [] {};
    TableView* table = nullptr;

    void SetUp() override
    {
        table = Show(TableView::create(this, {200, 200}), {100, 100});
        table->setVerticalFillOrder(TableView::FillOrder::TOP_DOWN);
        table->setDelegate(this);
    }

    int numberOfCellsInTableView(TableView*) override { return rows; }
    Size cellSizeForTable(TableView*) override { return {200, 50}; }

    Ref<TableViewCell> tableCellAtIndex(TableView* view, int index) override
    {
        Ref<TableViewCell> cell = view->dequeueCell();
        if (!cell)
        {
            // A reused cell still has its colour layer, so only a new one is given a child and
            // counted.
            cell = TableViewCell::create();
            cell->addChild(ColorLayer::create(RED, 200, 50));
            ++cellsMade;
        }
        // Set on reused cells too, or they would report the row they showed before.
        cell->setTag(index);
        return cell;
    }

    void tableCellHighlight(TableView*, TableViewCell* cell) override { heard += "+" + std::to_string(cell->getTag()); }
    void tableCellUnhighlight(TableView*, TableViewCell* cell) override
    {
        heard += "-" + std::to_string(cell->getTag());
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override
    {
        heard += "!" + std::to_string(cell->getTag());
        onTouched();
    }

    std::string Shown() const
    {
        std::string shown;
        for (int index = 0; index < 1000; ++index)
            shown += table->cellAtIndex(index) ? std::to_string(index) + " " : "";
        return shown;
    }
    // Zero at the top, growing down the list and negative when pulled beyond the start. With 100
    // rows the minimum offset is 200 - 5000 = -4800.
    float Scrolled() const { return table->getContentOffset().y - table->getMinContentOffset().y; }
    void ScrollTo(float distance) { table->setContentOffset({0, table->getMinContentOffset().y + distance}); }
    void Reload(int count)
    {
        rows = count;
        table->reloadData();
    }
};

TEST_F(Table, HoldsOnlyTheCellsInViewAndReusesTheRest)
{
    EXPECT_EQ(Shown(), "0 1 2 3 ");
    EXPECT_EQ(table->cellAtIndex(0)->convertToWorldSpace({}), Point(100, 250));

    // Qualified because the fixture's own MoveTo moves a finger.
    table->getContainer()->runAction(Engine::MoveTo::create(1, {0, -25}));
    StepSeconds(1.1);
    // At offset -25 the view covers heights 25 to 225 of the content, which cuts rows 95 and 99,
    // so five cells are needed.
    EXPECT_EQ(Shown(), "95 96 97 98 99 ");
    EXPECT_EQ(table->getContainer()->getChildrenCount(), 5U);
    EXPECT_EQ(cellsMade, 5);
}

TEST_F(Table, OtherOrdersStartAtTheBottomAndAtTheLeft)
{
    table->setVerticalFillOrder(TableView::FillOrder::BOTTOM_UP);
    Tap({150, 160});
    table->setDirection(ScrollView::Direction::HORIZONTAL);
    table->setContentOffset({-500, 0});
    // 150 into the view plus 500 scrolled is 650, within row 3 (600 to 800).
    Tap({250, 120});
    EXPECT_EQ(heard, "+1-1!1+3-3!3");
}

TEST_F(Table, CellsAreClippedToTheView)
{
    // Row 0 now spans 275 to 325 and row 4 spans 75 to 125, so each crosses an edge of the view.
    ScrollTo(25);
    EXPECT_EQ(PixelAt({200, 295}), RED);
    EXPECT_NE(PixelAt({200, 305}), RED);
    EXPECT_NE(PixelAt({200, 95}), RED);
}

TEST_F(Table, ShakyTapIsATapAndADragIsNot)
{
    Drag({150, 220}, {150, 225});
    EXPECT_EQ(heard, "+1-1!1");
    EXPECT_EQ(Scrolled(), 0);

    heard.clear();
    Drag({150, 120}, {150, 220});
    // Above the view's top edge at 300, so nothing may be added to what was heard.
    Tap({150, 320});
    EXPECT_EQ(heard, "+3-3");
}

TEST_F(Table, ThrownListCoastsAndRestedOneStays)
{
    const auto drag = [this](double restSeconds) {
        ScrollTo(0);
        Press({150, 110});
        for (const int y : {120, 140, 160})
            MoveTo({170, y});
        StepSeconds(restSeconds);
        Release({170, 160});
        StepSeconds(3);
    };
    drag(0.3);
    // Counted from the first move, 120 to 160; the 10 before it only starts the drag.
    EXPECT_EQ(Scrolled(), 40);
    drag(0);
    EXPECT_NEAR(Scrolled(), 420, 5);
    EXPECT_EQ(table->getContentOffset().x, 0);
}

TEST_F(Table, SpringsBackFromBeyondItsStartAlsoWhenShorterThanTheView)
{
    for (const int count : {100, 2})
    {
        Reload(count);
        Drag({150, 280}, {150, 180});
        EXPECT_LT(Scrolled(), -50);
        StepSeconds(1);
        EXPECT_EQ(table->cellAtIndex(0)->convertToWorldSpace({}), Point(100, 250));
    }
}

TEST_F(Table, ReloadKeepsThePlaceUnlessTheListBecameTooShort)
{
    ScrollTo(500);
    const Point offset = table->getContentOffset();
    Reload(0);
    Reload(100);
    EXPECT_EQ(table->getContentOffset(), offset);
    // The offset itself must change here, from -4300 to -9300, to keep the same 500 from the top.
    Reload(200);
    EXPECT_EQ(Shown(), "10 11 12 13 ");
    // Six rows are 300 high, so the list can scroll by 100 at most, which puts row 2 on top.
    Reload(6);
    EXPECT_EQ(Shown(), "2 3 4 5 ");
}

TEST_F(Table, ReloadUnderTheFingerDropsTheTapAndATapMayRemoveTheTable)
{
    Press({150, 280});
    Reload(100);
    Release({150, 280});
    EXPECT_EQ(heard, "+0-0");

    const WeakRef<Node> weak = table;
    // Removes the table from within its own callback; the pointer must not be used after the tap.
    onTouched = [this] { table->removeFromParent(); };
    Tap({150, 280});
    EXPECT_EQ(weak.get(), nullptr);
}

TEST_F(Table, TouchGoesOnToWhatListensAfterTheTable)
{
    struct Below : Layer
    {
        bool onTouchBegan(const Touch&) override
        {
            heard += "began ";
            return true;
        }
        void onTouchEnded(const Touch&) override { heard += "ended"; }
        std::string heard;
    };
    Below* const below = Scene().add(makeRef<Below>());
    below->setTouchPriority(1);
    below->setTouchEnabled(true);

    Tap({150, 280});
    EXPECT_EQ(heard, "+0-0!0");
    EXPECT_EQ(below->heard, "began ended");
}

TEST_F(Table, SecondFingerEndsTheTapAndZoomsOnlyWhereAllowed)
{
    const auto pinch = [this] {
        Press({190, 220}, 0);
        Press({210, 220}, 1);
        MoveTo({220, 220}, 1);
        Release({220, 220}, 1);
        Release({190, 220}, 0);
    };
    pinch();
    EXPECT_EQ(heard, "+1-1");
    EXPECT_EQ(table->getZoomScale(), 1);
    table->setZoomRange(1, 2);
    pinch();
    // The fingers go from 20 apart to 30, hence 1.5.
    EXPECT_EQ(table->getZoomScale(), 1.5F);
}

} // namespace
