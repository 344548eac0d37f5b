#pragma once

#include "Engine/Labels/Label.h"
#include "Engine/Menus/Menu.h"
#include "KxMobile/Lobby/DepositStore/DepositModelAndroid.h"
#include "KxMobile/Lobby/DepositStore/IStoreCallbacks.h"
#include "KxMobile/UI/Overlays/SwitchLayer.h"

class BaseCell;
class BaseTableView;

namespace KxMobile
{

class CommonUIMenuDelegate;

/// The deposit store: a tab of coins, a tab of diamonds, and the portal's payment page for the product that is picked.
/// Its owner calls Init once, and passes on money changes and login codes. Engine thread only.
class DepositView : public SwitchLayer, public IStoreCallbacks, public DepositModelAndroidCallback
{
public:
    /// The values of the stored KEY_DEPOSIT_TAG, which picks the tab that the page opens on.
    static constexpr int OPEN_ON_COINS = 0;
    static constexpr int OPEN_ON_DIAMONDS = 1;

    enum class DEPOSIT_STATE
    {
        START = 0,
        LOAD_LIST = 1,
        LIST_READY = 2,
        SHOWN = 3,
        WAIT_PAY_PAGE = 4,
        NOT_STARTED = 10
    };

    DepositView();
    ~DepositView() override;

    /// The delegate may be null, and otherwise must outlive the page.
    void Init(std::shared_ptr<Kx2::IUserClient> userClient, Kx2::UserClientKey key, CommonUIMenuDelegate* delegate);
    void Create() override;
    void Destroy() override;
    void Stop() {}
    void visit() override;

    void UpdateUserInfo();
    /// Opens the payment page of the picked product. An empty code returns to the list.
    void OnReplyLcEncode(const std::string& lc);
    void OnProductClick(BaseCell* sender);
    /// The back button: closes the web view if it is shown, and otherwise asks the delegate to hide the page.
    void HideView();
    /// Whether the portal's app-store catalogue is empty.
    [[nodiscard]] bool RequestMACProductList() const;

    [[nodiscard]] virtual bool getEnableDiamond() const { return m_isDiamondEnabled; }
    virtual void setEnableDiamond(bool isEnabled) { m_isDiamondEnabled = isEnabled; }

    void OnProductSuccessCallback(const Kx2::PrizeKind& kind) override;
    void OnProductErrorCallback(const Kx2::PrizeKind& kind) override;

    void OnUserCancelPurchase() override;
    void OnNotifyRechargeLoading() override;
    void OnUnlockLobbyButton() override;
    void PurchaseResponds() override;
    void BuyProductComplete() override;
    void OnNotifyUpdatePurchaseData() override;
    void QueryPurchaseData() override;
    void OnUpdateLumcoins(int coins) override;
    void OnRechargeFailed() override;
    void OnRechargeTimeout() override;
    void OnRechargeServiceNotAvailable() override;
    void OnRechargeEnter() override;
    void OnReceiveQuotaCheckFails(int reason) override;

private:
    /// All null while the page is hidden.
    struct Nodes
    {
        Engine::Node* root = nullptr;
        Engine::Node* titleBar = nullptr;
        Engine::Menu* tabs = nullptr;
        Engine::Label* coins = nullptr;
        Engine::Label* diamonds = nullptr;
        BaseTableView* table = nullptr;
    };

    // Building, in DepositViewLayout.cpp.
    void CreateNodes();
    void CreateTabs(float left);
    [[nodiscard]] Engine::Ref<Engine::MenuItem> CreateButton(const std::string& text);
    [[nodiscard]] bool AreDiamondsOffered() const;

    void Process();
    /// Ignored while the page is hidden.
    void RequestState(DEPOSIT_STATE state);
    [[nodiscard]] bool IsWaitingForPayPage() const { return m_state.GetPending() == DEPOSIT_STATE::WAIT_PAY_PAGE; }
    void RequestAndroidProductList() { m_model->RequestProductList(m_kind); }
    void ShowProductList();
    void CheckReceiptTableProcess();
    void OnMenuClick(Engine::MenuItem* sender);
    void SelectButton(const Engine::MenuItem* tab);
    void ShowWeb(const std::string& url);
    void Loading(int seconds);
    void Unloading();

    bool m_isDiamondEnabled = true;
    Kx2::PrizeKind m_kind = Kx2::PrizeKind::MONEY;
    std::shared_ptr<Kx2::IUserClient> m_userClient;
    CommonUIMenuDelegate* m_delegate = nullptr;
    Engine::Ref<DepositModelAndroid> m_model;
    std::shared_ptr<Kx2::AppStoreModel> m_storeModel;
    Vaskor::FiniteState<DEPOSIT_STATE, DEPOSIT_STATE::NOT_STARTED> m_state;
    Nodes m_nodes;
};

} // namespace KxMobile
