/*
 * Checks flick detection, a scroll panel's dragging, clipping and coasting, and the redrawing of
 * render textures. The fixture is itself the listener for gestures and collects flicks with their
 * direction and speed. Expected offsets follow from the finger's path and the time stepped between
 * touches, so the order of Press, step, MoveTo and Release matters.
 */
#include "KxMobile/UI/Scrolling/ScrollPanel.h"
#include "Tests/Support/Toolkit/ToolkitFixture.h"

#include <gmock/gmock.h>

namespace
{
using namespace Engine;
using testing::ElementsAre;

constexpr Color4 RED{255, 0, 0, 255};

class Scrolling : public Testing::ToolkitFixture, public GestureLayerCallbacks
{
protected:
    /// 200 x 200 at (100, 100).
    ScrollPanel* ShowPanel(Size content)
    {
        ScrollPanel* panel = Show(ScrollPanel::CreateScrollPanel(199, 200), {100, 100});
        panel->AddNodeOnPanel(ColorLayer::create(RED, content.width, content.height), {{}, content});
        return panel;
    }

    void OnGestureFlick(GESTURE_DIRECTION direction, float speed) override { flicks.emplace_back(direction, speed); }

    std::vector<std::pair<GESTURE_DIRECTION, float>> flicks;
};

TEST_F(Scrolling, AFlickHasTheSpeedOfTheLastStepEvenAfterDaysOfUptime)
{
    GestureLayer* gestures = Show(GestureLayer::CreateGestureLayer(this, 0));
    gestures->OpenGestureFlick({0, 0, 960, 640});
    // About 23 days in milliseconds. A float of that size can no longer tell times 10 ms apart, so
    // a speed worked out from such times would be wrong.
    StepOneFrameOf(2'000'000'000);
    const auto flick = [&] {
        Press({500, 300});
        StepOneFrameOf(10);
        MoveTo({480, 305});
        // No time has passed since the last move, so this one must not enter the speed or cause a
        // division by zero.
        MoveTo({100, 305}); // in the same millisecond
        Release({100, 305});
    };

    flick();
    gestures->SetFlickDirectionEnable(GESTURE_DIRECTION::LEFT, false);
    flick();
    gestures->SetFlickDirectionEnable(GESTURE_DIRECTION::UP, false);
    flick();
    // In 10 ms the finger went 20 left and 5 up, which gives 2 and 0.5 per millisecond. With LEFT
    // switched off the same movement counts as UP, and with both off it is not reported.
    EXPECT_THAT(flicks, ElementsAre(std::pair(GESTURE_DIRECTION::LEFT, 2.0F), std::pair(GESTURE_DIRECTION::UP, 0.5F)));
}

TEST_F(Scrolling, APanelFollowsTheFingerToItsEdgeAndIsClipped)
{
    ScrollPanel* panel = ShowPanel({100, 300});
    // Content of 300 in a height of 200 starts at 200 - 300 = -100, with its top edge at the
    // panel's top.
    EXPECT_EQ(panel->GetOffset(), Point(0, -100));
    EXPECT_EQ(PixelAt({150, 110}), RED);
    EXPECT_NE(PixelAt({150, 90}), RED);

    Press({150, 110});
    MoveTo({120, 150});
    // The finger moved 40 up and 30 left. The content is narrower than the panel, so the sideways
    // part is ignored.
    EXPECT_EQ(panel->GetOffset(), Point(0, -60));
    MoveTo({150, 290});
    EXPECT_EQ(panel->GetOffset(), Point(0, 0));
}

TEST_F(Scrolling, APanelCoastsAfterAFlickUntilItIsTouched)
{
    ScrollPanel* panel = ShowPanel({1000, 100});
    panel->setPosition(400, 100);
    const auto flick = [&] {
        Press({500, 200});
        StepOneFrameOf(20);
        MoveTo({490, 200});
        Release({490, 200});
    };

    flick();
    StepSeconds(1);
    // 10 from the drag itself and 128 from coasting. The y of 100 keeps content that is only 100
    // high at the top of the panel.
    EXPECT_EQ(panel->GetOffset(), Point(-10 - 128, 100));

    flick();
    Step();
    Press({500, 200});
    StepSeconds(1);
    // The second flick adds 10 for the drag and 15 for a single frame of coasting, then the press
    // stops it for good.
    EXPECT_EQ(panel->GetOffset(), Point(-138 - 10 - 15, 100));
}

TEST_F(Scrolling, RenderTexturesAreRedrawnOnceOnReturningToTheForeground)
{
    struct Counter : RenderTextureObject
    {
        void UpdateRenderTexture() override { ++redraws; }
        int redraws = 0;
    } counter;
    // This panel is gone before the redraw, which must cope with that.
    ShowPanel({10, 10})->removeFromParent();
    ShowPanel({100, 300});

    RenderTextureMgr::Instance()->AddRenderToMgr(&counter);
    RenderTextureMgr::Instance()->UpdateRenderTexture();
    RenderTextureMgr::Instance()->UpdateRenderTexture();
    StepSeconds(1);
    // The manager was given a plain pointer to a local object, so it is taken out again before
    // that object goes out of scope.
    RenderTextureMgr::Instance()->RemoveRenderFromMgr(&counter);
    // Two requests before the next frame are merged into one redraw.
    EXPECT_EQ(counter.redraws, 1);
    EXPECT_EQ(PixelAt({150, 110}), RED);
}
} // namespace
