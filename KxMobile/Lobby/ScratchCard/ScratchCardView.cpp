#include "KxMobile/Lobby/ScratchCard/ScratchCardView.h"

#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Services/SettingsStore.h"
#include "KxMobile/Common/MsgBox/MsgBox.h"
#include "KxMobile/Lobby/ScratchCard/ScratchPlayFrame.h"
#include "KxMobile/Lobby/ScratchCard/ScratchTexts.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Frame/CommonUIMgr.h"
#include "KxMobile/UI/Placement.h"
#include "Vaskor/DateTime.h"
#include "Vaskor/Text/TextEncoding.h"

#include <limits>

using namespace Engine;
using namespace KxMobile;

namespace
{

/// Just behind the frames' buttons.
constexpr int TOUCH_PRIORITY = MSG_BOX_TOUCH_PRIORITY + 101;
constexpr Point ROOT_OFFSET{-5, -10};
constexpr int ROOT_Z = 1;
constexpr const char* LAST_DAY_KEY = "ScratchCardTodayFristLogin";
constexpr ScratchText DISPLAY_NAME{"刮刮卡", "Scratch Card"};

bool IsAvailable(const Kx2::ScratchCardInfo& info)
{
    return info.hm.find(L"NOT AVAILABLE") == std::wstring::npos;
}

/// The second of the comma-separated fields; empty without one.
std::string ExpiryOf(const std::string& state)
{
    const std::size_t comma = state.find(',');
    if (comma == std::string::npos)
        return {};
    const std::string rest = state.substr(comma + 1);
    return rest.substr(0, rest.find(','));
}

} // namespace

ScratchCardView::~ScratchCardView()
{
    if (m_model)
        m_model->Stop();
}

void ScratchCardView::Init(std::shared_ptr<Kx2::IUserClient> userClient, Kx2::UserClientKey key)
{
    if (m_model)
        return;
    m_key = key;
    m_model = std::make_shared<ScratchCardModel>(this);
    m_model->Start(std::move(userClient), m_key);
    QueryPromotionInfo();
    m_root = AddAt(this, Node::create(), DisplayFix::Center() + ROOT_OFFSET, {}, ROOT_Z);
    BuildMask();
}

void ScratchCardView::Process()
{
    if (!m_model)
        return;
    m_model->Process();
    // The held card is still the claimed one: the next cannot come before the next frame.
    if (const auto result = std::exchange(m_pendingClaimResult, std::nullopt))
        ShowClaimResult(*result);
    AddIconCardAction();
}

void ScratchCardView::UpdateIconNum(int amount)
{
    m_cardCount = std::max(amount, 0);
    UpdateCommonUIObjectNumber(m_cardCount);
}

void ScratchCardView::SetCardCount(std::int64_t count)
{
    SetScratchCardAmount(static_cast<int>(std::min<std::int64_t>(count, std::numeric_limits<int>::max())));
}

bool ScratchCardView::IsTodayFristLogin()
{
    const auto now = Vaskor::DateTime::Now();
    const double today = now.Year() * 10000 + now.Month() * 100 + now.Day();
    SettingsStore& store = SettingsStore::instance();
    const double lastDay = store.getDouble(LAST_DAY_KEY);
    store.setDouble(LAST_DAY_KEY, today);
    store.flush();
    return today - lastDay >= 1;
}

std::string ScratchCardView::GetUIDisplayName()
{
    return DISPLAY_NAME.Get();
}

void ScratchCardView::RequestNextCard()
{
    if (!m_model)
        return;
    ShowMask(MASK_NEXT_CARD);
    QueryNextCard();
}

void ScratchCardView::QueryPromotionInfo()
{
    if (m_model)
        m_model->QueryPromotionInfo(m_key);
}

void ScratchCardView::QueryNextCard()
{
    if (m_model)
        m_model->QueryNextCard();
}

void ScratchCardView::QueryClaimNextPrize(const Kx2::ScratchCardWebPrizeAgreement& agreement)
{
    if (m_model)
        m_model->QueryClaimNextPrize(agreement);
}

void ScratchCardView::QueryClaimAllPrize()
{
    if (m_model)
        m_model->QueryClaimAllPrize();
}

void ScratchCardView::QueryAgreeWebPrize(const Kx2::ScratchCardWebPrizeAgreement& agreement)
{
    if (m_model)
        m_model->QueryAgreeWebPrize(agreement);
}

void ScratchCardView::OnReplyPromotionInfo(const Kx2::ScratchCardNextCard& card)
{
    m_heldCard = card;
    if (!IsAvailable(card.info))
        return;
    if (const std::string state = Vaskor::NarrowString(card.info.hm); state.starts_with("YES"))
        m_expiry = ExpiryOf(state);
    if (CommonUIMgr* manager = GetManager())
    {
        manager->AddObjectToMgr(this);
        manager->UpdateCommonUIViewDefault();
    }
    QueryNextCard();
    if (IsTodayFristLogin() && !IsScratchCardExpired())
        Show();
}

void ScratchCardView::OnReplyNextCard(const Kx2::ScratchCardNextCard& card)
{
    m_heldCard = card;
    if (!IsAvailable(card.info))
        return;
    SetCardCount(card.info.count);
    // A play frame that opened ahead of this reply shows no card, or the one before.
    if (FrameAs<ScratchPlayFrame>())
        ShowScratchCard();
    Show();
}

void ScratchCardView::OnPermitClaimNext(const Kx2::ScratchCardClaimNextPermission& permission)
{
    SetCardCount(permission.info.count);
    QueryNextCard();
    m_pendingClaimResult = permission.result;
}

void ScratchCardView::OnPermitClaimAll(const Kx2::ScratchCardClaimAllPermission& permission)
{
    m_prizeList = permission.categories;
    SetCardCount(permission.info.count);
    if (m_prizeList.empty())
        ShowClaimResult(permission.result == Kx2::SCRATCH_CLAIMED ? Kx2::SCRATCH_NOTHING_LEFT : permission.result);
    else
        ShowMsgGetAllPrize();
}

void ScratchCardView::OnDemandWebPrize(const Kx2::ScratchCardNextCard& card)
{
    m_heldCard = card;
    SetCardCount(card.info.count);
    ShowMsgGetPrize();
}

void ScratchCardView::OnUpdateScratchCardInfo(int change)
{
    m_newCards += change;
    if (change > 0 && m_cardCount == 0)
        QueryNextCard();
    SetCardCount(std::int64_t{m_cardCount} + change);
}

void ScratchCardView::ShowObject()
{
    ShowFrame();
    ShowActionFinished();
}

void ScratchCardView::HideObject()
{
    CloseFrame();
    CloseMask();
    m_prizeList.clear();
    HideActionFinished();
    if (m_cardCount > 0)
        Show();
}

void ScratchCardView::onEnter()
{
    CommonUIObject::onEnter();
    TouchDispatcher::getInstance().addDelegate(this, TOUCH_PRIORITY, true);
}

void ScratchCardView::onExit()
{
    CloseFrame();
    TouchDispatcher::getInstance().removeDelegate(this);
    CommonUIObject::onExit();
}

bool ScratchCardView::onTouchBegan(const Touch& touch)
{
    if (auto* message = FrameAs<ScratchMessageFrame>())
        message->Touch(touch.location);
    return m_frame != nullptr;
}

void ScratchCardView::onTouchMoved(const Touch& touch)
{
    if (auto* play = FrameAs<ScratchPlayFrame>())
        play->Scratch(touch);
}

void ScratchCardView::onTouchEnded(const Touch& /*touch*/)
{
    if (auto* play = FrameAs<ScratchPlayFrame>())
        play->EndScratch();
}
