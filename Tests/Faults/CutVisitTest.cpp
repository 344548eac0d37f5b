// One visit (sign in, lobby, mail, a seat, a hand, leave) with the base link cut in place of each of its frames in
// turn. Each time the game must explain the loss in a box, come to a screen that takes input, and let a new sign-in
// play a hand.

#include "Classes/GameApp.h"
#include "Classes/Lobby/LobbyStage.h"
#include "Classes/Lobby/Pages/ThemePage.h"
#include "Classes/Lobby/ThemeList.h"
#include "KxMobile/Common/Login/LoginView.h"
#include "KxMobile/Lobby/Mail/MailView.h"
#include "KxMobile/Lobby/MoreGames/LobbyGameMenuObject.h"
#include "KxMobile/Lobby/News/News.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/UI/DisplayFix.h"
#include "Tests/Support/Table/TableFixture.h"

#include <cstdlib>
#include <iostream>
#include <tuple>

namespace
{

using KxMobile::STAGE_LOBBY;
using KxMobile::STAGE_LOGIN;
using Portal::Cut;
using Portal::Door;
using Portal::TestPortal;

constexpr std::uint32_t SMALL_BLIND = 100;
constexpr std::uint32_t BRING_IN = 40;
/// More hands than any run plays.
constexpr std::uint32_t NO_OFFER = 1000000;
/// In long frames, since a silent server is given minutes.
constexpr int PATIENCE_SECONDS = 200;
/// How long the game is given to show the next box of an explanation.
constexpr double NEXT_BOX_SECONDS = 5;

struct Sweep
{
    std::string name;
    Cut cut;
    unsigned firstFrame;
    unsigned step;
};

void PrintTo(const Sweep& sweep, std::ostream* out)
{
    *out << sweep.name;
}

class CutVisit : public Testing::TableFixture, public testing::WithParamInterface<Sweep>
{
protected:
    CutVisit()
    {
        // The visit is the same every time: no offer comes after so many hands.
        portalSettings.handsForOffer = NO_OFFER;
        SeatCallingBots({1, 3});
    }

    /// Until the goal holds. A box that comes first is passed over, by its cancel button if it has one, as long as
    /// it cannot be about the cut: before the cut, or once the loss has been explained. Otherwise this gives false at
    /// once, with the box left for ExplainedLoss.
    bool Reach(const std::function<bool()>& goal, double seconds = 60)
    {
        while (StepUntil([&] { return goal() || Box(); }, seconds))
        {
            if (!Box())
                return true;
            if (!m_isExplained && !GetPortal().IsCutPending(Door::BASE))
                return false;
            m_passedBoxes.push_back(Box()->GetText());
            Box()->GetCancelButton() ? CancelBox() : ConfirmBox();
        }
        return false;
    }

    [[nodiscard]] bool LoginScreenTakesInput() const
    {
        const auto* view = Find<KxMobile::LoginView>();
        return theApp().GetCurrentStageKind() == STAGE_LOGIN && view && !view->IsLoggingIn() &&
               !IsLoadingOverlayShown();
    }

    [[nodiscard]] bool LobbyListsRooms() const
    {
        const auto* lobby = dynamic_cast<LobbyStage*>(theApp().GetStage());
        return lobby && lobby->GetState() == LobbyStage::LOBBY_STATE_THEME_LIST && !IsLoadingOverlayShown();
    }

    /// The visit, from the login screen back to it. False where it stopped, for a box that it did not ask for or a
    /// step that did not come.
    bool Visit()
    {
        if (!Reach([&] { return LoginScreenTakesInput(); }))
            return false;
        const KxMobile::LoginView& view = The<KxMobile::LoginView>();
        Type(view.GetAccountTextField(), TestPortal::ALICE);
        Type(view.GetPasswordTextField(), TestPortal::PASSWORD);
        Tap(view.GetLoginButton());
        if (!Reach([&] { return LobbyListsRooms(); }))
            return false;
        Settle();
        ClosePanels();
        if (!TapShown(FindPicture("CommonUI_Mail_Normal.png")))
            return false;
        const std::string reading = KxMobile::SystemText("MAIL_MSG_READING");
        if (!StepUntil([&] { return Box() && Box()->GetText() == reading; }) ||
            !StepUntil([&] { return !Box() || Box()->GetText() != reading; }) ||
            !Reach([&] { return FindTextContaining("Welcome") != nullptr; }))
            return false;
        Tap(DisplayFix::LeftTop() + Engine::Point(40, -40));
        if (!Reach([&] {
                const auto* mail = Find<KxMobile::MailView>();
                return !mail || !mail->IsObjectShow();
            }))
            return false;

        if (!TakeASeat())
            return false;
        if (!Reach([&] { return Table() != nullptr; }) || !PlayHand())
            return false;

        return LeaveAndLogOut();
    }

    /// From the table, through the lobby, to the login screen.
    bool LeaveAndLogOut()
    {
        PressBackKey();
        if (AwaitBox() != KxMobile::LocalizedText("STRING_LEAVE_GAME"))
            return false;
        ConfirmBox();
        // The lobby may tell of the chips that came back, and of the missions that were finished.
        if (!Reach([&] { return LobbyListsRooms(); }))
            return false;
        return LogOut();
    }

    /// False, tapping nothing, when the cut has taken the node away.
    bool TapShown(const Engine::Node* node)
    {
        if (node)
            Tap(node);
        return node != nullptr;
    }

    /// Taps the room and buys chips, as TakeSeat does, but gives false where a step does not come.
    bool TakeASeat()
    {
        ClosePanels();
        ThemePage* page = Find<ThemePage>();
        if (!page)
            return false;
        if (page->getPositionX() != 0)
            (void)TapShown(FindPicture(KxMobile::LocalizedPicture("LobbyButton1Normal.png")));
        if (!Reach([page] { return page->getPositionX() == 0 && page->getNumberOfRunningActions() == 0; }))
            return false;
        Engine::Node* room = FindText(GetBlindString(SMALL_BLIND, BlindText::FULL));
        if (!room)
            return false;
        Tap(room);
        if (!Reach([&] { return Find<ExchangeInterface>() != nullptr; }))
            return false;
        StepSeconds(0.2);
        ExchangeInterface* window = Find<ExchangeInterface>();
        Engine::Node* confirm = FindPicture(KxMobile::LocalizedPicture("ConfirmExchange_Normal.png"));
        if (!window || !confirm)
            return false;
        window->SetExchangeMoney(BRING_IN);
        Tap(confirm);
        return true;
    }

    /// Closes the lobby's panels that greet a sign-in: the news and the other games.
    void ClosePanels()
    {
        for (CommonUIObject* panel :
             std::initializer_list<CommonUIObject*>{Find<KxMobile::News>(), Find<KxMobile::LobbyGameMenuObject>()})
        {
            if (panel && panel->IsObjectShow())
                panel->Hide();
        }
        StepSeconds(0.5);
    }

    bool LogOut()
    {
        ClosePanels();
        if (!TapShown(FindPicture("CommonUI_User_Logout_Normal_EN.png")))
            return false;
        return Reach([&] { return LoginScreenTakesInput(); });
    }

    /// Plays until the hand is paid out, checking or calling; false if the table goes or a box comes.
    bool PlayHand()
    {
        using enum PlayStage::GameState;
        const auto asksOrPays = [this] { return IsIn(PLAY_SV_MY_TURN) || IsIn(PLAY_SV_ROUND_OVER); };
        while (Reach(asksOrPays, 120) && !IsIn(PLAY_SV_ROUND_OVER))
        {
            StepSeconds(0.3);
            if (!IsIn(PLAY_SV_MY_TURN))
                continue;
            Engine::Node* button = Button(ResourceNames::BUTTON_CHECK);
            if (!button)
                button = Button(ResourceNames::BUTTON_CALL);
            if (button)
                Tap(button);
            Step(2);
        }
        return IsIn(PLAY_SV_ROUND_OVER) && !Box();
    }

    /// Waits out the failure, then confirms each box that explains it. The texts of the boxes, in order; the box
    /// that waits for the mail is not yet an explanation, and may stay until the game notices a silent link.
    std::vector<std::string> ExplainedLoss()
    {
        const std::string reading = KxMobile::SystemText("MAIL_MSG_READING");
        const auto explains = [&] { return Box() && Box()->GetText() != reading; };
        for (int second = 0; second < PATIENCE_SECONDS && !explains(); ++second)
        {
            StepOneFrameOf(1000);
            Step();
        }
        std::vector<std::string> texts;
        while (Box())
        {
            texts.push_back(Box()->GetText());
            ConfirmBox();
            if (AwaitBox(NEXT_BOX_SECONDS).empty())
                break;
        }
        return texts;
    }

    /// After a loss: the game signs in again, plays a hand, leaves the table, and logs out.
    void NewVisitPlaysAHand(std::vector<std::string>& texts)
    {
        m_isExplained = true;
        m_passedBoxes.clear();
        ASSERT_TRUE(Reach([&] { return LoginScreenTakesInput() || LobbyListsRooms(); })) << "No screen takes input";
        if (LoginScreenTakesInput())
        {
            SubmitLogin(TestPortal::ALICE);
            ASSERT_TRUE(StepUntilStage(STAGE_LOBBY));
        }
        // A table's loss is explained once the lobby shows.
        ASSERT_TRUE(Reach([&] { return LobbyListsRooms(); })) << "The lobby lists no rooms";
        texts.insert(texts.end(), m_passedBoxes.begin(), m_passedBoxes.end());
        ASSERT_NO_FATAL_FAILURE(AwaitLobby());
        ASSERT_TRUE(TakeASeat() && StepUntilStage(KxMobile::STAGE_PLAY)) << "No seat: " << SaveScreenshot("no-seat");
        ASSERT_TRUE(PlayHand()) << "No hand was played";
        ASSERT_TRUE(LeaveAndLogOut()) << "The table was not left: " << (Box() ? Box()->GetText() : "no box") << ", "
                                      << SaveScreenshot("cut-visit");
        m_isExplained = false;
    }

    bool m_isExplained = false;
    /// The texts of the boxes that Reach passed over.
    std::vector<std::string> m_passedBoxes;
};

TEST_P(CutVisit, EndsAtAScreenThatWorksWithItsExplanation)
{
    const Sweep& sweep = GetParam();
    Launch();
    unsigned frame = sweep.firstFrame;
    for (;; frame += sweep.step)
    {
        SCOPED_TRACE("frame " + std::to_string(frame));
        GetPortal().CutAt(Door::BASE, frame, sweep.cut);
        const bool visited = Visit();
        if (GetPortal().IsCutPending(Door::BASE))
        {
            // The visit ended before that frame: every frame has been cut.
            EXPECT_TRUE(visited);
            break;
        }
        std::vector<std::string> texts = ExplainedLoss();
        if (sweep.cut == Cut::STALL)
            GetPortal().Resume(Door::BASE);
        ASSERT_NO_FATAL_FAILURE(NewVisitPlaysAHand(texts));
        std::cout << "frame " << frame << (visited ? " (the visit went on)" : "") << ":";
        for (const std::string& text : texts)
            std::cout << " \"" << text << '"';
        std::cout << '\n';
        // A link lost as the visit logs out needs no word.
        EXPECT_TRUE(visited || !texts.empty()) << "The loss was not explained";
        EXPECT_TRUE(std::ranges::all_of(texts, [](const std::string& text) { return !text.empty(); }));
    }
    EXPECT_GT(frame, sweep.step) << "The visit took no frame at the base";
}

/// Each way of cutting, in shards that run side by side. A close is tried at every frame; a reset and a stall, which
/// the game meets on the same paths, at every third unless STARVELLIUM_CUT_EVERY_FRAME is set.
std::vector<Sweep> Sweeps()
{
    constexpr unsigned SHARDS = 24;
    constexpr unsigned SPARSE_STRIDE = 3;
    const unsigned sparse = std::getenv("STARVELLIUM_CUT_EVERY_FRAME") ? 1 : SPARSE_STRIDE;
    std::vector<Sweep> sweeps;
    for (const auto& [name, cut, stride] :
         {std::tuple{"Close", Cut::CLOSE, 1U}, {"Reset", Cut::RESET, sparse}, {"Stall", Cut::STALL, sparse}})
    {
        const unsigned shards = SHARDS / stride + (stride > 1 ? 1 : 0);
        for (unsigned shard = 1; shard <= shards; ++shard)
            sweeps.push_back({name + std::to_string(shard), cut, 1 + (shard - 1) * stride, shards * stride});
    }
    return sweeps;
}

INSTANTIATE_TEST_SUITE_P(, CutVisit, testing::ValuesIn(Sweeps()), [](const auto& info) { return info.param.name; });

} // namespace
