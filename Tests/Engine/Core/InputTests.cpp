/*
 * Drives made-up touches, back keys and tilt through a live scene and compares what was heard, and
 * in which order, with an exact list. Listener layers append "name event" to one shared vector,
 * and menu callbacks append their own names to the same vector, so a single list shows who got an
 * event and who was passed over. Input holds the layers and the list; Menus builds on it with a
 * menu and button pictures. Touches come from fixture calls such as Press, MoveTo, Release, Tap
 * and Drag, whose optional last number on a press or release tells fingers apart.
 */
#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Menus/Menu.h"
#include "Engine/Menus/MenuItemImage.h"
#include "Engine/Menus/MenuItemLabel.h"
#include "Engine/Menus/MenuItemToggle.h"
#include "Tests/Support/Engine/EngineFixture.h"

#include <gmock/gmock.h>

#include <climits>

namespace Engine
{
namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

class Input : public Testing::EngineFixture
{
public:
    class Listener : public Layer
    {
    public:
        // Keeps a reference to the vector, so the fixture that owns it must outlive the layer.
        Listener(std::vector<std::string>& heard, std::string name) : m_heard(heard), m_name(std::move(name)) {}

        bool onTouchBegan(const Touch&) override
        {
            // The hook runs before the note and before claims is read, so a hook that removes this
            // layer relies on the caller keeping the layer alive until the call returns.
            if (onBegan)
                onBegan();
            Note("began");
            return claims;
        }
        void onTouchMoved(const Touch&) override { Note("moved"); }
        void onTouchEnded(const Touch&) override { Note("ended"); }
        void onTouchCancelled(const Touch&) override { Note("cancelled"); }
        void onBackKey() override { Note("back"); }
        void onAcceleration(const Acceleration& tilt) override { Note(tilt.x < 0 ? "left" : "right"); }

        bool claims = true;
        std::function<void()> onBegan;

    private:
        void Note(const std::string& what) { m_heard.push_back(m_name + ' ' + what); }

        std::vector<std::string>& m_heard;
        std::string m_name;
    };

    // The scene owns the layer, and the returned pointer is good only while it stays there. A test
    // that removes a layer and still needs it must hold a Ref.
    Listener* Listen(const std::string& name, int priority, bool swallows = false)
    {
        Listener* const listener = Scene().add(makeRef<Listener>(heard, name));
        listener->setTouchPriority(priority);
        listener->setSwallowsTouches(swallows);
        listener->setTouchEnabled(true);
        return listener;
    }

    std::vector<std::string> heard;
};

// Nobody claims, so the touch goes on to all four, and none of them hears its end. The extreme
// priorities would come out in the wrong order if they were compared by an overflowing
// subtraction.
TEST_F(Input, LowerPriorityGoesFirstThenTheLaterRegistration)
{
    Listen("highest", INT_MAX)->claims = false;
    Listen("earlier", 0)->claims = false;
    Listen("lowest", INT_MIN + 100)->claims = false;
    Listen("later", 0)->claims = false;
    Tap({1, 1});
    EXPECT_THAT(heard, ElementsAre("lowest began", "later began", "earlier began", "highest began"));
}

// "declines" is set to swallow but returns false, so the touch passes on. "shares" claims without
// swallowing, so it passes on again. "swallows" does both, and "starves" hears nothing.
TEST_F(Input, OnlyAClaimThatSwallowsStopsATouch)
{
    Listen("declines", 0, true)->claims = false;
    Listen("shares", 1);
    Listen("swallows", 2, true);
    Listen("starves", 3);
    Drag({1, 1}, {9, 9}, 1);
    EXPECT_THAT(heard, ElementsAre("declines began", "shares began", "swallows began", "shares moved", "swallows moved",
                                   "shares ended", "swallows ended"));
}

TEST_F(Input, HiddenAncestorKeepsNewTouchesAwayButNotTheEndOfAnOldOne)
{
    Listen("a", 0);
    Press({1, 1});
    // Visibility is checked when a touch begins. The layer that already holds the touch still gets
    // its end, while the following tap is not heard at all.
    Scene().setVisible(false);
    Release({1, 1});
    Tap({1, 1});
    EXPECT_THAT(heard, ElementsAre("a began", "a ended"));
}

TEST_F(Input, HolderThatLeavesIsCancelledOnceAndOneThatDiesIsForgotten)
{
    // The Ref keeps this layer alive after its removal, so there is still someone to tell about
    // the cancel. Nothing here holds "dies", which is gone by the next event.
    const Ref<Listener> leaves = Listen("leaves", 0);
    Listener* const dies = Listen("dies", 1);
    // Runs during the press, after "leaves" at priority 0 has claimed and before "reordered" at
    // priority 2 is asked, so the list of listeners changes while it is being walked.
    dies->onBegan = [&] {
        dies->removeFromParent();
        leaves->removeFromParent();
    };
    Listener* const reordered = Listen("reordered", 2);
    Press({1, 1});
    // A change of priority in the middle of a touch must not lose the claim: the move and the end
    // still arrive.
    reordered->setTouchPriority(-5);
    // Drops what the press produced. The cancel for "leaves" is still expected afterwards, so it
    // is delivered with the next event and not at the moment of removal.
    heard.clear();
    MoveTo({2, 2});
    Release({2, 2});
    EXPECT_THAT(heard, ElementsAre("leaves cancelled", "reordered moved", "reordered ended"));
}

TEST_F(Input, LostEndIsMadeUpForWithACancel)
{
    Listen("a", 0);
    Press({1, 1});
    // The same finger goes down again without having been lifted. The holder first gets a cancel
    // for the old touch, then a began for the new one.
    Press({5, 5});
    TouchDispatcher::getInstance().cancelAllTouches();
    // The touch was already cancelled, so this release finds no holder and adds nothing to the
    // list.
    Release({5, 5});
    EXPECT_THAT(heard, ElementsAre("a began", "a cancelled", "a began", "a cancelled"));
}

TEST_F(Input, KeysAndTiltReachOnlyRunningLayersThatAsk)
{
    const Ref<Listener> listener = Listen("a", 0);
    Listen("deaf", 0);
    listener->setKeypadEnabled(true);
    listener->setAccelerometerEnabled(true);
    const auto report = [] {
        DeviceInput::getInstance().dispatchBackKey();
        DeviceInput::getInstance().dispatchAcceleration({-0.5, 0, 0});
    };
    report();
    // The Ref keeps the layer alive with both switches still on, so the silence after the second
    // report comes from its no longer running.
    listener->removeFromParent();
    report();
    EXPECT_THAT(heard, ElementsAre("a back", "a left"));
}

class Menus : public Input
{
public:
    static constexpr Point LEFT{100, 100};
    static constexpr Point RIGHT{300, 100};

    Menus()
    {
        // The 100 by 40 size is what the hit tests and alignment sums below are based on.
        for (const char* const name : {"up.png", "down.png", "off.png"})
            WritePicture(name, 100, 40, withAlpha(Colors::WHITE, OPAQUE));
    }

    MenuItem::Callback Note(const std::string& name)
    {
        return [this, name](MenuItem*) { heard.push_back(name); };
    }
    MenuItem* AddButton(const std::string& name, Point position)
    {
        MenuItem* const item = menu->add(MenuItemImage::create("up.png", "down.png", "off.png", Note(name)));
        item->setPosition(position);
        return item;
    }

    Menu* menu = Show(Menu::create());
};

TEST_F(Menus, ItemUnderTheLiftedFingerIsActivated)
{
    const MenuItem* const left = AddButton("left", LEFT);
    AddButton("right", RIGHT);
    // Stands behind the menu and hears just those touches that the menu lets through.
    Listen("table", 0)->claims = false;

    Press(LEFT);
    EXPECT_EQ(ThePicture("down.png").getParent(), left);
    // The menu is already following the first finger, so it does not take the second, which falls
    // through to "table". Lifting that finger over "right" activates nothing.
    Press(RIGHT, 1);
    Release(RIGHT, 1);
    // Sliding from one item to another moves the selection, and the lift then activates "right".
    // The drag that follows ends on empty ground, so it activates nothing and leaves no item
    // pressed.
    MoveTo(RIGHT);
    Release(RIGHT);
    Drag(LEFT, {100, 300});
    EXPECT_THAT(heard, ElementsAre("table began", "right"));
    EXPECT_EQ(FindPicture("down.png"), nullptr);
}

TEST_F(Menus, DisabledOrHiddenThingsAreNotPressed)
{
    MenuItem* const item = AddButton("item", LEFT);
    // Four ways to put an item out of reach: the item disabled or hidden, and the menu disabled or
    // hidden.
    const std::function<void(bool)> switches[] = {
        [&](bool on) { item->setEnabled(on); }, [&](bool on) { item->setVisible(on); },
        [&](bool on) { menu->setEnabled(on); }, [&](bool on) { menu->setVisible(on); }};
    for (const auto& turn : switches)
    {
        Press(LEFT);
        // Switching off between press and release has to stop the pending activation, and the tap
        // after it shows that a new press is refused too.
        turn(false);
        Release(LEFT);
        Tap(LEFT);
        turn(true);
    }
    EXPECT_THAT(heard, IsEmpty());
    // Shows that the silence above came from the switches and that turning them back on restores
    // the item.
    Tap(LEFT);
    EXPECT_THAT(heard, ElementsAre("item"));

    item->setEnabled(false);
    EXPECT_NE(FindPicture("off.png"), nullptr);
    EXPECT_EQ(FindPicture("up.png"), nullptr);
}

TEST_F(Menus, CallbackMayDestroyItsOwnMenu)
{
    const WeakRef<MenuItem> item = AddButton("item", LEFT);
    // The callback removes the menu that owns the item and then clears itself, yet goes on reading
    // its captures. Activation must therefore keep both the item and the running callback alive
    // until it returns; the weak reference shows that nothing keeps the item longer than that.
    item.get()->setCallback([&](MenuItem* sender) {
        menu->removeFromParent();
        sender->setCallback({});
        heard.push_back(item.get() ? "alive" : "dead");
    });
    Tap(LEFT);
    EXPECT_THAT(heard, ElementsAre("alive"));
    EXPECT_EQ(item.get(), nullptr);
}

// Turned by 90 degrees and halved, the 100 by 40 item covers 20 by 50, reaching 10 sideways and 25
// up. The tap 20 to the right misses and the tap 20 above hits; without the rotation it would be
// the other way round.
TEST_F(Menus, TouchesFollowScaleAndRotationOnAWideScreen)
{
    MenuItem* const item = AddButton("item", RIGHT);
    SetFrameSize({1920, 1080});
    item->setRotation(90);
    item->setScale(0.5F);
    Tap(RIGHT + Point(20, 0));
    EXPECT_THAT(heard, IsEmpty());
    Tap(RIGHT + Point(0, 20));
    // At scale 0 the item has no area and its transform cannot be inverted, so even a tap on its
    // centre must miss.
    item->setScale(0);
    Tap(RIGHT);
    EXPECT_THAT(heard, ElementsAre("item"));
}

TEST_F(Menus, ToggleAdvancesBeforeItsCallback)
{
    const auto toggle =
        MenuItemToggle::create({MenuItemImage::create("up.png", "down.png"), MenuItemImage::create("off.png", "")});
    // Reads the index inside the callback: the first tap reports 1, and the second wraps round to
    // 0. Capturing by reference keeps the toggle from owning itself through its callback.
    toggle->setCallback([&](MenuItem*) { heard.push_back(std::to_string(toggle->getSelectedIndex())); });
    menu->add(toggle)->setPosition(LEFT);

    Tap(FindPicture("up.png"));
    EXPECT_EQ(FindPicture("up.png"), nullptr);
    Tap(FindPicture("off.png"));
    EXPECT_THAT(heard, ElementsAre("1", "0"));
}

TEST_F(Menus, TextItemGrowsWithItsText)
{
    MenuItemLabel* const item = menu->add(MenuItemLabel::create(Label::create("暱", "Helvetica", 20), Note("text")));
    item->setPosition(LEFT);
    // One character at size 20 reaches about 10 from the centre, so 30 is outside. With four
    // characters the reach is about 40, and the same tap hits.
    Tap(LEFT + Point(30, 0));
    item->setString("暱稱暱稱");
    Tap(LEFT + Point(30, 0));
    EXPECT_THAT(heard, ElementsAre("text"));
}

// Across, 100 + 20 + 200 makes 320, so the row starts at -160 and the centres lie at -110 and 60.
// Down, 40 + 20 + 80 makes 140, so the column starts at 70 and the centres lie at 50 and -30. Both
// sums use the scaled size of the second item.
TEST_F(Menus, AlignmentCentresTheRowOrColumn)
{
    const MenuItem* const first = AddButton("first", {});
    MenuItem* const second = AddButton("second", {});
    second->setScale(2);
    menu->alignItemsHorizontallyWithPadding(20);
    EXPECT_EQ(first->getPosition(), Point(-110, 0));
    EXPECT_EQ(second->getPosition(), Point(60, 0));
    menu->alignItemsVerticallyWithPadding(20);
    EXPECT_EQ(first->getPosition(), Point(0, 50));
    EXPECT_EQ(second->getPosition(), Point(0, -30));
}

} // namespace
} // namespace Engine
