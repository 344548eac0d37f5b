/*
 * Plays touches, tilts and time against the interactive widgets on a simulated screen and checks
 * where they come to rest. Taps and animation ends are counted in the fixture, which serves both
 * as the sprite's callback target and as the counter for button lambdas. Most checks depend on
 * exact distances and frame times, so the order of drags and steps within a test matters: later
 * drags start from the state that earlier ones left.
 */
#include "Engine/Input/DeviceInput.h"
#include "Engine/Menus/Menu.h"
#include "KxMobile/UI/Menus/TextButton.h"
#include "KxMobile/UI/Scrolling/Carousel.h"
#include "KxMobile/UI/Scrolling/ScrollLayer.h"
#include "KxMobile/UI/Scrolling/ScrollLayerButton.h"
#include "KxMobile/UI/Sprites/AnimationSprite.h"
#include "KxMobile/UI/Sprites/AreaSpriteAction.h"
#include "Tests/Support/Toolkit/ToolkitFixture.h"

#include <gmock/gmock.h>

namespace
{
using namespace Engine;
using namespace KxMobile;

class Widgets : public Testing::ToolkitFixture, public AnimationSpriteCallbacks
{
protected:
    void OnAnimationTapped(AnimationSprite*) override { ++taps; }
    void OnAnimationEnd(AnimationSprite*) override { ++ends; }

    void DragAndSettle(Point from, Point to, int frames = 10)
    {
        // Half a second lets the movement that follows the release finish, so that positions can
        // be compared exactly.
        Drag(from, to, frames);
        StepSeconds(0.5);
    }

    int taps = 0;
    int ends = 0;
};

TEST_F(Widgets, AScrollLayerTurnsAfterAThirdOfAPageAndItsButtonsYieldToDrags)
{
    const std::vector pages{Layer::create(), Layer::create()};
    // The pages overlap by 60, so on the 960-point screen they lie 900 apart and a turn needs more
    // than 300 points. The drag of 300 springs back, while the one of 301 turns the page.
    auto* layer = Show(ScrollLayer::layerWithLayers(pages, 60));
    auto* button = pages[1]->add(ScrollLayerButton::buttonWithFile(PlainPicture(200, 100), [&](auto*) { ++taps; }));
    button->setPosition(400, 300);

    DragAndSettle({800, 100}, {500, 100});
    EXPECT_EQ(layer->getPositionX(), 0);
    DragAndSettle({800, 100}, {499, 100});
    EXPECT_EQ(layer->getPositionX(), -900);
    // Pages count from 1, and a further drag to the left on the last page must leave it at 2.
    DragAndSettle({800, 100}, {100, 100});
    EXPECT_EQ(layer->getCurrentPage(), 2);

    Press({400, 300});
    EXPECT_TRUE(button->isVisible());
    Release({400, 300});
    // These 20 points start on the button but count as a drag, so taps stays at the 1 from the
    // press and release before.
    DragAndSettle({400, 300}, {420, 300});
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(taps, 1);

    // This switch belongs to the class and stops the layer that is already on screen. Showing a
    // layer without pages and removing it ends the block, and the same drag then turns back to
    // page 1.
    ScrollLayer::SetAllDisabled(true);
    DragAndSettle({100, 100}, {800, 100});
    EXPECT_EQ(layer->getCurrentPage(), 2);
    Show(ScrollLayer::layerWithLayers({}, 0))->removeFromParent();
    DragAndSettle({100, 100}, {800, 100});
    EXPECT_EQ(layer->getCurrentPage(), 1);
}

TEST_F(Widgets, ATextButtonBrightensWhenPressedAndGreysWhenDisabled)
{
    const auto item = TextButton::itemWithLabelTTF(
        "Go", PlainPicture(200, 60, {200, 0, 0, 255}), [&](MenuItem*) { ++taps; }, "Helvetica", 20, 2, Colors::WHITE,
        Colors::BLACK, false, 255);
    Show(Menu::create({item}), {300, 300});
    // The item is 200 wide and centred on 300, so it covers 200 to 400. At 220 the pixel shows the
    // plate and not the short label in the middle.
    const Point besideText(220, 300);
    EXPECT_EQ(PixelAt(besideText), (Color4{200, 0, 0, 255}));
    Press(besideText);
    // Pressing adds 70 to each colour channel: red goes from 200 to 270 and is held at 255, green
    // and blue go from 0 to 70.
    EXPECT_EQ(PixelAt(besideText), (Color4{255, 70, 70, 255}));
    Release(besideText);
    item->setEnabled(false);
    EXPECT_EQ(PixelAt(besideText), (Color4{36, 36, 36, 255}));
    EXPECT_EQ(TheText("Go").getChildrenCount(), 0U);
    EXPECT_EQ(taps, 1);
}

TEST_F(Widgets, AnAnimationSpritePlaysItsPassesAndIsTappedWhereItIs)
{
    auto* sprite = Show(AnimationSprite::create());
    sprite->AddImageFrameWithName(PlainPicture(40, 40), {100, 100});
    sprite->AddImageFrameWithPlist("LoadingIcon_01.png", "Loading.plist", {500, 100});
    sprite->SetCallbacksDelegate(this);
    sprite->SetAnimationFps(2);
    sprite->StartAnimationWithCount(2);

    // At two frames a second a pass over both pictures takes one second. After 1.6 seconds the
    // second pass shows its second picture, so the tap at 500 counts and the one at 100 does not.
    StepSeconds(1.6);
    Tap(Point(500, 100));
    Tap(Point(100, 100));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(ends, 0);
    // The two passes end after 2 seconds. The extra time proves that the end is reported once and
    // that the last picture stays.
    StepSeconds(3);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(FindPicture("LoadingIcon_01.png"));

    sprite->StartAnimationForever();
    // The pictures are removed while the endless animation runs, and the following second shows
    // that it brings none back.
    sprite->CleanImageFrame(true);
    StepSeconds(1);
    EXPECT_EQ(Find<Sprite>(), nullptr);
}

TEST_F(Widgets, DriftingSpritesCrossTheAreaAndLeaveWithTheirNode)
{
    // The count is taken before the area exists, so the comparison at the end covers the area
    // itself as well as its sprites.
    const std::size_t nodes = Node::getLiveCount();
    auto* area = Show(makeRef<AreaSpriteAction>(PlainPicture(10, 10), Size(200, 100), 8));
    area->RunMoveActionWithLeftDirection(1);
    ASSERT_EQ(area->getChildrenCount(), 8U);
    for (const auto& sprite : area->getChildren())
        EXPECT_TRUE(Rect(100, -50, 200, 100).containsPoint(sprite->getPosition()));
    StepSeconds(5);
    for (const auto& sprite : area->getChildren())
        EXPECT_TRUE(Rect(-105, -50, 210, 100).containsPoint(sprite->getPosition()));

    area->StopAndDestroyWithTime(1, false);
    StepSeconds(0.9);
    EXPECT_EQ(area->getChildrenCount(), 8U);
    // The node is destroyed by the end of this wait, so area must not be used after it.
    StepSeconds(1.3);
    EXPECT_EQ(Node::getLiveCount(), nodes);
}

TEST_F(Widgets, AHeartIsScaledToItsAreaAndBlinks)
{
    auto* area = Show(makeRef<AreaSpriteAction>(PlainPicture(4, 4), Size(280, 110), 2));
    area->RunAreaShapeAction(AreaSpriteAction::Shape::HEART, AreaSpriteAction::ShapeAction::BLINK, 1);
    ASSERT_EQ(area->getChildrenCount(), 32U);
    const Node* sprite = area->getChildren()[2];
    EXPECT_EQ(sprite->getWorldBoundingBox().getCenter(), Point(50, 67));

    StepSeconds(2.25);
    const bool visible = sprite->isVisible();
    StepSeconds(0.5);
    // The looks are half a second apart and must differ, whichever state the first one caught.
    EXPECT_NE(sprite->isVisible(), visible);
    area->StopSpriteAction(true);
    EXPECT_EQ(area->getChildrenCount(), 0U);
}

TEST_F(Widgets, ACarouselComesToRestOnANodeAfterADragAFlingOrATilt)
{
    std::vector<Ref<Node>> nodes;
    for (int i = 0; i < 6; ++i)
        nodes.emplace_back(Node::create())->addChild(Node::create());
    auto* carousel = Show(Carousel::CarouselCircleWithLayer(nodes, 300, 50), {480, 320});
    const auto restingFront = [&] {
        const std::size_t front = carousel->GetFrontIndex();
        // The front place is computed from angles, so a small distance is allowed instead of an
        // exact match.
        EXPECT_LT(nodes[front]->getPosition().getDistance({0, -50}), 0.01);
        EXPECT_EQ(nodes[front]->getChildren()[0]->getOpacity(), 255);
        EXPECT_EQ(nodes[(front + 1) % 6]->getChildren()[0]->getOpacity(), 150);
        return front;
    };

    DragAndSettle({600, 400}, {450, 400}, 30); // above the touch area
    EXPECT_EQ(restingFront(), 0U);
    DragAndSettle({600, 320}, {450, 320}, 30); // 45 degrees
    EXPECT_EQ(restingFront(), 1U);
    // Six nodes stand 60 degrees apart. The slow drag's 45 degrees round to one node; here 45 +
    // 125 = 170 degrees round to three, which leads from node 1 to node 4.
    DragAndSettle({600, 320}, {450, 320}, 3); // 45 degrees, and 125 more at three points a millisecond
    EXPECT_EQ(restingFront(), 4U);

    carousel->setAccelerometerEnabled(true);
    DeviceInput::getInstance().dispatchAcceleration({0.5, 0, 0});
    Step(28);
    // The strong tilt turns the ring for 28 frames; the weak one lets it settle on a node.
    DeviceInput::getInstance().dispatchAcceleration({0.1, 0, 0});
    StepSeconds(0.5);
    EXPECT_EQ(restingFront(), 2U);
}
} // namespace
