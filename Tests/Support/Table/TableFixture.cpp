/*
 * Drives the poker table as a player would, by finding pictures on the screen and tapping them,
 * while the portal's dealer is set up and questioned directly. A test scripts bots or cards first,
 * then sits down, then plays hands through FinishHand or PlayRandomHand. Most waiting is done by
 * stepping the game until a condition holds, and short pauses let sliding panels come to rest
 * before they are touched. At the end of a hand the chips on the screen are compared with the
 * dealer's own figures.
 */
#include "Tests/Support/Table/TableFixture.h"

#include "Classes/GameApp.h"
#include "Classes/Play/Component/Components.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/UI/NumberFormat.h"

using namespace ResourceNames;
using Portal::TestPortal;

namespace Testing
{
namespace
{
constexpr std::uint32_t SMALL_BLIND = 100;
constexpr std::uint32_t BRING_IN = 40;
constexpr double SLIDE_SECONDS = 0.35;
/// The knob's travel, as fractions of the bar's height.
constexpr float KNOB_TRAVEL = 0.58F;
constexpr double LONGEST_WAIT_SECONDS = 120;
} // namespace

void TableFixture::Script(const std::function<void(Portal::DealerScript&)>& change)
{
    GetPortal().With<Portal::Dealer>([&](Portal::Dealer& dealer) { change(dealer.GetScript()); });
}

void TableFixture::SeatCallingBots(const std::vector<Portal::Seat>& seats)
{
    Script([&](Portal::DealerScript& script) {
        script.botSeats = seats;
        script.botStyle = Portal::BotStyle::CALLING;
    });
}

void TableFixture::Stack(const Portal::HandScript& hand)
{
    GetPortal().With<Portal::Dealer>([&](Portal::Dealer& dealer) { dealer.Stack(hand); });
}

Portal::TableView TableFixture::DealersView()
{
    // The account is fetched before the dealer is entered, since each of the two is a portal call
    // of its own.
    const auto alice = GetPortal().GetAccount(TestPortal::ALICE).id;
    return GetPortal().With<Portal::Dealer>([&](Portal::Dealer& dealer) { return dealer.GetTableOf(alice); });
}

PlayerBet TableFixture::LastBet()
{
    // Without settling, the bet just made on the screen might not have reached the dealer yet.
    Settle();
    return GetPortal().With<Portal::Dealer>([](Portal::Dealer& dealer) { return dealer.GetLastBet(); });
}

void TableFixture::Inject(const Kx2::Command& command)
{
    GetPortal().WithSession(TestPortal::ALICE, [&](Portal::Session& session) { session.SendFromGame(command); });
}

void TableFixture::Sit()
{
    // If the lobby cannot be entered, the test returns here rather than look for a seat.
    ASSERT_NO_FATAL_FAILURE(EnterLobby());
    TakeSeat(SMALL_BLIND, BRING_IN);
}

PlayStage* TableFixture::Table() const
{
    // The result is null while some other stage is showing, which IsIn relies on.
    return dynamic_cast<PlayStage*>(theApp().GetStage());
}

bool TableFixture::IsIn(PlayStage::GameState state) const
{
    return Table() && Table()->GetState() == state;
}

bool TableFixture::AwaitState(PlayStage::GameState state, double maxSeconds)
{
    return StepUntil([&] { return IsIn(state); }, maxSeconds);
}

bool TableFixture::AwaitMyTurn()
{
    if (!AwaitState(PlayStage::PLAY_SV_MY_TURN))
        return false;
    // The buttons slide in when the turn begins. The state is checked again afterwards because the
    // turn may have passed during the slide.
    StepSeconds(SLIDE_SECONDS);
    return IsIn(PlayStage::PLAY_SV_MY_TURN);
}

Engine::Node* TableFixture::Button(ButtonPictures pictures) const
{
    // The picture in the current language is tried first, then the plain one for buttons that have
    // no localized form.
    Engine::Node* localized = FindPicture(KxMobile::LocalizedPicture(pictures.normal));
    return localized ? localized : FindPicture(pictures.normal);
}

void TableFixture::Click(ButtonPictures pictures)
{
    // A button that is already there is tapped at once; one that has just appeared is given time
    // to finish its slide.
    if (!Button(pictures))
    {
        ASSERT_TRUE(StepUntil([&] { return Button(pictures); }, LONGEST_WAIT_SECONDS)) << pictures.normal;
        StepSeconds(SLIDE_SECONDS);
    }
    Tap(Button(pictures));
    Step(2);
}

void TableFixture::Raise(float fraction)
{
    Click(BUTTON_RAISE);
    const Engine::Node* knob = FindPicture(PIC_RAISE_BUTTON);
    ASSERT_TRUE(knob);
    const Engine::Point from = knob->getWorldBoundingBox().getCenter();
    // For a bar 400 high the full travel is 232, so a fraction of 0.3 drags the knob by 69.6. A
    // fraction above 1 pulls past the end of the travel.
    const float travel = knob->getParent()->getContentSize().height * KNOB_TRAVEL;
    Drag(from, from + Engine::Point(0, travel * fraction), 3);
    Click(BUTTON_RAISE_CONFIRM);
}

void TableFixture::CheckOrCall()
{
    Click(Button(BUTTON_CHECK) ? BUTTON_CHECK : BUTTON_CALL);
}

std::string TableFixture::ShownChips(Portal::Seat seat) const
{
    // The dealer's seat number is turned into the place where the table shows that seat.
    return The<SVPlayerInfo>().GetPlayerMoney(TheTable().TransformSeat(seat));
}

bool TableFixture::FinishHand(const std::function<void()>& move)
{
    const auto asksOrPays = [this] { return IsIn(PlayStage::PLAY_SV_MY_TURN) || IsIn(PlayStage::PLAY_SV_PAY_OUT); };
    // The loop ends at the payout or when the wait runs out; the check below tells the two apart.
    while (StepUntil(asksOrPays, LONGEST_WAIT_SECONDS) && !IsIn(PlayStage::PLAY_SV_PAY_OUT))
    {
        // An automatic option takes the turn without showing the buttons.
        if (The<RaiseBar>().GetPanel() == RaiseBar::Panel::BETTING && AwaitMyTurn())
            move ? move() : CheckOrCall();
        Step();
    }
    if (!IsIn(PlayStage::PLAY_SV_PAY_OUT))
        return false;

    // The dealer has paid, and waits for the game before it lets anyone buy more.
    const Portal::TableView view = DealersView();
    // The dealer's figures were taken at the payout, but the screen is read once the round is
    // over.
    if (!AwaitState(PlayStage::PLAY_SV_ROUND_OVER))
        return false;

    std::int64_t total = 0;
    for (Portal::Seat seat = 0; seat < SEAT_COUNT; ++seat)
    {
        // Empty seats count towards the total too. Chips move but are not created: if two players
        // bring 10000 each and end on 13000 and 7000, the sum is still 20000.
        total += view.seats[seat].chips;
        if (view.seats[seat].account != 0)
            EXPECT_EQ(ShownChips(seat), KxMobile::WithThousandsSeparators(view.seats[seat].chips)) << "seat " << +seat;
    }
    EXPECT_EQ(total, view.chipsBroughtIn);
    return true;
}

bool TableFixture::PlayRandomHand(std::mt19937& random)
{
    // Choices draw on the caller's generator, so the same seed gives the same draws.
    const auto chance = [&](double share) { return std::bernoulli_distribution(share)(random); };

    const auto startsOrAsks = [this] {
        return IsIn(PlayStage::PLAY_SV_DEAL_HOLE_CARDS) || Box() || Button(BUTTON_CONFIRM_EXCHANGE);
    };
    // Between hands the game may ask something first, in a box or by an exchange button. Each
    // question is confirmed until the hole cards are dealt or the wait runs out.
    while (StepUntil(startsOrAsks) && !IsIn(PlayStage::PLAY_SV_DEAL_HOLE_CARDS))
    {
        StepSeconds(SLIDE_SECONDS);
        Box() ? ConfirmBox() : Click(BUTTON_CONFIRM_EXCHANGE);
    }

    return FinishHand([&] {
        // One turn in five folds. With a raise on offer, a quarter of the rest raises, again a
        // fifth of all turns, and the remaining three fifths check or call.
        if (chance(0.2))
            Click(BUTTON_FOLD);
        else if (Button(BUTTON_RAISE) && chance(0.25))
            Raise(chance(0.15) ? 1.1F : std::uniform_real_distribution(0.0F, 0.3F)(random));
        else
            CheckOrCall();

        constexpr std::array OPTIONS{BUTTON_AUTO_CALL_ANY, BUTTON_AUTO_CHECK_FOLD, BUTTON_AUTO_CHECK, BUTTON_AUTO_FOLD};
        // After one move in five an automatic option is tried. It can take a later turn without
        // buttons, which is the case that FinishHand looks out for.
        if (!chance(0.2))
            return;
        StepSeconds(SLIDE_SECONDS);
        // The option drawn may not be on the screen, and then nothing is tapped.
        if (const Engine::Node* option = Button(OPTIONS[random() % OPTIONS.size()]))
            Tap(option);
    });
}

} // namespace Testing
