/*
 * Runs the refill wheel's page as a state machine: clicks and the model's callbacks ask for a
 * state, and visit performs its entry step. A free spin takes its prize from the model at once,
 * while a paid one sends a request and keeps turning until OnRefillWheelModelNextFall supplies the
 * slot. STOPPED leads on to RESULT, where winnings are added to the balances kept here. Confirming
 * a free result moves the page on to the valuable plate. m_waitingSince marks an answer still
 * awaited, and a spin that waits 30 seconds ends in ERROR.
 */
#include "KxMobile/Lobby/RefillWheel/RefillWheelView.h"

#include "Engine/Services/Log.h"
#include "Engine/Services/NotificationCenter.h"
#include "Kobaltrix2/Common/Prize/PrizeCode.h"
#include "Kobaltrix2/UserClient/Models/PokerServiceManager.h"
#include "Kobaltrix2/UserClient/Models/Ranking/PokerCommon.h"
#include "KxMobile/Common/MsgBox/MsgBoxMgr.h"
#include "KxMobile/Lobby/DepositStore/DepositView.h"
#include "KxMobile/Lobby/RefillWheel/RefillWheelNames.h"
#include "KxMobile/Lobby/StageMenu/CommonStageMenu.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/Platform/ResourceNames/Identity.h"
#include "KxMobile/Platform/Settings/DeploymentSettings.h"
#include "KxMobile/Platform/Settings/UserPreferences.h"
#include "Vaskor/Text/FillTemplate.h"
#include "Vaskor/Text/Utf8.h"

#include <algorithm>

using namespace Engine;
using Vaskor::FillTemplate;

namespace KxMobile
{
namespace
{

constexpr std::uint32_t FALL_TIMEOUT_MS = 30'000;

/// Of no kind when the code cannot be read.
Kx2::PrizeCode CodeOf(const Kx2::RefillWheelPrizeInfo& prize)
{
    Kx2::PrizeCode code;
    code.TryParse(prize.prizeCode);
    return code;
}

/// Prizes are named by the portal, and a box with too long a text would not be shown at all.
std::string FitForBox(const std::string& text)
{
    // The limit counts bytes, not characters, and a Chinese character usually takes three in
    // UTF-8.
    return Vaskor::Utf8::Truncate(text, MsgBoxMgr::MAX_TEXT_BYTES);
}

} // namespace

Ref<RefillWheelView> RefillWheelView::create(std::shared_ptr<Kx2::RefillWheelModel> model)
{
    return adoptRef(new RefillWheelView(std::move(model)));
}

RefillWheelView::RefillWheelView(std::shared_ptr<Kx2::RefillWheelModel> model)
    : SwitchLayer("RefillWheelView"), m_model(std::move(model))
{
}

// Registers the page with the shared model. The other constructor, which create uses, leaves the
// model's delegate as it is.
RefillWheelView::RefillWheelView() : RefillWheelView(Kx2::PokerServiceManager::Instance()->GetRefillWheelModel())
{
    m_model->SetCallBackDelegate(this);
}

RefillWheelView::~RefillWheelView()
{
    // Another page may have registered since, and clearing the delegate then would cut it off from
    // its callbacks.
    if (m_model->GetCallBackDelegate() == this)
        m_model->SetCallBackDelegate(nullptr);
}

void RefillWheelView::SetStageMenu(CommonStageMenu* menu)
{
    m_stageMenu = menu;
}

void RefillWheelView::ShowCommonIcon(bool isShown)
{
    if (CommonStageMenu* menu = m_stageMenu.get())
        menu->ShowRefillWheelIcon(isShown);
}

bool RefillWheelView::IsRunning() const
{
    // Relies on the order of the enumerators: each state declared after REQUESTED counts as
    // running.
    return m_model->GetDataState(m_plateKind) > Kx2::RefillWheelModel::DataState::REQUESTED;
}

bool RefillWheelView::IsWheelReady()
{
    // Also ready when there is nothing to wait for, that is, when the refill is not a new one or
    // the service is not running.
    return !m_model->IsNewRefill() || !m_model->IsServiceRunning() || IsRunning();
}

void RefillWheelView::Create()
{
    // A page that already has its nodes is kept as it is; Reset clears them, after which the page
    // can be built again.
    if (m_nodes.root)
        return;
    m_model->GetPlateInfo(m_plate, m_plateKind);
    setTouchPriority(TOUCH_PRIORITY);
    CreateNodes();
    ChangeState(RefillWheelState::DROP_IN);
}

void RefillWheelView::Reset()
{
    m_spin = {};
    m_waitingSince.reset();
    m_nodes = {};
    ChangeState(RefillWheelState::IDLE);
}

void RefillWheelView::visit()
{
    // Ahead of the drawing, so that the page is not seen at rest for a frame before it drops in.
    const RefillWheelState state = m_state.Tick();
    if (m_nodes.root && m_state.IsJustEntered())
        EnterState(state);
    // Only a spin can time out. StopAnimate clears m_waitingSince once it has a prize, so the
    // slowing down is not limited.
    if (state == RefillWheelState::SPINNING && m_waitingSince &&
        Vaskor::TickClock::Since(*m_waitingSince) >= FALL_TIMEOUT_MS)
    {
        ShowErrorMessage();
    }
    SwitchLayer::visit();
}

void RefillWheelView::EnterState(RefillWheelState state)
{
    switch (state)
    {
    case RefillWheelState::DROP_IN:
        return DropIn();
    case RefillWheelState::PLACED:
        return SetRightPosition();
    case RefillWheelState::SPINNING:
        return BeginSpin();
    case RefillWheelState::STOPPED:
        // A free plate has its box animation first, while a paid one goes straight to its result.
        return IsFreePlate() ? ShowBoxAnimation() : ChangeState(RefillWheelState::RESULT);
    case RefillWheelState::RESULT:
        return ShowResult();
    case RefillWheelState::ERROR:
        // Frees the menus and halts the wheel before the message, whose confirmation closes the
        // page.
        BecomeReady();
        return MsgBoxMgr::GetInstance().RequestMsgBox(MsgBoxKind::CONFIRM, STR_TRY_LATER, this,
                                                      [this] { OnCloseClick(); });
    case RefillWheelState::READY_AGAIN:
        return BecomeReady();
    case RefillWheelState::IDLE:
    case RefillWheelState::CHANGING_PLATE:
        return;
    }
}

void RefillWheelView::BecomeReady()
{
    m_waitingSince.reset();
    // Drops any requested stop too; otherwise the next Start would keep it and end on the old
    // slot.
    m_spin.Halt();
    SetMenuEnable(true);
    m_nodes.closeMenu->setVisible(true);
    m_nodes.highlight->stopAllActions();
    // The highlight may have been stopped in the middle of a flip, so its angle is put back by
    // hand.
    m_nodes.highlight->setCameraAngle(0);
}

void RefillWheelView::SetMenuEnable(bool isEnabled)
{
    m_nodes.startMenu->setEnabled(isEnabled);
    m_nodes.closeMenu->setEnabled(isEnabled);
}

void RefillWheelView::ShowErrorMessage()
{
    // Several failures can be reported for one spin. Entering ERROR again would ask for a second
    // message box.
    if (GetState() != RefillWheelState::ERROR)
        ChangeState(RefillWheelState::ERROR);
}

bool RefillWheelView::CanSpin() const
{
    return GetState() == RefillWheelState::PLACED || GetState() == RefillWheelState::READY_AGAIN;
}

void RefillWheelView::OnStartClick()
{
    // Ignores a click while a spin or its result is in progress, so that one spin cannot start
    // over another.
    if (!CanSpin())
        return;
    m_model->SendReplyPlateAck();
    ChangeState(RefillWheelState::SPINNING);
    m_waitingSince = Vaskor::TickClock::Now();
}

void RefillWheelView::OnPayMoreClick()
{
    if (!CanSpin())
        return;
    // Fetches the plate afresh, so that the balance is compared with its present price.
    m_model->GetPlateInfo(m_plate, PlateKind::VALUABLE);
    if ((IsPricedInDiamonds() ? m_diamonds : m_coins) < m_plate.price)
    {
        // A balance equal to the price is enough. When it falls short, the currency that is
        // lacking is stored first, for the deposit page to open on.
        UserPreferences::Instance().SetKeyAndInteger(ResourceNames::KEY_DEPOSIT_TAG, IsPricedInDiamonds()
                                                                                         ? DepositView::OPEN_ON_DIAMONDS
                                                                                         : DepositView::OPEN_ON_COINS);
        return MsgBoxMgr::GetInstance().RequestMsgBox(MsgBoxKind::CONFIRM_CANCEL, GetCurrencyName() + STR_NO_MONEY,
                                                      this, [this] { OnBuyClick(); });
    }
    m_model->RequestDiamondFall();
    ChangeState(RefillWheelState::SPINNING);
    m_waitingSince = Vaskor::TickClock::Now();
}

void RefillWheelView::OnBuyClick()
{
    // The deposit page is opened before this one closes; the callback may be unset.
    if (m_openDeposit)
        m_openDeposit();
    OnCloseClick();
}

void RefillWheelView::OnCloseClick()
{
    // Hiding the page, or a listener to the event, may release the last other reference; this one
    // holds the page until the method returns.
    const Ref<RefillWheelView> keepAlive(this);
    NotificationCenter::instance().post(EVENT_REFILL_RETURN_THEME_LIST, this);
    Hide();
}

void RefillWheelView::BeginSpin()
{
    m_spin.Start();
    SetMenuEnable(false);
    ShowResultLabel(false);
    ShowSlotBlink(false);
    // The free prize is fetched now. A paid spin is stopped by its own callback, and if that came
    // before this state was entered, Start has kept the requested stop.
    if (IsFreePlate())
        StopAnimate();
    ShowAnimation();
}

void RefillWheelView::StopAnimate()
{
    int slot = 0;
    if (!m_model->GetFallPrizeInfo(m_fallPrizes, slot, m_plateKind))
        return ShowErrorMessage();
    // Only the first prize of the fall is reported back to the model.
    if (!m_fallPrizes.empty())
        m_model->SendResult(m_fallPrizes.front());
    m_waitingSince.reset();
    m_spin.StopAt(slot);
}

void RefillWheelView::ShowResult()
{
    if (IsFreePlate())
    {
        MsgBoxMgr::GetInstance().RequestMsgBox(MsgBoxKind::CONFIRM, FitForBox(GetResultString()), this,
                                               [this] { ChangePlate(); });
        // The plate stays free until the player confirms the box, and ChangePlate then switches
        // it.
        ChangeState(RefillWheelState::READY_AGAIN);
        AddMoney(GetPrizes(PlateKind::BOX));
    }
    else
    {
        ShowResultLabel(true);
    }
    ShowWebPrizeMsg();
    AddMoney(m_fallPrizes);
}

void RefillWheelView::ShowWebPrizeMsg()
{
    // Works on a copy, since ShowResult still needs the full list for AddMoney afterwards.
    Prizes prizes = m_fallPrizes;
    std::erase_if(prizes, [](const Kx2::RefillWheelPrizeInfo& prize) { return !CodeOf(prize).IsWebPrize(); });
    if (prizes.empty())
        return;
    const std::string text =
        FillTemplate(STR_GET_WEBPRIZE, GetPrizeString(prizes), DeploymentSettings::Current().customerServiceContact);
    MsgBoxMgr::GetInstance().RequestMsgBox(MsgBoxKind::CONFIRM, FitForBox(text));
}

void RefillWheelView::ChangePlate()
{
    if (!IsFreePlate())
        return;
    m_plateKind = PlateKind::VALUABLE;
    // With no valuable plate there is nothing more to spin for, so the icon goes and the page
    // closes.
    if (!m_model->GetPlateInfo(m_plate, m_plateKind))
    {
        HideCommonIcon();
        OnCloseClick();
    }
    else if (m_nodes.root)
    {
        ShowChangeItem();
        ShowChangeBackground();
    }
}

void RefillWheelView::UpdateUserMoney(std::int64_t diamonds, std::int64_t coins)
{
    m_diamonds = diamonds;
    // A negative amount leaves the coins as they were: (30, -1) sets the diamonds to 30 and
    // changes nothing else.
    if (coins >= 0)
        m_coins = coins;
    // The balances are stored even when the labels do not exist yet.
    if (!m_nodes.diamonds || !m_nodes.coins)
        return;
    m_nodes.diamonds->setString(FillTemplate(STR_DIAMOND, m_diamonds));
    m_nodes.coins->setString(std::to_string(m_coins));
}

void RefillWheelView::AddMoney(const Prizes& prizes)
{
    for (const Kx2::RefillWheelPrizeInfo& prize : prizes)
    {
        // Prizes of other kinds, or with unreadable codes, leave both balances alone.
        if (const Kx2::PrizeCode code = CodeOf(prize); code.IsDiamond())
            m_diamonds += prize.amount;
        else if (code.IsMoney())
            m_coins += prize.amount;
    }
    UpdateUserMoney(m_diamonds, m_coins);
}

RefillWheelView::Prizes RefillWheelView::GetPrizes(PlateKind kind) const
{
    Prizes prizes;
    m_model->GetPrizeInfoList(prizes, kind);
    return prizes;
}

std::string RefillWheelView::GetCurrencyName() const
{
    return IsPricedInDiamonds() ? STR_DIAMONDS : STR_COINS;
}

std::string RefillWheelView::GetPrizeString(const Prizes& prizes)
{
    std::string text;
    for (const Kx2::RefillWheelPrizeInfo& prize : prizes)
    {
        text += text.empty() ? "" : ",";
        text += Kx2::Poker::PokerCommon::GetCommonAwardString(prize.prizeCode, prize.name, prize.amount);
    }
    // Done once on the joined text, not prize by prize.
    MultiLanguage::Instance().TranslateCoinUnit(text);
    return text;
}

std::string RefillWheelView::GetResultString() const
{
    std::string won = GetPrizeString(m_fallPrizes);
    if (!IsFreePlate())
        return FillTemplate(STR_RESULT_PAY, won);
    // An empty box adds no heading, so the text then names only the prizes won.
    if (const Prizes boxes = GetPrizes(PlateKind::BOX); !boxes.empty())
        won += STR_RESULT_BOX + GetPrizeString(boxes);
    return FillTemplate(STR_RESULT_FREE, won);
}

void RefillWheelView::StoreUserGroup() const
{
    UserPreferences::Instance().SetKeyAndInteger(ResourceNames::KEY_USERGROUP_TAG,
                                                 static_cast<int>(m_model->GetUserGroup()));
}

void RefillWheelView::OnRefillWheelModelRecvPlate()
{
    log("OnRefillWheelModelRecvPlate");
    if (UserPreferences::Instance().FindIsBoolEnabled(UserPreferences::IS_APPLE_TEST))
        return;
    StoreUserGroup();
    m_waitingSince.reset();
    // Fetched only to learn whether a free plate exists; Create fills m_plate itself.
    if (Kx2::RefillWheelPlateInfo plate; !m_model->GetPlateInfo(plate, PlateKind::FREE))
        return;
    m_plateKind = PlateKind::FREE;
    ShowCommonIcon(true);
    if (m_show)
        m_show();
}

void RefillWheelView::OnRefillWheelModelRecvValuablePlate()
{
    m_waitingSince.reset();
    // Brings back the icon but leaves m_plateKind alone, which is switched in ChangePlate.
    if (Kx2::RefillWheelPlateInfo plate; m_model->GetPlateInfo(plate, PlateKind::VALUABLE))
        ShowCommonIcon(true);
}

void RefillWheelView::OnRefillWheelModelNoPlate()
{
    // The user's group is stored even when there is no plate to offer.
    StoreUserGroup();
}

void RefillWheelView::OnRefillWheelModelNextFall()
{
    log("OnRefillWheelModelNextFall");
    // Loads the plate that was paid for, as its price is deducted below whatever state the page is
    // in. At a price of 50, 200 diamonds become 150.
    if (!m_model->GetPlateInfo(m_plate, PlateKind::VALUABLE))
    {
        ShowErrorMessage();
        return HideCommonIcon();
    }
    // An answer that comes after the page has given up must not stop the next spin.
    if (GetState() == RefillWheelState::SPINNING)
        StopAnimate();
    (IsPricedInDiamonds() ? m_diamonds : m_coins) -= m_plate.price;
    UpdateUserMoney(m_diamonds, m_coins);
}

void RefillWheelView::OnRefillWheelChargeResult()
{
    const Kx2::RefillWheelChargeCode code = m_model->GetChargeResult().code;
    // Nothing to do on success: the prize itself arrives through OnRefillWheelModelNextFall.
    if (code == Kx2::RefillWheelChargeCode::SUCCESS)
        return;
    log("OnRefillWheelChargeResult ERROR!! result:%d", static_cast<int>(code));
    ShowErrorMessage();
}

} // namespace KxMobile
