// Seeded random taps, drags, back keys and trips to the background, across all stages. The game must not crash, must
// never sit behind its loading overlay for good, and must afterwards still lead back to a seat at a table.
//
// STARVELLIUM_MONKEY_EVENTS sets how many events a run has (by default a short run), STARVELLIUM_MONKEY_SEED the seed.

#include "Classes/GameApp.h"
#include "Classes/Lobby/LobbyStage.h"
#include "Classes/Play/Component/Betting/ExchangeInterface.h"
#include "Engine/Menus/MenuItem.h"
#include "KxMobile/Common/Login/LoginView.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "Tests/Support/Table/TableFixture.h"

#include <cstdlib>
#include <iostream>
#include <map>
#include <random>

namespace
{

using KxMobile::STAGE_LOBBY;
using KxMobile::STAGE_LOGIN;

constexpr int SHORT_RUN_EVENTS = 3000;
constexpr unsigned DEFAULT_SEED = 20261229;
/// Longer than any wait the game puts up on purpose.
constexpr double LONGEST_LOADING_SECONDS = 120;
/// The monkey cannot type, so from a login screen that waits this long the game goes on as signed in.
constexpr double IDLE_LOGIN_SECONDS = 2;
constexpr int FRAMES_PER_SECOND = 60;
constexpr int WAYS_BACK = 40;

unsigned FromEnvironment(const char* name, unsigned fallback)
{
    const char* text = std::getenv(name);
    return text ? static_cast<unsigned>(std::strtoul(text, nullptr, 10)) : fallback;
}

class Monkey : public Testing::TableFixture
{
protected:
    Monkey() { SeatCallingBots({1, 3, 4}); }

    [[nodiscard]] bool LoginScreenTakesInput() const
    {
        const auto* view = Find<KxMobile::LoginView>();
        return theApp().GetCurrentStageKind() == STAGE_LOGIN && view && !view->IsLoggingIn() &&
               !IsLoadingOverlayShown();
    }

    [[nodiscard]] bool LobbyListsRooms() const
    {
        const auto* lobby = dynamic_cast<LobbyStage*>(theApp().GetStage());
        return lobby && lobby->GetState() == LobbyStage::LOBBY_STATE_THEME_LIST && !IsLoadingOverlayShown() && !Box();
    }

    /// The exchange window's cancel button, or null when the window is not shown. The back key leaves that window
    /// open, as it does every window that is not one of the menu bar's panels.
    [[nodiscard]] Engine::Node* ExchangeCancelButton() const
    {
        const auto* window = Find<ExchangeInterface>();
        if (!window)
            return nullptr;
        const auto within = [](const Engine::Node* node, const Engine::Node* ancestor) {
            for (; node; node = node->getParent())
            {
                if (node == ancestor)
                    return true;
            }
            return false;
        };
        const Engine::Node* confirm = FindPicture(KxMobile::LocalizedPicture("ConfirmExchange_Normal.png"));
        for (Engine::Node* item :
             FindAll([](Engine::Node& node) { return dynamic_cast<Engine::MenuItem*>(&node) != nullptr; }))
        {
            if (within(item, window) && !within(confirm, item))
                return item;
        }
        return nullptr;
    }

    [[nodiscard]] Engine::Point AnyPoint()
    {
        return {std::uniform_real_distribution<float>(0, DESIGN_SIZE.width)(m_random),
                std::uniform_real_distribution<float>(0, DESIGN_SIZE.height)(m_random)};
    }

    /// One event, and the frames after it. The question whether to leave the game is always answered no, since
    /// this process cannot start it again.
    void Act()
    {
        if (Box() && Box()->GetText() == KxMobile::SystemText("STRING_GAME_EXIT"))
        {
            CancelBox();
            return;
        }
        const int kind = std::uniform_int_distribution(0, 99)(m_random);
        if (kind < 60)
            Tap(AnyPoint());
        else if (kind < 80)
            Drag(AnyPoint(), AnyPoint(), std::uniform_int_distribution(2, 20)(m_random));
        else if (kind < 88)
            PressBackKey();
        else if (kind < 92)
        {
            EnterBackground();
            StepSeconds(std::uniform_real_distribution(0.1, 5.0)(m_random));
            EnterForeground();
        }
        else
            StepSeconds(std::uniform_real_distribution(0.5, 4.0)(m_random));
        Step(std::uniform_int_distribution(1, 6)(m_random));
    }

    /// Fails the test when the loading overlay has been up for too long.
    void WatchForDeadEnds()
    {
        m_loadingFrames = IsLoadingOverlayShown() ? m_loadingFrames + 1 : 0;
        ASSERT_LT(m_loadingFrames, LONGEST_LOADING_SECONDS * FRAMES_PER_SECOND)
            << "The loading overlay stays, at stage " << theApp().GetCurrentStageKind() << ": "
            << SaveScreenshot("monkey-dead-end");
        m_idleLoginFrames = LoginScreenTakesInput() && !Box() ? m_idleLoginFrames + 1 : 0;
        if (m_idleLoginFrames > IDLE_LOGIN_SECONDS * FRAMES_PER_SECOND)
        {
            m_idleLoginFrames = 0;
            ASSERT_NO_FATAL_FAILURE(GoToLobby());
        }
    }

    std::mt19937 m_random{FromEnvironment("STARVELLIUM_MONKEY_SEED", DEFAULT_SEED)};
    int m_loadingFrames = 0;
    int m_idleLoginFrames = 0;
};

TEST_F(Monkey, RoamsEveryStageWithoutACrashOrADeadEnd)
{
    const unsigned events = FromEnvironment("STARVELLIUM_MONKEY_EVENTS", SHORT_RUN_EVENTS);
    ASSERT_NO_FATAL_FAILURE(SignIn());
    std::map<KxMobile::GAME_STAGE, unsigned> visits;
    for (unsigned event = 0; event < events; ++event)
    {
        Act();
        ++visits[theApp().GetCurrentStageKind()];
        // Each frame of the event is not watched, but the overlay's time is counted in events' worth of frames.
        for (int frame = 0; frame < 8 && !HasFatalFailure(); ++frame)
            WatchForDeadEnds();
        ASSERT_FALSE(HasFatalFailure()) << "after " << event << " events";
    }
    std::cout << "Events at each stage:";
    for (const auto& [stage, count] : visits)
        std::cout << ' ' << KxMobile::GameAppBase::GetStageName(stage) << '=' << count;
    std::cout << '\n';

    // No dead end: back keys, the boxes' buttons and the exchange window's cancel lead to the login screen or the
    // lobby, and from there to a seat.
    for (int step = 0; step < WAYS_BACK && !LoginScreenTakesInput() && !LobbyListsRooms(); ++step)
    {
        if (Box())
            Box()->GetCancelButton() ? CancelBox() : ConfirmBox();
        else if (Engine::Node* cancel = ExchangeCancelButton())
            Tap(cancel);
        else
            PressBackKey();
        StepSeconds(2);
    }
    ASSERT_TRUE(StepUntil([&] { return LoginScreenTakesInput() || LobbyListsRooms(); }))
        << "No way back: " << SaveScreenshot("monkey-no-way-back");
    if (LoginScreenTakesInput())
        ASSERT_NO_FATAL_FAILURE(GoToLobby());
    ASSERT_NO_FATAL_FAILURE(AwaitLobby());
    TakeSeat(100, 40);
}

} // namespace
