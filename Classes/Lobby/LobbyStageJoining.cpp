/*
 * Takes the player from a chosen room to the exchange window and back out again. DoEnterTheme
 * checks the money and joins the game, OnJoined asks for the room's terms, and the window's answer
 * leads either to a request for a seat or to leaving. OnJoinFailed and OnLeft undo what the
 * earlier steps set up, so that a room can be chosen again. m_isClickedTheme blocks a second join
 * in the meantime, and m_state tells how far the entry has come.
 */
#include "Classes/GameApp.h"
#include "Classes/Lobby/LobbyStage.h"
#include "Engine/Services/Log.h"
#include "KxMobile/Common/Hub/UserApplication.h"
#include "KxMobile/Common/MsgBox/MsgBoxMgr.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/Platform/Language/SystemMessage.h"
#include "KxMobile/Platform/ResourceNames/Sounds.h"
#include "KxMobile/Platform/Sound/SoundController.h"
#include "KxMobile/UI/Overlays/LoadingView.h"
#include "Vaskor/Text/FillTemplate.h"

using namespace KxMobile;

namespace
{

constexpr Kx2::ReleaseVersion RELEASE{1, 0, 0};

// The Chinese pattern names the currency both before and after the amount, the others after it
// alone, so the number and order of the arguments depend on the language.
std::string DescribeShortage(std::uint32_t minimum)
{
    const std::string pattern = LocalizedText("STRING_ENTER_ROOM_FAILED_NO_MONEY");
    const std::string currency = LocalizedText("STRING_LUMCOIN");
    return MultiLanguage::Instance().IsChineseLanguage() ? Vaskor::FillTemplate(pattern, currency, minimum, currency)
                                                         : Vaskor::FillTemplate(pattern, minimum, currency);
}

} // namespace

void LobbyStage::OnClickSelectTheme(std::size_t index)
{
    // Automatic joining comes through here too, so both ways of choosing a room share these
    // checks.
    if (m_layerMoving || m_state != LOBBY_STATE_THEME_LIST)
        return;
    // Also covers an empty list, where even index 0 is out of range.
    if (index >= m_vThemeInfoForShow.size())
    {
        return Engine::log("LobbyStage::OnClickSelectTheme selectIndex[%zu] >= m_vThemeInfoForShow.size()[%zu]", index,
                           m_vThemeInfoForShow.size());
    }
    DoEnterTheme(m_vThemeInfoForShow[index]);
    SoundController::Instance().PlaySoundWithNormalVolume(ResourceNames::SOUND_BUTTON);
}

void LobbyStage::DoContestEnterTheme(const std::string& themeName)
{
    // A contest knows its room by name, not by position, and that room may be absent from the
    // list.
    if (const ThemeInfoForSelectSelf* theme = FindTheme(m_vThemeInfoForShow, themeName))
        DoEnterTheme(*theme);
    else
        Engine::log("Error!!! LobbyStage::DoContestEnterTheme Can't find themeName[%s] to enter.", themeName.c_str());
}

void LobbyStage::DoEnterTheme(const ThemeInfoForSelectSelf& theme)
{
    // The flag stays set from the join until the join fails, the exchange is cancelled or the game
    // is left.
    if (m_isClickedTheme)
        return;
    const std::uint32_t money = Money();
    // Both limits are inclusive: with a range of 100 to 500, a player with 100 or 500 may enter,
    // 99 brings the offer of the store and 501 a message.
    if (money < theme.minimumMoney)
        return OpenPurchareMsg(DescribeShortage(theme.minimumMoney));
    if (money > theme.maximumMoney)
        return Inform(SystemMessage::GetJoinResult(Kx2::UserJoinGameResult::MONEY_IS_ABOVE_MAXIMUM));

    LoadingView::Instance()->AlphaLoading();
    SetMenuUIEnabled(false);
    m_isClickedTheme = true;
    Hub().Join(UserApplication::GAME_SLOT, theme.name, RELEASE);
    // The rate and the limit come from the chosen theme and are kept for UpdateExchangeRate, which
    // joins them to the room's own terms.
    theApp().GetHandOver().exchangeRate = theme.exchangeRate;
    theApp().GetHandOver().exchangeLimit = theme.smallBlind;
    m_state = LOBBY_STATE_JOINING;
}

void LobbyStage::OnJoined(int slot)
{
    m_state = LOBBY_STATE_JOINED;
    // The answer comes as THEME_PLAYER_INFO, and CmdThemePlayerInfo stores it.
    SendCommand(Kx2::Command(LobbyToServer::REQUEST_THEME_PLAYER_INFO));
    Hub().ResetMultipleRankingModel();
    Hub().RequireMultipleRankingModel(slot);
}

void LobbyStage::OnJoinFailed(int slot)
{
    // A lost connection has its own box.
    if (Client().IsConnected())
        Inform(SystemMessage::GetJoinResult(Hub().GetJoinResult(slot)));
    // Reverses what DoEnterTheme did: the state, the click flag, the loading view and the disabled
    // menu.
    m_state = LOBBY_STATE_THEME_LIST;
    m_isClickedTheme = false;
    LoadingView::Instance()->UnLoading();
    OnExchangeEnd();
}

// Runs both when the lobby asked to leave and when the portal put the player out, so it resets the
// whole entry, whatever step it had reached.
void LobbyStage::OnLeft(int slot)
{
    Engine::log("LobbyStage::OnLeft m_isClickedTheme[%d]", m_isClickedTheme);
    m_isClickedTheme = false;
    m_themePlayerInfoReceived = false;
    m_allocated = false;
    // The loading view from DoEnterTheme can still be up while the room's terms are awaited.
    if (m_state == LOBBY_STATE_JOINED)
        LoadingView::Instance()->UnLoading();

    // The portal can put the player out at any step on the way to a seat.
    const Kx2::LeaveGameReason reason = Hub().GetLeaveReason(slot);
    // A leave the player asked for needs no explanation.
    if (reason != Kx2::LeaveGameReason::USER_REQUEST && Client().IsConnected())
    {
        if (m_state == LOBBY_STATE_EXCHANGE)
            MsgBoxMgr::GetInstance().CloseTopBox();
        Inform(SystemMessage::GetLeaveReason(reason));
    }
    m_exchange->CloseExchangeWnd();
    OnExchangeEnd();
    EndTableChange();
    PlayLobbyMusic();

    // Reads the room index and clears it in one step. Index 17 means that a seat had been granted,
    // so the state becomes WAIT_CONNECTED and the index 0; with index 0 and a theme page, the list
    // opens again at once.
    const bool wasAtTable = std::exchange(theApp().GetHandOver().allocatedRoomIndex, 0) != 0;
    m_state = wasAtTable || !m_themePage ? LOBBY_STATE_WAIT_CONNECTED : LOBBY_STATE_THEME_LIST;
}

void LobbyStage::UpdateExchangeRate()
{
    // Needs the room's terms in the HandOver; the balance is read afresh on each call.
    const HandOver& handOver = theApp().GetHandOver();
    m_exchange->SetExchangeRate(handOver.exchangeRate, handOver.themePlayerInfo.bringInMinimum,
                                handOver.themePlayerInfo.bringInMaximum, Money(), handOver.exchangeLimit);
}

void LobbyStage::OpenExchangeInterface()
{
    UpdateExchangeRate();
    m_exchange->OpenExchangeWnd();
    SetMenuUIEnabled(false);
}

void LobbyStage::OnExchangeConfirmed(std::uint32_t money)
{
    SendRequestAllocated(money);
    OnExchangeEnd();
}

void LobbyStage::OnExchangeCancelled(std::uint32_t /*money*/)
{
    OnExchangeEnd();
    OnExchangeCancel();
}

void LobbyStage::OnExchangeCancel()
{
    m_isClickedTheme = false;
    Engine::log("LobbyStage::OnExchangeCancel m_isClickedTheme[%d]", m_isClickedTheme);
    // This only asks to leave; the state changes when OnLeft comes.
    Hub().Leave(UserApplication::GAME_SLOT);
}

void LobbyStage::OnExchangeEnd()
{
    // With a side page in place the menu stays disabled. OnLayerMoveEnd enables it once the main
    // page is back.
    if (!m_sidePage)
        SetMenuUIEnabled(true);
}
