/*
 * Keeps a row of chart pages side by side, hands titles and records to one or all of them, and
 * slides them together when the player flicks. setViewAmount creates the pages, so it has to come
 * before the calls that fill them. Showing the chart moves the running scene's first layer down
 * and opens the flick gesture; closing undoes both.
 */
#include "KxMobile/Lobby/RankingChart/RankingChartView.h"

#include "Engine/Core/Director.h"
#include "Engine/Menus/Menu.h"
#include "Engine/Menus/MenuItemImage.h"
#include "Engine/Nodes/ColorLayer.h"
#include "Engine/Nodes/Scene.h"
#include "Engine/Nodes/SpriteBatch.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Frame/FramePictures.h"
#include "KxMobile/UI/Placement.h"

#include <algorithm>

using namespace Engine;

namespace KxMobile
{
namespace
{

// The view waits this far up, and ShowRankingChart lowers the scene's first layer by the same
// amount, which brings a view inside that layer to y = 0.
constexpr Point ABOVE_SCREEN{0, 1280};
constexpr Color4 GROUND_COLOR{24, 100, 4, 255};
constexpr char TILE[] = "Mail_Bg_Texture.png";
// 17 columns and 10 rows at this pitch cover 1190 by 700.
constexpr float TILE_PITCH = 70;
constexpr int TILE_COLUMNS = 17;
constexpr int TILE_ROWS = 10;

constexpr int GESTURE_PRIORITY = -138;
constexpr Rect FLICK_AREA{0, 0, 960, 640};
constexpr float LEAST_FLICK_SPEED = 0.05F;

/// A little less than the screen, so that the edge of the next page shows.
float PageStep()
{
    // 850 / 11 keeps back about 77 points before rescaling. setViewAmount and OnGestureFlick must
    // use the same step, or the pages would stop out of place.
    constexpr int PAGE_WIDTH = 850;
    constexpr int SHOWN_SHARE = 11;
    const int step = static_cast<int>(DisplayFix::RightTop().x) - RescaleValue(PAGE_WIDTH) / SHOWN_SHARE;
    return static_cast<float>(RescaleValue(static_cast<float>(step)));
}

} // namespace

Ref<RankingChartView> RankingChartView::Create(int gameKind)
{
    auto view = makeRef<RankingChartView>();
    view->m_gameKind = gameKind;
    view->Initialize();
    return view;
}

void RankingChartView::Initialize()
{
    setPosition(ABOVE_SCREEN);
    addChild(ColorLayer::create(GROUND_COLOR));
    drawBG();

    Menu* menu = add(Menu::create(), 1);
    menu->setPosition({});
    AddAt(menu,
          MenuItemImage::create(ResourceNames::BACK_BUTTON.normal, ResourceNames::BACK_BUTTON.pressed,
                                [this](MenuItem*) { Hide(); }),
          DisplayFix::LeftTop(), {0, 1});

    m_gestures = add(GestureLayer::CreateGestureLayer(this, GESTURE_PRIORITY));
    reset();
    setVisible(false);
}

void RankingChartView::drawBG()
{
    SpriteBatch* tiles = add(SpriteBatch::create(TILE));
    // Fills row by row: tile 20 is in column 3 of row 1, with its centre at {245, 105}. Without a
    // batch the loop is skipped and the plain ground colour remains.
    for (int tile = 0; tiles && tile < TILE_COLUMNS * TILE_ROWS; ++tile)
    {
        const Point cell(tile % TILE_COLUMNS, tile / TILE_COLUMNS);
        AddAt(tiles, Sprite::create(TILE), (cell + ANCHOR_CENTER) * TILE_PITCH);
    }
}

void RankingChartView::setViewAmount(std::size_t count)
{
    // Surplus pages go from the end, each leaving the node tree before its pointer is dropped.
    for (; m_pages.size() > count; m_pages.pop_back())
        m_pages.back()->removeFromParent();
    while (m_pages.size() < count)
        m_pages.push_back(add(RankingChartSingleView::Create(m_gameKind)));

    // Pages that were kept are emptied and moved back too, so records must be added after this
    // call. Each reset comes before the new position, since a slide still running would carry the
    // page away from it.
    m_pageInView = 0;
    for (std::size_t index = 0; index < count; ++index)
    {
        m_pages[index]->reset();
        m_pages[index]->setPosition(static_cast<float>(index) * PageStep(), 0);
    }
}

void RankingChartView::setGameKind(int kind)
{
    // Kept for pages that setViewAmount creates later; those that exist are told below. Rows
    // already in their models stay.
    m_gameKind = kind;
    for (RankingChartSingleView* page : m_pages)
        page->getModel().setGameKind(kind);
}

void RankingChartView::setContestTitle(const std::string& title)
{
    for (RankingChartSingleView* page : m_pages)
        page->setContestTitle(title);
}

void RankingChartView::setIsNeedAvatar(bool isNeeded)
{
    for (RankingChartSingleView* page : m_pages)
        page->setIsNeedAvatar(isNeeded);
}

void RankingChartView::addRankData(const RankRecord& record)
{
    // Each page has a model of its own and decides by its game kind whether to take the record.
    for (RankingChartSingleView* page : m_pages)
        page->getModel().addRankData(record);
}

void RankingChartView::clearRankData()
{
    for (RankingChartSingleView* page : m_pages)
        page->getModel().clearRankData();
}

void RankingChartView::setContestTitle(std::size_t page, const std::string& title)
{
    // As in the other calls that name a page, an index past the last one is ignored.
    if (page < m_pages.size())
        m_pages[page]->setContestTitle(title);
}

void RankingChartView::setIsNeedAvatar(std::size_t page, bool isNeeded)
{
    if (page < m_pages.size())
        m_pages[page]->setIsNeedAvatar(isNeeded);
}

void RankingChartView::addRankData(std::size_t page, const RankRecord& record)
{
    if (page < m_pages.size())
        m_pages[page]->getModel().addRankData(record);
}

void RankingChartView::clearRankData(std::size_t page)
{
    if (page < m_pages.size())
        m_pages[page]->getModel().clearRankData();
}

void RankingChartView::reset(std::size_t page)
{
    if (page < m_pages.size())
        m_pages[page]->reset();
}

void RankingChartView::ShowObject()
{
    // Called first, so a handler can still fill the pages before their tables are reloaded.
    if (m_onOpen)
        m_onOpen();
    ShowRankingChart();
    ShowActionFinished();
    UpdateCommonUIObjectNumber(0);
}

void RankingChartView::ShowRankingChart()
{
    const Scene* scene = Director::getInstance().getRunningScene();
    // A layer already moved is not moved again, so showing the chart twice does not lower it by
    // 2560. Without a running scene or a child in it nothing moves, and closing has nothing to put
    // back.
    if (!m_movedLayer.get() && scene && scene->getChildrenCount() > 0)
    {
        Node* layer = scene->getChildren().front();
        layer->setPosition(layer->getPosition() - ABOVE_SCREEN);
        m_movedLayer = layer;
    }
    m_gestures->OpenGestureFlick(FLICK_AREA);
    setVisible(true);
    for (RankingChartSingleView* page : m_pages)
        page->ShowRankingChart();
}

void RankingChartView::CloseRankingChart()
{
    // Emptying the member makes a second close leave the layer alone and lets the next show move
    // it again.
    if (Node* layer = std::exchange(m_movedLayer, {}).get())
        layer->setPosition(layer->getPosition() + ABOVE_SCREEN);
    m_gestures->CloseGestureFlick();
    setVisible(false);
    for (RankingChartSingleView* page : m_pages)
        page->CloseRankingChart();
    HideActionFinished();
}

std::string RankingChartView::GetUIDisplayName()
{
    return MultiLanguage::Instance().IsChineseLanguage() ? "排行榜" : "Rank";
}

void RankingChartView::OnGestureFlick(GESTURE_DIRECTION direction, float speed)
{
    const auto isStill = [](const RankingChartSingleView* page) { return page->isMoveFinished(); };
    // Written as an addition because the size is unsigned: with no pages, size() - 1 would wrap
    // round to a huge number.
    const bool forward = direction == GESTURE_DIRECTION::LEFT && m_pageInView + 1 < m_pages.size();
    const bool back = direction == GESTURE_DIRECTION::RIGHT && m_pageInView > 0;
    // Every page must be at rest, as a second slide on top of a running one would add up with it.
    if (!(forward || back) || speed <= LEAST_FLICK_SPEED || !std::all_of(m_pages.begin(), m_pages.end(), isStill))
        return;

    // Changed at once, while the slide still runs; the test above holds off further flicks until
    // it ends.
    m_pageInView = forward ? m_pageInView + 1 : m_pageInView - 1;
    // All pages move by the same distance and so keep their spacing. With three pages and the
    // first in view, a flick to the left leaves them at -1, 0 and 1 steps.
    for (RankingChartSingleView* page : m_pages)
        page->SlideBy(forward ? -PageStep() : PageStep());
}

} // namespace KxMobile
