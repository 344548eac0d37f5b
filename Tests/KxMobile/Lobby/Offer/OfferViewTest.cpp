/*
 * Follows a timed deposit offer from its grant in the portal to its purchase or its end. The
 * fixture grants the offer, enters the lobby and waits for the page to open by itself; later the
 * tab brings it back. For a purchase the test plays the store: it waits for the request in the
 * shell, reports the payment to the portal and then gives the model the answer. Further tests look
 * at an early close, a silent store and the layout.
 */
#include "KxMobile/Lobby/Offer/DepositFavorView.h"

#include "Desktop/Portal/Features/OfferService.h"
#include "Desktop/Portal/Web/PhoneStore.h"
#include "KxMobile/Common/MsgBox/MsgBoxMgr.h"
#include "KxMobile/Lobby/StageMenu/CommonStageMenu.h"
#include "Tests/Support/Game/Device.h"
#include "Tests/Support/Game/GameFixture.h"

namespace KxMobile
{
namespace
{

using Portal::OfferService;
using Portal::TestPortal;
using Testing::Device;

class TimedOffer : public Testing::GameFixture
{
protected:
    // With the default values the page shows a total of 30000 + 42000 = 72000 and a bonus of 42000
    // / 30000 = 140%. The grant comes before the lobby is entered, since AwaitPage counts on the
    // page opening without a tap.
    void EnterWithOffer(std::int32_t seconds, std::uint32_t amount = 30000, std::uint32_t bonus = 42000)
    {
        const auto alice = GetPortal().GetAccount(TestPortal::ALICE).id;
        GetPortal().With<OfferService>([&](OfferService& service) {
            service.GetOffer() = {
                .productId = PRODUCT, .amount = amount, .bonus = bonus, .price = 99, .seconds = seconds};
            service.Grant(alice);
        });
        EnterLobby();
        AwaitPage();
    }

    void AwaitPage()
    {
        EXPECT_TRUE(StepUntil([this] { return IsPageShown(); }, 3));
        StepSeconds(0.1);
    }

    void TapToClose(const char* picture)
    {
        Tap(FindPicture(picture));
        StepSeconds(0.1);
        EXPECT_FALSE(IsPageShown());
    }

    void Close() { TapToClose("ActivityPanel_CloseBtn_Normal.png"); }

    /// As the shell does it.
    void BuyAndAnswer(bool isConfirmed)
    {
        // Without this a second purchase in the same test would find the first request still
        // counted, and the wait for exactly one would fail.
        shell.ClearCalls();
        TapToClose("Sale_Buy_Normal.png");
        ASSERT_TRUE(StepUntil([this] { return shell.Count("sendRequestPurchase") == 1; }, 3));
        const std::string product = shell.Last("sendRequestPurchase").Text(0);
        // The portal hears of the payment before the game gets its answer, so the coins are there
        // when the game reacts. A refusal skips this and just answers with 1 instead of 0.
        if (isConfirmed)
            shell.PostForm(Portal::PhoneStore::PURCHASE_PATH,
                           {{"lc", shell.Last("setUserLC").Text(0)}, {"product", product}});
        Kx2::DepositFavorModel::Instance()->OnGooglePlayResult(Kx2::GoogleResponseCode{isConfirmed ? 0 : 1}, "",
                                                               {product, "", ""});
        StepSeconds(0.3);
    }

    // Looks for the word among the arguments of each recorded call, whichever method was called.
    int CountAutoShowEvents()
    {
        const auto isAutoShow = [](const Support::JavaCall& call) {
            return std::ranges::count(call.arguments, Engine::JavaValue(std::string("AutoShow"))) != 0;
        };
        return static_cast<int>(std::ranges::count_if(shell.Calls(), isAutoShow));
    }

    // Goes by the title and not by the view, because the view already counts as shown before its
    // page has appeared.
    bool IsPageShown() { return FindText("儲值回饋") != nullptr; }
    // Gives null when there is no offer, which the tests use as the sign that it is gone.
    Engine::Node* Tab() { return FindPicture("CommonUI_Sale_Normal.png"); }

    static constexpr const char* PRODUCT = "coins.sale";
};

TEST_F(TimedOffer, OpensOnceByItselfCountsDownAndIsBought)
{
    // 3690 seconds are 1 hour, 1 minute and 30 seconds, so three seconds later the minutes and
    // seconds read 01 and 27.
    EnterWithOffer(3600 + 90);
    for (const char* text : {"NT 99", "30000", "72000"})
        EXPECT_TRUE(FindText(text)) << text;
    EXPECT_TRUE(StepUntil([this] { return FindText("01分 27秒") && FindText("+140%"); }, 3));
    Close();
    // With the page closed the countdown goes on in the tab, in another format.
    EXPECT_TRUE(StepUntil([this] { return FindText("01 : 26 ") != nullptr; }, 2));

    The<CommonStageMenu>().ShowStageMenu();
    StepSeconds(1);
    EXPECT_FALSE(IsPageShown()) << "a new view of the same offer";

    Tap(Tab());
    AwaitPage();
    BuyAndAnswer(false);
    EXPECT_EQ(GetPortal().GetAccount(TestPortal::ALICE).money, TestPortal::MONEY);
    EXPECT_FALSE(shell.GetWebView().isShown) << "the login code is not the coin store's";

    // The tab is still there after the refusal, so the same offer can be bought at the second try.
    Tap(Tab());
    AwaitPage();
    BuyAndAnswer(true);
    EXPECT_FALSE(Tab());
    EXPECT_NE(AwaitBox(1).find("72000"), std::string::npos);
    // The 72000 have been added to the balance, and the lobby shows the new sum without being
    // entered again.
    EXPECT_TRUE(FindText("122,000"));
    EXPECT_EQ(CountAutoShowEvents(), 1);
}

TEST_F(TimedOffer, WithoutAnAmountIsShownAndRunsOutWithItsPageOpen)
{
    // An amount of 0 leaves nothing to divide the bonus by, and the page has to show +0%. Four
    // seconds are enough to see that and then watch the offer end.
    EnterWithOffer(4, 0, 500);
    EXPECT_TRUE(StepUntil([this] { return FindText("+0%") != nullptr; }, 2));
    EXPECT_TRUE(StepUntil([this] { return !Tab() && !IsPageShown(); }, 4));

    Tap(FindPicture("CommonUI_Mail_Normal.png"));
    EXPECT_EQ(AwaitBox(1), SystemText("MAIL_MSG_READING")) << "the lobby takes touches and opens panels again";
}

TEST_F(TimedOffer, LargeNumbersDoNotOverflow)
{
    // The total of 5000000000 does not fit into 32 bits, and neither does the bonus times 100 on
    // the way to 150%.
    EnterWithOffer(90, 2'000'000'000, 3'000'000'000);
    EXPECT_TRUE(StepUntil([this] { return FindText("5000000000") && FindText("+150%"); }, 2));
}

TEST_F(TimedOffer, ClosedBeforeItHasAppearedStaysClosed)
{
    // The offer comes from this portal setting here, not from the fixture's grant, and the page is
    // not awaited.
    portalSettings.handsForOffer = 0;
    EnterLobby();
    // These two checks make sure that the back key falls into the gap where the view is shown but
    // its page is not. Closing it then must also cancel the opening still to come.
    ASSERT_TRUE(StepUntil([this] { return The<DepositFavorView>().IsObjectShow(); }, 2));
    ASSERT_FALSE(IsPageShown());
    PressBackKey();
    StepSeconds(1);
    EXPECT_FALSE(IsPageShown());
    Tap(Tab());
    AwaitPage();
}

TEST_F(TimedOffer, AStoreThatNeverAnswersEndsInABox)
{
    LaunchWithoutStages();
    DepositFavorView* view = Show(Engine::makeRef<DepositFavorView>());
    view->RequestShowMsg();
    EXPECT_EQ(AwaitBox(), SystemText("STRING_APP_STORE_TRANSACTION_IN_PROGRESS"));
    view->RequestCloseMsg();
    // This frame is longer than the 30'000 that bring up the box below, so a wait that was closed
    // must no longer count.
    StepOneFrameOf(31'000);
    Step(2);
    EXPECT_FALSE(Box());

    view->RequestShowMsg();
    Step(2);
    // One long frame is enough to end the wait; the time is added up, not the number of frames.
    StepOneFrameOf(30'000);
    EXPECT_EQ(AwaitBox(), "購買服務無回應，請稍候再試。");
}

class OfferScreens : public TimedOffer, public testing::WithParamInterface<Device>
{
};

TEST_P(OfferScreens, KeepTheTotalClearOfThePrice)
{
    shell.language = GetParam().language;
    screen = GetParam().screen;
    const std::string name = std::string("offer-") + GetParam().name + "-";
    EnterWithOffer(300);
    StepSeconds(0.6);
    SaveScreenshot(name + "page");
    // The right edge of the total must stay left of the coin picture. Digits differ in width with
    // font and language, so this is measured on each device.
    EXPECT_LT(TheText("72000").getWorldBoundingBox().getMaxX(),
              ThePicture("Sale_Lumcoin.png").getWorldBoundingBox().getMinX());
    Close();
    StepSeconds(0.4);
    SaveScreenshot(name + "tab");
}

INSTANTIATE_TEST_SUITE_P(Each, OfferScreens,
                         testing::Values(Device{"en_3_2", LANGUAGE_ENGLISH, {960, 640}},
                                         Device{"en_16_9", LANGUAGE_ENGLISH, {1280, 720}},
                                         Device{"cht_3_2", LANGUAGE_TRADITIONAL_CHINESE, {960, 640}},
                                         Device{"chs_16_9", LANGUAGE_SIMPLIFIED_CHINESE, {1280, 720}}));

} // namespace
} // namespace KxMobile
