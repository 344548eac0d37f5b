#pragma once

#include "Classes/Play/Component/Cards/PlayerCardMgr.h"
#include "Classes/Play/Component/Cards/PublicCardMgr.h"
#include "Classes/Play/Component/Cards/TurnCardMgr.h"
#include "Classes/Play/Component/StarvelliumCallbacks.h"

/// Everything that happens to cards on the table. It shows what the card store holds, and decides nothing.
class Dealer : public Engine::Node
{
public:
    /// Both must outlive this.
    Dealer(StarvelliumCallbacks& stage, const PokerController& cards);

    /// Starts a hand afresh, dropping the last one's cards and whatever they were doing.
    void InitData(const SeatStates& states, int localSeat, int smallBlindSeat);
    void DealRound(DealingRound round);
    /// Turns the first board cards at once, for a hand that is joined half way.
    void OpenPublicCard(int count);

    void SetOpenAllCard(const std::vector<HandCardInfo>& hands) { m_holeCards->SetOpenAllCard(hands); }
    void OpenCardAll() { m_holeCards->OpenCardAll(); }
    void OpenCardOne(int seat) { m_holeCards->OpenCardOne(seat); }
    void FoldCard(int seat) { m_holeCards->FoldCard(seat); }
    void SetCardBackUser(int seat) { m_holeCards->SetBackCard(seat); }

    void ShockPlayerCard(const std::vector<int>& seats, ShockMode mode) { m_holeCards->ShockCard(seats, mode); }
    void ShockPublicCard() { m_board->ShockCard(); }
    void StopShockCard();

private:
    void CreateParts();
    void OpenBoardCard(int index, float delay);

    StarvelliumCallbacks& m_stage;
    const PokerController& m_store;
    PublicCardMgr* m_board = nullptr;
    PlayerCardMgr* m_holeCards = nullptr;
};
