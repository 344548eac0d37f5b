#pragma once

#include "Kobaltrix2/UserClient/Models/Deposit/DepositFavorModel.h"
#include "KxMobile/UI/Frame/CommonUIObject.h"

namespace Engine
{
class Label;
}

namespace KxMobile
{

class DepositFavorPage;

/// The lobby's tab for the time-limited deposit offer. It is given its manager without being registered: it joins the
/// icon row by itself while an offer runs. It must stay in the scene, since its drawing step drives the model, and only
/// one may exist at a time. For the engine thread, apart from FavorResultOK and RequestCloseMsg.
class DepositFavorView final : public CommonUIObject, public Kx2::DepositFavorModelCallbacks
{
public:
    /// Only listens to the model as it is.
    DepositFavorView();
    DepositFavorView(std::shared_ptr<Kx2::IUserClient> userClient, std::uint16_t gameKind);
    ~DepositFavorView() override;

    void ReqFavorInfo();
    void ReqPurchase();
    /// Says that a store transaction is in progress, until RequestCloseMsg or a time-out.
    void RequestShowMsg();

    /// Fills the page with a sample offer.
    void ShowFakeView();
    void ResetPlayerFavorPanelData();

    void FavorTimeStart() override;
    void FavorTimeEnd() override;
    void FavorResultOK() override;
    void RequestCloseMsg() override { m_isCloseBoxRequested = true; }

    void ShowObject() override;
    void HideObject() override;
    void StartShowAction() override;
    [[nodiscard]] std::string GetUINormalImage() override;
    [[nodiscard]] std::string GetUISelectedImage() override;
    [[nodiscard]] std::string GetUIDisplayName() override;
    [[nodiscard]] Engine::Ref<Engine::Node> GetUIAdditionNode() override { return m_smallIcon; }

    void visit() override;

private:
    void InitView();
    void OnPurchaseClick();
    /// Puts the tab in the icon row, or takes it out.
    void ShowDepositFavor(bool show);
    void ShowDepositFavorPage(bool show);
    void ShowSmallIcon(bool show);
    void RefreshRemainingSeconds();
    void CheckMsg();

    DepositFavorPage* m_page = nullptr;
    /// The count-down that hangs under the tab's button.
    Engine::Ref<Engine::Node> m_smallIcon;
    Engine::Label* m_iconCountDown = nullptr;
    bool m_isRegistered = false;

    std::atomic<bool> m_isPurchased{false};
    std::atomic<bool> m_isCloseBoxRequested{false};
    bool m_isShowBoxRequested = false;
    /// When the wait for the store began.
    std::optional<std::uint32_t> m_waitTick;
};

} // namespace KxMobile
