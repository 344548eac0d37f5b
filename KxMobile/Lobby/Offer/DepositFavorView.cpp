/*
 * Connects the offer model to the lobby's icon row and the offer page. The model's callbacks fill
 * the page and put the tab in the row or take it out. At each drawing step visit lets the model
 * work, draws, refreshes the count-down and then acts on flags set earlier. FavorResultOK and
 * RequestCloseMsg leave such flags instead of touching any node, since they may come from another
 * thread. DepositFavorState outlives the view and settles whether the page opens by itself.
 */
#include "KxMobile/Lobby/Offer/DepositFavorView.h"

#include "Engine/Actions/Actions.h"
#include "Engine/Services/Log.h"
#include "KxMobile/Common/Facades/GoogleAnalyticsCross.h"
#include "KxMobile/Common/MsgBox/MsgBoxMgr.h"
#include "KxMobile/Lobby/Offer/DepositFavorPage.h"
#include "KxMobile/Lobby/Offer/DepositFavorState.h"
#include "KxMobile/Lobby/ResourceNames/DepositOffer.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/Platform/ResourceNames/Fonts.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Frame/CommonUIMgr.h"
#include "KxMobile/UI/Placement.h"
#include "Vaskor/Text/Sprintf.h"
#include "Vaskor/TickClock.h"

#include <utility>

using namespace Engine;

namespace KxMobile
{

namespace
{

constexpr float ICON_FONT_SIZE = 25;
constexpr float ICON_TOP = 20;
constexpr Point ICON_ANCHOR{0.5, 1};
constexpr float ICON_EASE_RATE = 0.5F;
constexpr float ICON_STEP_SECONDS = 0.1F;
constexpr float ICON_SWING = 0.1F;
constexpr float ICON_REST_SECONDS = 3;
constexpr float ICON_SHRUNK_SCALE = 0.5F;

constexpr std::int32_t MS_PER_SECOND = 1000;
constexpr std::int32_t LEAST_REMAINING_MS = 100;
constexpr std::uint32_t STORE_WAIT_MS = 30000;
constexpr std::uint64_t HUNDRED_PERCENT = 100;

// The model must exist, as nothing is checked here. The destructor asks Instance itself, so that
// it can cope with a model that is already gone.
Kx2::DepositFavorModel& Model()
{
    return *Kx2::DepositFavorModel::Instance();
}

/// 0 for an offer without an amount.
std::uint64_t BonusPercentage(const Kx2::PlayerFavorDetailData& offer)
{
    // Whole percents, rounded down. The 64-bit constant widens the product before the division: a
    // bonus of 42000 on an amount of 30000 gives 4200000 / 30000 = 140.
    return offer.amount == 0 ? 0 : offer.bonus * HUNDRED_PERCENT / offer.amount;
}

DepositFavorPage::Texts Describe(const Kx2::PlayerFavorDetailData& offer, std::uint64_t percentage)
{
    // The amount is widened before the sum, so the total may pass the 32-bit limit.
    return {.price = "NT " + std::to_string(offer.price),
            .amount = std::to_string(offer.amount),
            .total = std::to_string(std::uint64_t{offer.amount} + offer.bonus),
            .percentage = "+" + std::to_string(percentage) + "%"};
}

} // namespace

DepositFavorView::DepositFavorView() : DepositFavorView(nullptr, 0) {}

// The page and the icon are built before the view becomes the model's delegate, because the
// callbacks use both without checking them.
DepositFavorView::DepositFavorView(std::shared_ptr<Kx2::IUserClient> userClient, std::uint16_t gameKind)
{
    InitView();
    Model().Init(std::move(userClient), gameKind);
    Model().SetCallBackDelegate(this);
}

DepositFavorView::~DepositFavorView()
{
    if (Kx2::DepositFavorModel* model = Kx2::DepositFavorModel::Instance())
    {
        model->End();
        model->SetCallBackDelegate(nullptr);
    }
}

void DepositFavorView::InitView()
{
    m_page = add(makeRef<DepositFavorPage>([this] { OnPurchaseClick(); }, [this] { Hide(); }));
    m_smallIcon = Sprite::createWithSpriteFrameName(ResourceNames::PIC_SALE_ICON_TIME_BG);
    // Without its picture the icon becomes a plain node, so the count-down still has a parent and
    // the rest of the class needs no null check.
    if (!m_smallIcon)
        m_smallIcon = Node::create();
    const auto fontSize = static_cast<float>(RescaleValue(ICON_FONT_SIZE));
    m_iconCountDown =
        AddAt(m_smallIcon, Label::create("", ResourceNames::FONT_LOBBY, fontSize), DisplayFix::Center(m_smallIcon));
}

std::string DepositFavorView::GetUINormalImage()
{
    return ResourceNames::BUTTON_COMMON_UI_SALE.normal;
}

std::string DepositFavorView::GetUISelectedImage()
{
    return ResourceNames::BUTTON_COMMON_UI_SALE.pressed;
}

std::string DepositFavorView::GetUIDisplayName()
{
    return MultiLanguage::Instance().IsChineseLanguage() ? "限時優惠" : "On Sale";
}

void DepositFavorView::ReqFavorInfo()
{
    Model().ReqFavorInfo();
}

void DepositFavorView::ReqPurchase()
{
    Model().ReqPurchase();
}

void DepositFavorView::OnPurchaseClick()
{
    Hide();
    ReqPurchase();
}

// OnOfferStarted has to come first: it makes the automatic opening pending only if no offer was
// active yet. A view built on a later visit, while the same offer runs, therefore shows its tab
// but does not open the page. The flag is only read here; ShowDepositFavorPage takes it once the
// page really opens.
void DepositFavorView::FavorTimeStart()
{
    DepositFavorState::Instance()->OnOfferStarted();
    const auto offer = Model().GetPlayerFavorDetailData();
    Engine::log("Purchase:[%s]", offer.productId.c_str());
    m_page->SetTexts(Describe(offer, BonusPercentage(offer)));
    ShowDepositFavor(true);
    if (DepositFavorState::Instance()->IsAutoShowPending())
        Show();
}

void DepositFavorView::FavorTimeEnd()
{
    DepositFavorState::Instance()->OnOfferEnded();
    ShowDepositFavor(false);
}

// Sets flags only; the next visit takes the tab out and closes the message box on the engine
// thread.
void DepositFavorView::FavorResultOK()
{
    DepositFavorState::Instance()->OnOfferEnded();
    m_isPurchased = true;
    RequestCloseMsg();
}

void DepositFavorView::ShowFakeView()
{
    const Kx2::PlayerFavorDetailData sample{.productId = "android.test.purchased",
                                            .amount = 30000,
                                            .bonus = 42000,
                                            .price = 99,
                                            .seconds = 90,
                                            .reservedText1 = L"test"};
    // The sample works out at 140 percent, and the remainder by 100 makes the badge read +40%.
    m_page->SetTexts(Describe(sample, BonusPercentage(sample) % HUNDRED_PERCENT));
    ShowDepositFavor(true);
}

void DepositFavorView::ResetPlayerFavorPanelData()
{
    m_page->ClearTexts();
}

// The page does not start to open over a stage message, before the message boxes are ready, or
// when the model does not allow the offer.
void DepositFavorView::StartShowAction()
{
    const MsgBoxMgr& boxes = MsgBoxMgr::GetInstance();
    if (!boxes.HaveStageMsg() && boxes.IsReady() && Model().IsAllow())
        CommonUIObject::StartShowAction();
}

void DepositFavorView::ShowObject()
{
    if (Model().IsAllow())
        ShowDepositFavorPage(true);
}

// Reports the hiding as finished at once, without waiting for the page's short fold.
void DepositFavorView::HideObject()
{
    ShowDepositFavorPage(false);
    HideActionFinished();
}

// Safe to call at every step: a repeated request returns early, which RefreshRemainingSeconds
// relies on. Without a manager m_isRegistered stays as it was, so a later call can still succeed.
void DepositFavorView::ShowDepositFavor(bool show)
{
    CommonUIMgr* manager = GetManager();
    if (show == m_isRegistered || !manager)
        return;
    m_isRegistered = show;
    if (show)
        manager->AddObjectToMgr(this);
    else
        manager->RemoveObjectFromMgr(this);
    manager->UpdateCommonUIViewDefault();

    if (!show)
        return Hide();
    // The icon has a parent only once the manager has put it on the tab's button, hence the place
    // after the update. Its top edge is its anchor, so it hangs down from there, centred: x is 60
    // on a button 120 wide.
    if (const Node* button = m_smallIcon->getParent())
    {
        m_smallIcon->setAnchorPoint(ICON_ANCHOR);
        m_smallIcon->setPosition({button->getContentSize().width / 2, RescaleValue(ICON_TOP)});
    }
}

// The icon is handled before the early return, so its animation restarts even if the page is
// already in the wanted state. Any opening uses up a pending automatic one, and only that opening
// is delayed.
void DepositFavorView::ShowDepositFavorPage(bool show)
{
    ShowSmallIcon(!show);
    if (m_page->IsOpen() == show)
        return;
    if (show)
        m_page->Open(DepositFavorState::Instance()->TakeAutoShow());
    else
        m_page->Close();
}

// A shown icon swings to 1.1, 0.9 and back to 1 in 0.3 seconds, then rests for 3. Show and Hide
// are qualified with Engine because the view has methods of the same names.
void DepositFavorView::ShowSmallIcon(bool show)
{
    const auto scaleTo = [](float scale) { return ScaleTo::create(ICON_STEP_SECONDS, scale); };
    m_smallIcon->stopAllActions();
    if (show)
    {
        m_smallIcon->runAction(RepeatForever::create(
            Sequence::create({Engine::Show::create(), EaseOut::create(scaleTo(1 + ICON_SWING), ICON_EASE_RATE),
                              EaseIn::create(scaleTo(1 - ICON_SWING), ICON_EASE_RATE),
                              EaseOut::create(scaleTo(1), ICON_EASE_RATE), DelayTime::create(ICON_REST_SECONDS)})));
    }
    else
    {
        m_smallIcon->runAction(
            Sequence::create({EaseOut::create(scaleTo(ICON_SHRUNK_SCALE), ICON_EASE_RATE), Engine::Hide::create()}));
    }
}

void DepositFavorView::visit()
{
    Model().Process();
    CommonUIObject::visit();
    RefreshRemainingSeconds();
    CheckMsg();
    // The exchange makes one purchase count once, however many steps follow.
    if (m_isPurchased.exchange(false))
    {
        ShowDepositFavor(false);
        GoogleAnalyticsCross::Instance().SendEvent("Lobby", "AutoShow", getObjectName(), 0);
    }
}

// Under 100 ms, zero and below included, the offer counts as over and the tab goes. Otherwise the
// time is cut to whole seconds: 90500 ms becomes 90, and 100 to 999 ms shows as zero. Only the
// count-down in view is written, the panel's before the icon's.
void DepositFavorView::RefreshRemainingSeconds()
{
    const std::int32_t remainingMs = Model().GetRemainTime();
    if (remainingMs < LEAST_REMAINING_MS)
        return ShowDepositFavor(false);

    const auto left = Vaskor::TimeSpan::FromSeconds(remainingMs / MS_PER_SECOND);
    if (m_page->IsPanelVisible())
        m_page->SetCountDown(Vaskor::Sprintf("%02d分 %02d秒", left.Minutes(), left.Seconds()));
    else if (m_smallIcon->isVisible())
        m_iconCountDown->setString(Vaskor::Sprintf("%02d : %02d ", left.Minutes(), left.Seconds()));
}

void DepositFavorView::RequestShowMsg()
{
    m_isShowBoxRequested = true;
    m_waitTick = Vaskor::TickClock::Now();
}

// The order settles what happens when requests meet in one step: a close request drops a box still
// waiting to be shown and ends the wait, so neither branch below runs.
void DepositFavorView::CheckMsg()
{
    MsgBoxMgr& boxes = MsgBoxMgr::GetInstance();
    if (m_isCloseBoxRequested.exchange(false))
    {
        // A box that has yet to be shown would have nothing left to close it.
        m_isShowBoxRequested = false;
        m_waitTick.reset();
        boxes.CloseTopBox();
    }
    // The progress box has no button, so after 30 seconds it has to be closed from here. Clearing
    // the tick first keeps the notice from coming back at the next step.
    if (m_waitTick && Vaskor::TickClock::Since(*m_waitTick) >= STORE_WAIT_MS)
    {
        m_waitTick.reset();
        boxes.CloseTopBox();
        boxes.RequestMsgBox(MsgBoxKind::CONFIRM, "購買服務無回應，請稍候再試。");
    }
    if (std::exchange(m_isShowBoxRequested, false))
        boxes.RequestMsgBox(MsgBoxKind::NO_BUTTON, SystemText("STRING_APP_STORE_TRANSACTION_IN_PROGRESS"));
}

} // namespace KxMobile
