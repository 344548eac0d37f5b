/*
 * Checks sprite animations, tiled and mirrored pictures, recolouring and scripted node movements.
 * Animations are sampled by Watch, which turns the frames on show into a string with one character
 * for each tenth of a second. Pictures are checked through captured pixels, and movements by
 * position and scale at chosen moments. The samples lie in the middle of a frame or movement, away
 * from the moments of change, so changes to the steps have to keep that distance.
 */
#include "Engine/Graphics/SpriteFrameCache.h"
#include "KxMobile/UI/Actions/CommonAction.h"
#include "KxMobile/UI/Sprites/AnimationSpriteFrames.h"
#include "KxMobile/UI/Sprites/BatchSpriteCreater.h"
#include "KxMobile/UI/Sprites/ChangeSpriteColor.h"
#include "Tests/Support/Foundation/TraceLog.h"
#include "Tests/Support/Toolkit/ToolkitFixture.h"

#include <gmock/gmock.h>

namespace
{
using namespace Engine;
using namespace KxMobile;

using Mode = AnimationSpriteFrames::PLAY_MODE;

class Sprites : public Testing::ToolkitFixture
{
protected:
    AnimationSpriteFrames* ShowCountdown()
    {
        auto* frames = Show(AnimationSpriteFrames::create());
        frames->LoadSpriteFramesWithFile("Loading.plist", "Loading.png");
        // Counts down from 3 to 1, so the frames play in the order 03, 02, 01.
        frames->AddSpriteFrames("LoadingIcon_%02d.png", 3, 1);
        return frames;
    }

    /// The number of the frame on show in the middle of each tenth of a second.
    std::string Watch(int tenths)
    {
        std::string seen;
        for (int i = 0; i < tenths; ++i)
        {
            Step(3);
            const auto* sprite = Find<Sprite>();
            // Character 13 of a name such as LoadingIcon_03.png is the last digit of its number. A
            // dash means that no sprite exists at that moment.
            seen += sprite ? sprite->getPictureName().at(13) : '-';
            Step(3);
        }
        return seen;
    }
};

TEST_F(Sprites, OneAnimationWaitsPlaysAndRemovesItself)
{
    ShowCountdown()->PlayAnimation(Mode::ONE_ANIMATION, 10, {}, {}, 0.2F, false, 0.1F, true);
    // Two tenths of waiting, one for each frame, then one more on the last frame before the sprite
    // goes.
    EXPECT_EQ(Watch(8), "--3211--");
    // The frames leave the shared cache together with the animation.
    EXPECT_EQ(SpriteFrameCache::getInstance().getSpriteFrameByName("LoadingIcon_01.png"), nullptr);
}

TEST_F(Sprites, SteppedFramesHoldTheLastThroughThePause)
{
    auto* frames = ShowCountdown();
    frames->PlayAnimation(Mode::FRAME_BY_FRAME, 10, {30, 40}, {0, 0}, 0, true, 0.15F, true);
    // Frame 1 stays for four samples instead of one because of the pause; then the loop starts
    // again at 3.
    EXPECT_EQ(Watch(9), "-32111132");
    EXPECT_EQ(frames->GetCurrentIndex(), 2);
    EXPECT_EQ(The<Sprite>().getBoundingBox().origin, Point(30, 40));

    frames->StopAnimation();
    frames->PlayAnimation(Mode::FRAME_BY_FRAME, 10, {}, {}, 0, false, 0, true);
    // Without the loop the last frame stays. The first sample is cut off, so the test leaves open
    // what is on show before frame 3.
    EXPECT_EQ(Watch(7).substr(1), "321111");
}

TEST_F(Sprites, TilesCoverTheirAreaOnAWideScreen)
{
    SetFrameSize(WIDE_SCREEN);
    constexpr Color4 TILE{0, 0, 255, 255};
    BatchSpriteCreater::GetTileBackground(Show(Node::create()), PlainPicture(64, 64, TILE));
    const Image screen = Capture();
    // Walks the diagonal. On a screen wider than high this touches every column and every row, so
    // a gap between tiles in either direction is found.
    for (int x = 0; x < screen.getWidth(); ++x)
        ASSERT_EQ(screen.getPixel(x, x * screen.getHeight() / screen.getWidth()), TILE) << x;
}

TEST_F(Sprites, MirroredHalvesMeetInTheMiddleAndAreReused)
{
    Sprite* whole = Show(Sprite::create());
    BatchSpriteCreater::GetMirrorSprite(whole, {}, PlainPicture(10, 10), 5);
    // The second call must reuse both halves and replace the picture and place of the first. The
    // halves of 40 by 20 then meet at x = 100.
    BatchSpriteCreater::GetMirrorSprite(whole, {100, 100}, PlainPicture(40, 20), 0);
    ASSERT_EQ(whole->getChildrenCount(), 2U);
    auto* right = whole->getChildByTag<Sprite>(BatchSpriteCreater::RIGHT_HALF_TAG);
    EXPECT_EQ(whole->getChildByTag(BatchSpriteCreater::LEFT_HALF_TAG)->getWorldBoundingBox(), Rect(60, 90, 40, 20));
    EXPECT_EQ(right->getWorldBoundingBox(), Rect(100, 90, 40, 20));
    EXPECT_TRUE(right->isFlipX());
}

TEST_F(Sprites, RecolouringClampsAndLeavesTheSharedPictureAlone)
{
    const std::string red = PlainPicture(20, 20, {255, 0, 0, 255});
    Show(ChangeSpriteColor::CreateAddColorSprite(PlainPicture(20, 20, {200, 50, 100, 255}), 100, 0, -300), {50, 50});
    Show(ChangeSpriteColor::CreateGraySprite(red, 1), {100, 50});
    Sprite* shrunk = Show(Sprite::create(red), {150, 50});
    shrunk->setScale(0.5F);
    ChangeSpriteColor::ChangeSpriteToGray(shrunk, 0.5F);
    Show(Sprite::create(red), {200, 50});

    const Image screen = Capture();
    // 200 + 100 stops at 255, and 100 - 300 stops at 0.
    EXPECT_EQ(PixelAt(screen, {50, 50}), (Color4{255, 50, 0, 255}));
    // Full red weighs about 0.3 in the gray, giving 76; the factor 0.5 halves that to 38 for the
    // next sprite.
    EXPECT_EQ(PixelAt(screen, {100, 50}), (Color4{76, 76, 76, 255}));
    // At half scale the sprite covers x from 145 to 155. A pixel near its edge shows that the
    // recoloured picture was not shrunk twice.
    EXPECT_EQ(PixelAt(screen, {154, 50}), (Color4{38, 38, 38, 255}));
    // Created from the same file after the recolouring, so a change to the shared picture would
    // show here.
    EXPECT_EQ(PixelAt(screen, {200, 50}), (Color4{255, 0, 0, 255}));

    const Testing::TraceLog trace;
    ChangeSpriteColor::ChangeColorOfSprite(Show(Sprite::create()), 1, 1, 1);
    EXPECT_TRUE(trace.Contains("WARNING: ChangeColorOfSprite - Sprite file is empty"));
}

TEST_F(Sprites, SwappedNodesTakeTurnsAtTheCentre)
{
    const std::vector<Node*> nodes{Show(Node::create()), Show(Node::create()), Show(Node::create())};
    CommonAction::RunScaleSwapWithDirection(CommonAction::ACTION_DIRECTION::LEFT, {0, 0, 200, 100}, 0.2F, 0.8F, nodes);
    StepSeconds(0.4);
    // Seven turns go round the three nodes twice and begin a third round, which shows that the
    // cycle repeats.
    for (std::size_t turn = 0; turn < 7; ++turn)
    {
        for (std::size_t i = 0; i < nodes.size(); ++i)
            EXPECT_EQ(nodes[i]->isVisible(), i == turn % 3) << turn;
        Node* node = nodes[turn % 3];
        EXPECT_EQ(node->getPosition(), Point(100, 50));
        StepSeconds(0.5);
        // Half a second on, the node is halfway from the centre at 100 to the left edge and has
        // shrunk to half its width.
        EXPECT_NEAR(node->getPositionX(), 50, 10);
        EXPECT_NEAR(node->getScaleX(), 0.5, 0.1);
        StepSeconds(0.5);
    }
}

TEST_F(Sprites, PulsesDecreaseAndAJumpEndsWhereItBegan)
{
    Node* pulsing = Show(Node::create());
    CommonAction::RunDecreaseScaleLoop(pulsing, 2, 1.4F, 2, 1);
    // One value for each half second: a pulse to 1.4, a smaller one to 1.2, a second of rest, then
    // the first again.
    for (const double scale : {1.4, 1.0, 1.2, 1.0, 1.0, 1.0, 1.4})
    {
        StepSeconds(0.5);
        EXPECT_NEAR(pulsing->getScale(), scale, 0.02);
    }

    Node* jumping = Show(Node::create(), {100, 100});
    bool ended = false;
    CommonAction::RunScaleJump(jumping, 0.5F, 0.2F, 30, -10, 1, 2, [&] { ended = true; });
    StepSeconds(0.7);
    // At this point the node is 10 below its start and stretched to 1.2.
    EXPECT_NEAR(jumping->getPositionY(), 90, 0.5);
    EXPECT_NEAR(jumping->getScaleY(), 1.2, 0.01);
    StepSeconds(2.5);
    EXPECT_EQ(jumping->getPosition(), Point(100, 100));
    // The node is back in place before the callback comes, which happens between 3.2 and 3.5
    // seconds.
    EXPECT_FALSE(ended);
    StepSeconds(0.3);
    EXPECT_TRUE(ended);
}
} // namespace
