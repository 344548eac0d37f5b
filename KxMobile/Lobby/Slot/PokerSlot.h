#pragma once

#include "Engine/Input/TouchDelegate.h"
#include "Engine/Nodes/Node.h"
#include "Kobaltrix2/UserClient/Models/Slot/PokerSlotModel.h"

#include <optional>

class AnimationSpriteFrames;

namespace Engine
{
class Label;
class Sprite;
class SpriteFrame;
} // namespace Engine

namespace Kx2
{
class IUserClient;
}

namespace KxMobile
{

class RollNumber;

/// The one-armed bandit in the table's lower left corner. Holding it pulls the rod, and letting go bets the one stake;
/// the poker service decides what the reels show. It is hidden while the service offers no machine of that stake.
///
/// Each frame its owner calls Process and then steps the poker service. Engine thread only.
class PokerSlot : public Engine::Node, public Engine::TouchDelegate, public Kx2::PokerSlotModelCallbacks
{
public:
    static constexpr std::uint32_t STAKE = 1000;

    enum class State
    {
        NOT_SHOWN,
        READY,
        SPINNING,
        SHOWING_RESULT
    };

    /// What the reels are told to do.
    enum class LAR_BAR
    {
        SPIN = 0,
        STOP = 1
    };

    /// How many boxes the diamond bar holds.
    enum class POKER_DIAMOND : std::uint32_t
    {
        EMPTY = 0,
        ONE = 1,
        TWO = 2,
        FULL = 3
    };

    /// A pull needs `moneyMultiple` stakes in coins. The open chart takes touches `priorityDepth` ahead of menus.
    PokerSlot(std::shared_ptr<Kx2::IUserClient> userClient, int moneyMultiple, int priorityDepth);
    ~PokerSlot() override;

    void Process();
    /// For an owner that does not call Process itself.
    void StartTimer();
    void StopTimer();
    /// The model's callbacks stop coming.
    void Reset();
    /// Lets go of the rod without a bet.
    void ResetRodAct();
    [[nodiscard]] State GetState() const { return m_state; }

    /// Called whenever the service reports a charge or a prize.
    void SetMoneyCallback(std::function<void()> callback) { m_moneyCallback = std::move(callback); }

    /// Takes the model's setting for STAKE, if it has one, and returns the held setting, which outlives the machine.
    std::optional<Kx2::PokerSlotSetting> GetPokerSlotSetting();
    static void ClearSetting();
    /// Shows the machine as the setting has it, or hides it when there is none.
    void RenewSetting();

    /// Cuts a frame from the rod's picture, read as a vertical strip. Null when the picture is missing.
    [[nodiscard]] static Engine::Ref<Engine::SpriteFrame> GetRodFrame(int index);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const Engine::Touch& touch) override;
    void onTouchEnded(const Engine::Touch& touch) override;
    void onTouchCancelled(const Engine::Touch& /*touch*/) override { ResetRodAct(); }

    void OnPlayerBetResult(Kx2::PokerSlotPlayerBetDataResult result) override;
    void OnPlayerBetPrize(Kx2::PokerSlotPlayerBetPrize prize) override;
    void OnPlayerGotJP(Kx2::PokerSlotPlayerGotJP jackpot) override;
    void OnPlayerGotBox(Kx2::PokerSlotPlayerGotBox box) override;
    void OnPlayerSlotSetting(Kx2::PokerSlotPlayerSlotSetting settings) override;
    void OnPlayerDecreaseMoney(Kx2::PokerSlotPlayerDecreaseMoney /*charge*/) override;
    void OnPlayerIncreaseMoney(Kx2::PokerSlotPlayerIncreaseMoney /*payment*/) override { OnMoneyCallback(); }
    void OnPokerSlotJP(Kx2::PokerSlotJP jackpots) override;

private:
    enum class ResultStep
    {
        REELS_STOPPING,
        AWARD,
        AMOUNT
    };

    static constexpr int ROD_FRAME_COUNT = 7;
    static constexpr std::array<std::uint32_t, 3> LOSING_ROW{8, 7, 6};

    // The game: PokerSlot.cpp.
    void Init();
    void Pull();
    void StepSpin();
    void StepResult();
    void EnterResultStep(ResultStep step);
    void StopReels();
    void StopOnLosingRow();
    void WinWithThreeOf(std::uint32_t symbol, Kx2::PokerSlotMode mode, std::uint32_t money);
    void ReloadSettingAndTell(const std::string& text);
    void OnMoneyCallback();

    // Its looks: PokerSlotDisplay.cpp.
    void BuildDisplay();
    void BuildDiamondBar();
    Engine::Sprite* AddPicture(const std::string& file, Engine::Point point, Engine::Point anchor);
    AnimationSpriteFrames* AddAnimation(Engine::Point point);
    [[nodiscard]] Engine::Point CalcPos(Engine::Point artworkPoint) const;
    [[nodiscard]] bool IsTouched(const Engine::Touch& touch) const;
    [[nodiscard]] bool IsTouchChart(const Engine::Touch& touch) const;
    void LowerRod();
    /// Returns whether the rod had gone all the way down.
    bool ReleaseRod();
    void ChangeBarState(LAR_BAR mode);
    void StopRollAction();
    void ShowAward();
    void AnimeBarScale(POKER_DIAMOND level);
    void UpdateOnlineJp(std::uint32_t amount);
    void ShowTip2();
    static void OnTipEnd(Engine::Node* tip) { tip->removeFromParent(); }
    static void OnTip2End(Engine::Node* tip) { tip->setVisible(false); }
    void OpenChart();
    void OnChartClose();

    std::shared_ptr<Kx2::IUserClient> m_userClient;
    std::shared_ptr<Kx2::PokerSlotModel> m_model;
    int m_moneyMultiple;
    int m_priorityDepth;
    std::function<void()> m_moneyCallback;

    State m_state = State::NOT_SHOWN;
    ResultStep m_resultStep = ResultStep::REELS_STOPPING;
    std::uint32_t m_stepTick = 0;
    bool m_isResultReady = false;
    bool m_isBoxWon = false;
    bool m_isChartOpen = false;
    /// Where the counter's present roll ends, and the next begins.
    std::uint32_t m_jackpot = 0;
    Kx2::PokerSlotPlayerBetPrize m_lastPrize;

    Engine::Rect m_machineRect;
    Engine::Rect m_chartRect;
    Engine::Node* m_layer = nullptr;
    Engine::Sprite* m_background = nullptr;
    std::array<AnimationSpriteFrames*, 3> m_reels{};
    AnimationSpriteFrames* m_rod = nullptr;
    AnimationSpriteFrames* m_barAnimation = nullptr;
    AnimationSpriteFrames* m_award = nullptr;
    RollNumber* m_counter = nullptr;
    Engine::Sprite* m_tip2 = nullptr;
    /// Null after the first pull.
    Engine::Sprite* m_rodTip = nullptr;
    Engine::Sprite* m_barMark = nullptr;
    Engine::Sprite* m_flash = nullptr;
    Engine::Label* m_label = nullptr;
};

} // namespace KxMobile
