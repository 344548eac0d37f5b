#pragma once

#include "Engine/Ref.h"
#include "KxMobile/UI/Panels/BasePanelManager.h"

#include <cstdint>
#include <memory>

class RankingPanel;
struct RoomInfo;

namespace KxMobile
{
class ActivityPanel;
class EmoticonPanel;
class PokerSlot;
} // namespace KxMobile

namespace Kx2
{
class IChatClient;
}

/// The portal's services at the table. Its nodes belong to the layer, which must outlive it.
class TablePanels : private KxMobile::BasePanelManager
{
public:
    explicit TablePanels(Engine::Node& layer);
    ~TablePanels() override;

    /// Once a frame.
    void Process();

    // What happens at the table.
    void OnHandReset();
    /// Its seats are display seats.
    void OnRoomInfo(const RoomInfo& room);
    /// For joining in mid-hand, when no room information comes.
    void SetSmallBlind(std::uint32_t smallBlind);
    void OnRoundStart();
    /// The pots' amounts rise over the top of the table, where the icons would cover them.
    void OnPotsSplit();
    void OnWinnerEffect();
    void OnExchangeOpened();

private:
    void CreateBroadcast(Engine::Node& layer);
    void CreateRanking();
    void CreateActivities(Engine::Node& layer);
    void CreateEmoticons(Engine::Node& layer);

    std::shared_ptr<Kx2::IChatClient> m_chat;
    RankingPanel* m_ranking = nullptr;
    KxMobile::ActivityPanel* m_activities = nullptr;
    KxMobile::PokerSlot* m_slot = nullptr;
    KxMobile::EmoticonPanel* m_emoticons = nullptr;
};
