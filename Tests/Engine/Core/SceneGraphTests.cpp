/*
 * Runs the node tree, the director and the scheduler through whole frames and checks what happens
 * in which order. Probes write to one event list: a bare name for a visit, a plus for entering, a
 * minus for leaving. A test builds a tree, steps a frame and compares the list, which reads as a
 * trace of that frame. The timer tests count calls instead.
 */
#include "Engine/Actions/Actions.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Nodes/Node.h"
#include "Engine/Services/EngineQueue.h"
#include "Tests/Support/Engine/EngineFixture.h"

#include <gmock/gmock.h>

namespace Engine
{
namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

class SceneGraph : public Testing::EngineFixture
{
public:
    /// Notes what happens to it, and runs `onVisit` once.
    class Probe : public Engine::Scene
    {
    public:
        Probe(std::vector<std::string>& events, std::string name) : m_events(events), m_name(std::move(name)) {}

        void visit() override
        {
            // The hook is taken out before it runs, so a further visit can't run it twice. It runs
            // before the name is noted, which puts the events it causes ahead of the visit.
            if (const auto once = std::exchange(onVisit, nullptr))
                once();
            m_events.push_back(m_name);
            Node::visit();
        }
        void onEnter() override
        {
            m_events.push_back('+' + m_name);
            Node::onEnter();
        }
        void onExit() override
        {
            m_events.push_back('-' + m_name);
            Node::onExit();
        }

        std::function<void()> onVisit;

    private:
        std::vector<std::string>& m_events;
        std::string m_name;
    };

    // The probes write to `events` as they exit.
    ~SceneGraph() override { director.reset(); }

    Ref<Probe> NewProbe(const std::string& name) { return makeRef<Probe>(events, name); }
    std::vector<std::string> EventsOfNextFrame()
    {
        events.clear();
        Step();
        return events;
    }

    Director& director = Director::getInstance();
    std::vector<std::string> events;
};

// The hidden probe notes its own name before Node::visit passes over its children. The z order -1
// puts "behind" first although it was added last.
TEST_F(SceneGraph, HiddenChildIsVisitedButItsChildrenAreNot)
{
    Probe* const hidden = Scene().add(NewProbe("hidden"));
    hidden->add(NewProbe("inner"));
    hidden->setVisible(false);
    Scene().add(NewProbe("behind"), -1);
    EXPECT_THAT(EventsOfNextFrame(), ElementsAre("behind", "hidden"));
}

TEST_F(SceneGraph, VisitMayChangeTheTreeAndEachSurvivorIsVisitedOnce)
{
    Probe* const first = Scene().add(NewProbe("first"));
    Probe* const leaver = Scene().add(NewProbe("leaver"));
    Probe* const victim = Scene().add(NewProbe("victim"));
    Probe* const last = Scene().add(NewProbe("last"));
    // The hook removes the node being visited and one still to come, moves one already visited to
    // the end and adds another. "leaver" after "-leaver" shows that a node outlives its own visit;
    // "new" is still reached in this frame, and "first" isn't visited twice.
    leaver->onVisit = [&] {
        leaver->removeFromParent();
        victim->removeFromParent();
        first->setZOrder(5);
        Scene().add(NewProbe("new"), 1);
    };
    last->onVisit = [&] { last->setZOrder(0); };
    const WeakRef<Probe> left = leaver;

    EXPECT_THAT(EventsOfNextFrame(), ElementsAre("first", "-leaver", "-victim", "+new", "leaver", "last", "new"));
    EXPECT_EQ(left.get(), nullptr);
    EXPECT_THAT(EventsOfNextFrame(), ElementsAre("last", "new", "first"));
}

// Three nodes are made and only the held one is left, hence before + 1. The guarded callback does
// nothing once the parent is gone, so the count stays at 1.
TEST_F(SceneGraph, DyingParentOrphansHeldChildrenAndFreesTheRest)
{
    const std::size_t before = Node::getLiveCount();
    Ref<Node> parent = Node::create();
    const Ref<Node> held = parent->add(Node::create());
    const WeakRef<Node> unheld = parent->add(Node::create());
    int calls = 0;
    const auto callback = guarded(parent, [&] { ++calls; });
    callback();

    parent.reset();
    callback();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(held->getParent(), nullptr);
    EXPECT_EQ(unheld.get(), nullptr);
    EXPECT_EQ(Node::getLiveCount(), before + 1);
}

TEST_F(SceneGraph, SceneIsReplacedWithTheNextFrameAndTheOverlayOutlivesIt)
{
    director.replaceScene(NewProbe("old"));
    director.setOverlayNode(NewProbe("overlay"));
    Step();
    const WeakRef<Node> old = &Scene();

    // The change waits for the next frame, so the old scene is still the running one here.
    director.replaceScene(NewProbe("new"));
    EXPECT_EQ(director.getRunningScene(), old.get());
    EXPECT_THAT(EventsOfNextFrame(), ElementsAre("-old", "+new", "new", "overlay"));
    EXPECT_EQ(old.get(), nullptr);

    director.end();
    EXPECT_THAT(EventsOfNextFrame(), ElementsAre("-new", "-overlay"));
    EXPECT_TRUE(director.hasEnded());
}

// 1920 pixels over 960 units make a scale of 2, so 1080 pixels show 540 units. Pixel rows count
// from the top: row 0 is y = 50 + 540 = 590, and column 200 is x = 100.
TEST_F(SceneGraph, WideScreenCropsTheDesignAreaAboveAndBelow)
{
    SetFrameSize({1920, 1080});
    EXPECT_EQ(director.getVisibleOrigin(), Point(0, 50));
    EXPECT_EQ(director.getVisibleSize(), Size(960, 540));
    EXPECT_EQ(View::getInstance().convertPixelToWorld({200, 0}), Point(100, 590));
}

class Timers : public SceneGraph
{
public:
    Scheduler::Callback Count()
    {
        return [this](float) { ++fired; };
    }

    Node* node = Scene().add(Node::create());
    int fired = 0;
};

// Scheduling the same key twice leaves one timer, so three frames give 3 calls and not 6. A frame
// of 0 ms counts, and one of 500 ms isn't made up for with extra calls.
TEST_F(Timers, FrameTimerFiresInEveryFrameHoweverShort)
{
    node->schedule("tick", Count(), 1.0F / 60);
    node->schedule("tick", Count(), 1.0F / 60);
    StepOneFrameOf(0);
    StepOneFrameOf(16);
    StepOneFrameOf(500);
    EXPECT_EQ(fired, 3);
}

// The timer is due at 499 + 1 = 500 ms. The frame of 700 ms then gives one call with the whole
// time passed, 0.7, not one call for each interval.
TEST_F(Timers, SlowTimerFirstFiresAfterOneIntervalAndMayCancelItself)
{
    std::vector<float> spans;
    node->schedule(
        "tick",
        [&](float seconds) {
            spans.push_back(seconds);
            if (spans.size() == 2)
                node->unschedule("tick");
        },
        0.5F);
    StepOneFrameOf(499);
    EXPECT_THAT(spans, IsEmpty());
    StepOneFrameOf(1);
    StepOneFrameOf(700);
    StepSeconds(2);
    EXPECT_THAT(spans, ElementsAre(0.5F, 0.7F));
}

// The second one-shot reuses the key from inside the first one's callback and waits a full second
// of its own. The weak reference still holds inside the callback that removes the node, and is
// empty after it.
TEST_F(Timers, OneShotMayScheduleItselfAgainOrRemoveItsNode)
{
    const WeakRef<Node> weak = node;
    node->scheduleOnce(
        "once",
        [&](float) {
            node->scheduleOnce(
                "once",
                [&](float) {
                    node->removeFromParent();
                    fired += weak.get() ? 1 : 0;
                },
                1);
        },
        1);
    StepOneFrameOf(1000);
    StepOneFrameOf(999);
    EXPECT_EQ(fired, 0);
    StepOneFrameOf(1);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(weak.get(), nullptr);
}

// Only the middle frame counts: 250 ms of a move by 100 in one second give x = 25. Removal without
// clean-up keeps the child's timer and action for later; removal with it drops them, so adding the
// node again revives neither.
TEST_F(Timers, RemovalPausesAndCleanUpCancels)
{
    const Ref<Node> parent = node;
    Node* const child = parent->add(Node::create());
    child->schedule("tick", Count());
    child->runAction(MoveBy::create(1, {100, 0}));

    parent->removeFromParent(false);
    StepOneFrameOf(250);
    Scene().addChild(parent);
    StepOneFrameOf(250);
    parent->removeFromParent();
    Scene().addChild(parent);
    StepOneFrameOf(250);
    EXPECT_EQ(fired, 1);
    EXPECT_FLOAT_EQ(child->getPositionX(), 25);
}

TEST_F(Timers, TimersDieWithATargetThatIsNoNode)
{
    Ref<Object> target = makeRef<Object>();
    Scheduler::getInstance().schedule(target, "tick", Count());
    Step();
    target.reset();
    Step();
    EXPECT_EQ(fired, 1);
}

// The 10 seconds spent paused and stopped don't count towards the delay of 1 second: 0.5 is too
// early, 0.5 + 0.6 is enough. Posted work is delivered even while paused.
TEST_F(Timers, TimeSpentPausedOrStoppedDoesNotCount)
{
    node->scheduleOnce("once", Count(), 1);
    bool delivered = false;
    EngineQueue::post([&] { delivered = true; });

    director.pause();
    StepOneFrameOf(5000);
    EXPECT_TRUE(delivered);
    director.stopAnimation();
    StepOneFrameOf(5000);
    director.resume();
    director.startAnimation();
    StepSeconds(0.5);
    EXPECT_EQ(fired, 0);
    StepSeconds(0.6);
    EXPECT_EQ(fired, 1);
}

} // namespace
} // namespace Engine
