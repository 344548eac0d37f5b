/*
 * Tests the queue of marquee messages and the view that plays them. The queue is one instance
 * shared by the whole program, so each test ends by draining it with TakeTitles; messages left
 * behind would turn up in the next one.
 */
#include "KxMobile/Lobby/Activity/Marquee/ActivityMessageView.h"
#include "KxMobile/Lobby/ResourceNames/Activity.h"
#include "Tests/Support/Game/GameFixture.h"

using namespace KxMobile;
using enum ActivityMessageEntry::MessageType;

namespace
{

using Marquee = Testing::GameFixture;

std::vector<std::string> TakeTitles()
{
    std::vector<std::string> titles;
    // GetMessage hands over the next message and removes it, and returns false once none is left.
    for (ActivityMessageEntry entry; ActivityMessage::Instance()->GetMessage(entry);)
        titles.push_back(entry.title);
    return titles;
}

TEST(MarqueeQueue, FullQueueDropsTheOldest)
{
    // The queue holds 31 messages, so the 32nd pushes out "1".
    for (int number = 1; number <= 32; ++number)
        ActivityMessage::Instance()->AddMessage(BOX_MISSION, std::to_string(number), "");
    const auto titles = TakeTitles();
    ASSERT_EQ(titles.size(), 31U);
    EXPECT_EQ(titles.front(), "2");
    EXPECT_EQ(titles.back(), "32");
}

TEST_F(Marquee, PlaysInTurnAndGivesBackOnceWhatIsCutShort)
{
    LaunchWithoutStages();
    ActivityMessage& queue = *ActivityMessage::Instance();
    Engine::Node* view = Show(ActivityMessageView::create());
    queue.AddMessage(BOX_MISSION, "first", "1/1");
    queue.AddMessage(PRIZE_ACTIVITY, "second", "2/2");
    queue.AddMessage(PRIZE_ACTIVITY, "third", "3/3");

    // "first" still shows at 2.5 seconds; by 2.8 "second" has taken its place.
    StepSeconds(2.5);
    EXPECT_TRUE(FindText("first") && FindPicture(ResourceNames::PIC_ACTIVITY_PANEL_BUTTON_BOX_MISSION));
    StepSeconds(0.3);
    EXPECT_TRUE(FindText("second") && FindPicture(ResourceNames::PIC_ACTIVITY_PANEL_BUTTON_PRIZE_ACTIVITY));

    queue.SetEnableShow(false);
    StepSeconds(0.4);
    EXPECT_FALSE(FindPicture(ResourceNames::PIC_ACTIVITY_MESSAGE_BG));
    queue.SetEnableShow(true);
    StepSeconds(1);
    EXPECT_TRUE(FindText("third"));
    view->removeFromParent();
    // A message that is cut short goes to the back, once. Switching off during "second" leaves
    // "third", "second"; removing the view during "third" then leaves "second", "third".
    EXPECT_EQ(TakeTitles(), (std::vector<std::string>{"second", "third"}));
}

} // namespace
