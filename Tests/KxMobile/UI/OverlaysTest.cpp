/*
 * Checks what lies over a scene: a mask that swallows taps, the loading overlay, sliding pages, a
 * managed panel and broadcast messages. Most tests put a button from MenuWithButton under or
 * beside an overlay and count in taps what gets through. The broadcast test feeds its messages in
 * through Chat, a queue in memory, and follows them by stepping time. The slide and fade checks
 * depend on the exact seconds stepped so far, so a changed step shifts the expectations after it.
 */
#include "Engine/Menus/Menu.h"
#include "Engine/Menus/MenuItemImage.h"
#include "Engine/Services/NotificationCenter.h"
#include "Kobaltrix2/Common/IChatClient.h"
#include "KxMobile/UI/Broadcast/BroadcastMgr.h"
#include "KxMobile/UI/Overlays/LoadingView.h"
#include "KxMobile/UI/Overlays/MaskLayer.h"
#include "KxMobile/UI/Overlays/SwitchLayer.h"
#include "KxMobile/UI/Panels/BasePanelManager.h"
#include "Tests/Support/Toolkit/ToolkitFixture.h"

#include <gmock/gmock.h>

namespace
{
using namespace Engine;
using namespace KxMobile;
using testing::ElementsAre;

struct Chat : Kx2::IChatClient
{
    void EnableChatroom() override {}
    void DisableChatroom() override {}
    void ClearChatMessage() override {}
    void SendChatMessage(Kx2::Color, std::uint8_t, const std::wstring&) override {}
    void SendChatWhisper(std::uint8_t, const std::wstring&, const std::wstring&) override {}
    void AddChatMessage(const Kx2::ThemeChat& line) override { lines.push_back(line); }
    [[nodiscard]] std::size_t GetChatSize() const override { return lines.size(); }
    // Takes the oldest line out of the queue. The queue must not be empty, so callers have to ask
    // GetChatSize first; the result is true in every case.
    bool GetChatMessage(Kx2::ThemeChat& line) override
    {
        line = lines.front();
        lines.erase(lines.begin());
        return true;
    }

    void Say(Kx2::ChatType type, const std::wstring& text)
    {
        lines.emplace_back().chatType = type;
        lines.back().text = text;
    }

    std::vector<Kx2::ThemeChat> lines;
};

class Overlays : public Testing::ToolkitFixture
{
protected:
    Ref<Menu> MenuWithButton()
    {
        const std::string picture = PlainPicture(100, 40);
        const auto item = MenuItemImage::create(picture, picture, [this](MenuItem*) { ++taps; });
        button = item;
        return Menu::create({item});
    }

    // Set by MenuWithButton and not owning: the menu keeps the item alive, so this is valid as
    // long as that menu exists.
    MenuItem* button = nullptr;
    int taps = 0;
};

TEST_F(Overlays, AMaskBlocksTapsExceptWhereItIsOpen)
{
    Show(MenuWithButton(), {200, 200});
    MaskLayer* mask = Show(MaskLayer::CreateMaskLayer());
    int blocked = 0;
    mask->SetTouchCallback([&](MaskLayer*) { ++blocked; });

    Tap(button);
    EXPECT_EQ(taps, 0);
    mask->AddNodeToNotBlockArea(button);
    // The button is 100 by 40 round (200, 200) and so ends at x = 250. This tap hits the open
    // area, while the next one at 255 falls on the mask.
    Tap(Point(245, 215));
    Tap(Point(255, 215));
    EXPECT_EQ(taps, 1);
    mask->CleanNotBlockArea();
    mask->ShowMaskLayer(false);
    Tap(button);
    EXPECT_EQ(taps, 2);
    // The first tap on the button and the one at 255 were blocked. The hidden mask no longer
    // counts any.
    EXPECT_EQ(blocked, 2);
}

TEST_F(Overlays, TheLoadingOverlaySpansASceneChangeAndBlocksTaps)
{
    LoadingView& loading = *LoadingView::Instance();
    loading.Loading();
    Step();
    Director::getInstance().replaceScene(Scene::create());
    // The overlay is asked for again after the scene change, while the first request has not been
    // ended.
    loading.Loading();
    Step();
    Show(MenuWithButton(), {200, 200});
    Tap(button);
    EXPECT_EQ(taps, 0);
    EXPECT_TRUE(FindPicture("LoadingBg.jpg"));
    EXPECT_NEAR(ThePicture("LoadingRing_02.png").getRotation(), 9, 4);

    loading.UnLoading(0.5F);
    loading.UnLoading(0.1F);
    StepSeconds(0.4);
    // The later, shorter delay of 0.1 does not cut the first one short: at 0.4 seconds the overlay
    // is still up, and by 0.6 it is gone.
    EXPECT_TRUE(loading.getIsLoading());
    StepSeconds(0.2);
    Tap(button);
    EXPECT_EQ(taps, 1);

    loading.AlphaLoading();
    Step();
    EXPECT_FALSE(FindPicture("LoadingBg.jpg"));
    EXPECT_TRUE(FindText("Loading..."));
    // The overlay comes from Instance() and not from this test, so it is switched off again before
    // the test ends.
    loading.UnLoading();
}

TEST_F(Overlays, APageSlidesInAndOutAndIgnoresRequestsMeanwhile)
{
    struct Page : SwitchLayer
    {
        Page() : SwitchLayer("Page") {}
        void Create() override { addChildDynamicLayer(Label::create("Content", "Helvetica", 20)); }
    };
    std::vector<std::string> events;
    auto& centre = NotificationCenter::instance();
    // Mind the names: OUT_END arrives when the page has slid in, RETURN_END when it has slid away.
    const auto in = centre.observe("EVENT_SWITCHLAYER_OUT_END", [&](Object*) { events.emplace_back("in"); });
    const auto out = centre.observe("EVENT_SWITCHLAYER_RETURN_END", [&](Object*) { events.emplace_back("out"); });
    // A second page of the same name that is never run. It must neither show its content nor add
    // events.
    Show(makeRef<Page>());
    Page* page = Show(makeRef<Page>());

    page->RunShow();
    EXPECT_EQ(page->getPositionX(), 1280);
    Step(3);
    // Both requests come three frames into the slide and must be dropped, or the page would start
    // over or turn back.
    page->RunShow();
    page->RunHide();
    EXPECT_TRUE(page->isRunning());
    StepSeconds(0.5);
    EXPECT_FALSE(page->isRunning());
    EXPECT_THAT(VisibleTexts(), ElementsAre("Content"));
    EXPECT_EQ(TheText("Content").getWorldBoundingBox().getCenter(), Point(0, 0));

    page->RunHide();
    StepSeconds(0.5);
    EXPECT_EQ(page->getPositionX(), -1280);
    EXPECT_THAT(events, ElementsAre("in", "out"));

    page->RunShow();
    Step(3);
    // Hide in the middle of a slide has to clear the running state, otherwise the RunShow after it
    // would be ignored. The content must still appear just once.
    page->Hide();
    page->RunShow();
    StepSeconds(0.5);
    EXPECT_THAT(VisibleTexts(), ElementsAre("Content"));
}

TEST_F(Overlays, AManagedPanelsButtonsTakeItsPriority)
{
    struct Panel : BasePanel
    {
        explicit Panel(Ref<Node> menu) { m_menu = std::move(menu); }
    } panel(MenuWithButton());
    Show(MaskLayer::CreateMaskLayer());
    // The manager is a temporary and gone after this statement, while the panel lives on to the
    // end of the test.
    BasePanelManager(&Scene()).AddPanel(&panel, 3);

    Tap(button);
    // Lower numbers get touches first. One below the mask's priority lets the second tap through
    // after the first was blocked.
    panel.SetMenuPriority(MaskLayer::DEFAULT_TOUCH_PRIORITY - 1);
    Tap(button);
    EXPECT_EQ(taps, 1);
}

TEST_F(Overlays, BroadcastsWithAKeywordShowInTurnAndFade)
{
    const auto chat = std::make_shared<Chat>();
    chat->Say(Kx2::ChatType::SYSTEM, L"維護中。請稍候");
    chat->Say(Kx2::ChatType::ADMIN, L"你好");
    chat->Say(Kx2::ChatType::ADMIN, L"維修");
    chat->Say(Kx2::ChatType::WHISPER, L"維修了");
    BroadcastMgr* broadcasts = Show(makeRef<BroadcastMgr>(chat));
    broadcasts->Start();

    StepSeconds(1.5);
    // A system line gets its own heading, and the full stop 。 turns into a line break. The
    // greeting 你好 holds no keyword and is never shown.
    EXPECT_THAT(VisibleTexts(), ElementsAre("系統訊息：\n維護中\n請稍候"));
    StepSeconds(3);
    // At 4.5 seconds the first message has faded about halfway; at 5.5 the next one stands at full
    // opacity.
    EXPECT_NEAR(TheTextContaining("維護").getOpacity(), 128, 20);
    StepSeconds(1);
    EXPECT_THAT(VisibleTexts(), ElementsAre("GM公告：\n維修"));
    EXPECT_EQ(TheTextContaining("維修").getOpacity(), 255);
    StepSeconds(4);
    // A whisper is shown without a heading.
    EXPECT_THAT(VisibleTexts(), ElementsAre("維修了"));
    StepSeconds(4);
    broadcasts->SetKeyword(",");
    // The same text passed under the earlier keywords, but it does not contain the new one.
    broadcasts->AddMessage("維修");
    EXPECT_THAT(VisibleTexts(), ElementsAre());
}
} // namespace
