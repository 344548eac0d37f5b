/*
 * Shows the board cards and reports their progress to the stage. Both ways of opening a card meet
 * in ClearAndOpenCard, which replaces the sprite in m_cards with a face made by the turner; the
 * river first passes through a timed show with a cover sprite. When the river has turned, or has
 * no card to turn, OnCardTurned closes the deal round.
 */
#include "Classes/Play/Component/Cards/PublicCardMgr.h"

#include "Classes/Play/Component/Cards/PokerController.h"
#include "Classes/Play/Component/Cards/TurnCardMgr.h"
#include "Classes/Play/Component/Stagecraft.h"
#include "Classes/Play/Component/StarvelliumCallbacks.h"
#include "Classes/ResourceNames/TableLayout.h"
#include "Classes/ResourceNames/TablePictures.h"
#include "Engine/Actions/Actions.h"
#include "KxMobile/Platform/ResourceNames/Sounds.h"
#include "KxMobile/Platform/Sound/SoundController.h"

using namespace Engine;
using namespace ResourceNames;

namespace
{
constexpr int RIVER = BOARD_CARD_COUNT - 1;
constexpr float RIVER_WAIT_SECONDS = 1.5F;
constexpr float RIVER_START_SCALE = 2.5F;
constexpr float RIVER_FALL_SECONDS = 0.25F;
constexpr float RIVER_SPIN_DEGREES = 720;
constexpr float RIVER_SUSPENSE_SECONDS = 2;
} // namespace

void PublicCardMgr::ClearAndOpenCard(int index, int frameNumber, float delay)
{
    Ref<Sprite>& card = m_cards.at(index);
    Discard(card);
    if (frameNumber == PokerController::NO_FRAME)
    {
        // No flip will call back for an empty place, so the report is made here; an empty river
        // must still end its round.
        OnCardTurned(index);
        return;
    }
    // The turner counts pictures from 0, frame numbers count from 1.
    card = m_turner.PlayTurnCard(index, 1, OnScreen(PUBLIC_CARD_POINTS.at(index)), frameNumber - 1, delay,
                                 [this](int turned) { OnCardTurned(turned); });
    addChild(card);
}

void PublicCardMgr::OnCardTurned(int index)
{
    if (index == RIVER)
        m_stage.OnDealRoundEnd(DealingRound::RIVER);
}

void PublicCardMgr::OpenRiverCard(int frameNumber)
{
    const auto fly = [] {
        SoundController::Instance().StopBackGroundMusic();
        PlayEffect(SOUND_FLY_CARD);
    };
    // Runs 1.5 + 0.25 + 2 = 3.75 s after the call. OnRiverCardDelayEnd comes when the flip starts,
    // not when it ends; the end of the round follows later, or comes just before it if the place
    // is empty.
    const auto reveal = [this, frameNumber] {
        Discard(m_riverCover);
        ClearAndOpenCard(RIVER, frameNumber, 0);
        m_stage.OnRiverCardDelayEnd();
    };

    Discard(m_riverCover);
    m_riverCover = AddHiddenSprite(*this, PIC_CARD_BACK, OnScreen(PUBLIC_CARD_POINTS[RIVER]));
    m_riverCover->setScale(RIVER_START_SCALE);
    m_riverCover->runAction(Sequence::create({
        DelayTime::create(RIVER_WAIT_SECONDS),
        Show::create(),
        CallFunc::create(fly),
        Spawn::create(
            {ScaleTo::create(RIVER_FALL_SECONDS, 1), RotateBy::create(RIVER_FALL_SECONDS, RIVER_SPIN_DEGREES)}),
        CallFunc::create([this] { m_stage.OnRiverCardEffectEnd(); }),
        DelayTime::create(RIVER_SUSPENSE_SECONDS),
        CallFunc::create(reveal),
    }));
}

void PublicCardMgr::ShockCard()
{
    for (const Ref<Sprite>& card : m_cards)
        if (card)
            AddShockCard(card);
    PlayShockEffect(ShockMode::JOLT);
}

void PublicCardMgr::ClearAllCard()
{
    // The shake list holds its own references to the cards, so it has to be emptied too.
    StopShockCard();
    Discard(m_riverCover);
    for (Ref<Sprite>& card : m_cards)
        Discard(card);
}
