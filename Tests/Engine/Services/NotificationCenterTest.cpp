/*
 * Checks who hears a post: an observer is called for its own name as long as its subscription
 * lives.
 */
#include "Engine/Services/NotificationCenter.h"

#include "Engine/Ref.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(Notifications, ReachOnlyTheLiveObserversOfTheirName)
{
    NotificationCenter center;
    Object sender;
    std::string heard;
    const Subscription first = center.observe("A", [&](Object* object) { heard += object == &sender ? "1" : "?"; });
    const Subscription other = center.observe("B", [&](Object*) { heard += "B"; });
    {
        const Subscription brief = center.observe("A", [&](Object*) { heard += "2"; });
        center.post("A", &sender);
    }
    center.post("A", &sender);
    EXPECT_EQ(heard, "121");
}

// The first observer changes the list while it is being called. Its nested post reaches only
// "added", and the outer post then calls neither the removed observer nor the new one, or "added"
// would appear twice.
TEST(Notifications, ObserverMayUnsubscribeObserveAndPost)
{
    NotificationCenter center;
    std::string heard;
    Subscription first;
    Subscription removed;
    Subscription added;
    first = center.observe("A", [&](Object*) {
        first.reset();
        removed.reset();
        added = center.observe("A", [&](Object*) { heard += "added "; });
        center.post("A");
        heard += "first ";
    });
    removed = center.observe("A", [&](Object*) { heard += "removed "; });

    center.post("A");
    EXPECT_EQ(heard, "added first ");
}
