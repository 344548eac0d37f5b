/*
 * Tests the refill wheel from its spin arithmetic up to the whole page played against the portal.
 * The portal's prize is fixed before a spin, and a pump on the scene hands the service manager's
 * commands on at each step, so stopping the pump plays a portal that has gone silent. The page
 * moves from a placed plate through a spin to being ready again, and the tests wait on those
 * states. There are two ways in: the free plate, which opens the page itself, and the valuable
 * plate, which is asked for directly.
 */
#include "Desktop/Portal/Features/WheelService.h"
#include "Kobaltrix2/Common/Prize/PrizeCode.h"
#include "Kobaltrix2/UserClient/Models/PokerServiceManager.h"
#include "KxMobile/Common/Web/WebSprite.h"
#include "KxMobile/Lobby/RefillWheel/RefillWheelItem.h"
#include "KxMobile/Lobby/RefillWheel/RefillWheelView.h"
#include "KxMobile/Lobby/StageMenu/CommonStageMenu.h"
#include "PageFixture.h"

namespace
{

using namespace KxMobile;
using Kx2::PokerServiceManager;
using Portal::TestPortal;
using Portal::WheelService;
using WheelState = RefillWheelView::RefillWheelState;

// The same message serves for a refused charge and for thirty seconds without an answer.
constexpr char BUSY[] = "伺服器忙碌中請稍後再試";

TEST(RefillWheelSpin, EndsOnItsTargetWheneverItIsToldToStop)
{
    for (const int stepsBefore : {0, 19, 32, 100})
    {
        // One spin serves the whole inner loop, so each start after the first begins where the
        // previous one ended.
        RefillWheelSpin spin;
        for (int target = 0; target < 16; ++target)
        {
            spin.Start();
            // GetDelayTime also moves the spin one step on, so calling it is what turns the wheel
            // here.
            for (int step = 0; step < stepsBefore; ++step)
                EXPECT_LE(spin.GetDelayTime(), 0.35F);
            ASSERT_FALSE(spin.HasArrived());
            // 7 and 16 share no factor, so the sixteen rounds visit each slot once, in a scattered
            // order: 0, 7, 14, 5 and so on.
            spin.StopAt(target * 7 % 16);
            // A spin stopped early still owes the rest of a run-up of 32 steps, and those count as
            // negative. Stopped after 19 steps it starts at 19 - 32 = -13; after 32 or 100 it
            // starts at 0.
            int steps = std::min(stepsBefore, 32) - 32;
            float lastDelay = 0;
            for (; !spin.HasArrived() && steps < 100; ++steps)
                lastDelay = spin.GetDelayTime();
            EXPECT_EQ(spin.GetSlot(), target * 7 % 16);
            // Beyond the run-up it takes 34 to 49 steps, sixteen possible lengths for sixteen
            // slots. The limit of 100 in the loop ends the test if the spin never arrives.
            EXPECT_TRUE(steps >= 34 && steps <= 49) << steps;
            EXPECT_NEAR(lastDelay, 0.6, 0.05);
        }
    }
}

class RefillWheel : public Testing::PageFixture
{
protected:
    // The manager is a singleton and outlives the test, so it is stopped here, before the base
    // fixture is torn down.
    ~RefillWheel() override { PokerServiceManager::Instance()->Stop(); }

    void OnPortal(const std::function<void(WheelService&)>& call) { GetPortal().With<WheelService>(call); }
    void FixFall(std::uint32_t slot)
    {
        OnPortal([=](WheelService& wheel) { wheel.FixFall(slot); });
    }

    void Build()
    {
        SignIn();
        PokerServiceManager::Instance()->Init(Hub().GetUserClient());
        // Commands are processed only while isPumping is set. Clearing it holds the portal's
        // answers back without closing the connection.
        Scene().schedule("Pump", [this](float) {
            if (isPumping)
                PokerServiceManager::Instance()->ProcessCommand();
        });
        page = Show(Engine::makeRef<RefillWheelView>());
        page->UpdateUserMoney(TestPortal::DIAMONDS, TestPortal::MONEY);
    }

    /// The free plate, when it comes, opens the page.
    void OpenFree()
    {
        Build();
        // Set before Start, because the arrival of the plate is what calls it.
        page->SetShowFunction([this] { page->Show(); });
        PokerServiceManager::Instance()->Start();
        ASSERT_TRUE(Await(WheelState::PLACED));
    }

    void OpenValuable()
    {
        Build();
        // Start is not called, so no free plate gets in the way and the valuable one is the first
        // to arrive.
        PokerServiceManager::Instance()->GetRefillWheelModel()->RequestPayPlate();
        ASSERT_TRUE(StepUntil([this] { return page->IsRunning(); }));
        page->Show();
        ASSERT_TRUE(Await(WheelState::PLACED));
    }

    [[nodiscard]] bool Await(WheelState state)
    {
        // The extra step lets the page draw what the new state brings before the caller looks at
        // it.
        const bool isReached = StepUntil([&] { return page->GetState() == state; });
        Step();
        return isReached;
    }

    void TapFree() { Tap(FindPicture("RefillWheel_Btn_Turn.png")); }
    void TapPay() { Tap(FindPicture("RefillWheel_Btn_Turn_Diamond.png")); }
    std::vector<Engine::Node*> Slots()
    {
        return FindAll([](Engine::Node& node) { return dynamic_cast<RefillWheelItem*>(&node) != nullptr; });
    }

    void ExpectHighlightOn(std::size_t slot)
    {
        // The light moves freely over the track and is compared by position, while the special
        // frame is attached to the winning slot and is checked by its parent.
        const Engine::Point off =
            ThePicture("RefillWheel_Rect_Light.png").getPosition() - Slots().at(slot)->getPosition();
        EXPECT_LT(std::hypot(off.x, off.y), 1);
        EXPECT_EQ(ThePicture("RefillWheel_Rect_Special.png").getParent(), Slots().at(slot));
    }

    void ExpectThePortalsBalances()
    {
        // The expected numbers come from the portal's account, so a page that merely added up its
        // own prizes wrongly would be noticed.
        const Portal::Account account = GetPortal().GetAccount(ALICE);
        EXPECT_TRUE(FindText(std::to_string(account.money)));
        EXPECT_TRUE(FindText(std::to_string(account.diamonds)));
    }

    RefillWheelView* page = nullptr;
    bool isPumping = true;
};

TEST_F(RefillWheel, LandsOnThePortalsPrizeForFreeAndThenForDiamonds)
{
    FixFall(6);
    OpenFree();
    EXPECT_TRUE(FindText("連續登入2天，獲得1個額外獎勵。") && FindPicture("RefillWheel_Box01.png"));
    // The free plate has no close button; the paid one, further down, does.
    EXPECT_FALSE(FindPicture("News_Close_Selected.png"));
    TapFree();
    EXPECT_EQ(AwaitBox(), "恭喜獲得時來運轉500 Lumcoins\n連續登入獎勵：\n300 Lumcoins\n請持續登入領取獎勵！");
    ExpectHighlightOn(6);

    ConfirmBox();
    ASSERT_TRUE(Await(WheelState::READY_AGAIN));
    StepSeconds(1);
    // The balance is 50000 + 500 + 300 for the prize and the login bonus. The missing 500 and blue
    // background show that the free plate has been replaced by the valuable one.
    EXPECT_TRUE(FindText("50800") && FindText("5000") && !FindText("500") && !FindPicture("RefillWheel_Bg_Blue.png"));

    FixFall(11);
    TapPay();
    StepSeconds(1);
    // Tapped again while the wheel turns. The charge below is a single 5 diamonds, so the second
    // tap starts nothing.
    TapPay();
    ASSERT_TRUE(AwaitText("恭喜獲得20 diamonds。"));
    ExpectHighlightOn(11);
    EXPECT_EQ(GetPortal().GetAccount(ALICE).diamonds, TestPortal::DIAMONDS - 5 + 20);
    ExpectThePortalsBalances();

    ASSERT_TRUE(Await(WheelState::READY_AGAIN));
    Tap(FindPicture("News_Close_Selected.png"));
    EXPECT_FALSE(page->isVisible());
}

TEST_F(RefillWheel, ItsIconComesWithAPlateAndGoesWhenNoneIsLeft)
{
    Build();
    CommonStageMenuEntry entry;
    entry.userClient = Hub().GetUserClient();
    CommonStageMenu* menu = Scene().add(CommonStageMenu::Create(entry), -1);
    menu->OpenRefillWheelPage(nullptr);
    menu->ShowStageMenu();
    page->SetStageMenu(menu);
    // No plate has arrived yet, so the menu has no reason to show the icon.
    EXPECT_FALSE(FindPicture("CommonUI_Refill_Normal.png"));

    // With the model left alone after the free plate, the valuable one never comes.
    page->SetShowFunction([this] {
        isPumping = false;
        page->Show();
    });
    PokerServiceManager::Instance()->Start();
    ASSERT_TRUE(Await(WheelState::PLACED));
    EXPECT_TRUE(FindPicture("CommonUI_Refill_Normal.png"));
    TapFree();
    ASSERT_FALSE(AwaitBox().empty());
    ConfirmBox();
    EXPECT_FALSE(page->isVisible() || FindPicture("CommonUI_Refill_Normal.png"));
}

TEST_F(RefillWheel, ASpinPricedInCoinsCostsCoins)
{
    OnPortal([](WheelService& wheel) { wheel.SetCoinPrice(700); });
    FixFall(0);
    OpenValuable();
    EXPECT_TRUE(FindText("使用700遊戲幣可再轉1次。"));
    TapPay();
    ASSERT_TRUE(Await(WheelState::READY_AGAIN));
    // 50000 less the price of 700 is 49300, so the total includes a prize of 1000.
    EXPECT_TRUE(FindText("50300"));
    EXPECT_EQ(GetPortal().GetAccount(ALICE).diamonds, TestPortal::DIAMONDS);
    // Four prizes of 20 diamonds, and the balance.
    const std::vector<std::string> texts = VisibleTexts();
    EXPECT_EQ(std::ranges::count(texts, "20"), 4 + 1);
}

TEST_F(RefillWheel, PlatesMayHaveFewerPrizesThanTheTrackHasPlaces)
{
    OnPortal([](WheelService& wheel) {
        wheel.GetFreePrizes().resize(9);
        wheel.GetValuablePrizes().resize(3);
        // Only the code and the name are changed. The count stays that of the former prize, which
        // is why the box below reads CameraX2000.
        wheel.GetValuablePrizes()[1].prizeCode = Kx2::WebPrize(4).ToString();
        wheel.GetValuablePrizes()[1].name = L"Camera";
    });
    // The last of the nine prizes, counted from 0.
    FixFall(8);
    OpenFree();
    EXPECT_TRUE(FindText("持續登入可以獲得額外獎勵喔！"));
    TapFree();
    ASSERT_FALSE(AwaitBox().empty());
    ConfirmBox();
    ASSERT_TRUE(Await(WheelState::READY_AGAIN));
    // The nine slots of the free plate are gone, not merely covered by the three new ones.
    EXPECT_EQ(Slots().size(), 3U);

    FixFall(1);
    TapPay();
    EXPECT_EQ(AwaitBox(), "恭喜獲得CameraX2000！\n請聯絡客服專線service@example.com領取獎品。");
    ExpectHighlightOn(1);
}

TEST_F(RefillWheel, APlayerShortOfThePriceIsSentToTheStore)
{
    shell.language = LANGUAGE_TRADITIONAL_CHINESE;
    OpenValuable();
    bool isStoreOpen = false;
    page->SetOpenDepositFunction([&] { isStoreOpen = true; });
    // One diamond short of the price of 5. The portal's account is left as it was, so the page
    // must judge by the balance it was told.
    page->UpdateUserMoney(4, -1);
    TapPay();
    EXPECT_EQ(AwaitBox(), "鑽石不夠了嗎？\n按「確認」立即補充吧！");
    // Written before the player confirms, so that the store opens on its diamonds tab.
    EXPECT_EQ(Preferences().GetKeyAndInteger("DEPOSIT_TAG"), 1);
    ConfirmBox();
    EXPECT_TRUE(isStoreOpen && !page->isVisible());
    EXPECT_EQ(GetPortal().GetAccount(ALICE).diamonds, TestPortal::DIAMONDS);
}

TEST_F(RefillWheel, ARefusedChargeStopsTheWheelAndClosesThePage)
{
    OpenValuable();
    // The price goes up after the page has received its plate, so the tap is let through and the
    // portal is the one to refuse it.
    OnPortal([](WheelService& wheel) { wheel.SetCoinPrice(TestPortal::MONEY + 1); });
    TapPay();
    EXPECT_EQ(AwaitBox(2), BUSY);
    EXPECT_EQ(ThePicture("RefillWheel_Rect_Light.png").getNumberOfRunningActions(), 0U);
    ConfirmBox();
    EXPECT_FALSE(page->isVisible());
}

TEST_F(RefillWheel, GivesUpAfterThirtySecondsOfSilenceButNotOnceItIsAnswered)
{
    FixFall(2);
    OpenValuable();
    // The answer is let through after 29 seconds, just inside the limit. The wheel is still
    // turning when the thirtieth passes, and no message may come then.
    isPumping = false;
    TapPay();
    StepSeconds(29);
    isPumping = true;
    ASSERT_TRUE(Await(WheelState::READY_AGAIN));
    EXPECT_FALSE(Box());

    isPumping = false;
    TapPay();
    EXPECT_EQ(AwaitBox(31), BUSY);
    ConfirmBox();

    // What comes late finds the page hidden, and then gone.
    isPumping = true;
    Step(5);
    page->removeFromParent();
    PokerServiceManager::Instance()->GetRefillWheelModel()->RequestPayPlate();
    StepSeconds(1);
    EXPECT_FALSE(Box());
}

TEST_F(RefillWheel, ASlotShowsItsPrizeAndFetchesThePicturesOfItems)
{
    SignIn();
    // The scene is emptied first, so the searches below can find nothing but the newest slot.
    const auto show = [this](const std::string& code, const std::wstring& name, std::uint32_t count) {
        Scene().removeAllChildren();
        auto* slot = Show(RefillWheelItem::create({42, code, name, count}), {480, 320});
        StepSeconds(0.5);
        return slot;
    };
    // A code that cannot be read falls back on the gift picture and is logged, and the empty
    // update leaves the name standing.
    show("junk", L"Mystery", 1)->UpdateInfo({});
    EXPECT_TRUE(FindText("Mystery") && FindPicture("RefillWheel_Item_Gift.png"));
    EXPECT_TRUE(IsLogged("RefillWheelItem PrizeError"));
    show(Kx2::PrizeCode::LUMCOIN, L"coins", 5000);
    EXPECT_TRUE(FindText("5000") && FindPicture("RefillWheel_Item_Lumcoin.png"));
    // Coins use a picture of the game's own, so nothing has been fetched up to here.
    EXPECT_TRUE(WebRequests("/rd2/Common/*").empty());

    show(Kx2::PrizeCode::Vitem(1).ToString(), L"A very tall hat", 2);
    // The count is joined to the name, and the long text is narrowed to fit the slot. The picture
    // is fetched by the prize's id, 42, and replaces the gift.
    EXPECT_LT(TheText("A very tall hat2").getBoundingBox().size.width, 106);
    EXPECT_EQ(WebRequests("/rd2/Common/VItem/BigItem/42.png").size(), 1U);
    EXPECT_FALSE(FindPicture("RefillWheel_Item_Gift.png"));
    EXPECT_NEAR(The<WebSprite>().getBoundingBox().size.width, 75, 0.01);
    show(Kx2::WebPrize(1).ToString(), L"Camera", 1);
    EXPECT_EQ(WebRequests("/rd2/Common/RItem/42.png").size(), 1U);
}

class RefillWheelScreens : public RefillWheel, public testing::WithParamInterface<Testing::Setting>
{
protected:
    void Photograph(const std::string& name) { SaveScreenshot("wheel_" + name + "_" + GetParam().name); }
};

TEST_P(RefillWheelScreens, ShowBothPlatesAndTheRulesWhileTheirButtonIsHeld)
{
    Use(GetParam());
    FixFall(5);
    OpenFree();
    StepSeconds(0.6);
    Photograph("free");

    // The rules stay up while the finger is down, so press and release are separate here instead
    // of a tap. "5. " is the number of a rule and reads the same in both languages.
    const Engine::Node* button = &ThePicture("RefillWheel_Btn_Illustrate.png");
    const Engine::Point finger = button->convertToWorldSpace(button->getContentSize().getCenter());
    Press(finger);
    StepSeconds(0.5);
    EXPECT_TRUE(FindTextContaining("5. "));
    Photograph("rules");
    Release(finger);
    StepSeconds(0.5);
    EXPECT_FALSE(FindTextContaining("5. "));

    TapFree();
    ASSERT_FALSE(AwaitBox().empty());
    StepSeconds(0.5);
    Photograph("won");
    ConfirmBox();
    ASSERT_TRUE(Await(WheelState::READY_AGAIN));
    TapPay();
    ASSERT_TRUE(Await(WheelState::READY_AGAIN));
    Photograph("paid");
}

INSTANTIATE_TEST_SUITE_P(In, RefillWheelScreens, Testing::SETTINGS);

} // namespace
