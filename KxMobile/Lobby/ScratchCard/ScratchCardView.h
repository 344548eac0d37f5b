#pragma once

#include "Engine/Input/TouchDelegate.h"
#include "KxMobile/Lobby/ScratchCard/ScratchCardModel.h"
#include "KxMobile/Lobby/ScratchCard/ScratchMessageFrame.h"
#include "KxMobile/UI/Frame/CommonUIObject.h"

class MaskLayer;

/// The lobby's panel for the scratch-card promotion. Its owner puts it in the scene, gives it the manager, calls Init
/// once and Process every frame. It joins the icon row by itself if there is a promotion, and keeps coming back for as
/// long as the player holds a card.
class ScratchCardView : public CommonUIObject, public KxMobile::IScratchCardCallbacks, public Engine::TouchDelegate
{
public:
    /// What the mask says is being waited for.
    enum SHOW_MASK_MODE
    {
        MASK_PLAIN = 0,
        MASK_WAIT,
        MASK_SHOW_PROMOTION,
        MASK_SHOW_CARD,
        MASK_END_PROMOTION,
        MASK_END_CARD,
        MASK_NEXT_CARD,
        MASK_AUTO_NEXT_CARD,
        MASK_CLAIM,
        MASK_CLAIM_ALL,
        MASK_BUY_COINS,
        MASK_AGAIN,
        MASK_BUY_MORE,
        MASK_EXCHANGE_CASH,
        MASK_CASH_OUT,
        MASK_SHOW_RESULT,
        MASK_SHOW_ALL_RESULTS,
        MASK_SHOW_CASH_RESULT
    };
    using MSG_AWARD_TYPE = KxMobile::ScratchMessageFrame::MSG_AWARD_TYPE;
    using GET_MONEY_MODE = KxMobile::ScratchMessageFrame::GET_MONEY_MODE;

    static constexpr int NO_PURCHASE = -1;
    static constexpr int PURCHASE_CARD = 1;

    ~ScratchCardView() override;

    /// A second call does nothing.
    void Init(std::shared_ptr<Kx2::IUserClient> userClient, Kx2::UserClientKey key);
    void Process();

    /// PURCHASE_CARD, once, after the player has asked for another card.
    [[nodiscard]] int GetPurchseIndex() { return std::exchange(m_purchaseIndex, NO_PURCHASE); }
    /// Called when the player wants to buy coins.
    void AddRechargeEvent(std::function<void(ScratchCardView*)> callback) { m_onRecharge = std::move(callback); }

    void SetScratchCardAmount(int amount) { UpdateIconNum(amount); }
    void UpdateIconNum(int amount);
    void AddIconCardAction() { m_newCards = std::min(m_newCards, 0); }
    [[nodiscard]] bool IsScratchCardExpired() const { return !m_expiry.empty() && m_cardCount <= 0; }
    /// Also notes today as seen.
    [[nodiscard]] static bool IsTodayFristLogin();

    // These do nothing before Init.
    void RequestNextCard();
    void QueryPromotionInfo();
    void QueryNextCard();
    void QueryClaimNextPrize(const Kx2::ScratchCardWebPrizeAgreement& agreement);
    void QueryClaimAllPrize();
    void QueryAgreeWebPrize(const Kx2::ScratchCardWebPrizeAgreement& agreement);

    void ShowObject() override;
    void HideObject() override;
    [[nodiscard]] std::string GetUINormalImage() override { return "CommonUI_ScratchCard_Normal.png"; }
    [[nodiscard]] std::string GetUISelectedImage() override { return "CommonUI_ScratchCard_Selected.png"; }
    [[nodiscard]] std::string GetUIDisplayName() override;

    void OnReplyPromotionInfo(const Kx2::ScratchCardNextCard& card) override;
    void OnReplyNextCard(const Kx2::ScratchCardNextCard& card) override;
    void OnPermitClaimNext(const Kx2::ScratchCardClaimNextPermission& permission) override;
    void OnPermitClaimAll(const Kx2::ScratchCardClaimAllPermission& permission) override;
    void OnDemandWebPrize(const Kx2::ScratchCardNextCard& card) override;
    void OnUpdateScratchCardInfo(int change) override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const Engine::Touch& touch) override;
    void onTouchMoved(const Engine::Touch& touch) override;
    void onTouchEnded(const Engine::Touch& touch) override;

private:
    /// The open frame, if it is of that class.
    template <class Frame>
    [[nodiscard]] Frame* FrameAs() const
    {
        return dynamic_cast<Frame*>(m_frame);
    }

    void SetCardCount(std::int64_t count);

    // ScratchCardViewFrames.cpp
    void BuildMask();
    void ShowMask(SHOW_MASK_MODE mode);
    void CloseMask();
    void ShowFrame();
    void ShowMainFrame();
    void ShowScratchCard();
    void ShowPlayFrame();
    void CloseFrame();
    void AskForCard();
    void OnBuyMore();
    void OnGet();
    void OnGetAll();

    // ScratchCardViewMessages.cpp
    /// Opens the message frame unless it is open.
    KxMobile::ScratchMessageFrame& ShowMsgFrame();
    void ShowClaimResult(std::int32_t result);
    void ShowMsgGetPrize();
    void ShowMsgGetAllPrize();
    bool HasMsgNextPrize();
    void ShowMsgMoneyPrizeGetMode();
    void GetMsgMoneyModeCheck(GET_MONEY_MODE selection);
    void ShowMsgResult(const std::string& text);
    void OnMsgOk();
    void OnMsgSend();

    std::shared_ptr<KxMobile::ScratchCardModel> m_model; ///< Null until Init.
    Kx2::UserClientKey m_key;
    int m_cardCount = 0;
    int m_newCards = 0;
    std::string m_expiry;
    Kx2::ScratchCardNextCard m_heldCard;
    /// The prize that the message pages are about: the held card's, or an entry of the list.
    Kx2::ScratchCardPrize m_prize;
    /// What a claim of all cards won and is still to be shown, the entry on show first.
    std::vector<Kx2::ScratchCardCategory> m_prizeList;
    std::optional<std::int32_t> m_pendingClaimResult;
    bool m_isClaimingAll = false;
    bool m_wasShownEmpty = false;
    int m_purchaseIndex = NO_PURCHASE;
    std::function<void(ScratchCardView*)> m_onRecharge;

    Engine::Node* m_root = nullptr;
    Engine::Node* m_maskHolder = nullptr;
    MaskLayer* m_mask = nullptr;
    Engine::Label* m_maskLabel = nullptr;
    KxMobile::ScratchFrame* m_frame = nullptr;
};
