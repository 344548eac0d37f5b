#pragma once

#include "Classes/Play/Component/Betting/RaiseScroller.h"
#include "Engine/Menus/Menu.h"
#include "Kobaltrix2/Common/Table/BettingRecords.h"

#include <array>
#include <optional>

class StarvelliumCallbacks;

/// A move that the player chooses before the turn comes.
enum class AutoOption
{
    FOLD,
    CALL_ANY,
    CALL_ONCE,
    CHECK_ONCE,
    CHECK_OR_FOLD,
};

/// The strip of buttons through which the local player acts. Bets are the stage's to work out and send; the bar itself
/// sends only the automatic options, and ticks one when the server has accepted it.
class RaiseBar : public Engine::Node
{
public:
    enum class Panel
    {
        NONE = 0,
        SHOW_CHOICE = 1,
        BETTING = 2,
        AUTOMATIC = 3,
    };

    /// The stage must outlive this.
    explicit RaiseBar(StarvelliumCallbacks& stage);

    /// Hides everything and clears the automatic option. The seat is the player's own, as the server numbers it.
    void InitData(std::uint8_t serverSeat);
    /// Prepares the betting buttons and the slider for the local player's turn.
    void SetStandard(const TurnLimits& limits, std::uint32_t ownBet, std::uint32_t bigBlind);
    /// Slides the shown panel out and this one in.
    void PlayBtnSwitcher(Panel panel);
    [[nodiscard]] Panel GetPanel() const { return m_panel; }
    void CloseRaiseScroller();

    /// The amount written on the call button and on the call-once switch.
    void SetCallOnceMoney(std::uint32_t amount);
    /// Offers call once in place of check once, or the reverse.
    void ShowAutoCallOnce(bool show);
    [[nodiscard]] std::optional<AutoOption> GetAutoOption() const { return m_armed; }
    /// The most that an armed CALL_ONCE may cost.
    [[nodiscard]] std::uint32_t GetAgreedCall() const { return m_agreedCall; }
    void CancelAutoAction() { SendAutoBet(AutoBetMode::NONE, 0); }
    void ChangePlayerBetMode(const PlayerAutoBetResult& result);

private:
    struct Switch
    {
        Engine::MenuItem* plain = nullptr;
        Engine::MenuItem* ticked = nullptr;
    };

    Engine::Menu& AddMenu(Panel panel);
    [[nodiscard]] Engine::Menu& MenuOf(Panel panel) const { return *m_menus.at(static_cast<std::size_t>(panel) - 1); }
    void CreateBettingMenu();
    void CreateAutoMenu();
    void CreateShowMenu();

    void PlaySwitcher(Panel panel, bool show);
    void OnPlaySwitcherEnd(Panel panel);
    void ShowBettingBar();
    void SetBettingButtonEnabled(bool enabled);
    void SetAutoBettingButtonEnabled(bool enabled);
    void ShowSwitches();
    void UnCheckAutoButton();

    void OnBtnRaiseClick(Engine::MenuItem* sender);
    void OnBtnRaiseConfirmClick(Engine::MenuItem* sender);
    void OnBtnShowCardClick(Engine::MenuItem* sender, bool show);
    void OnAutoButtonClick(AutoOption option);
    void SendAutoBet(AutoBetMode mode, std::uint32_t amount);

    StarvelliumCallbacks& m_stage;
    Panel m_panel = Panel::NONE;
    std::uint8_t m_serverSeat = 0;
    std::uint8_t m_allowed = 0;
    std::optional<AutoOption> m_armed;
    std::uint32_t m_agreedCall = 0;
    bool m_offersCall = false;
    std::uint32_t m_callAmount = 0;

    RaiseScroller* m_slider;
    std::array<Engine::Menu*, 3> m_menus{};
    Engine::MenuItem* m_fold = nullptr;
    Engine::MenuItem* m_allIn = nullptr;
    Engine::MenuItem* m_call = nullptr;
    Engine::MenuItem* m_check = nullptr;
    Engine::MenuItem* m_raise = nullptr;
    Engine::MenuItem* m_raiseConfirm = nullptr;
    /// By AutoOption.
    std::array<Switch, 5> m_switches;
    Engine::Node* m_amountHolder = nullptr;
    Engine::Label* m_amountLabel = nullptr;
};
