#pragma once

#include "Engine/Labels/BitmapLabel.h"
#include "Engine/Labels/Label.h"
#include "Engine/Menus/Menu.h"
#include "Kobaltrix2/UserClient/Models/RefillWheel/RefillWheelModel.h"
#include "KxMobile/Lobby/RefillWheel/RefillWheelSpin.h"
#include "KxMobile/UI/Overlays/MaskLayer.h"
#include "KxMobile/UI/Overlays/SwitchLayer.h"
#include "Vaskor/FiniteState.h"

#include <optional>

namespace KxMobile
{

class CommonStageMenu;
class RefillWheelItem;

/// The refill wheel's page: the day's free spin, and then spins that are paid for. The portal decides where each falls.
/// Its owner pumps the model and gives it the balances. Engine thread only.
class RefillWheelView : public SwitchLayer, public Kx2::RefillWheelModelCallback
{
public:
    using Prizes = std::vector<Kx2::RefillWheelPrizeInfo>;

    enum class RefillWheelState
    {
        IDLE = 0,
        DROP_IN = 1,
        PLACED = 2,
        SPINNING = 3,
        STOPPED = 4,
        CHANGING_PLATE = 5,
        RESULT = 6,
        ERROR = 7,
        READY_AGAIN = 8
    };

    /// A page that hears nothing until the caller makes it the model's delegate.
    [[nodiscard]] static Engine::Ref<RefillWheelView> create(std::shared_ptr<Kx2::RefillWheelModel> model);
    /// Listens to the model of the poker service, which must be initialised.
    RefillWheelView();
    ~RefillWheelView() override;

    /// Called when the player, short of the price, wants to buy more.
    void SetOpenDepositFunction(std::function<void()> open) { m_openDeposit = std::move(open); }
    /// Called when a free spin is to be had.
    void SetShowFunction(std::function<void()> show) { m_show = std::move(show); }
    /// The bar on which the page shows and removes its icon. It is not kept alive.
    void SetStageMenu(CommonStageMenu* menu);
    [[nodiscard]] bool getIsFromLogin() const { return m_isFromLogin; }
    void setIsFromLogin(bool isFromLogin) { m_isFromLogin = isFromLogin; }

    /// Negative coins leave that balance as it is.
    void UpdateUserMoney(std::int64_t diamonds, std::int64_t coins);
    /// Whether the portal has answered about the present plate.
    [[nodiscard]] bool IsRunning() const;
    /// False while this login's refill is still on its way.
    [[nodiscard]] bool IsWheelReady();
    [[nodiscard]] RefillWheelState GetState() const { return m_state.GetPending(); }

    /// Makes the shown page hop out of the screen's foot.
    void ShowJumpAnim();
    /// Gives the shown page buttons that start, stop and pay for a spin by hand.
    void CreateTestButton();
    void TestPlay() {}
    void TestResult() {}

    void Create() override;
    void Destroy() override { Reset(); }
    void visit() override;
    bool onTouchBegan(const Engine::Touch& touch) override;
    void onTouchEnded(const Engine::Touch& /*touch*/) override { ShowIllustrate(false); }
    void onTouchCancelled(const Engine::Touch& /*touch*/) override { ShowIllustrate(false); }

    void OnRefillWheelModelNextFall() override;
    void OnRefillWheelModelRecvPlate() override;
    void OnRefillWheelModelRecvValuablePlate() override;
    void OnRefillWheelChargeResult() override;
    void OnRefillWheelModelNoPlate() override;

private:
    using PlateKind = Kx2::RefillWheelPrizeType;

    static constexpr int TOUCH_PRIORITY = MaskLayer::DEFAULT_TOUCH_PRIORITY - 1;

    /// All null while the page is hidden. The panel, the main node and the wheel lie on one another, in that order.
    struct Nodes
    {
        Engine::Node* root = nullptr;
        /// What differs between the plates: the background, the title, the turn button and the wheel's centre.
        Engine::Node* panel = nullptr;
        Engine::Node* replacedPanel = nullptr;
        Engine::Node* main = nullptr;
        Engine::Node* wheel = nullptr;
        Engine::Node* highlight = nullptr;
        std::vector<RefillWheelItem*> slots;
        /// The boxes of the days that the player has reached.
        std::vector<Engine::Node*> boxes;
        Engine::MenuItem* illustrateButton = nullptr;
        Engine::Node* illustration = nullptr;
        Engine::Node* resultBackground = nullptr;
        Engine::Label* resultLabel = nullptr;
        Engine::Menu* closeMenu = nullptr;
        Engine::Menu* startMenu = nullptr;
        Engine::BitmapLabel* diamonds = nullptr;
        Engine::BitmapLabel* coins = nullptr;
        /// What drops in, each with the place where it comes to rest.
        std::vector<std::pair<Engine::Node*, Engine::Point>> dropIn;
    };

    explicit RefillWheelView(std::shared_ptr<Kx2::RefillWheelModel> model);

    // The course of play, in RefillWheelView.cpp.
    void Reset();
    void ChangeState(RefillWheelState state) { m_state = state; }
    void EnterState(RefillWheelState state);
    void BeginSpin();
    void StopAnimate();
    void BecomeReady();
    void ShowErrorMessage();
    void ShowResult();
    void ShowWebPrizeMsg();
    void ChangePlate();
    void AddMoney(const Prizes& prizes);
    void OnStartClick();
    void OnPayMoreClick();
    void OnBuyClick();
    void OnCloseClick();
    void SetMenuEnable(bool isEnabled);
    void ShowCommonIcon(bool isShown);
    void HideCommonIcon() { ShowCommonIcon(false); }
    void StoreUserGroup() const;
    [[nodiscard]] bool IsFreePlate() const { return m_plateKind == PlateKind::FREE; }
    [[nodiscard]] bool IsPricedInDiamonds() const { return m_plate.payType == Kx2::RefillWheelPayType::DIAMONDS; }
    [[nodiscard]] bool CanSpin() const;
    [[nodiscard]] Prizes GetPrizes(PlateKind kind) const;
    [[nodiscard]] std::string GetCurrencyName() const;
    [[nodiscard]] std::string GetResultString() const;
    [[nodiscard]] static std::string GetPrizeString(const Prizes& prizes);

    // Building, in RefillWheelViewLayout.cpp.
    void CreateNodes();
    void CreateReplace();
    [[nodiscard]] Engine::Ref<Engine::MenuItem> CreateTurnButton();
    void CreateMain();
    void CreateItems();
    void AddSlot(const Kx2::RefillWheelPrizeInfo& prize);
    void CreateCenter();
    void CreateDays(Engine::Node* centre, int boxCount);
    void CreateDay(Engine::Node* centre, int boxCount, int day, Engine::Point place);
    void CreateBalances(Engine::Node* centre);
    void CreateIllustrate();
    void CreateResultLabel();
    [[nodiscard]] Engine::Point GetTrackPoint(std::size_t slot) const;

    // Motion, in RefillWheelViewMotion.cpp.
    void DropIn();
    void SetRightPosition();
    void ShowAnimation();
    /// Of the slot under the highlight, if the plate has one there.
    void ShowSlotBlink(bool isOn);
    void ShowBoxAnimation();
    void ShowResultLabel(bool isShown);
    void ShowChangeItem();
    void ShowChangeBackground();
    void RemoveReplace();
    void ShowIllustrate(bool isShown);
    [[nodiscard]] Engine::Ref<Engine::Action> StateAction(RefillWheelState state);

    std::shared_ptr<Kx2::RefillWheelModel> m_model;
    PlateKind m_plateKind = PlateKind::VALUABLE;
    Kx2::RefillWheelPlateInfo m_plate;
    std::int64_t m_diamonds = 0;
    std::int64_t m_coins = 0;

    Vaskor::FiniteState<RefillWheelState> m_state;
    RefillWheelSpin m_spin;
    Prizes m_fallPrizes;
    /// The tick since which the spin has waited to hear where it falls.
    std::optional<std::uint32_t> m_waitingSince;
    Nodes m_nodes;

    std::function<void()> m_openDeposit;
    std::function<void()> m_show;
    Engine::WeakRef<CommonStageMenu> m_stageMenu;
    bool m_isFromLogin = false;
};

} // namespace KxMobile
