/*
 * Runs the player's betting controls: menus that slide in from below the screen, one panel at a
 * time, an amount label that goes with them, and a slider for raises. SetStandard stores what the
 * turn allows, and PlayBtnSwitcher then changes the panel; the callback at the end of a slide
 * hides a menu that has left. Betting clicks go to the stage. Clicks on automatic options are sent
 * as commands, and the tick follows only when ChangePlayerBetMode gets the answer. ShowSwitches
 * draws the options from m_armed and m_offersCall.
 */
#include "Classes/Play/Component/Betting/RaiseBar.h"

#include "Classes/Play/Component/Stagecraft.h"
#include "Classes/Play/Component/StarvelliumCallbacks.h"
#include "Classes/ResourceNames/TableLayout.h"
#include "Classes/ResourceNames/TablePictures.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Menus/MenuItemImage.h"
#include "Kobaltrix2/Common/Command.h"
#include "KxMobile/Platform/ResourceNames/Fonts.h"
#include "KxMobile/Platform/ResourceNames/Sounds.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/NumberFormat.h"

using namespace Engine;
using namespace ResourceNames;

namespace
{
/// As fractions of the screen.
constexpr Point BELOW_SCREEN{0, -0.3};
constexpr Point SHOWN_MENU_PLACE{0, 0.043};
constexpr float SLIDER_OVERLAP = 10;
constexpr float SLIDE_SECONDS = 0.3F;
constexpr int AMOUNT_FONT_SIZE = 32;
constexpr Color3 AMOUNT_COLOR{250, 240, 0};
constexpr std::uint8_t DISABLED_OPACITY = 128;

// Results of a request for an automatic option.
constexpr std::uint8_t ACCEPTED = 0;
// Results from 1 to this one, and OTHER_REFUSAL, are refusals; ChangePlayerBetMode ignores other
// values above it.
constexpr std::uint8_t LAST_REFUSAL = 6;
constexpr std::uint8_t OTHER_REFUSAL = 127;

// What sets one automatic option apart. The column is an index into BETTING_BUTTON_POINTS; call
// once and check once have the same column and the same mode, so they need telling apart
// elsewhere.
struct SwitchLook
{
    ButtonPictures plain;
    ButtonPictures ticked;
    std::size_t column;
    AutoBetMode mode;
};

/// By AutoOption.
constexpr std::array<SwitchLook, 5> SWITCHES{{
    {BUTTON_AUTO_FOLD, BUTTON_AUTO_FOLD_CHECK, 0, AutoBetMode::FOLD},
    {BUTTON_AUTO_CALL_ANY, BUTTON_AUTO_CALL_ANY_CHECK, 1, AutoBetMode::CALL_ANY},
    {BUTTON_AUTO_CALL, BUTTON_AUTO_CALL_CHECK, 2, AutoBetMode::ONCE},
    {BUTTON_AUTO_CHECK, BUTTON_AUTO_CHECK_CHECK, 2, AutoBetMode::ONCE},
    {BUTTON_AUTO_CHECK_FOLD, BUTTON_AUTO_CHECK_FOLD_CHECK, 3, AutoBetMode::CHECK_OR_FOLD},
}};

MenuItem* AddButton(Menu& menu, const Ref<MenuItem>& item, std::size_t column)
{
    item->setPosition(OnScreen(BETTING_BUTTON_POINTS.at(column)));
    return menu.add(item);
}

void SetButtonEnabled(MenuItem& item, bool enabled)
{
    item.setEnabled(enabled);
    item.setOpacity(enabled ? OPAQUE : DISABLED_OPACITY);
}

Point AmountPoint(RaiseBar::Panel panel)
{
    return AUTO_CALL_LABEL_POINTS[panel == RaiseBar::Panel::AUTOMATIC ? 1 : 0];
}

void Slide(Node& node, Point to, const Ref<Action>& then = nullptr)
{
    // Also drops the callback of a slide that is cut short, so only the latest slide of a node
    // reports its end.
    node.stopAllActions();
    node.runAction(Sequence::create({EaseExponentialOut::create(MoveTo::create(SLIDE_SECONDS, to)), then}));
}

/// The option that the server has accepted; of several bits, the lowest counts.
std::optional<AutoOption> OptionOf(const PlayerAutoBetResult& result)
{
    const auto has = [&](AutoBetMode bit) {
        return (static_cast<unsigned>(result.mode) & static_cast<unsigned>(bit)) != 0;
    };
    if (has(AutoBetMode::CALL_ANY))
        return AutoOption::CALL_ANY;
    if (has(AutoBetMode::CHECK_OR_FOLD))
        return AutoOption::CHECK_OR_FOLD;
    if (has(AutoBetMode::FOLD))
        return AutoOption::FOLD;
    // One mode stands for both options, and the bet tells them apart: 200 means call once, 0 means
    // check once.
    if (has(AutoBetMode::ONCE))
        return result.bet != 0 ? AutoOption::CALL_ONCE : AutoOption::CHECK_ONCE;
    return std::nullopt;
}
} // namespace

// The betting menu comes first because the slider's height on the screen is taken from the raise
// button. UnCheckAutoButton comes last because it shows and hides the switches and the amount.
RaiseBar::RaiseBar(StarvelliumCallbacks& stage) : m_stage(stage), m_slider(add(makeRef<RaiseScroller>()))
{
    CreateBettingMenu();
    CreateAutoMenu();
    CreateShowMenu();

    m_slider->setPosition(OnScreen(RAISE_SLIDER_POINT).x,
                          DisplayFix::Bottom().y + m_raise->getContentSize().height - SLIDER_OVERLAP);
    m_slider->setVisible(false);

    m_amountHolder = add(Node::create());
    m_amountLabel = m_amountHolder->add(Label::create("", FONT_BET, RescaleValue(AMOUNT_FONT_SIZE)));
    m_amountLabel->setColor(AMOUNT_COLOR);
    UnCheckAutoButton();
}

Menu& RaiseBar::AddMenu(Panel panel)
{
    Menu* menu = add(Menu::create());
    menu->setPosition(OnScreen(BELOW_SCREEN));
    menu->setVisible(false);
    // NONE has no menu, so a panel's index is its value less one.
    m_menus.at(static_cast<std::size_t>(panel) - 1) = menu;
    return *menu;
}

void RaiseBar::CreateBettingMenu()
{
    // Makes the handler for a bet that needs no amount from the slider: the stage hears of the bet
    // first, and then a slider left open is closed.
    const auto bet = [this](void (StarvelliumCallbacks::*operation)(Object*)) {
        return [this, operation](MenuItem* sender) {
            (m_stage.*operation)(sender);
            CloseRaiseScroller();
            PlayEffect(SOUND_BET_BUTTON);
        };
    };

    Menu& menu = AddMenu(Panel::BETTING);
    m_fold = AddButton(menu, LocalizedButton(BUTTON_FOLD, bet(&StarvelliumCallbacks::OnBtnFoldClick)), 0);
    m_allIn = AddButton(
        menu,
        MenuItemImage::create(BUTTON_ALLIN.normal, BUTTON_ALLIN.pressed, bet(&StarvelliumCallbacks::OnBtnAllInClick)),
        1);
    m_call = AddButton(menu, LocalizedButton(BUTTON_CALL, bet(&StarvelliumCallbacks::OnBtnCallClick)), 2);
    // Shares its place with the call button, as raise does with its confirm button; visibility
    // decides which of the two is seen.
    m_check = AddButton(menu, LocalizedButton(BUTTON_CHECK, bet(&StarvelliumCallbacks::OnBtnCheckClick)), 2);
    m_raise = AddButton(menu, LocalizedButton(BUTTON_RAISE, [this](MenuItem* sender) { OnBtnRaiseClick(sender); }), 3);
    m_raiseConfirm = AddButton(
        menu, LocalizedButton(BUTTON_RAISE_CONFIRM, [this](MenuItem* sender) { OnBtnRaiseConfirmClick(sender); }), 3);
    m_raiseConfirm->setVisible(false);
}

void RaiseBar::CreateAutoMenu()
{
    Menu& menu = AddMenu(Panel::AUTOMATIC);
    for (std::size_t index = 0; index < SWITCHES.size(); ++index)
    {
        const SwitchLook& look = SWITCHES[index];
        // The index is turned into the option, so SWITCHES must keep the order of AutoOption.
        const auto click = [this, index](MenuItem*) { OnAutoButtonClick(static_cast<AutoOption>(index)); };
        // Both looks lie in the same place with the same handler, so a click on the ticked one
        // arrives as the same option.
        m_switches[index] = {AddButton(menu, LocalizedButton(look.plain, click), look.column),
                             AddButton(menu, LocalizedButton(look.ticked, click), look.column)};
    }
}

void RaiseBar::CreateShowMenu()
{
    Menu& menu = AddMenu(Panel::SHOW_CHOICE);
    AddButton(menu, LocalizedButton(BUTTON_SHOW_CARD, [this](MenuItem* sender) { OnBtnShowCardClick(sender, true); }),
              2);
    AddButton(menu, LocalizedButton(BUTTON_NO_SHOW, [this](MenuItem* sender) { OnBtnShowCardClick(sender, false); }),
              1);
}

// Puts everything away at once, without slides. Stopping the actions also keeps the end callback
// of an earlier slide from running after the reset.
void RaiseBar::InitData(std::uint8_t serverSeat)
{
    m_serverSeat = serverSeat;
    // Set before UnCheckAutoButton, which acts differently while the betting panel is up.
    m_panel = Panel::NONE;
    for (Menu* menu : m_menus)
    {
        menu->stopAllActions();
        menu->setPosition(OnScreen(BELOW_SCREEN));
        menu->setVisible(false);
    }
    UnCheckAutoButton();
    SetCallOnceMoney(0);
    // Has to come last, since UnCheckAutoButton may have made the amount visible again.
    m_amountHolder->setVisible(false);
}

// Call this before the betting panel is shown: ShowBettingBar reads the allowed actions when the
// panel starts to slide in, and a later change does not reach the buttons by itself.
void RaiseBar::SetStandard(const TurnLimits& limits, std::uint32_t ownBet, std::uint32_t bigBlind)
{
    m_allowed = limits.allowed;
    m_slider->SetRaiseRange(limits, ownBet, bigBlind);
}

void RaiseBar::PlayBtnSwitcher(Panel panel)
{
    if (panel == m_panel)
        return;
    // The old panel goes first. Both calls may slide the amount label, and the later slide
    // replaces the earlier, so the label ends at the new panel's place.
    if (m_panel != Panel::NONE)
        PlaySwitcher(m_panel, false);
    if (panel != Panel::NONE)
        PlaySwitcher(panel, true);
    m_panel = panel;
}

void RaiseBar::PlaySwitcher(Panel panel, bool show)
{
    if (panel == Panel::BETTING)
    {
        SetBettingButtonEnabled(show);
        if (show)
            ShowBettingBar();
    }
    else if (panel == Panel::AUTOMATIC)
    {
        SetAutoBettingButtonEnabled(show);
        // Sliding out also clears m_offersCall, so an offer to call must be made again for the
        // next time.
        ShowAutoCallOnce(show && m_offersCall);
    }

    // The menu stays visible while it slides, either way, but takes clicks only on its way in or
    // when shown.
    MenuOf(panel).setVisible(true);
    MenuOf(panel).setEnabled(show);
    Slide(MenuOf(panel), show ? SHOWN_MENU_PLACE : OnScreen(BELOW_SCREEN),
          CallFunc::create([this, panel] { OnPlaySwitcherEnd(panel); }));
    // The choice of showing cards has no amount. Otherwise the label slides with its panel, and on
    // the way out it keeps its x and only drops below the screen.
    if (panel != Panel::SHOW_CHOICE)
        Slide(*m_amountHolder, OnScreen(show ? AmountPoint(panel) : Point(AmountPoint(panel).x, BELOW_SCREEN.y)));
}

void RaiseBar::OnPlaySwitcherEnd(Panel panel)
{
    // Compares with the panel that is current now. After a change from BETTING to AUTOMATIC, the
    // end of the betting slide finds AUTOMATIC in m_panel and hides the betting menu.
    MenuOf(panel).setVisible(panel == m_panel);
    if (m_panel != Panel::BETTING)
        return;
    // On the betting panel the amount belongs to the call button, so it shows only if that does.
    m_amountHolder->setVisible(m_call->isVisible());
    m_amountHolder->setPosition(OnScreen(AmountPoint(Panel::BETTING)));
}

void RaiseBar::ShowBettingBar()
{
    const bool mayRaise = IsAllowed(m_allowed, PlayerAction::RAISE);
    m_raise->setVisible(mayRaise);
    m_fold->setVisible(IsAllowed(m_allowed, PlayerAction::FOLD));
    m_check->setVisible(IsAllowed(m_allowed, PlayerAction::CHECK));
    m_call->setVisible(IsAllowed(m_allowed, PlayerAction::CALL));
    // Where raising is allowed, all-in is the top of the slider.
    m_allIn->setVisible(IsAllowed(m_allowed, PlayerAction::ALL_IN) && !mayRaise);
}

void RaiseBar::SetBettingButtonEnabled(bool enabled)
{
    for (MenuItem* item : {m_call, m_fold, m_raise, m_check, m_allIn})
        SetButtonEnabled(*item, enabled);
}

void RaiseBar::SetAutoBettingButtonEnabled(bool enabled)
{
    for (const Switch& each : m_switches)
    {
        SetButtonEnabled(*each.plain, enabled);
        SetButtonEnabled(*each.ticked, enabled);
    }
}

void RaiseBar::OnBtnRaiseClick(MenuItem* sender)
{
    m_stage.OnBtnRaiseClick(sender);
    // Raise gives its place to the confirm button until CloseRaiseScroller changes them back.
    m_raise->setVisible(false);
    m_raiseConfirm->setVisible(true);
    m_slider->setVisible(true);
    BringToFront(*m_slider);
}

void RaiseBar::OnBtnRaiseConfirmClick(MenuItem* sender)
{
    // Closing only hides the slider, so its amount can still be read for the stage.
    CloseRaiseScroller();
    m_stage.OnBtnRaiseConfirmClick(sender, m_slider->GetAmount());
    PlayEffect(SOUND_BET_BUTTON);
}

void RaiseBar::CloseRaiseScroller()
{
    // The stage is told even if the slider was not open; the rest is done only if it was.
    m_stage.OnCloseRaiseScroller();
    if (!m_slider->isVisible())
        return;
    m_raise->setVisible(true);
    m_raiseConfirm->setVisible(false);
    m_slider->setVisible(false);
    // Keeps a second bet from being clicked while the panel is still up. PlaySwitcher enables the
    // buttons when the betting panel next slides in.
    SetBettingButtonEnabled(false);
}

void RaiseBar::OnBtnShowCardClick(MenuItem* sender, bool show)
{
    PlayBtnSwitcher(Panel::NONE);
    m_stage.OnBtnShowCardClick(sender, show);
    PlayEffect(SOUND_BET_BUTTON);
}

void RaiseBar::SetCallOnceMoney(std::uint32_t amount)
{
    // Kept in full for the call once request, since the label may show a shortened form.
    m_callAmount = amount;
    m_amountLabel->setString(KxMobile::ShortAmount(amount));
    // The betting bar's place, whichever panel is shown; a panel that slides in takes the amount to its own.
    m_amountHolder->setPosition(OnScreen(AmountPoint(Panel::BETTING)));
}

void RaiseBar::ShowAutoCallOnce(bool show)
{
    m_offersCall = show;
    m_amountHolder->setVisible(show);
    ShowSwitches();
}

void RaiseBar::ShowSwitches()
{
    // Call once and check once share a place, which goes to the one that is ticked, or else to the one on offer.
    AutoOption once = m_offersCall ? AutoOption::CALL_ONCE : AutoOption::CHECK_ONCE;
    // With check once ticked, an offer to call does not take the place away: the ticked check
    // stays and the call switch stays hidden.
    if (m_armed == AutoOption::CALL_ONCE || m_armed == AutoOption::CHECK_ONCE)
        once = *m_armed;

    for (std::size_t index = 0; index < m_switches.size(); ++index)
    {
        const auto option = static_cast<AutoOption>(index);
        // Options with a column of their own always have their place. One that has it shows its
        // plain look, or its ticked look if it is armed.
        const bool hasPlace = SWITCHES[index].mode != AutoBetMode::ONCE || option == once;
        m_switches[index].plain->setVisible(hasPlace && m_armed != option);
        m_switches[index].ticked->setVisible(m_armed == option);
    }
}

void RaiseBar::UnCheckAutoButton()
{
    m_armed.reset();
    // An answer may come during the player's own turn, when the amount belongs to the call button.
    if (m_panel == Panel::BETTING)
        ShowSwitches();
    else
        ShowAutoCallOnce(m_offersCall);
}

// A click on another option cancels the ticked one and asks for the new one; a click on the ticked
// one only cancels. That relies on m_armed still holding the old option after the cancel.
void RaiseBar::OnAutoButtonClick(AutoOption option)
{
    if (m_armed)
        CancelAutoAction();
    // Only call once sends an amount. Check once has the same mode and sends 0, which is how the
    // two differ in the request.
    if (m_armed != option)
        SendAutoBet(SWITCHES.at(static_cast<std::size_t>(option)).mode,
                    option == AutoOption::CALL_ONCE ? m_callAmount : 0);
    PlayEffect(SOUND_BET_BUTTON);
}

void RaiseBar::SendAutoBet(AutoBetMode mode, std::uint32_t amount)
{
    m_stage.SendCommand({TableToServer::PLAYER_AUTO_BET, PlayerAutoBet{m_serverSeat, mode, amount}});
}

void RaiseBar::ChangePlayerBetMode(const PlayerAutoBetResult& result)
{
    if (result.result > LAST_REFUSAL && result.result != OTHER_REFUSAL)
        return;
    // Any earlier tick goes first, so a refusal leaves no option ticked.
    UnCheckAutoButton();
    if (result.result != ACCEPTED)
        return;

    const std::optional<AutoOption> option = OptionOf(result);
    // Somebody has bet since the player asked to check.
    if (option == AutoOption::CHECK_ONCE && m_amountHolder->isVisible())
    {
        // The option is withdrawn and m_armed stays empty, so the player does not see a check
        // ticked while there is an amount to call.
        CancelAutoAction();
        return;
    }
    m_armed = option;
    m_agreedCall = result.bet;
    ShowSwitches();
}
