/*
 * Fills ranking charts by hand, without a portal, and checks what they show and how they turn. One
 * test fills a chart with titled pages and drags between them; the other hands over a raw Mahjong
 * block with names and roles at the edge of what their fields can hold. Both put the view into a
 * layer of their own, launched without the game's stages.
 */
#include "Engine/Nodes/Scene.h"
#include "KxMobile/Lobby/RankingChart/RankingChartView.h"
#include "Tests/Support/Game/GameFixture.h"

#include <cstring>

using namespace KxMobile;

namespace
{

class Charts : public Testing::GameFixture
{
protected:
    RankingChartView& Add(int gameKind)
    {
        LaunchWithoutStages();
        layer = Show(Engine::Layer::create());
        return *layer->add(RankingChartView::Create(gameKind));
    }

    // The page in front has its title centred at 480, so this tells which page the chart stands
    // on.
    float ScreenX(const std::string& text) const { return TheText(text).getWorldBoundingBox().getMidX(); }

    Engine::Node* layer = nullptr;
};

TEST_F(Charts, TurnOnePageForAFlickAndStopAtTheLast)
{
    RankingChartView& view = Add(35);
    // The data is filled in from the callback, so it has to be set before ShowObject.
    view.SetMenuCallback([&] {
        view.setViewAmount(2);
        view.setContestTitle(0, "Starlight Race");
        view.setContestTitle(1, "Comet Race");
        // There are two pages, so index 2 lies outside and its title must do no harm.
        view.setContestTitle(2, "Nowhere");
        view.addRankData(0, RankInfo{"Alice", 0, 0});
        for (int rank = 1; rank < 10; ++rank)
            view.addRankData(RankInfo{"Player " + std::to_string(rank), rank, 1000 - rank});
    });
    view.ShowObject();
    Step();
    SaveScreenshot("chart-races");
    EXPECT_TRUE(FindText("-"));
    EXPECT_NEAR(ScreenX("Starlight Race"), 480, 1);

    Drag({700, 300}, {300, 300});
    Drag({300, 300}, {700, 300});
    StepSeconds(1);
    EXPECT_NEAR(ScreenX("Comet Race"), 480, 1) << "a flick back while the pages move is ignored";
    // The chart already stands on its second and last page, so a further flick leaves it there.
    Drag({700, 300}, {300, 300});
    StepSeconds(1);
    EXPECT_NEAR(ScreenX("Comet Race"), 480, 1);

    view.HideObject();
    // Turning pages must not have moved the layer that holds the view.
    EXPECT_EQ(layer->getPosition(), Engine::Point());
    EXPECT_FALSE(FindText("Comet Race"));
}

TEST_F(Charts, ShowBig5NamesThatFillOrOverrunTheirField)
{
    screen = SCREEN_16_9;
    RankingChartView& view = Add(RankingChartModel::MAHJONG);
    MJ_MOBILE_RANK_INFO block;
    // The first four bytes are the two characters looked for below. The fifth starts a third one
    // that never ends, and it must not show.
    std::memcpy(block.own.name.GetBytes().data(), "\xA4\xA4\xA4\xE5\xA4", 5);
    block.ownRole.role = 15;
    block.rows[0] = {"", 1, 900};
    // The name fills its field without a closing zero, so reading has to stop at the 32 bytes of
    // the field.
    block.rows[0].name.GetBytes().fill('i');
    // A role beyond the known ones gets picture 34, while the valid 15 keeps its own.
    block.roles[0].role = 99;
    view.addRankData(RankInfo{"Wrong sort", 1, 1});
    view.addRankData(block);
    view.ShowObject();
    Step();
    SaveScreenshot("chart-roles");

    EXPECT_TRUE(FindText("中文") && FindText(std::string(32, 'i')));
    EXPECT_TRUE(FindPicture("StarIcon_15.png") && FindPicture("StarIcon_34.png"));
}

} // namespace
