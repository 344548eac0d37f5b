/*
 * Lays out one chart page as a title bar, a row of column headings and a table, each hanging below
 * the one before. The owner fills the model and then calls ShowRankingChart, which makes the table
 * ask for its rows again through the data source methods. Sliding runs as an action on the whole
 * page, and its owner can ask whether it has ended.
 */
#include "KxMobile/Lobby/RankingChart/RankingChartSingleView.h"

#include "Engine/Actions/Actions.h"
#include "KxMobile/Platform/ResourceNames/Fonts.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Placement.h"
#include "KxMobile/UI/Sprites/Picture.h"
#include "Vaskor/Text/Sprintf.h"

using namespace Engine;
using ResourceNames::FONT_COURIER;

namespace KxMobile
{
namespace
{

constexpr char NOT_OPEN[] = "競賽廳館尚未開啓";
constexpr Size CELL{798, 85};
constexpr Point ICON_PLACE{180, 43};
constexpr Point TOP_MIDDLE{0.5, 1};
constexpr float MARGIN = 15;
constexpr int FONT_SIZE = 40;
constexpr Color3 RANK_COLOR{0, 30, 255};
constexpr Color3 SCORE_COLOR{168, 0, 0};
constexpr float SLIDE_SECONDS = 0.5F;
constexpr float REST_SECONDS = 0.05F;

/// Where in a bar a text stands, as a fraction of the width.
constexpr float LEFT = 0;
constexpr float MIDDLE = 0.5;
constexpr float RIGHT = 1;

Sprite* AddPicture(Node* parent, const std::string& picture, Point position, Point anchor = ANCHOR_CENTER)
{
    return AddAt(parent, Picture(picture), position, anchor);
}

Label* AddText(Node* bar, const std::string& text, float side, Color3 color = Colors::WHITE,
               const char* font = FONT_COURIER)
{
    const Point anchor(side, 0.5);
    // Pushes the text inwards from its edge: a side of 0 gives +15, 0.5 gives 0 and 1 gives -15.
    const Point inset(MARGIN * (1 - 2 * side), 0);
    Label* label = AddAt(bar, Label::create(text, font, RescaleValue(FONT_SIZE)),
                         DisplayFix::Percent(bar, anchor) + inset, anchor);
    label->setColor(color);
    return label;
}

// Zero stands for no rank or score.
std::string NumberOrDash(int number)
{
    return number == 0 ? "-" : std::to_string(number);
}

} // namespace

Ref<RankingChartSingleView> RankingChartSingleView::Create(int gameKind)
{
    auto page = makeRef<RankingChartSingleView>();
    page->m_model.setGameKind(gameKind);
    page->Initialize();
    return page;
}

void RankingChartSingleView::Initialize()
{
    Sprite* titleBar = AddPicture(this, "RankingChart_ContestTitle.png", DisplayFix::Top(), TOP_MIDDLE);
    m_title = AddText(titleBar, NOT_OPEN, MIDDLE);

    const float middle = DisplayFix::Top().x;
    // Anchored at its top middle, so the lower edge of the title bar is where it begins.
    Sprite* header =
        AddPicture(this, "RankingChart_Explain.png", {middle, titleBar->getBoundingBox().getMinY()}, TOP_MIDDLE);
    AddText(header, "名次", LEFT);
    AddText(header, "暱稱", MIDDLE);
    AddText(header, "積分", RIGHT);

    const float bottom = DisplayFix::Bottom().y;
    // One cell wide, and as high as the space left between the headings and the bottom of the
    // screen.
    const Size view(RescaleSize(CELL).width, header->getBoundingBox().getMinY() - bottom);
    m_table = add(TableView::create(this, view));
    m_table->setPosition(middle - view.width / 2, bottom);
    m_table->setVerticalFillOrder(TableView::FillOrder::TOP_DOWN);
    setVisible(false);
}

void RankingChartSingleView::reset()
{
    // A page stopped in mid-slide stays where it is; RankingChartView::setViewAmount puts it back
    // in place after this call.
    stopAllActions();
    setContestTitle(NOT_OPEN);
    // The table is not reloaded here, so it learns of the change at the next ShowRankingChart.
    m_model.clearRankData();
}

void RankingChartSingleView::ShowRankingChart()
{
    // Reloaded before the page is shown, so that it does not appear with old rows.
    m_table->reloadData();
    setVisible(true);
}

void RankingChartSingleView::SlideBy(float distance)
{
    // The pause belongs to the action, so isMoveFinished stays false for 0.55 seconds in all.
    runAction(Sequence::create({MoveBy::create(SLIDE_SECONDS, {distance, 0}), DelayTime::create(REST_SECONDS)}));
}

int RankingChartSingleView::numberOfCellsInTableView(TableView* /*table*/)
{
    return static_cast<int>(m_model.getPlayers().size());
}

Size RankingChartSingleView::cellSizeForTable(TableView* /*table*/)
{
    return RescaleSize(CELL);
}

Ref<TableViewCell> RankingChartSingleView::tableCellAtIndex(TableView* table, int index)
{
    // The rows may have been cleared since the table counted them.
    if (index >= numberOfCellsInTableView(table))
        return nullptr;

    Ref<TableViewCell> cell = table->dequeueCell();
    if (!cell)
        cell = TableViewCell::create();
    // A reused cell still holds the pictures and texts of the row it showed before.
    cell->removeAllChildren();

    const Player& player = m_model.getPlayers().at(index);
    Sprite* row = AddPicture(cell, "RankingChart_PlayerInfo.png", {}, {});
    AddText(row, NumberOrDash(player.rank), LEFT, RANK_COLOR, "Helvetica");
    AddText(row, player.name, MIDDLE, Colors::BLACK);
    AddText(row, NumberOrDash(player.score), RIGHT, SCORE_COLOR);
    // A mahjong block always brings its 30 rows, used or not; one without a name is drawn without
    // icons.
    if (m_model.hasRoleIcons() && !player.name.empty())
    {
        // Row 0 is the player's own, because icons come only with a mahjong block, which puts that
        // row first.
        AddPicture(row, index == 0 ? "StarIcon_My.png" : "StarIcon_Other.png", RescalePoint(ICON_PLACE));
        AddPicture(row, Vaskor::Sprintf("StarIcon_%02d.png", m_model.getRoleIndex(player.role)),
                   RescalePoint(ICON_PLACE));
    }
    return cell;
}

} // namespace KxMobile
