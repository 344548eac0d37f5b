#pragma once

#include "Kobaltrix2/UserClient/Models/CallbackSlot.h"
#include "Kobaltrix2/UserClient/Models/PokerServiceModel.h"
#include "Kobaltrix2/UserClient/Models/Slot/PokerSlotRecords.h"

namespace Kx2
{

class RankingBaseModelCallbacks;
class RankingModel;

class PokerSlotModelCallbacks
{
public:
    virtual ~PokerSlotModelCallbacks() = default;
    virtual void OnPlayerBetResult(PokerSlotPlayerBetDataResult) {}
    virtual void OnPlayerBetPrize(PokerSlotPlayerBetPrize) {}
    virtual void OnPlayerGotJP(PokerSlotPlayerGotJP) {}
    virtual void OnPlayerGotBox(PokerSlotPlayerGotBox) {}
    virtual void OnPlayerSlotSetting(PokerSlotPlayerSlotSetting) {}
    virtual void OnPlayerDecreaseMoney(PokerSlotPlayerDecreaseMoney) {}
    virtual void OnPlayerIncreaseMoney(PokerSlotPlayerIncreaseMoney) {}
    virtual void OnPokerSlotJP(PokerSlotJP) {}
    virtual void OnIsScoreDouble(bool) {}
    virtual void OnPokerSlotRunning(bool) {}
};

/// The table's slot machine: its settings, the bets, and what they win.
class PokerSlotModel final : public PokerServiceModel, public std::enable_shared_from_this<PokerSlotModel>
{
public:
    explicit PokerSlotModel(std::shared_ptr<IServiceClientForUser> service);

    /// The model must be owned by a shared pointer by now.
    void Start() override;
    void Stop() override { ResetCallBackDelegate(); }
    void SetCallBackDelegate(PokerSlotModelCallbacks* callbacks) { m_callbacks.Set(callbacks); }
    void ResetCallBackDelegate() { m_callbacks.Set(nullptr); }

    /// Asks whether the machine runs.
    void RequestPokerSlot();
    /// Bets the stake of the mode's setting. Nothing is sent without one, or unless the machine runs.
    void PlayerBet(PokerSlotMode mode);

    [[nodiscard]] bool IsRunning() const { return m_isRunning; }
    [[nodiscard]] PokerSlotPlayerSlotSetting GetSettings() const { return m_settings; }

    void RequestSlotRank();
    /// Empty before Start.
    [[nodiscard]] std::shared_ptr<RankingModel> GetSlotRankingModel() const { return m_ranking; }
    void SetSlotRankingCallBack(RankingBaseModelCallbacks* callbacks);

private:
    void Handle(const Command& command) override;
    void OnRankingCommand(const Command& command);
    void SendSlotRankingCommand(const Command& command);

    template <class Record>
    void Report(const Command& command, void (PokerSlotModelCallbacks::*callback)(Record)) const
    {
        m_callbacks.Call(callback, command.ReadContent<Record>());
    }

    CallbackSlot<PokerSlotModelCallbacks> m_callbacks;
    PokerSlotPlayerSlotSetting m_settings;
    bool m_isRunning = false;
    std::shared_ptr<RankingModel> m_ranking;
};

} // namespace Kx2
