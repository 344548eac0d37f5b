/*
 * Extends the whole-game fixture with the steps that lobby tests share. Some act on the portal,
 * such as reading the account's money, scripting a refusal or sending a command from the game;
 * others tap through the lobby as a player would. The tapping helpers expect the lobby's main page
 * to be showing.
 */
#pragma once

#include "Classes/GameApp.h"
#include "Classes/Lobby/LobbyStage.h"
#include "Desktop/Portal/Game/Dealer.h"
#include "KxMobile/Common/Pages/PayWeb.h"
#include "KxMobile/Lobby/Store/BuyMoreMenu.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "Tests/Support/Game/GameFixture.h"

namespace Testing
{

class LobbyFixture : public GameFixture
{
protected:
    static constexpr const char* ALICE = Portal::TestPortal::ALICE;
    static constexpr std::uint32_t MONEY = Portal::TestPortal::MONEY;

    [[nodiscard]] std::uint32_t Money() { return GetPortal().GetAccount(ALICE).money; }

    // Call this before the chips are bought, since it is the allocation asked for then that is
    // refused.
    void RefuseNextSeat(AllocatedReason reason)
    {
        GetPortal().With<Portal::Dealer>(
            [&](Portal::Dealer& dealer) { dealer.GetScript().refuseNextAllocation = reason; });
    }

    void SendFromGame(const Kx2::Command& command)
    {
        GetPortal().WithSession(ALICE, [&](Portal::Session& session) { session.SendFromGame(command); });
    }

    void TapCard(int number)
    {
        Tap(FindPicture(KxMobile::LocalizedPicture("LobbyButton" + std::to_string(number) + "Normal.png")));
    }

    /// Taps "Play Now", and waits for the exchange window.
    void JoinAtOnce()
    {
        TapCard(2);
        // A failed assertion leaves only this function, so a caller that must not go on wraps the
        // call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(StepUntil([this] { return Find<ExchangeInterface>() != nullptr; }));
        StepSeconds(0.2);
    }

    void CancelExchange() { Tap(FindPicture("CANCEL_01.png")); }

    [[nodiscard]] bool AwaitStorePage()
    {
        // Both are needed: the page's node and the shell's web view are separate things.
        return StepUntil([this] { return Find<PayWeb>() != nullptr && shell.GetWebView().isShown; }, 2);
    }

    /// Expects, on the main page, that the menu bar opens the store and that a room can be joined.
    void ExpectUsable()
    {
        ASSERT_NO_FATAL_FAILURE(AwaitLobby());
        ASSERT_EQ(Box(), nullptr);
        Tap(FindPicture(BuyMoreMenu::ICON.normal));
        ASSERT_TRUE(AwaitStorePage());
        // The store has to be closed before the room card can be tapped.
        PressBackKey();
        ASSERT_NO_FATAL_FAILURE(JoinAtOnce());
        CancelExchange();
        AwaitLobby();
    }
};

} // namespace Testing
