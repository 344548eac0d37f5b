#pragma once

#include "Classes/Play/Component/Cards/ShockCardMgr.h"
#include "Classes/Play/Component/Seats.h"
#include "Kobaltrix2/Common/Table/ResultRecords.h"

#include <bitset>

class PokerController;
class StarvelliumCallbacks;
class TurnCardMgr;

/// The hole cards of all seats.
class PlayerCardMgr : public ShockCardMgr
{
public:
    /// The scale of a hole card that lies face up.
    static constexpr float FACE_SCALE = 0.7F;

    /// All three must outlive this.
    PlayerCardMgr(StarvelliumCallbacks& stage, TurnCardMgr& turner, const PokerController& cards)
        : m_stage(stage), m_turner(turner), m_store(cards)
    {
    }

    /// Where a slot's card lies once it is face up.
    [[nodiscard]] static Engine::Point OpenPosition(int slot);

    void InitData(const SeatStates& states, int localSeat, int smallBlindSeat);
    void DealToAllPlayer();
    /// Lays two cards face down at once, for a hand that is joined half way.
    void SetBackCard(int seat);
    void FoldCard(int seat);

    void SetOpenAllCard(const std::vector<HandCardInfo>& hands) { m_hands = hands; }
    /// Reports OnOpenAllCardStop when the last card has turned, or at once if there is none to turn.
    void OpenCardAll();
    void OpenCardOne(int seat);

    /// Throws std::out_of_range, and shakes nothing, for a seat that does not exist.
    void ShockCard(const std::vector<int>& seats, ShockMode mode);
    void ClearAllCard();

private:
    void InitCard();
    void PutCard(int slot, const Engine::Ref<Engine::Sprite>& card);
    void DealCard(int slot, int step);
    void OpenCard(int slot);
    void OnCardTurned(int slot);

    StarvelliumCallbacks& m_stage;
    TurnCardMgr& m_turner;
    const PokerController& m_store;
    std::array<Engine::Ref<Engine::Sprite>, HOLE_SLOT_COUNT> m_cards;
    SeatStates m_states{};
    int m_localSeat = LOCAL_SEAT;
    int m_firstSeat = 0;
    int m_cardsInFlight = 0;
    std::bitset<HOLE_SLOT_COUNT> m_turning;
    std::vector<HandCardInfo> m_hands;
};
