/*
 * Checks the row of icons and the queue that opens its panels one at a time. Show only asks for a
 * panel; the manager's Process opens it once the host and the manager allow it. The sample host
 * records what was opened, and its flags stand in for message boxes and screens that forbid
 * panels.
 */
#include "Samples.h"
#include "Tests/Support/Toolkit/ToolkitFixture.h"

#include <gmock/gmock.h>

namespace
{
using namespace Engine;
using testing::ElementsAre;

class Frame : public Testing::ToolkitFixture
{
protected:
    Frame()
    {
        // Mail is added twice on purpose, and the tests expect a single icon for it. Iconless has
        // an empty picture name and takes no visible place in the row.
        for (Samples::Panel* panel : {mail.get(), iconless.get(), news.get(), mail.get()})
            manager->AddObjectToMgr(panel);
        manager->UpdateCommonUIViewDefault();
    }

    Samples::Host host;
    CommonUIMgr* manager = Show(CommonUIMgr::CreateCommonUIMgr(host));
    Ref<Samples::Panel> mail = makeRef<Samples::Panel>("Mail");
    Ref<Samples::Panel> iconless = makeRef<Samples::Panel>("Iconless", "");
    Ref<Samples::Panel> news = makeRef<Samples::Panel>("News");
};

TEST_F(Frame, PanelsOpenOneAtATimeInTheOrderAsked)
{
    Tap(FindText("News"));
    news->Show();
    mail->Show();
    manager->Process();
    manager->Process();
    // News is already open, so asking again must not queue it a second time. The two rounds below
    // close News and then Mail, after which nothing is left to hide.
    news->Show();
    EXPECT_FALSE(mail->IsObjectShow());

    for (int i = 0; i < 2; ++i)
    {
        EXPECT_TRUE(manager->HideAllObjects());
        manager->Process();
    }
    EXPECT_FALSE(manager->HideAllObjects());
    EXPECT_THAT(host.events, ElementsAre("Lobby Show News", "Lobby Show Mail"));
}

TEST_F(Frame, AQueuedPanelWaitsForBoxesAndForTheManager)
{
    mail->Show();
    host.boxQueued = true;
    manager->Process();
    // Each Process call meets a different obstacle: a queued box, a host that refuses, then a
    // disabled manager. The request must outlast them and open at the end.
    host.boxQueued = host.showAllowed = false;
    manager->Process();
    host.showAllowed = true;
    manager->SetEnabled(false);
    manager->Process();
    EXPECT_FALSE(mail->IsObjectShow());

    manager->SetEnabled(true);
    manager->Process();
    EXPECT_TRUE(mail->IsObjectShow());

    // The panels are held by the fixture and live on without the manager, so Show must cope with
    // having none.
    manager->removeFromParent();
    news->Show();
    EXPECT_EQ(news->GetManager(), nullptr);
}

TEST_F(Frame, ABadgeStaysOnItsIconAfterAPanelWithoutOne)
{
    iconless->UpdateCommonUIObjectNumber(3);
    news->UpdateCommonUIObjectNumber(7);
    EXPECT_THAT(VisibleTexts(), ElementsAre("Mail", "News", "7"));
    EXPECT_EQ(ThePicture("CommonUI_Num_Bg_Small.png").getWorldBoundingBox().getCenter(), Point(88 + 70, 640 - 39));

    // 250 is shown as 99 on the larger background and must survive a new layout; -1 takes the
    // badge away.
    news->UpdateCommonUIObjectNumber(250);
    manager->UpdateCommonUIViewDefault();
    EXPECT_TRUE(FindText("99"));
    EXPECT_TRUE(FindPicture("CommonUI_Num_Bg_Big.png"));
    news->UpdateCommonUIObjectNumber(-1);
    EXPECT_THAT(VisibleTexts(), ElementsAre("Mail", "News"));
}
} // namespace
