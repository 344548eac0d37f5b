/*
 * Attaches the portal's chat, broadcast, slot, ranking, activity and emoticon parts to the table.
 * The constructor creates them in a fixed order, and the event methods then show and hide them as
 * a hand goes on: a reset brings the ranking and activity icons, the start of a round brings the
 * emoticons, and the split of the pots and the winner effect take them away again. Process has to
 * run every frame to drive the slot and the poker service's commands. The nodes stay with the
 * layer, and this class holds only plain pointers to them.
 */
#include "Classes/Play/TablePanels.h"

#include "Classes/ResourceNames/TableLayout.h"
#include "Kobaltrix2/Common/IChatClient.h"
#include "Kobaltrix2/Common/Table/SeatRecords.h"
#include "Kobaltrix2/UserClient/Models/PokerServiceManager.h"
#include "KxMobile/Common/Config/ConfigReader.h"
#include "KxMobile/Common/Hub/UserApplication.h"
#include "KxMobile/Lobby/Activity/ActivityPanel.h"
#include "KxMobile/Lobby/Contest/RankingPanel.h"
#include "KxMobile/Lobby/Emoticon/EmoticonPanel.h"
#include "KxMobile/Lobby/Slot/PokerSlot.h"
#include "KxMobile/UI/Broadcast/BroadcastMgr.h"
#include "KxMobile/UI/DisplayFix.h"

using namespace Engine;
using KxMobile::UserApplication;

namespace
{
// The three levels stack upwards: the slot at 2200, the panels over it at 2250, and the banners
// and activity messages on top at 2400.
constexpr int SLOT_Z = 2200;
constexpr int PANEL_Z = 2250;
constexpr int BANNER_Z = 2400;
constexpr Point ACTIVITY_ICON_POINT{0.244, 0.848};
constexpr int SLOT_MONEY_MULTIPLE = 3;
constexpr int SLOT_PRIORITY_DEPTH = 2199;
} // namespace

TablePanels::TablePanels(Node& layer)
    : m_chat(UserApplication::sharedUserApplication().RequireChatClient(UserApplication::GAME_SLOT))
{
    CreateBroadcast(layer);
    // Before the panels: they open over it, and of two equal touch priorities the later one wins.
    m_slot = layer.add(makeRef<KxMobile::PokerSlot>(UserApplication::sharedUserApplication().GetUserClient(),
                                                    SLOT_MONEY_MULTIPLE, SLOT_PRIORITY_DEPTH),
                       SLOT_Z);
    // Comes before the create methods, which add their panels to the base class's menu layer and
    // register them with AddPanel.
    SetContainer(&layer, PANEL_Z);
    CreateRanking();
    CreateActivities(layer);
    CreateEmoticons(layer);
}

// The nodes may live on in the layer, so they are hidden and reset here, not removed. The calls go
// through plain pointers, which is why the layer must still exist at this point.
TablePanels::~TablePanels()
{
    m_ranking->SetIsShowRankingIcon(false);
    m_activities->setIsShowIcon(false);
    m_emoticons->ClearAndHide();
    m_slot->Reset();
    if (m_chat)
        m_chat->DisableChatroom();
}

void TablePanels::CreateBroadcast(Node& layer)
{
    // There may be no chat client. When there is one, the chat room is opened before the broadcast
    // starts, and the destructor closes it again.
    if (m_chat)
        m_chat->EnableChatroom();
    KxMobile::BroadcastMgr* broadcast = layer.add(makeRef<KxMobile::BroadcastMgr>(m_chat), BANNER_Z);
    broadcast->Start();
    broadcast->SetKeyword(KxMobile::ConfigReader::Instance().GetConfigData("Broadcast"));
}

void TablePanels::CreateRanking()
{
    UserApplication& hub = UserApplication::sharedUserApplication();
    m_ranking = m_menuLayer->add(makeRef<RankingPanel>(hub.RequireMultipleRankingModel(UserApplication::GAME_SLOT),
                                                       hub.GetUserClient(), ResourceNames::RANKING_ICON_POINT));
    AddPanel(m_ranking, 0);
}

void TablePanels::CreateActivities(Node& layer)
{
    const auto theme = UserApplication::sharedUserApplication().GetThemeId(UserApplication::GAME_SLOT);
    const auto panel = KxMobile::ActivityPanel::create(KxMobile::ActivityType::TABLE, theme);
    panel->SetIconPosition(DisplayFix::Percent(ACTIVITY_ICON_POINT));
    // The icon stays hidden until the first OnHandReset.
    panel->setIsShowIcon(false);
    AddPanel(panel, 0);
    // The message view goes on the layer itself, at the banners' level, and so lies above the
    // panels.
    layer.addChild(panel->getActivityMessageView(), BANNER_Z);
    m_activities = panel;
}

void TablePanels::CreateEmoticons(Node& layer)
{
    const UserApplication& hub = UserApplication::sharedUserApplication();
    m_emoticons = m_menuLayer->add(KxMobile::EmoticonPanel::create(
        hub.GetUserClient(), hub.GetGameClient(UserApplication::GAME_SLOT), ResourceNames::EMOTICON_ICON_POINT));
    m_emoticons->SetAnimatePosition(ResourceNames::EMOTICON_POINTS);
    // Hidden until OnRoundStart.
    m_emoticons->setVisible(false);
    AddPanel(m_emoticons, 0);
    // The animations hang on the layer, not on the panel, so they are not tied to the panel's
    // place in the menu layer.
    layer.addChild(m_emoticons->GetAnimateNode(), PANEL_Z);
}

void TablePanels::Process()
{
    m_slot->Process();
    Kx2::PokerServiceManager::Instance()->ProcessCommand();
}

// Begins the cycle of a hand: the ranking is refreshed before its icon appears, and the emoticons
// wait for the round to start.
void TablePanels::OnHandReset()
{
    m_ranking->UpdateRankingData();
    m_ranking->SetIsShowRankingIcon(true);
    m_activities->setIsShowIcon(true);
    m_emoticons->setVisible(false);
}

void TablePanels::OnRoomInfo(const RoomInfo& room)
{
    SetSmallBlind(room.smallBlind);
    // Starts with 0 for every seat, so a seat without a player stays 0 and an account that has
    // left is not carried over. A seat index of SEAT_COUNT or more makes at() throw.
    std::array<std::uint32_t, SEAT_COUNT> accounts{};
    for (const GamePlayerInfo& player : room.players)
        accounts.at(player.seatIndex) = player.accountId;
    m_emoticons->SetPlayerAccountId(accounts);
}

void TablePanels::SetSmallBlind(std::uint32_t smallBlind)
{
    m_ranking->SetTableLevel(smallBlind);
}

void TablePanels::OnRoundStart()
{
    m_emoticons->setVisible(true);
}

void TablePanels::OnPotsSplit()
{
    m_ranking->SetIsShowRankingIcon(false);
    m_activities->setIsShowIcon(false);
}

void TablePanels::OnWinnerEffect()
{
    // Hides the icons itself, so it does not depend on an earlier OnPotsSplit in the same hand.
    OnPotsSplit();
    m_emoticons->ClearAndHide();
}

void TablePanels::OnExchangeOpened()
{
    m_slot->ResetRodAct();
}
