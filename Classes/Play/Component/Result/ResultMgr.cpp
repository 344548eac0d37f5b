/*
 * Marks the cards and seats of a finished hand with sprites laid over the table. Card covers and
 * winner marks are made once and then shown or hidden, while banners and light rings are made when
 * needed and discarded. ShowLoseCardFrame has to come first and shades the cards; ShowCardFrame
 * then lifts the shade from one seat's winning cards, which it finds by comparing them with the
 * card store. Covers, lights and the remaining effects are cleared by separate methods.
 */
#include "Classes/Play/Component/Result/ResultMgr.h"

#include "Classes/Play/Component/Cards/PlayerCardMgr.h"
#include "Classes/Play/Component/Cards/PokerController.h"
#include "Classes/Play/Component/Stagecraft.h"
#include "Classes/ResourceNames/TableLayout.h"
#include "Classes/ResourceNames/TablePictures.h"
#include "Engine/Actions/Actions.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "Vaskor/Trace.h"

#include <utility>

using namespace Engine;
using namespace ResourceNames;

namespace
{
// Covers of second hole cards lie above those of first ones; winner marks, banners and the big win
// follow above them in this order.
constexpr int FIRST_CARD_COVER_Z = 15;
constexpr int SECOND_CARD_COVER_Z = 25;
constexpr int WINNER_MARK_Z = 100;
constexpr int BANNER_Z = 200;
constexpr int BIG_WIN_Z = 300;

constexpr float POP_START_SCALE = 0.1F;
constexpr float LIGHTS_POP_SECONDS = 1;
constexpr float MARK_POP_SECONDS = 2;

void PopUp(Node& node, float seconds)
{
    node.setScale(POP_START_SCALE);
    node.runAction(EaseElasticOut::create(ScaleTo::create(seconds, 1)));
}
} // namespace

void ResultMgr::Cover::Shade() const
{
    mask->setVisible(true);
    frame->setVisible(false);
}

void ResultMgr::Cover::Highlight() const
{
    mask->setVisible(false);
    frame->setVisible(true);
}

void ResultMgr::Cover::Hide() const
{
    mask->setVisible(false);
    frame->setVisible(false);
}

// The big win is only held by reference here. PlayWinnerEffect makes it a child when it is needed.
ResultMgr::ResultMgr(const PokerController& cards) : m_store(cards), m_bigWin(makeRef<WinAction>())
{
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        m_winnerMarks.at(seat) =
            AddHiddenSprite(*this, PIC_RESULT_WINNER, AtSeat(seat, WINNER_OFFSETS.at(seat)), WINNER_MARK_Z);
    CreateCardFrame();
}

void ResultMgr::CreateCardFrame()
{
    for (int slot = 0; slot < HOLE_SLOT_COUNT; ++slot)
        m_holeCovers.at(slot) = SetPlayerCardFrame(slot);
    for (int index = 0; index < BOARD_CARD_COUNT; ++index)
        m_boardCovers.at(index) = SetPublicCardFrame(index);
}

ResultMgr::Cover ResultMgr::SetPlayerCardFrame(int slot)
{
    return CreateCover(PlayerCardMgr::OpenPosition(slot), PlayerCardMgr::FACE_SCALE,
                       IsFirstCard(slot) ? FIRST_CARD_COVER_Z : SECOND_CARD_COVER_Z);
}

ResultMgr::Cover ResultMgr::SetPublicCardFrame(int index)
{
    return CreateCover(OnScreen(PUBLIC_CARD_POINTS.at(index)), 1, 0);
}

ResultMgr::Cover ResultMgr::CreateCover(Point position, float scale, int z)
{
    const Cover cover{AddHiddenSprite(*this, PIC_CARD_FRAME, position, z),
                      AddHiddenSprite(*this, PIC_CARD_MASK, position, z)};
    cover.frame->setScale(scale);
    cover.mask->setScale(scale);
    return cover;
}

void ResultMgr::ShowLoseCardFrame(const SeatStates& states, bool localFolded)
{
    // Kept for SetWinCardFrame, which is called later and is not told about the fold.
    m_localFolded = localFolded;
    for (const Cover& cover : m_boardCovers)
    {
        BringToFront(*cover.mask);
        cover.Shade();
    }
    for (int slot = 0; slot < HOLE_SLOT_COUNT; ++slot)
        if (states.at(SeatOfSlot(slot)) == SeatState::PLAYING)
            m_holeCovers.at(slot).Shade();
}

void ResultMgr::ShowCardFrame(const CardResultInfo& result, int seat, int localSeat)
{
    // A seat may stand in both lists; framing the same card twice changes nothing.
    for (const auto* winners : {&result.winners, &result.sideWinners})
        for (const WinnerCardInfo& winner : *winners)
            if (winner.seatIndex == seat)
                for (const CardData card : winner.cards)
                    SetWinCardFrame(card, localSeat);
}

void ResultMgr::SetWinCardFrame(CardData card, int localSeat)
{
    // An invalid card is refused, so that it cannot match an empty place on the board.
    for (int index = 0; index < BOARD_CARD_COUNT; ++index)
        if (card.IsValid() && m_store.GetPublicCard(index) == card)
        {
            BringToFront(*m_boardCovers.at(index).frame);
            m_boardCovers.at(index).Highlight();
        }

    // A slot that holds the card gets its frame. A slot without a valid card, or one of the local
    // player's after a fold, loses its shade. The others stay as they are, so frames set for
    // earlier cards survive.
    for (int slot = 0; slot < HOLE_SLOT_COUNT; ++slot)
    {
        const CardData held = m_store.GetUserCard(slot);
        const Cover& cover = m_holeCovers.at(slot);
        if (held.IsValid() && held == card)
            cover.Highlight();
        else if (!held.IsValid() || (m_localFolded && SeatOfSlot(slot) == localSeat))
            cover.mask->setVisible(false);
    }
}

void ResultMgr::ClearCardFrame()
{
    m_localFolded = false;
    for (const Cover& cover : m_holeCovers)
        cover.Hide();
    for (const Cover& cover : m_boardCovers)
        cover.Hide();
}

void ResultMgr::PlayResultEffect(int seat, HandKind kind)
{
    Ref<Node>& banner = m_banners.at(seat);
    Discard(banner);
    // A kind beyond the last one gets no banner, but the lights below start all the same.
    if (kind > HandKind::ROYAL_FLUSH)
        Vaskor::Trace::WriteWarning("Not a hand kind: %d", kind);
    else
    {
        banner = Node::create();
        // Kinds up to a full house have the shared background under their own picture; higher
        // kinds show theirs alone.
        if (kind <= HandKind::FULL_HOUSE)
            AddSprite(*banner, RESULT_PICTURES[RESULT_BACKGROUND_INDEX]);
        AddSprite(*banner, KxMobile::LocalizedPicture(RESULT_PICTURES.at(static_cast<std::size_t>(kind))));
        banner->setPosition(AtSeat(seat, CARD_KIND_OFFSETS.at(seat)));
        addChild(banner, BANNER_Z);
    }

    // A running ring is kept. Overwriting its reference would leave the old ring on screen as a
    // child that ClearLightEffect can no longer reach.
    Ref<LightEffectMgr>& lights = m_lights.at(seat);
    if (lights)
        return;
    lights = makeRef<LightEffectMgr>();
    lights->Start(seat);
    addChild(lights);
    PopUp(*lights, LIGHTS_POP_SECONDS);
}

void ResultMgr::PlayWinnerEffect(int seat, bool isBigWin)
{
    ClearLightEffect();
    if (!isBigWin)
    {
        m_winnerMarks.at(seat)->setVisible(true);
        PopUp(*m_winnerMarks.at(seat), MARK_POP_SECONDS);
        return;
    }
    // Clear takes the node off its parent and drops the sprites of an earlier run, so that it can
    // be added and played afresh.
    m_bigWin->Clear();
    addChild(m_bigWin, BIG_WIN_Z);
    m_bigWin->Play();
    // If a second big win comes before ClearResultEffect, the order saved by the first is kept,
    // not the raised one.
    m_usualZ = m_usualZ.value_or(getZOrder());
    BringToFront(*this);
}

void ResultMgr::ClearLightEffect(int seat)
{
    if (m_lights.at(seat))
        m_lights.at(seat)->Stop();
    Discard(m_lights.at(seat));
}

void ResultMgr::ClearLightEffect()
{
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        ClearLightEffect(seat);
}

void ResultMgr::ClearResultEffect()
{
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
    {
        Discard(m_banners.at(seat));
        m_winnerMarks.at(seat)->setVisible(false);
    }
    m_bigWin->Clear();
    // The exchange empties the saved order, so a repeated call leaves the node where it is.
    if (const std::optional<int> z = std::exchange(m_usualZ, std::nullopt))
        setZOrder(*z);
}
