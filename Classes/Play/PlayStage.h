#pragma once

#include "Classes/Play/Component/Betting/ExchangeInterface.h"
#include "Classes/Play/Component/Cards/PokerController.h"
#include "Classes/Play/Component/StarvelliumCallbacks.h"
#include "Classes/Play/HandProgress.h"
#include "Kobaltrix2/Common/Command.h"
#include "Kobaltrix2/Common/Table/TableRecords.h"
#include "KxMobile/Common/App/StageBase.h"
#include "Vaskor/FiniteState.h"

#include <deque>
#include <functional>
#include <memory>

enum class AutoOption;
class BlindMgr;
class CardKindDetector;
class ChestMgr;
class ChipController;
class ClockMgr;
class Dealer;
class RaiseBar;
class ResultMgr;
class SVPlayerInfo;
class TableFrame;
class TablePanels;
class WaitNewGame;

/// The poker table. The server's commands wait in a queue, and a state machine takes each when the animations of the
/// one before have ended; so the screen may lag behind the server, but never skips. Engine thread only.
///
/// The stage is split by concern:
///   PlayStage.cpp        building, ending, the command queue, the connection
///   PlayStageHand.cpp    the state machine, up to the river
///   PlayStageResult.cpp  the show-down and the pay-out
///   PlayStageSeats.cpp   who sits where, leaving, topping up
///   PlayStageRound.cpp   the commands of the deal and the betting rounds
///   PlayStageBetting.cpp what the local player sends
///   PlayStageServices.cpp small services to the application
class PlayStage final : public KxMobile::StageBase, private StarvelliumCallbacks, private ExchangeCallbacks
{
public:
    enum GameState
    {
        PLAY_SV_RESET = 0,
        PLAY_SV_REQUEST_SEAT,
        PLAY_SV_RECIVE_TALBE,
        PLAY_SV_ENTER_MID_WAY,
        PLAY_SV_WAIT_ROUND_START,
        PLAY_SV_DEAL_HOLE_CARDS,
        PLAY_SV_POST_BLINDS,
        PLAY_SV_WAIT_ACTION,
        PLAY_SV_TURN_START,
        PLAY_SV_MY_TURN,
        PLAY_SV_WAIT_ACTION_RESULT,
        PLAY_SV_OPEN_ALL_HAND,
        PLAY_SV_DEAL_FLOP,
        PLAY_SV_DEAL_TURN,
        PLAY_SV_DEAL_RIVER,
        PLAY_SV_WAIT_MONEY_RESULT,
        PLAY_SV_SHOW_CARD_KIND,
        PLAY_SV_SHOW_DECISION,
        PLAY_SV_SETTLE,
        PLAY_SV_CHOOSE_SHOW,
        PLAY_SV_WAIT_SHOW_RESULT,
        PLAY_SV_PAY_OUT,
        PLAY_SV_ROUND_OVER,
        PLAY_SV_LEAVE,
    };

    [[nodiscard]] static Engine::Ref<PlayStage> create();

    /// Takes over the commands that came while the lobby still ran.
    PlayStage();
    ~PlayStage() override;

    void StageBegin() override;
    void StageEnd() override;
    void StageProcess(float seconds) override;
    void SetInputShow(bool /*isShown*/) override {}
    void KeyBackClicked() override { OnBtnLeaveClick(); }
    void UpdateUserMoney() override;

    void OnCommand(int slot, const Kx2::Command& command) override;
    void OnDisconnected() override;
    void OnServiceEvent() override;
    void OnLeft(int slot) override;

    [[nodiscard]] GameState GetState() const { return m_state.GetCurrent(); }
    /// The commands that have come and are yet to be run.
    [[nodiscard]] std::size_t CountWaitingCommands() const { return m_commands.size(); }
    /// The display seat of one of the server's.
    [[nodiscard]] std::uint8_t TransformSeat(int serverSeat) const;

    // PlayStageServices.cpp
    /// Writes on the cloth what the slot machine can pay.
    void ShowSlotTip();
    /// Unless the stage ends first.
    void RunAfter(std::uint32_t milliseconds, std::function<void()> callback);
    /// Closes the raise slider.
    void OnAppStatusChanged();
    /// Gives up the table for the login stage.
    void OnConfirmLeave();

private:
    static constexpr std::size_t COMMAND_ID_COUNT = 41;

    struct Handler
    {
        const char* name = nullptr;
        std::function<void(const Kx2::Command&)> run;
    };

    // PlayStage.cpp
    void InitUI();
    void InitExecuteCmd();
    template <class Record>
    void Handle(std::uint8_t id, const char* name, void (PlayStage::*handler)(Record));
    void Handle(std::uint8_t id, const char* name, void (PlayStage::*handler)());
    [[nodiscard]] std::optional<std::uint8_t> GetHead() const;
    /// Takes the head of the queue and runs it. False if its record could not be read, which then changed nothing.
    bool RunHead();
    /// The same, if the head has this id.
    bool RunHeadIf(std::uint8_t id) { return GetHead() == id && RunHead(); }
    void ExecuteCmd(const Kx2::Command& command);
    bool RunAnytimeCommand();
    void SendCommand(const Kx2::Command& command) override;
    bool TakeChestHint() override;
    static void Vibrate();

    // PlayStageHand.cpp
    void StepHand();
    void StepReset();
    void StepReceiveTable();
    void DropUntilSeatsArrive();
    void StepCatchUp();
    void StepWaitRoundStart();
    void StepDealHoleCards();
    void StepPostBlinds();
    void ThrowBlind(int seat, PlayerAction blind);
    void StepWaitAction();
    /// Runs a command of a betting round and requests the state that follows it. False for any other id.
    bool TakeRoundCommand(std::uint8_t id);
    void StepTurnStart();
    void StepMyTurn();
    void StepWaitActionResult();
    void StepDealBoard(DealingRound street);
    void StepRoundOver();
    void Stamp() { m_stamp = Vaskor::TickClock::Now(); }
    [[nodiscard]] bool HasWaited(std::uint32_t milliseconds) const
    {
        return Vaskor::TickClock::Since(m_stamp) > milliseconds;
    }
    void OnBlindMotionEnd() override;
    void OnDealRoundEnd(DealingRound round) override;
    void OnThrowChipStop(int seat) override;
    void OnDealerActionStop() override;

    // PlayStageResult.cpp
    void CmdOpenAllHand(OpenAllHand record);
    void CmdCardResultInfo(CardResultInfo result);
    void CmdMoneyResultInfo(MoneyResultInfo result);
    void CmdChooseOpenCard();
    void CmdOpenCardResult(OpenCardResult result);
    void CmdEndGameRound(EndGameRound record);
    void CmdContestResult(ContestResult result);
    void KeepCardResult(CardResultInfo result);
    void KeepMoneyResult(MoneyResultInfo result);
    void StepOpenAllHand();
    void StepWaitMoneyResult();
    void StepShowCardKind();
    void StepShowDecision();
    void StepSettle();
    void StepChooseShow();
    void StepWaitShowResult();
    void SplitPots();
    void StepPayOut();
    void StartShowClock(int seat);
    void ResultShowCardKind();
    void PlayResultMusic();
    void ClearTable();
    void OnCollectChipStop() override;
    void OnOpenAllCardStop() override;
    void OnSeparatingAssignComplete() override;
    void OnAssignChipStop(int seat) override;
    void PlayWinnerEffect(int seat, bool isBigWin) override;

    // PlayStageSeats.cpp
    void CmdAllocatedResult(AllocatedResult result);
    void CmdLeaveResult(LeaveResult result);
    void CmdEnterPlayStage();
    void CmdNotifyPlayerChange(GamePlayerInfo player);
    void CmdPlayerAlready(PlayerAlready record);
    void CmdPlayerContinue(PlayerContinue record);
    void CmdNotifyInteraction(NotifyInteraction record);
    void CmdRoomInfo(RoomInfo room);
    void CmdAllSeatInfo(AllSeatInfo hand);
    void CmdDemandExchange(DemandExchange demand);
    void CmdDemandExchangeResult(DemandExchangeResult result);
    void CmdAutoExchangeAck(AutoExchangeAck answer);
    void CmdPlayerChestInfo(PlayerChestInfo info);
    void CmdOpenChestInfo(OpenChestInfo info);
    void SetHasUserInfo();
    void TransformRoomInfoSeat();
    void RestoreSeat(const SeatInfo& seat, bool isSettling);
    void SeatWaitingPlayer(GamePlayerInfo player);
    void ApplySeatChanges();
    void ShowWaitNewGame(bool show);
    void CheckWaitNewGame();
    void ShowPayBackMoney();
    void SendRequestChestInfo();

    // PlayStageRound.cpp
    void CmdStartGameRound(StartGameRound round);
    void CmdNotifyPlayerAction(NotifyPlayerAction turn);
    void CmdBetFail(BetFail failure);
    void CmdPlayerActionResult(PlayerActionResult result);
    void CmdPlayerAutoBetResult(PlayerAutoBetResult result);
    void CmdFlopInfo(FlopInfo flop);
    void CmdTurnInfo(OneCardInfo turn);
    void CmdRiverInfo(OneCardInfo river);
    void AddBoardCard(CardData card, const char* name);
    void FoldSeat(int seat);
    void MarkAllIn(int seat);
    void UpdateBetInfo(std::uint32_t ownBet);
    [[nodiscard]] bool CanStillAct() const;
    [[nodiscard]] std::uint32_t GetBigBlind() const { return 2 * m_room.smallBlind; }
    static void PlayBGMusic();
    void PlayAllInMusic();
    void OnRiverCardEffectEnd() override;
    void OnRiverCardDelayEnd() override;

    // PlayStageBetting.cpp
    void SendPlayerBet(PlayerAction action, std::uint32_t bet);
    void SendChosenBet(PlayerAction action, std::uint32_t bet);
    [[nodiscard]] std::uint32_t GetCallAmount() const;
    void ShowBettingButtons();
    void AutoAction(AutoOption option);
    void ShowCallOnceText(std::int64_t amount);
    void OnBtnCallClick(Engine::Object* sender) override;
    void OnBtnCheckClick(Engine::Object* sender) override;
    void OnBtnFoldClick(Engine::Object* sender) override;
    void OnBtnAllInClick(Engine::Object* sender) override;
    void OnBtnRaiseClick(Engine::Object* sender) override;
    void OnBtnRaiseConfirmClick(Engine::Object* sender, std::uint32_t bet) override;
    void OnBtnShowCardClick(Engine::Object* sender, bool show) override;
    void OnCloseRaiseScroller() override;
    void OnHurryUp() override;
    void OnClockStop() override;
    void OnBtnLeaveClick();
    void OnBtnChangeTableClick();
    void OnBtnAutoExchangeClick();
    void SendLeaveTable();
    void SendDemandExchangeAck(bool agree, std::uint32_t money);
    void OnExchangeConfirmed(std::uint32_t money) override { SendDemandExchangeAck(true, money); }
    void OnExchangeCancelled(std::uint32_t money) override { SendDemandExchangeAck(false, money); }

    // The screen. The layer owns the components, from StageBegin to StageEnd.
    Engine::Node* m_layer;
    std::unique_ptr<TableFrame> m_frame;
    std::unique_ptr<TablePanels> m_panels;
    PokerController m_cards;
    ChipController* m_chips = nullptr;
    RaiseBar* m_raiseBar = nullptr;
    ClockMgr* m_clock = nullptr;
    Dealer* m_dealer = nullptr;
    SVPlayerInfo* m_seatPanels = nullptr;
    BlindMgr* m_blinds = nullptr;
    CardKindDetector* m_detector = nullptr;
    ResultMgr* m_result = nullptr;
    ChestMgr* m_chest = nullptr;
    ExchangeInterface* m_exchange = nullptr;
    WaitNewGame* m_waitNotice = nullptr;

    // What the server has sent, and the table has not come to yet. The seats in these are still the server's.
    std::array<Handler, COMMAND_ID_COUNT> m_handlers;
    std::deque<Kx2::Command> m_commands;
    std::deque<GamePlayerInfo> m_leaving;
    std::deque<GamePlayerInfo> m_entering;

    // The room, by display seat.
    RoomInfo m_room;
    int m_seatOffset = 0;
    int m_localSeat = 0;
    std::uint8_t m_localServerSeat = 0;
    SeatStates m_seatStates{};
    /// As the hand began.
    SeatChips m_seatChips{};
    PerSeat<bool> m_allIn{};
    PerSeat<bool> m_folded{};
    PerSeat<PlayerActionResult> m_lastActions;
    std::uint32_t m_betLimit = 0;

    // The hand.
    Vaskor::FiniteState<GameState> m_state;
    HandProgress m_hand;
    /// When the current pause between two steps began.
    std::uint32_t m_stamp = 0;
    /// When the chips of the last pot paid came to rest; the next pot waits for it.
    std::uint32_t m_payOutStamp = 0;
    std::uint32_t m_ownBet = 0;
    /// In a row, from hand to hand.
    int m_missedTurns = 0;
};
