/*
 * Turns a confirmed buy-in into a seat by trading commands with the joined game. OnCommand sorts
 * what arrives: lobby commands wait in m_commands, while table commands go into the application's
 * HandOver. ExecuteCmd reads a command's content and passes it to its handler.
 * SendRequestAllocated opens the exchange, and CmdAllocatedResult takes the answer as a seat, a
 * wait or a refusal. m_allocated records a granted seat, which decides how a cancellation must be
 * worded; entering play fills in the HandOver before the stage changes.
 */
#include "Classes/GameApp.h"
#include "Classes/Lobby/LobbyStage.h"
#include "Classes/Lobby/Pages/MainPage.h"
#include "KxMobile/Common/Hub/UserApplication.h"
#include "KxMobile/Common/MsgBox/MsgBoxMgr.h"
#include "KxMobile/Lobby/StageMenu/CommonStageMenu.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/Platform/Sound/SoundController.h"
#include "KxMobile/UI/Frame/CommonUIMgr.h"
#include "Vaskor/Trace.h"

using namespace KxMobile;

namespace
{

constexpr std::uint8_t FIRST_TABLE_COMMAND = 11;
constexpr std::uint8_t LAST_TABLE_COMMAND = 40;
/// Within the table's range, but not the table's.
constexpr std::uint8_t SPARE_LOBBY_COMMAND = 34;
// The request for the waiting box and its withdrawal both use this key, so that the two texts
// match.
constexpr char WAITING_TEXT[] = "STRING_ALLOCATED_WAITTING";

// NO_MONEY is left out because OnAllocationRefused answers it with the store.
const std::map<AllocatedReason, const char*> REFUSAL_TEXTS{
    {AllocatedReason::FAILED, "STRING_ALLOCATED_FAILED"},
    {AllocatedReason::SERVER_TYPE_ERROR, "STRING_ALLOCATED_SERVET_TYPE_ERROR"},
    {AllocatedReason::ROOM_PARAMETERS_ERROR, "STRING_ALLOCATED_ROOM_PARAMETERS_ERROR"},
    {AllocatedReason::ROOM_NOT_USING_AUTO, "STRING_ALLOCATED_ROOM_NOT_USING_AUTO"},
    {AllocatedReason::CONTEST_TIME_END, "STRING_ALLOCATED_CONTEST_TIME_END"},
    {AllocatedReason::MONEY_RANGE_ERROR, "STRING_ALLOCATED_MONEY_RANGE_ERROR"},
};

} // namespace

void LobbyStage::SendCommand(const Kx2::Command& command)
{
    Hub().SendCommand(UserApplication::GAME_SLOT, command);
}

void LobbyStage::OnCommand(int /*slot*/, const Kx2::Command& command)
{
    const std::uint8_t id = command.GetType();
    // Set on arrival, not when the queued command is handled: table commands that follow closely
    // behind would otherwise fail the test below and be lost.
    if (id == LobbyToClient::ENTER_PLAY_STAGE || id == LobbyToClient::MIDWAY_ENTER)
        m_enteringPlay = true;

    // Ids 0 to 10 and 34 are queued for the lobby. Ids 11 to 40 other than 34 are kept for the
    // table once play is being entered, so 12 is dropped before that and kept after it. Id 41 and
    // above is dropped.
    if (id < FIRST_TABLE_COMMAND || id == SPARE_LOBBY_COMMAND)
        m_commands.push_back(command);
    else if (id <= LAST_TABLE_COMMAND && m_enteringPlay)
        theApp().GetHandOver().keptCommands.push_back(command);
}

void LobbyStage::ExecuteCmd(const Kx2::Command& command)
{
    switch (command.GetType())
    {
    case LobbyToClient::ALLOCATED_RESULT:
        return CmdAllocatedResult(command.ReadContent<AllocatedResult>());
    case LobbyToClient::LEAVE_RESULT:
        return CmdLeaveResult(command.ReadContent<LeaveResult>());
    case LobbyToClient::ENTER_PLAY_STAGE:
        return CmdEnterPlayStage();
    case LobbyToClient::MIDWAY_ENTER:
        return CmdMidwayEnter();
    case LobbyToClient::THEME_PLAYER_INFO:
        return CmdThemePlayerInfo(command.ReadContent<ThemePlayerInfo>());
    // Named here so that it does not fall through to the warning below.
    case LobbyToClient::UPDATE_ONLINE_JP:
        return;
    case LobbyToClient::CANCEL_ALLOCATED_ACK:
        return CmdCancelAllocatedAck(command.ReadContent<CancelAllocatedAck>());
    default:
        Vaskor::Trace::Warn(__func__, "The lobby has no handler for a command", {"  command: " + command.ToString()});
    }
}

void LobbyStage::CmdThemePlayerInfo(const ThemePlayerInfo& info)
{
    HandOver& handOver = theApp().GetHandOver();
    handOver.themePlayerInfo = info;
    m_themePlayerInfoReceived = true;
    // A first entry starts from the room's maximum; a change of table keeps the amount already in
    // the HandOver.
    if (!handOver.isChangeTable)
        handOver.exchangeMoney = info.bringInMaximum;
}

void LobbyStage::SendRequestAllocated(std::uint32_t amount)
{
    HandOver& handOver = theApp().GetHandOver();
    // Hands the current rate, limits and balance to the exchange before it is asked for the
    // amount.
    UpdateExchangeRate();
    handOver.exchangeMoney = m_exchange->ComputeAllocatedMoney(amount);
    // An amount of 500 at a rate of 100 gives 50,000 chips.
    handOver.tableChips = handOver.exchangeMoney * handOver.exchangeRate;
    const RequestAllocated request{.themeFlag = handOver.themePlayerInfo.themeFlag,
                                   .bringInMoney = handOver.exchangeMoney,
                                   .isAutoExchange = handOver.isAutoExchange};
    SendCommand(Kx2::Command(LobbyToServer::REQUEST_ALLOCATED, request));
}

void LobbyStage::CmdAllocatedResult(const AllocatedResult& result)
{
    HandOver& handOver = theApp().GetHandOver();
    if (result.reason == AllocatedReason::SUCCESS)
    {
        // From here on, giving up takes a request to leave instead of a cancellation.
        m_allocated = true;
        handOver.allocatedSeats = result.seats;
        handOver.allocatedRoomIndex = result.roomIndex;
    }
    else if (result.reason != AllocatedReason::WAITING)
    {
        OnAllocationRefused(result.reason);
    }
    else if (!handOver.isChangeTable)
    {
        ShowWaitingBox();
    }
}

void LobbyStage::OnAllocationRefused(AllocatedReason reason)
{
    MsgBoxMgr& boxes = MsgBoxMgr::GetInstance();
    // The answer may be handled in the frame that asked, before the waiting box has come up.
    boxes.Withdraw(LocalizedText(WAITING_TEXT));
    // Closes the waiting box if it is already up. This has to come before the refusal puts up a
    // box of its own.
    boxes.CloseTopBox();
    EndTableChange();
    PlayLobbyMusic();
    // Without money there is nothing to try again with, so the game is left as well. The other
    // refusals stay joined.
    if (reason == AllocatedReason::NO_MONEY)
    {
        OpenPurchareMsg();
        return Hub().Leave(UserApplication::GAME_SLOT);
    }

    // A reason missing from the table shows no text, but the exchange window still reopens below.
    if (const auto text = REFUSAL_TEXTS.find(reason); text != REFUSAL_TEXTS.end())
        Inform(LocalizedText(text->second));
    // The game is still joined, so the player either tries again or leaves it by the window's cancel button.
    if (m_state == LOBBY_STATE_EXCHANGE)
        OpenExchangeInterface();
}

void LobbyStage::ShowWaitingBox()
{
    // The music comes back through PlayLobbyMusic on a refusal, on the answer to a cancellation,
    // or in OnLeft.
    SoundController::Instance().StopBackGroundMusic();
    MsgBoxMgr::GetInstance().RequestMsgBox(MsgBoxKind::CANCEL, LocalizedText(WAITING_TEXT), this,
                                           [this] { OnCancelAllocate(); });
}

void LobbyStage::OnCancelAllocate()
{
    // Before a seat is granted this cancels the request, which CmdCancelAllocatedAck answers;
    // afterwards it asks to leave the room, which CmdLeaveResult answers.
    SendCommand(Kx2::Command(m_allocated ? LobbyToServer::REQUEST_LEAVE : LobbyToServer::CANCEL_ALLOCATED,
                             RequestLeave{theApp().GetHandOver().allocatedRoomIndex}));
    EndTableChange();
}

void LobbyStage::EndTableChange()
{
    theApp().GetHandOver().isChangeTable = false;
    m_mainPage->setVisible(true);
}

// A refused cancellation with m_allocated set means that the seat was granted while the
// cancellation was on its way. Calling OnCancelAllocate again then sends REQUEST_LEAVE, as the
// flag is now set.
void LobbyStage::CmdCancelAllocatedAck(const CancelAllocatedAck& answer)
{
    PlayLobbyMusic();
    if (answer.accepted)
        Hub().Leave(UserApplication::GAME_SLOT);
    else if (m_allocated)
        OnCancelAllocate();
}

void LobbyStage::CmdLeaveResult(const LeaveResult& result)
{
    m_allocated = false;
    if (result.reason == LeaveReason::SUCCESS)
        Hub().Leave(UserApplication::GAME_SLOT);
}

void LobbyStage::CmdEnterPlayStage()
{
    if (m_stageMenu)
        m_stageMenu->GetManager().HideAllObjects();
    SetMenuUIEnabled(false);
    HandOver& handOver = theApp().GetHandOver();
    // Adds the buy-in back to the balance: 700 left and 300 brought in make 1,000.
    handOver.moneyBeforeTable = Money() + handOver.exchangeMoney;
    theApp().ChangeStage(STAGE_PLAY);
}

void LobbyStage::CmdMidwayEnter()
{
    // Must be set first, since the call below asks for the change of stage.
    theApp().GetHandOver().isMidwayEntry = true;
    CmdEnterPlayStage();
}
