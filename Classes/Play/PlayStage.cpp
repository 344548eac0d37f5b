/*
 * Runs the table's stage: it builds the table's components, queues incoming commands and works
 * them off frame by frame. OnCommand only appends to the queue, and StageProcess either runs one
 * command that can go at any time or moves the seats and the hand forward. Handlers are looked up
 * by command id in a table that InitExecuteCmd fills, and an error in one costs only that command.
 * Leaving and losing the connection end the stage through the hand-over record, which outlives it.
 */
#include "Classes/Play/PlayStage.h"

#include "Classes/GameApp.h"
#include "Classes/Play/Component/Components.h"
#include "Classes/Play/TableFrame.h"
#include "Classes/Play/TablePanels.h"
#include "Engine/Nodes/Layer.h"
#include "Kobaltrix2/UserClient/Models/PokerServiceManager.h"
#include "KxMobile/Common/Facades/DeviceCross.h"
#include "KxMobile/Common/Hub/UserApplication.h"
#include "KxMobile/Common/MsgBox/MsgBoxMgr.h"
#include "KxMobile/Platform/Language/SystemMessage.h"
#include "KxMobile/Platform/Settings/UserPreferences.h"
#include "KxMobile/Platform/Sound/SoundController.h"
#include "KxMobile/UI/Overlays/LoadingView.h"
#include "Vaskor/Exception.h"
#include "Vaskor/Trace.h"

#include <algorithm>

using namespace Engine;
using namespace KxMobile;
using Vaskor::Trace::WriteVerbose;

namespace
{
// The seat clock lies lowest, so its ring is drawn behind the panels; the exchange window lies
// above the other components.
constexpr int CLOCK_Z = 0;
constexpr int TABLE_Z = 10;
constexpr int BETTING_BAR_Z = 1100;
constexpr int WAIT_NOTICE_Z = 2100;
constexpr int EXCHANGE_Z = 2300;

/// The lobby's ids and unused ones, which are not even queued.
constexpr std::array<std::uint8_t, 6> IGNORED_IDS{4, 5, 7, 8, 9, 34};

/// These wait for no state of the hand.
bool RunsAnytime(std::uint8_t id)
{
    using namespace TableToClient;
    // The last comparison takes in DEMAND_EXCHANGE and every id above it, so a new id up there
    // runs at any time too.
    return id == LobbyToClient::ALLOCATED_RESULT || id == LobbyToClient::LEAVE_RESULT || id == PLAYER_CHANGE ||
           id == BET_FAIL || id == NOTIFY_INTERACTION || id == CONTEST_RESULT || id >= DEMAND_EXCHANGE;
}

UserApplication& Hub()
{
    return UserApplication::sharedUserApplication();
}
} // namespace

Ref<PlayStage> PlayStage::create()
{
    return makeRef<PlayStage>();
}

PlayStage::PlayStage() : m_layer(add(Layer::create()))
{
    // Commands kept from before this stage existed are queued ahead of new ones. The exchange
    // empties the kept list, so they are taken over once. Nothing runs yet, because the handlers
    // are only set up in StageBegin.
    for (const Kx2::Command& command : std::exchange(theApp().GetHandOver().keptCommands, {}))
        PlayStage::OnCommand(UserApplication::GAME_SLOT, command);
}

// Defined where TableFrame and TablePanels are complete types, which their unique_ptr members need
// for deleting them.
PlayStage::~PlayStage() = default;

void PlayStage::StageBegin()
{
    WriteVerbose("PlayStage::StageBegin");
    // The components must exist before any handler can run, and the loading view goes only when
    // both are ready.
    InitUI();
    InitExecuteCmd();
    LoadingView::Instance()->UnLoading();
}

void PlayStage::InitUI()
{
    m_frame = std::make_unique<TableFrame>(*m_layer, TableFrame::Handlers{
                                                         .changeTable = [this] { OnBtnChangeTableClick(); },
                                                         .switchTopUp = [this] { OnBtnAutoExchangeClick(); },
                                                         .leave = [this] { OnBtnLeaveClick(); },
                                                     });
    m_panels = std::make_unique<TablePanels>(*m_layer);

    // The components know the stage only through these two interfaces.
    StarvelliumCallbacks& stage = *this;
    ExchangeCallbacks& exchangeOwner = *this;
    m_clock = m_layer->add(makeRef<ClockMgr>(stage), CLOCK_Z);
    // The seat panels come before the blinds, which put the dealer button among them. Components
    // that share a z are drawn in the order in which they are added here.
    m_seatPanels = m_layer->add(makeRef<SVPlayerInfo>(), TABLE_Z);
    m_blinds = m_layer->add(makeRef<BlindMgr>(stage, *m_seatPanels), TABLE_Z);
    m_detector = m_layer->add(makeRef<CardKindDetector>(), TABLE_Z);
    // The dealer and the result display work on the same m_cards.
    m_dealer = m_layer->add(makeRef<Dealer>(stage, m_cards), TABLE_Z);
    m_result = m_layer->add(makeRef<ResultMgr>(m_cards), TABLE_Z);
    m_chest = m_layer->add(makeRef<ChestMgr>(stage), TABLE_Z);
    m_chips = m_layer->add(makeRef<ChipController>(stage), TABLE_Z);
    m_raiseBar = m_layer->add(makeRef<RaiseBar>(stage), BETTING_BAR_Z);
    m_waitNotice = m_layer->add(makeRef<WaitNewGame>(), WAIT_NOTICE_Z);
    m_exchange = m_layer->add(makeRef<ExchangeInterface>(exchangeOwner), EXCHANGE_Z);
}

void PlayStage::StageEnd()
{
    WriteVerbose("PlayStage::StageEnd");
    // The chips are told to end, and the panels and the frame are destroyed, while the layer they
    // were built on is still in place.
    m_chips->EndData();
    m_panels.reset();
    m_frame.reset();
    m_layer->removeFromParent();
    SoundController::Instance().StopBackGroundMusic();
    SoundController::Instance().SoundControlerUnloadAllSound(false);

    // The services are bound to this login's client; only the lobby goes on with it.
    if (theApp().GetRequestedStageKind() != STAGE_LOBBY)
        Kx2::PokerServiceManager::Instance()->Stop();
}

void PlayStage::StageProcess(float /*seconds*/)
{
    m_frame->UpdateNetworkQuality();
    m_panels->Process();
    // An anytime command uses up the whole frame, so the seats and the hand move on only when none
    // is at the head of the queue.
    if (RunAnytimeCommand())
        return;
    ApplySeatChanges();
    StepHand();
}

// Record is deduced from the handler's parameter, so the handler's signature alone decides what is
// read from the command. The reading happens inside the stored function, where RunHead catches a
// Vaskor::Exception.
template <class Record>
void PlayStage::Handle(std::uint8_t id, const char* name, void (PlayStage::*handler)(Record))
{
    m_handlers.at(id) = {
        name, [this, handler](const Kx2::Command& command) { (this->*handler)(command.ReadContent<Record>()); }};
}

// For handlers that take no record; the command's content is ignored.
void PlayStage::Handle(std::uint8_t id, const char* name, void (PlayStage::*handler)())
{
    m_handlers.at(id) = {name, [this, handler](const Kx2::Command&) { (this->*handler)(); }};
}

void PlayStage::InitExecuteCmd()
{
    using namespace TableToClient;
// The macro also turns the handler's name into the text that ExecuteCmd traces. Entering an id
// twice would keep only the later handler.
#define HANDLE(id, handler) Handle(id, #handler, &PlayStage::handler)
    HANDLE(LobbyToClient::ALLOCATED_RESULT, CmdAllocatedResult);
    HANDLE(LobbyToClient::LEAVE_RESULT, CmdLeaveResult);
    HANDLE(LobbyToClient::ENTER_PLAY_STAGE, CmdEnterPlayStage);
    HANDLE(PLAYER_CHANGE, CmdNotifyPlayerChange);
    HANDLE(PLAYER_ALREADY, CmdPlayerAlready);
    HANDLE(ROOM_INFO, CmdRoomInfo);
    HANDLE(START_GAME_ROUND, CmdStartGameRound);
    HANDLE(ALL_SEAT_INFO, CmdAllSeatInfo);
    HANDLE(NOTIFY_PLAYER_ACTION, CmdNotifyPlayerAction);
    HANDLE(BET_FAIL, CmdBetFail);
    HANDLE(PLAYER_ACTION_RESULT, CmdPlayerActionResult);
    HANDLE(FLOP_INFO, CmdFlopInfo);
    HANDLE(TURN_INFO, CmdTurnInfo);
    HANDLE(RIVER_INFO, CmdRiverInfo);
    HANDLE(CARD_RESULT_INFO, CmdCardResultInfo);
    HANDLE(MONEY_RESULT_INFO, CmdMoneyResultInfo);
    HANDLE(CHOOSE_OPEN_CARD, CmdChooseOpenCard);
    HANDLE(OPEN_CARD_RESULT, CmdOpenCardResult);
    HANDLE(NOTIFY_INTERACTION, CmdNotifyInteraction);
    HANDLE(OPEN_ALL_HAND, CmdOpenAllHand);
    HANDLE(END_GAME_ROUND, CmdEndGameRound);
    HANDLE(PLAYER_CONTINUE, CmdPlayerContinue);
    HANDLE(CONTEST_RESULT, CmdContestResult);
    HANDLE(DEMAND_EXCHANGE, CmdDemandExchange);
    HANDLE(DEMAND_EXCHANGE_RESULT, CmdDemandExchangeResult);
    HANDLE(PLAYER_AUTO_BET_RESULT, CmdPlayerAutoBetResult);
    HANDLE(AUTO_EXCHANGE_ACK, CmdAutoExchangeAck);
    HANDLE(PLAYER_CHEST_INFO, CmdPlayerChestInfo);
    HANDLE(OPEN_CHEST_INFO, CmdOpenChestInfo);
#undef HANDLE
}

void PlayStage::OnCommand(int /*slot*/, const Kx2::Command& command)
{
    // Ids from COMMAND_ID_COUNT up are dropped here, before they can reach the handler table,
    // which RunAnytimeCommand looks into outside of any try block.
    const std::uint8_t id = command.GetType();
    if (id >= COMMAND_ID_COUNT || std::find(IGNORED_IDS.begin(), IGNORED_IDS.end(), id) != IGNORED_IDS.end())
        return;
    WriteVerbose("Play - OnCommand : %d", id);
    m_commands.push_back(command);
}

std::optional<std::uint8_t> PlayStage::GetHead() const
{
    // An empty queue gives no value, so callers must test the result before they use the id.
    if (m_commands.empty())
        return std::nullopt;
    return m_commands.front().GetType();
}

bool PlayStage::RunHead()
{
    // The queue must not be empty. The command leaves it before it runs, so one that throws isn't
    // tried again in the next frame, and a handler that changes the queue doesn't disturb the
    // command being run.
    const Kx2::Command command = std::move(m_commands.front());
    m_commands.pop_front();
    try
    {
        ExecuteCmd(command);
        return true;
    }
    catch (const Vaskor::Exception& error)
    {
        // Only Vaskor::Exception is caught. False tells the caller that the command was lost, so
        // its effect on the hand can't be counted on.
        Vaskor::Trace::WriteWarning("Dropped the table command %s: %s", command, error.GetMessage());
        return false;
    }
}

void PlayStage::ExecuteCmd(const Kx2::Command& command)
{
    const Handler& handler = m_handlers.at(command.GetType());
    if (!handler.run)
        return;
    WriteVerbose("===== %s =====", handler.name);
    handler.run(command);
    WriteVerbose("--------------------");
}

bool PlayStage::RunAnytimeCommand()
{
    // No state would ever take an id that has no handler, so it goes the same way.
    const std::optional<std::uint8_t> id = GetHead();
    // Only the head is looked at, so an anytime command behind one that waits for the hand keeps
    // its place and the order of arrival holds.
    if (!id || (!RunsAnytime(*id) && m_handlers.at(*id).run))
        return false;
    // The result is not needed: even a command that failed has left the queue and used up this
    // frame.
    RunHead();
    return true;
}

void PlayStage::SendCommand(const Kx2::Command& command)
{
    Hub().SendCommand(UserApplication::GAME_SLOT, command);
}

void PlayStage::UpdateUserMoney()
{
    m_frame->UpdateUserMoney();
}

bool PlayStage::TakeChestHint()
{
    // The exchange returns the old flag and sets it, so the first call gives true and later ones
    // false. The flag lies in the hand-over record, so a new stage doesn't show the hint again.
    return !std::exchange(theApp().GetHandOver().isChestHintShown, true);
}

void PlayStage::Vibrate()
{
    if (UserPreferences::Instance().GetShock())
        DeviceCross::Instance().VibrateMobile();
}

void PlayStage::OnServiceEvent()
{
    WriteVerbose("PlayStage::OnServiceEvent - to do");
}

void PlayStage::OnDisconnected()
{
    const Kx2::DisconnectReason reason = Hub().GetDisconnectReason();
    WriteVerbose("PlayStage::OnDisconnected : %d", reason);
    theApp().GetHandOver().expelReason = HandOver::EXPELLED_BY_DISCONNECT;
    // A player who asked to disconnect needs no explanation. The stage is left either way.
    if (reason != Kx2::DisconnectReason::USER_REQUEST)
        MsgBoxMgr::GetInstance().RequestMsgBox(MsgBoxKind::CONFIRM, SystemMessage::GetDisconnectReason(reason),
                                               STAGE_LOBBY);

    OnConfirmLeave();
}

void PlayStage::OnLeft(int slot)
{
    const Kx2::LeaveGameReason reason = Hub().GetLeaveReason(slot);
    WriteVerbose("PlayStage::OnLeft : %d", reason);
    // No message when the player chose to leave, nor when the connection broke, which
    // OnDisconnected reports itself.
    if (reason != Kx2::LeaveGameReason::USER_REQUEST && reason != Kx2::LeaveGameReason::BASE_DISCONNECT)
    {
        // Checks the link when it is called, not when the box is requested, as the connection may
        // have gone by then.
        const auto disconnect = [] {
            if (Hub().GetUserClient()->IsConnected())
                Hub().Disconnect();
        };
        MsgBoxMgr::GetInstance().RequestMsgBox(MsgBoxKind::CONFIRM, SystemMessage::GetLeaveReason(reason), nullptr,
                                               disconnect, STAGE_LOBBY);
    }

    // There is no table any more. If the link is gone too, OnDisconnected follows and leads to the login stage.
    HandOver& handOver = theApp().GetHandOver();
    // Clears the room and the wish to change tables, so neither is carried over from the table
    // that has just been left.
    handOver.allocatedRoomIndex = 0;
    handOver.isChangeTable = false;
    if (Hub().GetUserClient()->IsConnected())
        theApp().ChangeStage(STAGE_LOBBY);
}
