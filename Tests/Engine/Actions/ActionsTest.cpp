/*
 * Checks the timing, order and lifetime of node actions by running them on nodes in frames of a
 * chosen length. Callbacks append to one shared string, so a single comparison shows both what ran
 * and in which order, while positions and other properties show how far an action has come.
 * Starting an action changes nothing yet: a frame has to pass first. Many samples are taken in the
 * middle of a step, away from the moments at which something switches.
 */
#include "Engine/Actions/Actions.h"

#include "Engine/Graphics/SpriteFrame.h"
#include "Engine/Nodes/ProgressTimer.h"
#include "Engine/Nodes/Sprite.h"
#include "Tests/Support/Engine/EngineFixture.h"

using namespace Engine;

namespace
{

struct Actions : Testing::EngineFixture
{
    Node* node = Show(Node::create());
    std::string heard;

    // The callback writes to the fixture through this, so the action must not run after the
    // fixture is gone.
    Ref<Action> Say(const std::string& word)
    {
        return CallFunc::create([this, word] { heard += word; });
    }
    // Moves relative to where the node stands, so slides add up: an x of 350 means three and a
    // half of them.
    static Ref<Action> Slide(float seconds = 1) { return MoveBy::create(seconds, {100, 0}); }
    void Pass(int milliseconds) { StepOneFrameOf(milliseconds); }
};

TEST_F(Actions, EachKindPassesItsMiddleAndEndsOnItsGoal)
{
    using Read = std::function<float(Node&)>;
    const Read x = &Node::getPositionX;
    const Read y = &Node::getPositionY;
    // Middles and ends follow from the start values set below: x 10, y 20, rotation 30, scale 2,
    // opacity 100. RotateTo 350 takes the short way, from 30 down to -10. The five jumps of JumpBy
    // are at the top of the third at half time, so y is 20 + 5. FadeIn starts from 0 whatever the
    // opacity was.
    const struct
    {
        Ref<Action> action;
        Read read;
        float middle;
        float end;
    } cases[] = {
        {Engine::MoveTo::create(0.2F, {110, 0}), x, 60, 110},
        {MoveBy::create(0.2F, {100, 0})->reverse(), x, -40, -90},
        {JumpTo::create(0.2F, {0, 0}, 50, 1), y, 60, 0},
        {JumpBy::create(0.2F, {0, 0}, 5, 5), y, 25, 20},
        {RotateTo::create(0.2F, 350), &Node::getRotation, 10, -10},
        {RotateBy::create(0.2F, 360), &Node::getRotation, 210, 390},
        {ScaleTo::create(0.2F, 1, 4), &Node::getScaleY, 3, 4},
        {ScaleBy::create(0.2F, 4)->reverse(), &Node::getScaleX, 1.25F, 0.5F},
        {FadeIn::create(0.2F), &Node::getOpacity, 127.5F, 255},
        {FadeIn::create(0.2F)->reverse(), &Node::getOpacity, 127.5F, 0},
        {FadeTo::create(0.2F, 200), &Node::getOpacity, 150, 200},
        {Repeat::create(OrbitCamera::create(0.2F / 3, 0, 180), 3), &Node::getCameraAngle, 90, 180},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(&each - cases);
        Node* const subject = Show(Node::create(), {10, 20});
        subject->setRotation(30);
        subject->setScale(2);
        subject->setOpacity(100);
        subject->runAction(each.action);
        Pass(100);
        // The tolerance lets a rounded 127 or 128 pass for 127.5; the end has to be exact.
        EXPECT_NEAR(each.read(*subject), each.middle, 0.5);
        Pass(100);
        EXPECT_EQ(each.read(*subject), each.end);
        EXPECT_EQ(subject->getNumberOfRunningActions(), 0U);
    }
}

TEST_F(Actions, EasesFollowTheirCurvesAndLandExactly)
{
    const Ref<Action> slide = Slide(0.2F);
    // The values are the curve times 100 at a quarter and half of the time: EaseIn with rate 2
    // gives 0.25 squared, so 6.25. The last case runs its curve backwards: 1 - 0.75 squared gives
    // 43.75.
    const struct
    {
        Ref<Action> action;
        float atQuarter;
        float atHalf;
    } cases[] = {
        {EaseIn::create(slide, 2), 6.25F, 25},
        {EaseOut::create(slide, 2), 50, 70.71F},
        {EaseInOut::create(slide, 3), 6.25F, 50},
        {EaseExponentialOut::create(slide), 82.32F, 96.88F},
        {EaseBackIn::create(slide), -6.41F, -8.77F},
        {EaseBackOut::create(Spawn::create({slide})), 81.74F, 108.77F},
        {EaseElasticOut::create(slide), 91.16F, 101.56F},
        {EaseBounceOut::create(slide), 47.27F, 76.56F},
        {EaseBounceIn::create(slide), 2.73F, 23.44F},
        {EaseIn::create(slide->reverse(), 2)->reverse(), 43.75F, 75},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(&each - cases);
        node->setPosition(0, 0);
        node->runAction(each.action);
        Pass(50);
        EXPECT_NEAR(node->getPositionX(), each.atQuarter, 0.02);
        Pass(50);
        EXPECT_NEAR(node->getPositionX(), each.atHalf, 0.02);
        // Runs 50 ms past the end, so an ease that carried on beyond its time would miss 100.
        Pass(150);
        EXPECT_EQ(node->getPositionX(), 100);
    }
}

TEST_F(Actions, LongFrameSkipsNoPartAndCarriesItsRestOver)
{
    // The repeats take 150 ms of the first 200 and move 300; the other 50 ms go into the Spawn,
    // which says "c" and moves 50 more. The null entry is passed over.
    node->runAction(Sequence::create({Say("a"), Repeat::create(Sequence::create({Slide(0.05F), Say("b")}), 3), nullptr,
                                      Spawn::create({Say("c"), Slide(0.1F)}), Say("d")}));
    EXPECT_EQ(heard, "");
    Pass(200);
    EXPECT_EQ(heard, "abbbc");
    EXPECT_NEAR(node->getPositionX(), 350, 0.01);
    Pass(50);
    EXPECT_EQ(heard, "abbbcd");
    EXPECT_EQ(node->getPositionX(), 400);
}

TEST_F(Actions, ZeroLengthActionsActOnceEvenWhenNoTimePasses)
{
    node->runAction(
        Sequence::create({Slide(0), EaseBackIn::create(Slide(0)), Hide::create(), Repeat::create(Say("a"), 2),
                          Repeat::create(Say("never"), 0), Spawn::create({Say("b")}), Sequence::create({})}));
    // An endless repeat of something without length runs once a frame; looping until time is used
    // up would never return. Two frames give two dots.
    node->runAction(RepeatForever::create(Say(".")));
    Pass(0);
    Pass(0);
    EXPECT_EQ(heard, "aab..");
    EXPECT_EQ(node->getPositionX(), 200);
    EXPECT_FALSE(node->isVisible());
}

TEST_F(Actions, VeryLongRepeatsKeepTime)
{
    const Ref<Action> beat = Sequence::create({DelayTime::create(0.1F), Say(".")});
    node->runAction(Repeat::create(beat, 9999999));
    node->runAction(Sequence::create({Say("!"), RepeatForever::create(beat)}));
    // Both repeats share one beat and each fits 100 beats into this time. The extra 0.05 s keeps
    // the end half a beat from the next one, so rounding cannot change the count.
    StepSeconds(10.05);
    EXPECT_EQ(heard, "!" + std::string(200, '.'));
}

TEST_F(Actions, ReversedSequenceRetracesItsWay)
{
    const Ref<Action> out = Sequence::create({Slide(0.1F), Spawn::create({RotateBy::create(0.2F, 90), Slide(0.1F)})});
    node->runAction(Sequence::create({out, out->reverse()}));
    Pass(200);
    // Now 0.1 s into the way back. The slide inside the Spawn filled only its first half, so
    // reversed it has to wait before it moves: x is still 200, where sliding at once would give
    // 100.
    Pass(200);
    EXPECT_NEAR(node->getRotation(), 45, 0.01);
    EXPECT_NEAR(node->getPositionX(), 200, 0.01);
    Pass(200);
    EXPECT_EQ(node->getPositionX(), 0);
}

TEST_F(Actions, NodeOutlivesTheCallbackThatRemovesItAndNothingMoreRuns)
{
    // A weak reference, since the raw node pointer dangles once the callback's frame is over.
    const WeakRef<Node> weak = node;
    node->runAction(Sequence::create({CallFuncN::create([this](Node* self) {
                                          self->removeFromParent();
                                          heard += self->isRunning() ? "?" : "removed";
                                      }),
                                      Say(" rest")}));
    node->runAction(Say(" other"));
    Step();
    EXPECT_EQ(heard, "removed");
    EXPECT_EQ(weak.get(), nullptr);
}

TEST_F(Actions, CallbackMayRestartItsOwnAction)
{
    Ref<Action> action;
    // Captures the action by reference: a Ref held in its own callback would be a cycle that keeps
    // it alive for good.
    action = Sequence::create({Slide(0.1F), CallFunc::create([&] {
                                   node->stopAllActions();
                                   node->runAction(action);
                               })});
    node->runAction(action);
    for (int round = 0; round < 3; ++round)
        Pass(100);
    EXPECT_EQ(node->getPositionX(), 300);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1U);
}

TEST_F(Actions, OneActionDrivesTwoNodesAndIsStoppedByTagOnOne)
{
    Node* const other = Show(Node::create(), {1000, 0});
    const Ref<Action> slide = Slide(0.2F);
    slide->setTag(7);
    node->runAction(slide);
    other->runAction(slide);
    // Progress is kept for each node, not in the shared action, so stopping it on one leaves the
    // other running.
    Pass(100);
    other->stopActionByTag(7);
    Pass(100);
    EXPECT_EQ(node->getPositionX(), 100);
    EXPECT_NEAR(other->getPositionX(), 1050, 0.01);
}

TEST_F(Actions, WaitOutsideTheSceneAndDieWithTheirNode)
{
    Ref<Node> loose = Node::create();
    const Ref<Action> slide = Slide(0.2F);
    loose->runAction(slide);
    Pass(100);
    Scene().addChild(loose);
    Pass(100);
    // Passing false keeps the action on the node; only the 100 ms spent in the scene count, hence
    // 50.
    loose->removeFromParent(false);
    Pass(100);
    EXPECT_NEAR(loose->getPositionX(), 50, 0.01);

    loose.reset();
    // The one reference left is the local one, so the node has let go of its action.
    EXPECT_EQ(slide->getReferenceCount(), 1);
}

TEST_F(Actions, BlinkLeavesTheNodeVisibleAlsoWhenStopped)
{
    node->runAction(Blink::create(0.4F, 2));
    Pass(50);
    for (int frame = 0; frame < 5; ++frame, Pass(100))
        heard += node->isVisible() ? '#' : '.';
    // Each blink of 0.2 s hides the node first and shows it after; the fifth sample, at 450 ms,
    // falls after the end.
    EXPECT_EQ(heard, ".#.##");

    node->runAction(Sequence::create({Blink::create(1, 1)}));
    Pass(50);
    node->stopAllActions();
    EXPECT_TRUE(node->isVisible());
}

TEST_F(Actions, AnimateShowsEachFrameForItsTimeAndKeepsTheLast)
{
    WritePicture("strip.png", 3, 1, {255, 255, 255, 255});
    // The null frame is skipped and takes no time: had it lasted 0.1 s, the samples would read
    // "0012".
    std::vector<Ref<SpriteFrame>> frames{nullptr};
    for (int index = 0; index < 3; ++index)
        frames.push_back(SpriteFrame::create("strip.png", {index, 0, 1, 1}));
    Sprite* const sprite = Show(Sprite::create());
    sprite->runAction(Animate::create(frames, 0.1F));
    Pass(50);
    for (int frame = 0; frame < 4; ++frame, Pass(100))
        heard += std::to_string(static_cast<int>(sprite->getTextureRect().origin.x));
    EXPECT_EQ(heard, "0122");
}

TEST_F(Actions, ProgressRunsFromWhereItIsToldOrStands)
{
    ProgressTimer* const timer = Show(ProgressTimer::create(Sprite::create()));
    timer->runAction(Sequence::create({ProgressFromTo::create(0.2F, 100, 60), ProgressTo::create(0.2F, 0)}));
    Pass(100);
    EXPECT_NEAR(timer->getPercentage(), 80, 0.01);
    // Reaches 300 ms: ProgressTo is halfway from 60, where the first action left the timer, to 0.
    Pass(200);
    EXPECT_NEAR(timer->getPercentage(), 30, 0.01);
}

} // namespace
