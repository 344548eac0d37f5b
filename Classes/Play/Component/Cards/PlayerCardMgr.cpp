/*
 * Keeps one sprite for each hole-card slot and takes it through dealing, folding, shaking and
 * turning face up. InitData must come before a deal, since it sets who plays, which seat is local
 * and where dealing starts. The animations run on after the calls return, so two records tell when
 * a group is done: m_cardsInFlight counts cards not yet landed, and m_turning marks slots being
 * opened. Whichever card finishes last reports to the stage.
 */
#include "Classes/Play/Component/Cards/PlayerCardMgr.h"

#include "Classes/Play/Component/Cards/PokerController.h"
#include "Classes/Play/Component/Cards/TurnCardMgr.h"
#include "Classes/Play/Component/Stagecraft.h"
#include "Classes/Play/Component/StarvelliumCallbacks.h"
#include "Classes/ResourceNames/TableLayout.h"
#include "Classes/ResourceNames/TablePictures.h"
#include "Engine/Actions/Actions.h"
#include "KxMobile/Platform/ResourceNames/Sounds.h"
#include "KxMobile/UI/Sprites/Picture.h"
#include "Vaskor/Random.h"

#include <stdexcept>

using namespace Engine;
using namespace ResourceNames;

namespace
{
// Degrees for each slot. A dealt card spins by this much in flight, so 348 is almost a full turn
// that rests 12 degrees short, and 366 rests 6 degrees past it.
constexpr std::array<float, HOLE_SLOT_COUNT> ROTATIONS{348, 348, 348, 358, 348, 348, 348, 13, 13, 13, 366, 13, 13, 13};
constexpr int FIRST_CARD_Z = 10;
constexpr int SECOND_CARD_Z = 20;

constexpr float DEAL_STEP_SECONDS = 0.15F;
constexpr float DEAL_FLIGHT_SECONDS = 0.45F;
constexpr float DEAL_EASE_RATE = 1.5F;
constexpr float OPEN_FADE_SECONDS = 0.2F;
constexpr float FOLD_FADE_SECONDS = 1;
constexpr float FOLD_FLIGHT_SECONDS = 0.5F;
constexpr Color3 FOLDED_TINT{100, 100, 100};

Point DealtPosition(int slot)
{
    return OnScreen((IsFirstCard(slot) ? HAND_CARD1_POINTS : HAND_CARD2_POINTS).at(SeatOfSlot(slot)));
}

Ref<Sprite> CreateBack()
{
    return KxMobile::Picture(PIC_CARD_BACK_SMALL);
}
} // namespace

Point PlayerCardMgr::OpenPosition(int slot)
{
    return AtSeat(SeatOfSlot(slot), OPEN_CARD_OFFSETS.at(slot));
}

void PlayerCardMgr::InitData(const SeatStates& states, int localSeat, int smallBlindSeat)
{
    m_states = states;
    m_localSeat = localSeat;
    m_firstSeat = smallBlindSeat;
    ClearAllCard();
}

void PlayerCardMgr::PutCard(int slot, const Ref<Sprite>& card)
{
    // Overwriting the reference alone would leave the old sprite on the table as a child.
    Discard(m_cards.at(slot));
    m_cards.at(slot) = card;
    addChild(card, IsFirstCard(slot) ? FIRST_CARD_Z : SECOND_CARD_Z);
}

void PlayerCardMgr::InitCard()
{
    for (int slot = 0; slot < HOLE_SLOT_COUNT; ++slot)
    {
        if (m_states.at(SeatOfSlot(slot)) != SeatState::PLAYING)
            continue;
        const int frame = m_store.GetUserCardFrameNum(slot);
        const bool faceUp = SeatOfSlot(slot) == m_localSeat && frame != PokerController::NO_FRAME;
        // The store's frame numbers are one higher than those CreateFace takes.
        const Ref<Sprite> card = faceUp ? TurnCardMgr::CreateFace(frame - 1) : CreateBack();
        card->setScale(faceUp ? FACE_SCALE : 1);
        card->setPosition(OnScreen(DECK_POINT));
        // Hidden on the deck until DealCard shows it, after its delay.
        card->setVisible(false);
        PutCard(slot, card);
    }
}

void PlayerCardMgr::DealToAllPlayer()
{
    InitCard();
    m_cardsInFlight = 0;
    for (int offset = 0; offset < SEAT_COUNT; ++offset)
    {
        // The remainder wraps from the last seat round to seat 0.
        const int seat = (m_firstSeat + offset) % SEAT_COUNT;
        if (m_states.at(seat) == SeatState::PLAYING)
            for (const int slot : HoleSlotsOf(seat))
                DealCard(slot, m_cardsInFlight++);
    }
    // With nobody playing, no card will land to make the report.
    if (m_cardsInFlight == 0)
        m_stage.OnDealRoundEnd(DealingRound::HOLE_CARDS);
}

void PlayerCardMgr::DealCard(int slot, int step)
{
    const auto land = [this] {
        if (--m_cardsInFlight == 0)
            m_stage.OnDealRoundEnd(DealingRound::HOLE_CARDS);
    };
    m_cards.at(slot)->runAction(Sequence::create({
        DelayTime::create(static_cast<float>(step) * DEAL_STEP_SECONDS),
        Show::create(),
        SoundAction(SOUND_DEAL),
        Spawn::create({EaseOut::create(MoveTo::create(DEAL_FLIGHT_SECONDS, DealtPosition(slot)), DEAL_EASE_RATE),
                       RotateBy::create(DEAL_FLIGHT_SECONDS, ROTATIONS.at(slot))}),
        CallFunc::create(land),
    }));
}

void PlayerCardMgr::SetBackCard(int seat)
{
    for (const int slot : HoleSlotsOf(seat))
    {
        const Ref<Sprite> card = CreateBack();
        card->setPosition(DealtPosition(slot));
        // The same angles as in a deal, so these cards lie just as dealt ones do.
        card->setRotation(ROTATIONS.at(slot));
        PutCard(slot, card);
    }
}

void PlayerCardMgr::FoldCard(int seat)
{
    for (const int slot : HoleSlotsOf(seat))
    {
        Sprite* card = m_cards.at(slot);
        if (!card)
            continue;
        // These cards stay in place, darkened, and remain readable.
        if (seat == LOCAL_SEAT)
        {
            card->setColor(FOLDED_TINT);
            continue;
        }
        const auto angle = static_cast<float>(Vaskor::GenRandomUint(0, 359));
        // The flight takes half as long as the fade, so the card goes on fading where it lands.
        // The sprite stays in m_cards until it is replaced or cleared.
        card->runAction(Spawn::create({FadeOut::create(FOLD_FADE_SECONDS),
                                       MoveTo::create(FOLD_FLIGHT_SECONDS, OnScreen(BET_POINTS.at(seat))),
                                       RotateTo::create(FOLD_FLIGHT_SECONDS, angle)}));
    }
}

void PlayerCardMgr::OpenCardAll()
{
    for (const HandCardInfo& hand : m_hands)
        OpenCardOne(hand.seatIndex);
    // If OpenCard had nothing to turn, no OnCardTurned will follow, so the report is made here.
    if (m_turning.none())
        m_stage.OnOpenAllCardStop();
}

void PlayerCardMgr::OpenCardOne(int seat)
{
    StopShockCard();
    for (const int slot : HoleSlotsOf(seat))
        OpenCard(slot);
}

void PlayerCardMgr::OpenCard(int slot)
{
    const int frame = m_store.GetUserCardFrameNum(slot);
    // A card the store does not know stays as it is, and a slot already turning is not started
    // twice.
    if (frame == PokerController::NO_FRAME || m_turning.test(slot))
        return;
    // Set before the fade, so that the fade counts as part of the turning.
    m_turning.set(slot);

    // Captured by value, because after a fade this runs when OpenCard has long returned.
    const auto turn = [this, slot, frame] {
        PutCard(slot, m_turner.PlayTurnCard(slot, FACE_SCALE, OpenPosition(slot), frame - 1, 0,
                                            [this](int turned) { OnCardTurned(turned); }));
    };
    if (Sprite* card = m_cards.at(slot))
        card->runAction(Sequence::create({FadeOut::create(OPEN_FADE_SECONDS), CallFunc::create(turn)}));
    else
        turn();
}

// Cards opened through OpenCardOne end here too, so the stage also hears when a single seat has
// finished.
void PlayerCardMgr::OnCardTurned(int slot)
{
    m_turning.reset(slot);
    if (m_turning.none())
        m_stage.OnOpenAllCardStop();
}

void PlayerCardMgr::ShockCard(const std::vector<int>& seats, ShockMode mode)
{
    // A separate pass, because a bad seat found in the loop below would leave the cards of earlier
    // seats already added.
    for (const int seat : seats)
        if (seat < 0 || seat >= SEAT_COUNT)
            throw std::out_of_range("No such seat to shake");

    for (const int seat : seats)
        for (const int slot : HoleSlotsOf(seat))
            AddShockCard(m_cards.at(slot));
    PlayShockEffect(mode);
}

void PlayerCardMgr::ClearAllCard()
{
    StopShockCard();
    // A mark left from a turn that was cut short would make OpenCard refuse that slot in the next
    // hand.
    m_turning.reset();
    for (Ref<Sprite>& card : m_cards)
        Discard(card);
}
