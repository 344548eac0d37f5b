#pragma once

#include "Classes/Play/Component/Cards/ShockCardMgr.h"
#include "Classes/Play/Component/Seats.h"

class StarvelliumCallbacks;
class TurnCardMgr;

/// The five board cards. A frame number of PokerController::NO_FRAME leaves its place empty and holds nothing up.
class PublicCardMgr : public ShockCardMgr
{
public:
    /// Both must outlive this.
    PublicCardMgr(StarvelliumCallbacks& stage, TurnCardMgr& turner) : m_stage(stage), m_turner(turner) {}

    void ClearAndOpenCard(int index, int frameNumber, float delay);
    /// Slams the river down face down, lets it lie, then turns it.
    void OpenRiverCard(int frameNumber);
    void ShockCard();
    void ClearAllCard();

private:
    void OnCardTurned(int index);

    StarvelliumCallbacks& m_stage;
    TurnCardMgr& m_turner;
    std::array<Engine::Ref<Engine::Sprite>, BOARD_CARD_COUNT> m_cards;
    Engine::Ref<Engine::Sprite> m_riverCover;
};
