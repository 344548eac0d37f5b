/*
 * Swaps the view between its frames and covers the screen with a mask that blocks touches. A frame
 * is added to m_root and kept in m_frame, and ShowMask then opens the mask where that frame takes
 * touches, so the frame has to be in place first. The claim handlers close the frame before
 * raising the mask, which leaves no opening while a query runs.
 */
#include "KxMobile/Common/Facades/DeviceCross.h"
#include "KxMobile/Lobby/ScratchCard/ScratchCardView.h"
#include "KxMobile/Lobby/ScratchCard/ScratchMainFrame.h"
#include "KxMobile/Lobby/ScratchCard/ScratchPlayFrame.h"
#include "KxMobile/Lobby/ScratchCard/ScratchTexts.h"
#include "KxMobile/Platform/ResourceNames/Fonts.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Overlays/MaskLayer.h"
#include "KxMobile/UI/Placement.h"

using namespace Engine;
using namespace KxMobile;

namespace
{

constexpr Color4 MASK_COLOR{0, 0, 0, 200};
constexpr float MASK_FONT = 30;
constexpr int MASK_Z = 1;
constexpr int MASK_LABEL_Z = 2;

constexpr const char* ENGLISH_MASK_TEXT = "Please wait...";
/// By SHOW_MASK_MODE.
constexpr const char* CHINESE_MASK_TEXTS[] = {
    "",
    "等待回應中，請稍候…",
    "秀活動訊息中…",
    "秀刮刮卡中…",
    "結束刮刮卡活動中…",
    "結束刮刮卡中…",
    "要求刮刮卡資訊中…",
    "自動要求刮刮卡資訊中…",
    "要求領取獎項中…",
    "要求領取全部獎項中…",
    "要求購買遊戲幣中…",
    "要求再一次刮刮卡資訊中…",
    "要求購買更多中…",
    "要求現金兌換成遊戲幣中……",
    "要求領取現金中…",
    "秀領取獎項結果中…",
    "秀領取全部獎項結果中…",
    "秀領取現金獎項中…",
};
// ShowMask indexes the table by mode, so a new mode needs its text at the same position; only the
// length is checked here.
static_assert(std::size(CHINESE_MASK_TEXTS) == ScratchCardView::MASK_SHOW_CASH_RESULT + 1);

} // namespace

void ScratchCardView::BuildMask()
{
    m_maskHolder = add(Node::create());
    m_mask = m_maskHolder->add(MaskLayer::CreateMaskLayer(MASK_COLOR), MASK_Z);
    const auto label = Label::create("", ResourceNames::FONT_COURIER, static_cast<float>(RescaleValue(MASK_FONT)));
    m_maskLabel = AddAt(m_maskHolder, label, DisplayFix::Center(), ANCHOR_CENTER, MASK_LABEL_Z);
    CloseMask();
}

void ScratchCardView::ShowMask(SHOW_MASK_MODE mode)
{
    m_maskLabel->setString(mode == MASK_PLAIN ? "" : ScratchText{CHINESE_MASK_TEXTS[mode], ENGLISH_MASK_TEXT}.Get());
    // The areas of the previous frame would otherwise stay open to touches.
    m_mask->CleanNotBlockArea();
    if (m_frame)
    {
        for (const Rect& area : m_frame->GetTouchAreas())
            m_mask->AddNotBlockArea(area);
    }
    m_mask->ShowMaskLayer(true);
    m_maskHolder->setVisible(true);
}

void ScratchCardView::CloseMask()
{
    if (!m_mask)
        return;
    m_mask->ShowMaskLayer(false);
    m_maskHolder->setVisible(false);
}

void ScratchCardView::ShowFrame()
{
    if (!m_model)
        return;
    // Without a card, the play frame comes up only while m_wasShownEmpty is unset and there is no
    // expiry. The flag is set even when an expiry sends the call to the main frame.
    if (m_cardCount > 0)
        ShowScratchCard();
    else if (!std::exchange(m_wasShownEmpty, true) && m_expiry.empty())
        ShowPlayFrame();
    else
        ShowMainFrame();
}

void ScratchCardView::ShowMainFrame()
{
    CloseFrame();
    const ScratchMainFrame::Actions actions{
        .again = [this] { AskForCard(); }, .buyMore = [this] { OnBuyMore(); }, .close = [this] { Hide(); }};
    m_frame = m_root->add(makeRef<ScratchMainFrame>(m_expiry, IsScratchCardExpired(), actions));
    ShowMask(MASK_PLAIN);
}

void ScratchCardView::ShowScratchCard()
{
    m_isClaimingAll = false;
    ShowPlayFrame();
}

void ScratchCardView::ShowPlayFrame()
{
    CloseFrame();
    const ScratchPlayFrame::Actions actions{.get = [this] { OnGet(); },
                                            .getAll = [this] { OnGetAll(); },
                                            .close = [this] { Hide(); },
                                            .wantCard = [this] { AskForCard(); }};
    m_frame = m_root->add(makeRef<ScratchPlayFrame>(m_cardCount > 0 ? &m_heldCard : nullptr, actions));
    DeviceCross::Instance().SetMultipleTouchEnable(true);
    ShowMask(MASK_PLAIN);
}

void ScratchCardView::CloseFrame()
{
    if (!m_frame)
        return;
    // Undoes what ShowPlayFrame turned on. Both type tests need m_frame, so they run before it is
    // cleared.
    if (FrameAs<ScratchPlayFrame>())
        DeviceCross::Instance().SetMultipleTouchEnable(false);
    // GetMsgMoneyModeCheck and OnMsgSend close a message frame and call ShowMask right after, so
    // the mask stays up in between.
    if (!FrameAs<ScratchMessageFrame>())
        CloseMask();
    m_frame->DropSheets();
    std::exchange(m_frame, nullptr)->removeFromParent();
}

void ScratchCardView::AskForCard()
{
    Hide();
    // Set after Hide, so nothing Hide does to the index can undo it.
    m_purchaseIndex = PURCHASE_CARD;
}

void ScratchCardView::OnBuyMore()
{
    // The callback may release the view or replace m_onRecharge, so the view is held and the
    // callback copied until Hide has run.
    const Ref<ScratchCardView> alive = this;
    if (const auto onRecharge = m_onRecharge)
        onRecharge(this);
    Hide();
}

void ScratchCardView::OnGet()
{
    CloseFrame();
    // A cash prize is shown first and claimed from OnMsgSend, once the player has chosen how to
    // take it. Coins need no agreement, so an empty one goes out at once.
    if (!m_heldCard.prize.code.IsMoney())
        return ShowMsgGetPrize();
    ShowMask(MASK_CLAIM);
    QueryClaimNextPrize({});
}

void ScratchCardView::OnGetAll()
{
    m_isClaimingAll = true;
    CloseFrame();
    ShowMask(MASK_CLAIM_ALL);
    QueryClaimAllPrize();
}
