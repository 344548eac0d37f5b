/*
 * Leads the player through the pages of a message frame, from a prize to its claim and the result.
 * OnMsgOk picks the next page from the award type on display: cash leads to the choice, the choice
 * to the check, and anything else to the next prize in m_prizeList or to Hide. m_prize carries the
 * prize between pages. A page is filled before ShowMask, which reads the touch areas of the parts
 * then visible.
 */
#include "KxMobile/Lobby/ScratchCard/ScratchCardView.h"
#include "KxMobile/Lobby/ScratchCard/ScratchTexts.h"
#include "KxMobile/Platform/Sound/SoundController.h"

using namespace KxMobile;

namespace
{

constexpr const char* SOUND_PRIZE = "SB_S05.mp4";

constexpr ScratchText CLAIMED{"領取成功。", "Reclaim successful"};
constexpr ScratchText ALL_CLAIMED{"全部領取完成。", "All prizes are reclaimed successfuly"};
constexpr ScratchText CLAIM_FAILED{"領取失敗。", "Reclaim failed"};

} // namespace

ScratchMessageFrame& ScratchCardView::ShowMsgFrame()
{
    if (!FrameAs<ScratchMessageFrame>())
    {
        CloseFrame();
        const ScratchMessageFrame::Actions actions{.ok = [this] { OnMsgOk(); },
                                                   .before = [this] { ShowMsgMoneyPrizeGetMode(); },
                                                   .send = [this] { OnMsgSend(); }};
        m_frame = m_root->add(Engine::makeRef<ScratchMessageFrame>(actions));
    }
    return *FrameAs<ScratchMessageFrame>();
}

void ScratchCardView::ShowClaimResult(std::int32_t result)
{
    // While all cards are claimed, a single answer is for a cash prize of the list, whatever the held card hid.
    if (result == Kx2::SCRATCH_CLAIMED && !m_isClaimingAll && m_heldCard.prize.code.IsMoney())
        ShowMsgGetPrize();
    else if (result == Kx2::SCRATCH_CLAIMED)
        ShowMsgResult(CLAIMED.Get());
    else
        ShowMsgResult((result == Kx2::SCRATCH_NOTHING_LEFT ? ALL_CLAIMED : CLAIM_FAILED).Get());
}

void ScratchCardView::ShowMsgGetPrize()
{
    m_prize = m_heldCard.prize;
    ShowMsgFrame().ShowPrize(m_prize);
    ShowMask(MASK_PLAIN);
    SoundController::Instance().PlaySoundWithNormalVolume(SOUND_PRIZE);
}

void ScratchCardView::ShowMsgGetAllPrize()
{
    // The list must not be empty here.
    m_prize = m_prizeList.front();
    // A cash or rare prize in front gets its own page; the first ordinary one brings up all the
    // rest as one list. With {rare 5000, 500, 200}, OK on the 5000 page erases it, the next page
    // lists 500 and 200 and empties m_prizeList, and OK then hides the view.
    if (!m_prize.code.IsMoney() || m_prize.isRare)
        ShowMsgFrame().ShowPrize(m_prize);
    else
        ShowMsgFrame().ShowPrizeList(std::exchange(m_prizeList, {}));
    ShowMask(MASK_PLAIN);
}

bool ScratchCardView::HasMsgNextPrize()
{
    // The front entry is the one already on screen, so a single entry means none is left.
    if (m_prizeList.size() < 2)
        return false;
    m_prizeList.erase(m_prizeList.begin());
    return true;
}

void ScratchCardView::ShowMsgMoneyPrizeGetMode()
{
    ShowMsgFrame().ShowChoice(m_prize);
    ShowMask(MASK_PLAIN);
}

void ScratchCardView::GetMsgMoneyModeCheck(GET_MONEY_MODE selection)
{
    // selection is a copy, so it outlives the frame it was read from.
    CloseFrame();
    ShowMsgFrame().ShowCheck(m_prize, selection, m_heldCard.email);
    ShowMask(MASK_PLAIN);
}

void ScratchCardView::ShowMsgResult(const std::string& text)
{
    // With the list empty, OK on a result hides the view.
    m_prizeList.clear();
    ShowMsgFrame().ShowResult(text);
    ShowMask(MASK_PLAIN);
}

void ScratchCardView::OnMsgOk()
{
    const ScratchMessageFrame& frame = ShowMsgFrame();
    if (frame.GetAwardType() == ScratchMessageFrame::AWARD_CASH)
        ShowMsgMoneyPrizeGetMode();
    else if (frame.GetAwardType() == ScratchMessageFrame::AWARD_CHOICE)
        GetMsgMoneyModeCheck(frame.GetSelection());
    else if (HasMsgNextPrize())
        ShowMsgGetAllPrize();
    else
        Hide();
}

void ScratchCardView::OnMsgSend()
{
    const auto agreement = ShowMsgFrame().TakeAgreement();
    if (!agreement)
        return;
    CloseFrame();
    ShowMask(agreement->exchange ? MASK_EXCHANGE_CASH : MASK_CASH_OUT);
    if (m_isClaimingAll)
        QueryAgreeWebPrize(*agreement);
    else
        QueryClaimNextPrize(*agreement);
}
