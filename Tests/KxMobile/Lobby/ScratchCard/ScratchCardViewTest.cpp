/*
 * Plays the scratch card view against the portal's own card service. A test gives Alice prizes or
 * sets the promotion's state, opens the view, and then drags across the card and pushes buttons as
 * a player would. The results are read from the texts and pixels on screen, the commands the
 * portal received and Alice's money. Since the view talks to the portal through requests and
 * replies, the helpers wait after each step. Some tests silence the portal and send replies of
 * their own.
 */
#include "KxMobile/Lobby/ScratchCard/ScratchCardView.h"

#include "Desktop/Portal/Features/FinanceService.h"
#include "Desktop/Portal/Features/ScratchCardService.h"
#include "Engine/Graphics/SpriteFrameCache.h"
#include "Engine/Services/SettingsStore.h"
#include "KxMobile/Common/App/FrameworkUIHost.h"
#include "KxMobile/Common/Finance/FinanceClientForIOS.h"
#include "KxMobile/Common/Hub/UserApplication.h"
#include "KxMobile/Lobby/ScratchCard/ScratchTexts.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Frame/CommonUIMgr.h"
#include "Tests/Support/Foundation/TraceLog.h"
#include "Tests/Support/Game/Device.h"
#include "Tests/Support/Game/GameFixture.h"

namespace KxMobile
{
namespace
{

using Portal::ScratchCardService;
using Portal::TestPortal;

Kx2::ScratchCardPrize Coins(std::int32_t amount, bool isRare = false)
{
    return {{Kx2::PrizeCode::Lumcoin(), amount}, isRare};
}

// Money prizes are always rare here; unlike coins they lead to a question about how to pay them
// out.
Kx2::ScratchCardPrize Cash(std::int32_t amount)
{
    return {{Kx2::PrizeCode("000434FF"), amount}, true};
}

class ScratchCard : public Testing::GameFixture
{
protected:
    // Cards are dealt in the order they are given, so the first call decides which card is open
    // first.
    void Give(const Kx2::ScratchCardPrize& prize, std::size_t cards = 1)
    {
        const auto alice = GetPortal().GetAccount(TestPortal::ALICE).id;
        GetPortal().With<ScratchCardService>([&](auto& service) { service.Give(alice, prize, cards); });
    }

    void SetState(const std::string& state)
    {
        GetPortal().With<ScratchCardService>([&](auto& service) { service.SetState(state); });
    }

    /// Does what an owner of the view would.
    void Open()
    {
        // The order matters: the user client handed to Init must be connected, and the manager has
        // to exist before the view is given it.
        LaunchWithoutStages();
        ConnectAs(TestPortal::ALICE);
        CommonUIMgr* manager = Show(CommonUIMgr::CreateCommonUIMgr(FrameworkUIHost::Instance()));
        view = Show(Engine::makeRef<ScratchCardView>());
        view->SetManager(manager);
        // The three numbers go out with the first request as gk, uct and vr.
        view->Init(UserClient(), {35, Kx2::UserClientType{7}, 2});
        // Replies are passed on by processing alone, so without this callback the view would never
        // change.
        view->schedule("owner", [this, manager](float) {
            view->Process();
            manager->Process();
        });
        Wait();
    }

    static std::shared_ptr<Kx2::IUserClient> UserClient()
    {
        return UserApplication::sharedUserApplication().GetUserClient();
    }

    /// For a request, its reply, and the request that follows from it.
    void Wait()
    {
        for (int round = 0; round < 3; ++round)
        {
            Settle();
            Step(3);
        }
    }

    void Push(const std::string& button)
    {
        Tap(FindPicture(button + "Btn.png"));
        Wait();
    }

    /// Rows from the top of the card; eight bare it.
    void Scratch(int rows = 8)
    {
        // Row 0 runs at 165 above the centre and row 7 at 165 - 350 = -185, each nearly from edge
        // to edge. The offsets are rescaled so that the rows also fit a wide screen.
        for (int row = 0; row < rows; ++row)
        {
            const int y = 165 - row * 50;
            Drag(DisplayFix::Center() + RescalePoint({-310, y}), DisplayFix::Center() + RescalePoint({300, y}), 2);
        }
    }

    // The Get button appears once the card is bare, so fewer rows would leave nothing to push.
    void ScratchAndGet()
    {
        Scratch();
        Push("Get");
    }

    // Goes straight to the session, past the card service, so a test can send refusals and broken
    // text that the service would not produce.
    void Reply(std::uint8_t type, const std::string& json)
    {
        GetPortal().WithSession(TestPortal::ALICE, [&](Portal::Session& session) {
            session.SendFromService(Kx2::ServiceType::FINANCE, Kx2::Command(type, json));
        });
        Wait();
    }

    /// Whether the portal got a pass command that ends in exactly this text, with its lengths and type before it.
    bool WasSent(char type, const std::string& json)
    {
        // The text counts with its line break, and the outer length adds the two bytes of the
        // inner one: "{}" gives 3 and 5. Each length is written as one byte with a zero after it,
        // so this works for texts up to 252 bytes.
        const auto length = static_cast<char>(json.size() + 1);
        const std::string bytes = std::string{type, static_cast<char>(length + 2), 0, length, 0} + json + "\n";
        return std::ranges::any_of(GetPortal().Received(Portal::Door::BASE), [&](const Portal::Frame& frame) {
            return frame.type == PASS_TO_SERVICE &&
                   std::string(frame.payload.begin(), frame.payload.end()).ends_with(bytes);
        });
    }

    // The difference is unsigned, so it makes sense only while Alice has no less than she started
    // with.
    std::uint32_t Winnings() { return GetPortal().GetAccount(TestPortal::ALICE).money - TestPortal::MONEY; }

    static constexpr std::uint8_t PASS_TO_SERVICE = 0xa9;
    ScratchCardView* view = nullptr;
};

TEST_F(ScratchCard, IsScratchedByDragsAndItsCoinsAreClaimed)
{
    // Given first, the 777 is on the open card; with the eight others the badge reads 9.
    Give(Coins(777));
    Give(Coins(300), 8);
    Open();
    EXPECT_TRUE(WasSent(32, R"({"userClientKey":{"gk":35,"uct":7,"vr":2}})") && WasSent(80, "{}"));
    EXPECT_EQ(view->GetBadgeNumber(), 9);
    EXPECT_TRUE(FindText("9") && FindText("777")) << "the frame that opened ahead of the card is filled by it";
    EXPECT_FALSE(FindPicture("AutoBtn.png") || FindPicture("CloseBtn.png"));
    EXPECT_FALSE(Engine::SpriteFrameCache::getInstance().getSpriteFrameByName("GetBtn.png"));

    const Engine::Point spot = DisplayFix::Center() + Engine::Point(250, 150);
    const Engine::Color4 gold{217, 158, 0, 255};
    // Four points in five moves make 0.8 points for each.
    Drag(spot, spot + Engine::Point(4, 0), 5);
    EXPECT_EQ(PixelAt(spot), gold) << "moves of less than a point draw nothing";
    // Four of the eight rows reach the spot and remove the hint, but they do not bare enough for
    // the Get button.
    Scratch(4);
    EXPECT_NE(PixelAt(spot), gold);
    EXPECT_FALSE(FindPicture("GetBtn.png") || FindText("Scratch Here!"));
    ScratchAndGet();
    // Coins need no decision, so the claim goes out with an empty address and without exchange.
    EXPECT_TRUE(WasSent(81, R"({"agreement":{"em":"","exi":false}})"));
    EXPECT_TRUE(FindText("777Lumcoins") && FindPicture("SC_Lumcoin_Big.png"));
    EXPECT_EQ(Winnings(), 777U);

    Push("Ok");
    EXPECT_TRUE(FindText("8") && FindText("300") && FindText("Scratch Here!"));
    // The next card comes with a fresh cover, so the spot has its first colour again.
    EXPECT_EQ(PixelAt(spot), gold);
}

TEST_F(ScratchCard, ClaimingAllShowsEachEntrysOwnAmountAndAgreesToEachCashPrize)
{
    // Claiming all shows the rare coins first and then goes through the cash prizes one by one.
    Give(Coins(10), 7);
    Give(Coins(88000, true));
    Give(Cash(600));
    Give(Cash(90));
    Open();
    Push("Auto");
    EXPECT_TRUE(FindText("88000Lumcoins") && FindPicture("SC_Lumcoin_Super.png"));
    for (const int cash : {600, 90})
    {
        // The first cash prize follows the Ok for the rare coins, the second follows the Send that
        // settles the first.
        Push(cash == 600 ? "Ok" : "Send");
        EXPECT_TRUE(FindText(std::to_string(cash) + " NTD!!"));
        Push("Ok");
        Push("Ok");
        // A cash prize is exchanged at 110 coins for 1, so 600 becomes 66000 and 90 becomes 9900.
        EXPECT_TRUE(FindTextContaining("prize to " + std::to_string(cash * 110) + " Coins?"));
    }
    Push("Send");
    EXPECT_TRUE(WasSent(82, "{}") && WasSent(83, R"({"agreement":{"em":"","exi":true}})"));
    EXPECT_TRUE(FindText("Reclaim successful"));
    // 70 + 88000 + 75900 = 163970, so the seven small cards, the rare one and both exchanged
    // prizes are each paid once.
    EXPECT_EQ(Winnings(), 70 + 88000 + 690 * 110U);
    Push("Ok");
    EXPECT_FALSE(view->IsObjectShow());
}

TEST_F(ScratchCard, WaitsThroughSilenceAndNonsenseAndTellsOfRefusals)
{
    Give(Coins(10), 10);
    Open();
    // Has to come after Open, which still needs the portal's answers to get its card. From here on
    // the replies are made by hand.
    GetPortal().Ignore(Portal::Door::BASE, PASS_TO_SERVICE);
    Push("Auto");
    // A reply that breaks off is dropped and does not end the wait.
    Reply(82, R"({"permit":{"rt":0,"rs")");
    StepSeconds(5);
    EXPECT_TRUE(FindText("Please wait..."));
    SaveScreenshot("scratch-waiting");

    const std::string info = R"({"ft":"NO","tc":4,"hm":"NO"})";
    // Each text ends with the name under which the info is added. The codes differ by type: 0
    // means success for 82, but 1 does for 81.
    const std::tuple<int, std::string, const char*> answers[] = {
        {82, R"("pl":[],"rt":5,"rs":)", "Reclaim failed"},
        {82, R"("pl":[],"rt":0,"rs":)", "All prizes are reclaimed successfuly"},
        {81, R"("result":2,"info":)", "Reclaim failed"},
        {81, R"("result":1,"info":)", "All prizes are reclaimed successfuly"},
    };
    for (const auto& [type, members, text] : answers)
    {
        Reply(static_cast<std::uint8_t>(type), R"({"permit":{)" + members + info + "}}");
        EXPECT_TRUE(FindText(text)) << members;
        EXPECT_FALSE(FindText("Please wait..."));
    }
    // The badge follows the count of 4 in the replies, not the ten cards given.
    EXPECT_EQ(view->GetBadgeNumber(), 4);

    const Testing::TraceLog log;
    // A request this long is turned down before it is sent, and the log is the place where that
    // shows.
    view->QueryAgreeWebPrize({false, std::string(3000, 'a')});
    EXPECT_TRUE(log.Contains("Request is too long"));
}

TEST_F(ScratchCard, WithoutACardLeadsToAPurchase)
{
    SetState("YES");
    Open();
    int recharges = 0;
    view->AddRechargeEvent([&](ScratchCardView*) { ++recharges; });
    EXPECT_TRUE(FindText("0") && FindPicture("CloseBtn.png"));
    SaveScreenshot("scratch-empty");
    // One row is enough here: touching the empty card closes the view and asks for a purchase.
    Scratch(1);
    EXPECT_FALSE(view->IsObjectShow());
    EXPECT_EQ(view->GetPurchseIndex(), 1);
    // Reading the index resets it, so an owner gets each purchase once and must keep the value.
    EXPECT_EQ(view->GetPurchseIndex(), -1);

    for (const std::string button : {"BuyMore", "Again"})
    {
        Tap(FindPicture(view->GetUINormalImage()));
        Wait();
        EXPECT_TRUE(FindText("From today to")) << "a state without a comma names no end";
        Push(button);
        EXPECT_FALSE(view->IsObjectShow());
        // Again asks for the same purchase as the scratch did, while BuyMore leaves the index at
        // -1.
        EXPECT_EQ(view->GetPurchseIndex(), button == "Again" ? 1 : -1);
    }
    EXPECT_EQ(recharges, 1);

    Give(Coins(40), 2);
    // The cards were given while the view was already open, so it has to be told of them.
    view->OnUpdateScratchCardInfo(2);
    Wait();
    view->Hide();
    Wait();
    EXPECT_TRUE(FindText("40")) << "it comes back while a card is held";
}

TEST_F(ScratchCard, StaysAwayWithoutAPromotionAndSellsNothingAfterItsEnd)
{
    SetState("NOT AVAILABLE");
    Open();
    EXPECT_FALSE(FindPicture(view->GetUINormalImage()) || WasSent(80, "{}"));

    // The state is split at its commas and the second part is shown as the end. The "%n" in it
    // must come out as plain text.
    SetState("YES,2031/05/01 %n,more");
    view->QueryPromotionInfo();
    Wait();
    // News of a promotion alone does not open the view; the player's tap on the icon does.
    EXPECT_FALSE(view->IsObjectShow());
    Tap(FindPicture(view->GetUINormalImage()));
    Wait();
    EXPECT_TRUE(FindText("From today to ~ 2031/05/01 %n"));
    EXPECT_FALSE(FindPicture("AgainBtn.png") || FindPicture("BuyMoreBtn.png"));

    auto& store = Engine::SettingsStore::instance();
    EXPECT_FALSE(view->IsTodayFristLogin());
    // Opening has already used up today's first login. Moving the stored number back by one makes
    // today count as new again.
    store.setDouble("ScratchCardTodayFristLogin", store.getDouble("ScratchCardTodayFristLogin") - 1);
    EXPECT_TRUE(view->IsTodayFristLogin());
}

TEST_F(ScratchCard, SharesTheFinanceServiceAndLeavesItWhenDestroyed)
{
    Give(Coins(5));
    Open();
    // A second client listens to the same service, and each must get its own replies without
    // taking the other's.
    const auto finance = std::make_shared<FinanceClientForIOS>(UserClient(), 1);
    finance->Start();
    // The callback holds a reference to the local pointer, so it must be unscheduled before the
    // test ends.
    Scene().schedule("finance", [&finance](float) { finance->Process(); });
    const auto alice = GetPortal().GetAccount(TestPortal::ALICE).id;
    GetPortal().With<Portal::FinanceService>([&](auto& service) { service.Hold(alice, "00020001", 1000, L"prize"); });
    ScratchAndGet();
    // 5 from the card and 1000 from the held prize.
    EXPECT_TRUE(StepUntil([this] { return Winnings() == 1005; }, 3));
    Scene().unschedule("finance");
    finance->Stop();

    view->GetManager()->CleanObjects();
    view->removeFromParent();
    // False means that no handler is left under this name, so the view has taken its own away.
    EXPECT_FALSE(
        UserClient()->CreateServiceClient(Kx2::ServiceType::FINANCE)->RemoveCommandHandler("SCRATCH_CARD_MODEL"));
    EXPECT_FALSE(Engine::SpriteFrameCache::getInstance().getSpriteFrameByName("OkBtn.png"));
}

class ScratchCardScreens : public ScratchCard, public testing::WithParamInterface<Testing::Device>
{
protected:
    // The device name is part of the file name, as in "scratch-en-card", so the devices do not
    // overwrite each other.
    void Shoot(const std::string& page) { SaveScreenshot(std::string("scratch-") + GetParam().name + "-" + page); }
};

TEST_P(ScratchCardScreens, LeadFromACashCardToTheLastPrize)
{
    shell.language = GetParam().language;
    screen = GetParam().screen;
    // The cash prize comes first and is settled alone; the other cards are left for claiming all.
    Give(Cash(15000));
    Give(Coins(88000, true));
    Give(Coins(100), 6);
    Give(Coins(50), 2);
    Give(Coins(2000));
    Open();
    Shoot("card");
    Scratch();
    Shoot("scratched");
    Push("Get");
    Shoot("cash");
    Push("Ok");
    // Select switches from exchange to delivery, so the next Ok asks for an address. Without it
    // the same Ok would lead to the exchange question.
    Push("Select");
    Shoot("choice");
    Push("Ok");
    Shoot("email");
    Type(Find<Engine::EditBox>(), "no address");
    EXPECT_TRUE(FindText("no address"));
    Push("Send");
    EXPECT_TRUE(FindText(ScratchText{"e-mail格式不符，請重新輸入", "E-mail incorrect, please try again"}.Get()));
    Shoot("refused");
    // Going back returns the choice to exchange, so Ok now leads to the final check and the
    // refused address is not sent.
    Push("Before");
    Push("Ok");
    Shoot("check");
    Push("Send");
    Shoot("result");
    EXPECT_TRUE(WasSent(81, R"({"agreement":{"em":"","exi":true}})"));
    // 15000 * 110 coins.
    EXPECT_EQ(Winnings(), 1'650'000U);

    Push("Ok");
    Push("Auto");
    Shoot("rare");
    Push("Ok");
    Shoot("list");
    // The list runs from the highest amount down, two to a line, although the 2000 were given
    // last. The rare 88000 are missing because they had a page of their own.
    EXPECT_TRUE(FindText(ScratchText{"全部刮刮卡~刮中以下獎項:\n 2000遊戲幣x  1   100遊戲幣x  6\n   50遊戲幣x  2 ",
                                     "You got all prizes below: \n 2000 Coins x  1   100 Coins x  6\n   50 Coins x  2 "}
                             .Get()));
    Push("Ok");
    EXPECT_FALSE(view->IsObjectShow());
    Shoot("icon");

    // With no card left the view opens on its main page, where the rules take the place of the
    // award pictures until Content brings them back.
    view->Show();
    Wait();
    Shoot("main");
    Push("Explain");
    Shoot("rules");
    EXPECT_TRUE(FindText("9.") && !FindPicture("SC_Main_Award1.png"));
    Push("Content");
    EXPECT_FALSE(FindText("9."));
}

// English runs in both screen sizes, and each Chinese script in one of them.
INSTANTIATE_TEST_SUITE_P(Devices, ScratchCardScreens,
                         testing::Values(Testing::Device{"en", LANGUAGE_ENGLISH, {960, 640}},
                                         Testing::Device{"en-wide", LANGUAGE_ENGLISH, {1280, 720}},
                                         Testing::Device{"cht", LANGUAGE_TRADITIONAL_CHINESE, {960, 640}},
                                         Testing::Device{"chs-wide", LANGUAGE_SIMPLIFIED_CHINESE, {1280, 720}}));

} // namespace
} // namespace KxMobile
