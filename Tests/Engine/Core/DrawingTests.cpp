/*
 * Draws small scenes and compares pixels of the captured frame with colours worked out by hand.
 * Most tests place the four-coloured picture around one spot and read a pixel on each side of it
 * along the diagonals, so a wrong turn, flip, clip or offset shows up as a different string of
 * letters. The render texture tests first draw nodes into a page of their own and then read that
 * page, or show it in the scene. Textures and filters do their work late, when something is drawn,
 * and some tests count that work.
 */
#include "Canvas.h"

#include "Engine/Graphics/GlDevice.h"
#include "Engine/Nodes/ColorLayer.h"
#include "Engine/Nodes/MotionStreak.h"
#include "Engine/Nodes/NineSliceSprite.h"
#include "Engine/Nodes/ProgressTimer.h"
#include "Engine/Nodes/RenderTexture.h"
#include "Engine/Nodes/SpriteBatch.h"

namespace Engine
{
namespace
{
using Drawing = Canvas;

// Clips its children to a rectangle given in its own coordinates, with y upwards.
class Window : public Node
{
public:
    explicit Window(const Rect& opening) { setClipRect(opening); }
};

TEST_F(Drawing, SpriteFollowsItsPlacement)
{
    const struct
    {
        std::function<void(Sprite&)> change;
        float reach;
        const char* expected;
    } cases[] = {
        {[](Sprite&) {}, 19, "RGBW"},
        {[](Sprite&) {}, 21, "...."},
        {[](Sprite& sprite) { sprite.setScale(2); }, 35, "RGBW"},
        {[](Sprite& sprite) { sprite.setRotation(90); }, 10, "BRWG"},
        {[](Sprite& sprite) { sprite.setFlipX(true); }, 10, "GRWB"},
        {[](Sprite& sprite) { sprite.setFlipY(true); }, 10, "BWRG"},
        {[](Sprite& sprite) {
             sprite.setAnchorPoint({0, 0});
         },
         10, ".B.."},
        {[](Sprite& sprite) { sprite.setSkewX(27); }, 16, ".GB."},
        {[](Sprite& sprite) { sprite.setCameraAngle(180); }, 10, "GRWB"},
        {[](Sprite& sprite) { sprite.setCameraAngle(80); }, 10, "...."},
        {[](Sprite& sprite) {
             sprite.setTextureRect({0, 0, 40, 20});
         },
         5, "RGRG"},
        {[](Sprite& sprite) { sprite.setColor(Colors::RED); }, 10, "R..R"},
    };
    for (const auto& one : cases)
    {
        Scene().removeAllChildren();
        one.change(*Show(Sprite::create("quarters.png"), SPOT));
        EXPECT_EQ(Quarters(one.reach), one.expected) << "case " << &one - cases;
    }
}

TEST_F(Drawing, ChildrenInheritPlacementButNotOpacity)
{
    // The layer's centre lies 100 below SPOT. The child sits 100 to the right of that centre, and
    // the quarter turn to the left brings it up onto SPOT.
    Node* const parent = Show(ColorLayer::create(GREEN, 100, 100), SPOT - Point(50, 150));
    parent->setRotation(-90);
    parent->setOpacity(0);
    Node* const child = parent->add(Sprite::create("quarters.png"));
    child->setPosition(150, 50);
    EXPECT_EQ(Quarters(), "GWRB");
    EXPECT_LT(child->convertToNodeSpace(SPOT).getDistance({20, 20}), 0.01F);
    EXPECT_EQ(PixelAt(SPOT - Point(0, 100)), BLACK);
}

TEST_F(Drawing, NegativeZIsBehindTheParentAndEqualZInOrderOfAdding)
{
    // All layers start at x 0 and differ in width, so each sample, 10 further right, falls off one
    // more of them.
    Node* const parent = Show(ColorLayer::create(RED, 30, 10));
    parent->addChild(ColorLayer::create(GREEN, 20, 10));
    parent->addChild(ColorLayer::create(BLUE, 10, 10));
    parent->addChild(ColorLayer::create(WHITE, 40, 10), -1);
    const Image capture = Capture();
    EXPECT_EQ(PixelAt(capture, {5, 5}), BLUE);
    EXPECT_EQ(PixelAt(capture, {15, 5}), GREEN);
    EXPECT_EQ(PixelAt(capture, {25, 5}), RED);
    EXPECT_EQ(PixelAt(capture, {35, 5}), WHITE);

    Director::getInstance().setOverlayNode(ColorLayer::create(GREEN));
    EXPECT_EQ(PixelAt({5, 5}), GREEN);
}

TEST_F(Drawing, OpacityAndBlendFunctionMixWithWhatIsBelow)
{
    Show(ColorLayer::create(BLUE));
    WritePicture("glass.png", 10, 10, {255, 0, 0, 128});
    Sprite* const glass = Show(Sprite::create("glass.png"), SPOT);
    // An alpha of 128 is about half, and opacity 128 halves it again to a quarter: 64 red over 191
    // blue.
    EXPECT_THAT(PixelAt(SPOT), IsAbout(128, 0, 127));
    glass->setOpacity(128);
    EXPECT_THAT(PixelAt(SPOT), IsAbout(64, 0, 191));
    glass->setBlendFunc({BlendFactor::ONE, BlendFactor::ONE});
    // Blue stays whole as nothing dims what is below, yet red is still 64: the source is
    // multiplied by its alpha before it is blended.
    EXPECT_THAT(PixelAt(SPOT), IsAbout(64, 0, 255));
}

TEST_F(Drawing, EnlargedEdgeIsSmoothAndHasNoDarkFringe)
{
    Image edge(2, 1);
    edge.setPixel(0, 0, RED);
    Show(ColorLayer::create(WHITE));
    Show(Sprite::createWithTexture(Texture::create(edge)), SPOT)->setScale(200);
    // SPOT lies halfway between the red pixel and the empty one. Mixing colours not yet multiplied
    // by alpha would darken red to about 191 here.
    EXPECT_THAT(PixelAt(SPOT), IsAbout(255, 128, 128));
}

TEST_F(Drawing, NestedClipsIntersectAndEndWithTheirNode)
{
    // A second frame size shows that the clip is scaled to the pixels of the frame along with the
    // drawing.
    for (const Size frame : {DESIGN_SIZE, Size(1920, 1080)})
    {
        SetFrameSize(frame);
        Scene().removeAllChildren();
        Node* const upperHalf = Show(makeRef<Window>(Rect(-50, 0, 100, 50)), SPOT);
        upperHalf->add(makeRef<Window>(Rect(0, -50, 50, 100)))->add(Sprite::create("quarters.png"));
        // Added after the clipped nodes and outside their clip: it would vanish if a clip
        // outlasted its node.
        Show(ColorLayer::create(BLUE, 20, 20), SPOT - Point(20, 20));
        EXPECT_EQ(Quarters(2), ".GB.");
    }
}

TEST_F(Drawing, ThousandSpritesOfOneTextureAreOneDrawCall)
{
    Node* const batch = Show(SpriteBatch::create("quarters.png"));
    for (int index = 0; index < 1000; ++index)
        batch->add(Sprite::create("quarters.png"))->setPosition({index % 40 * 20, index / 40 * 20});

    // A reference to the live counters, so it moves on by itself; the line below takes the copy to
    // compare with.
    const GlDevice::Statistics& totals = GlDevice::getInstance().getStatistics();
    const GlDevice::Statistics before = totals;
    Step();
    // Loading and stepping upload nothing; the texture goes up with the first frame that draws it.
    EXPECT_EQ(totals.textureUploads, before.textureUploads);
    Director::getInstance().drawFrame();
    EXPECT_EQ(totals.drawCalls, before.drawCalls + 1);
    EXPECT_EQ(totals.textureUploads, before.textureUploads + 1);
}

TEST_F(Drawing, NineSliceStretchesItsMiddleOnly)
{
    Image framed(30, 30, RED);
    for (int index = 0; index < 14 * 14; ++index)
        framed.setPixel(8 + index % 14, 8 + index / 14, GREEN);
    WritePicture("framed.png", framed);
    // The red border keeps its 8 pixels, so green reaches 92 from the centre and red 100.
    // Stretching the whole picture would make the border about 53 wide.
    Show(NineSliceSprite::create("framed.png"), SPOT)->setContentSize({200, 200});
    EXPECT_EQ(Quarters(90), "GGGG");
    EXPECT_EQ(Quarters(94), "RRRR");
    EXPECT_EQ(Quarters(101), "....");
}

TEST_F(Drawing, ProgressTimerShowsItsShare)
{
    ProgressTimer* const timer = Show(ProgressTimer::create(Sprite::create("quarters.png")), SPOT);
    // The share grows clockwise from the top: 25 fills the upper right quarter, 70 ends at 252
    // degrees and so passes the lower left sample at 225. Values over 100 count as 100.
    const auto at = [&](float percentage) {
        timer->setPercentage(percentage);
        return Quarters(17);
    };
    EXPECT_EQ(at(0), "....");
    EXPECT_EQ(at(25), ".G..");
    EXPECT_EQ(at(70), ".GBW");
    EXPECT_EQ(at(140), "RGBW");
    timer->setReverseDirection(true);
    EXPECT_EQ(at(45), "R.B.");

    timer->setType(ProgressTimer::Type::BAR);
    timer->setMidpoint({0, 0});
    timer->setBarChangeRate({1, 0});
    // The bar grows from the left to 32 of 40 pixels, 12 right of the centre, short of the samples
    // at 17.
    EXPECT_EQ(at(80), "R.B.");
    timer->setMidpoint({1, 1});
    timer->setBarChangeRate({0, 1});
    EXPECT_EQ(at(20), "RG..");
}

TEST_F(Drawing, StreakTrailsItsHeadAndFadesAway)
{
    WritePicture("white.png", 4, 4, WHITE);
    MotionStreak* const streak = Show(MotionStreak::create(0.5F, 1, 20, Colors::GREEN, "white.png"), {100, 200});
    Step();
    streak->setPosition(300, 200);
    StepOneFrameOf(250);
    // Halfway along, the trail is 125 ms old out of 500, which leaves three quarters of 255. It is
    // 20 wide, so it ends at y 210.
    EXPECT_THAT(PixelAt({200, 208}), IsAbout(0, 191, 0));
    EXPECT_EQ(PixelAt({200, 212}), BLACK);
    StepSeconds(0.5);
    EXPECT_EQ(PixelAt({200, 208}), BLACK);
}

class RenderTextures : public Canvas
{
public:
    // Visits the node by hand, as it need not be in the scene; what is drawn between begin and end
    // lands in the target. The default position centres a sprite on the page.
    static void DrawInto(RenderTexture& target, const Ref<Node>& node, Point position = {20, 20})
    {
        node->setPosition(position);
        target.begin();
        node->visit();
        target.end();
    }

    Ref<RenderTexture> page = RenderTexture::create(40, 40);
};

TEST_F(RenderTextures, KeepsTheNodeAsItWasWhenDrawn)
{
    const Ref<Sprite> sprite = Sprite::create("quarters.png");
    DrawInto(*page, sprite);
    sprite->setFlipX(true);
    EXPECT_EQ(page->readImage().getPixel(0, 0), RED);
    EXPECT_EQ(page->readImage().getPixel(0, 39), BLUE);

    const auto lowerLeft = makeRef<Window>(Rect(0, 0, 20, 20));
    lowerLeft->addChild(ColorLayer::create(GREEN));
    // Goes over what the page already holds, as begin does not clear it: only the lower left
    // quarter turns green.
    DrawInto(*page, lowerLeft, {});
    Show(page, SPOT);
    EXPECT_EQ(Quarters(), "RGGW");
}

TEST_F(RenderTextures, BrushScratchesTheCoverOff)
{
    page->clear(withAlpha(Colors::RED, 128));
    const auto brush = Sprite::createWithTexture(Texture::create(Image(10, 10)));
    // With these factors the page becomes brush + page * brush alpha. The brush is empty, so both
    // terms are 0 and the pixels under it, 15 to 25, are wiped.
    brush->setBlendFunc({BlendFactor::ONE, BlendFactor::SRC_ALPHA});
    DrawInto(*page, brush);
    const Image cover = page->readImage();
    EXPECT_EQ(cover.getPixel(20, 20), Color4());
    EXPECT_EQ(cover.getPixel(5, 5), withAlpha(Colors::RED, 128));
}

TEST_F(RenderTextures, FilteredCopyIsMadeLateYetFromThePictureOfItsTime)
{
    DrawInto(*page, Sprite::create("quarters.png"));
    int runs = 0;
    const auto filter = [&](Image& image) {
        ++runs;
        image.setPixel(9, 9, WHITE);
    };
    Show(Sprite::createWithTexture(page->createFilteredTexture(filter)), SPOT);
    page->clear(BLUE);
    Step();
    EXPECT_EQ(runs, 0);
    // Reach 10.5 hits the middle of pixel (9, 9), which the filter has made white. The page was
    // cleared to blue before the filter ran, yet the copy shows the old picture.
    EXPECT_EQ(Quarters(10.5F), "WGBW");
    EXPECT_EQ(Quarters(5), "RGBW");
    EXPECT_EQ(runs, 1);
}

TEST_F(RenderTextures, MayBeDrawnIntoInTheMiddleOfAFrame)
{
    struct Painter : Node
    {
        void visit() override { DrawInto(*page, Sprite::create("quarters.png")); }
        Ref<RenderTexture> page;
    };
    Node* const panel = Show(makeRef<Window>(Rect(-20, 0, 40, 20)), SPOT);
    // Added before the page, so the page is painted before it is shown in the same frame. The
    // panel's clip must be lifted while painting, or it would cut the page's own pixels, and be
    // back afterwards, or the lower half would show.
    panel->add(makeRef<Painter>())->page = page;
    panel->addChild(page);
    EXPECT_EQ(Quarters(), "RG..");
}

} // namespace
} // namespace Engine
