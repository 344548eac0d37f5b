/*
 * Runs the table's components one by one, without the stage that normally holds them. The test
 * class takes the stage's place: it implements the callbacks and writes each call as a short text
 * into one list, which the tests compare with the expected order. Movements and countdowns advance
 * as the tests step time, so a report that follows a movement needs enough seconds before it is
 * checked.
 */
#include "Classes/Play/Component/Components.h"

#include "Classes/Play/Component/Cards/PokerController.h"
#include "Classes/ResourceNames/TablePictures.h"
#include "Kobaltrix2/Common/Command.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "Tests/Support/Foundation/TraceLog.h"
#include "Tests/Support/Game/GameFixture.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace ResourceNames;
using testing::ElementsAre;

namespace
{

/// One component at a time, with the test as its stage.
class Component : public Testing::GameFixture, public StarvelliumCallbacks, public ExchangeCallbacks
{
protected:
    // Launching in the constructor lets a test body add its component straight away.
    Component() { LaunchWithoutStages(); }

    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments)
    {
        // The caller gets a plain reference, which does not keep the component alive; the scene it
        // is shown in has to.
        return *Show(makeRef<T>(std::forward<Arguments>(arguments)...));
    }

    std::size_t CountPictures(const std::string& name) const
    {
        return FindAll([&](Node& node) {
                   const auto* sprite = dynamic_cast<Sprite*>(&node);
                   return sprite && sprite->getPictureName() == name;
               })
            .size();
    }

    void OnCollectChipStop() override { reports.emplace_back("collected"); }
    void OnSeparatingAssignComplete() override { reports.emplace_back("side pot paid"); }
    void OnAssignChipStop(int /*seat*/) override { reports.emplace_back("paid"); }
    void OnOpenAllCardStop() override { reports.emplace_back("opened"); }
    void SendCommand(const Kx2::Command& command) override
    {
        // Keeps the type number alone, so the tests see that a command went out and how often, but
        // not its content.
        reports.push_back("sent " + std::to_string(command.GetType()));
    }
    void OnExchangeConfirmed(std::uint32_t money) override { reports.push_back("bought " + std::to_string(money)); }
    void OnExchangeCancelled(std::uint32_t /*money*/) override { reports.emplace_back("cancelled"); }

    // Holds the callbacks in the order they came, so a missing, doubled or early one shows up as a
    // difference.
    std::vector<std::string> reports;
    // Shared with the components that take it. Its cards have to be set before a component is
    // asked to open them.
    PokerController cards;
};

TEST_F(Component, ChipsReportEveryStepAlsoWhenThereIsNothingToMove)
{
    auto& chips = Add<ChipController>(*this);
    // With no bets there is nothing to move, but the stage waits for these reports before it goes
    // on, so both must still come.
    chips.InitData({}, 100, 0);
    chips.CollectChip();
    StepSeconds(1);
    chips.SeparatingPool({});
    chips.SeparatingAssignChips();
    EXPECT_THAT(reports, ElementsAre("collected", "paid"));

    // Nine pots, which nobody wins.
    reports.clear();
    chips.SeparatingPool({{}, std::vector<WinPool>(9, {1, 500}), {}});
    StepSeconds(1);
    EXPECT_FALSE(chips.IsMovingPots());
    // A call has to move on to the next pot even if nobody wins the current one; otherwise this
    // loop would not end.
    while (chips.GetCurrentPoolId())
        chips.SeparatingAssignChips();
    // Nine pots give no more than seven reports, and the last must be the one that ends the
    // paying.
    EXPECT_EQ(reports.size(), 7U);
    EXPECT_EQ(reports.back(), "paid");
}

TEST_F(Component, HandsOpenOnceHoweverOddTheirList)
{
    auto& dealer = Add<::Dealer>(*this, cards);
    // No hand is laid out yet, and the report must come all the same.
    dealer.OpenCardAll();
    EXPECT_THAT(reports, ElementsAre("opened"));

    cards.SetUserCard(1, {4, 14});
    // Suit 7 does not exist, and this seat is not in the list to be opened.
    cards.SetUserCard(8, {7, 7});
    dealer.SetCardBackUser(1);
    // Seat 1 is listed twice and seat 5 has no cards. The result must still be one more report and
    // one picture of the ace of spades, whose frame is 3 * 13 + 1 = 40.
    dealer.SetOpenAllCard({{1, {}, {}}, {1, {}, {}}, {5, {}, {}}});
    dealer.OpenCardAll();
    StepSeconds(1);
    EXPECT_THAT(reports, ElementsAre("opened", "opened"));
    EXPECT_EQ(CountPictures("Card_40.png"), 1U);
}

TEST_F(Component, AHandKindFromTheWireThatIsNoneIsTracedAndShowsNoBanner)
{
    const Testing::TraceLog trace(Vaskor::Trace::Level::WARNING);
    auto& result = Add<ResultMgr>(cards);
    // The kinds run from 0 to 9, so 12 has no picture. The value must be caught before it is used
    // to look one up.
    result.PlayResultEffect(2, static_cast<HandKind>(12));
    EXPECT_TRUE(trace.Contains("Not a hand kind: 12"));
    EXPECT_EQ(CountPictures(RESULT_PICTURES.back()), 0U);

    // The same component must still show a proper kind after the bad one.
    result.PlayResultEffect(2, HandKind::FLUSH);
    EXPECT_TRUE(FindPicture(KxMobile::LocalizedPicture("ResultFlush.png")));
}

TEST_F(Component, CardsShakenTwiceComeBackToWhereTheyLay)
{
    auto& dealer = Add<::Dealer>(*this, cards);
    dealer.SetCardBackUser(2);
    const Node* card = &ThePicture(PIC_CARD_BACK_SMALL);
    // Taken before the first shake, as the later checks need the place where the card really lay.
    const Point rest = card->getPosition();

    dealer.ShockPlayerCard({2, 4}, ShockMode::TREMBLE);
    StepSeconds(1);
    EXPECT_NE(card->getPosition(), rest);
    // The second shake begins while the card is away from its place. It must return to the first
    // position, not to the one it had when this shake began.
    dealer.ShockPlayerCard({2}, ShockMode::JOLT);
    StepSeconds(1);
    EXPECT_EQ(card->getPosition(), rest);
}

TEST_F(Component, SeatsDoNotGrowWithRefreshesAndCutLongNames)
{
    auto& seats = Add<SVPlayerInfo>();
    const std::vector<GamePlayerInfo> players{{7, L"Bartholomew the Bold", "", 1234567, 0, SeatState::PLAYING, 1, 'M'}};
    seats.UpdatePlayerInfos(players, false);
    // Counted after the first update, which creates the nodes. The second update must reuse them
    // and bring the number back to the same value, even with an action and a name reset in
    // between.
    const std::size_t nodes = Node::getLiveCount();
    seats.SetPlayerAction(1, PlayerAction::FOLD);
    seats.ResetNickName();
    EXPECT_TRUE(FindText("Fold"));

    seats.UpdatePlayerInfos(players, false);
    EXPECT_EQ(Node::getLiveCount(), nodes);
    EXPECT_TRUE(FindText("1,234,567"));
    ASSERT_TRUE(FindTextContaining("Barth"));
    // The name may be cut anywhere after its first letters, as long as the text stays within the
    // width of 112.
    EXPECT_LE(TheTextContaining("Barth").getContentSize().width, 112);
}

TEST_F(Component, ChestCountsDownOpensOnceAndStaysShut)
{
    auto& chest = Add<ChestMgr>(*this);
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The countdown is paused, so two seconds
    // later the same time must stand there.
    chest.SetPlayerChestInfo({{}, {ChestState::PAUSED, 3725}, 1});
    StepSeconds(2);
    EXPECT_TRUE(FindText("01:02:05"));

    chest.SetPlayerChestInfo({{ChestState::COUNTING, 2}, {}, 0});
    // The position is copied, so the later taps do not depend on the picture still being there.
    const Point place = ThePicture(PIC_CHEST).getPosition();
    // Tapped before the two seconds have passed, so nothing may be sent. Of the two taps after the
    // countdown just one may send the command, and the tap after the prize has been shown must
    // send nothing more.
    Tap(place);
    StepSeconds(3.5);
    Tap(place);
    Tap(place);
    chest.SetOpenChestInfo({OpenChestResult::OPENED, ChestPrizeKind::ITEMS, 2, 0, L"門票"});
    StepSeconds(6);
    Tap(place);
    EXPECT_THAT(reports, ElementsAre("sent 22"));
    EXPECT_TRUE(FindText("+2個門票"));
    EXPECT_FALSE(FindPicture(PIC_CHEST_BOUNCE));
}

TEST_F(Component, SliderStepsWhileHeldAndStopsAtItsEnds)
{
    auto& slider = *Show(makeRef<RaiseScroller>(), {480, 0});
    EXPECT_EQ(slider.SetRaiseRange({static_cast<std::uint8_t>(PlayerAction::RAISE), 200, 400, 1250}, 100, 200), 300U);
    EXPECT_TRUE(FindText("$ 300"));

    const Point plus = ThePicture(BUTTON_RAISE_PLUS.normal).getWorldBoundingBox().getCenter();
    // Pressing takes one step of 200 at once, from 300 to 500. Holding goes on over 700, 900 and
    // 1100, and the next step would be 1300, so it stops at 1250.
    Press(plus);
    EXPECT_EQ(slider.GetAmount(), 500U);
    StepSeconds(1);
    Release(plus);
    EXPECT_EQ(slider.GetAmount(), 1250U);
    Tap(FindPicture(BUTTON_RAISE_MINUS.normal));
    // The step down starts from the end itself: 1250 - 200 = 1050, not back to 1100.
    EXPECT_EQ(slider.GetAmount(), 1050U);

    // The upper end of 250 lies below the 300 that the same call gave before, and the upper end
    // wins.
    EXPECT_EQ(slider.SetRaiseRange({static_cast<std::uint8_t>(PlayerAction::RAISE), 200, 400, 250}, 100, 200), 250U);
}

TEST_F(Component, ExchangeWindowKeepsToTheRangeAndThePlayersMoney)
{
    auto& window = Add<ExchangeInterface>(*this);
    window.SetExchangeRate(100, 40, 4'000'000'000, 99'999'999, 20);
    window.OpenExchangeWnd();
    StepSeconds(0.2);
    Tap(FindPicture(BUTTON_EXCHANGE_PLUS.normal));
    // 4100 is (40 + 1) * 100, one step above the lowest amount at a rate of 100.
    EXPECT_TRUE(FindText("4100"));

    const Point knob = ThePicture(BUTTON_EXCHANGE_SCROLLER.normal).getWorldBoundingBox().getCenter();
    Drag(knob, {950, knob.y});
    // The player's 99,999,999 limits the amount before the range does. Times 100 that is
    // 9,999,999,900, which does not fit 32 bits.
    EXPECT_TRUE(FindText("9999999900"));
    Tap(FindPicture("ConfirmExchange_Normal_en.png"));
    EXPECT_FALSE(window.IsOpen());

    // The player has 25, less than the lowest amount of 40, so there is nothing to choose and the
    // scroll bar must be gone. Asking for 400 gives the 25 that are there.
    window.SetExchangeRate(100, 40, 400, 25, 100);
    window.OpenExchangeWnd();
    StepSeconds(0.2);
    SaveScreenshot("exchange-fixed");
    EXPECT_FALSE(FindPicture(PIC_EXCHANGE_SCROLLBAR));
    EXPECT_EQ(window.ComputeAllocatedMoney(400), 25U);
    Tap(FindPicture("CANCEL_01.png"));
    EXPECT_THAT(reports, ElementsAre("bought 99999999", "cancelled"));
}

} // namespace
