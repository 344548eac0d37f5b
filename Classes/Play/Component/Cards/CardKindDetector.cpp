/*
 * Shows the best hand kind of the cards gathered so far as one picture over a shared background.
 * InitData empties it, AddCard collects cards, and UpdateCardKind evaluates them and swaps the
 * picture, with m_shown remembering which one is visible.
 */
#include "Classes/Play/Component/Cards/CardKindDetector.h"

#include "Classes/Play/Component/Cards/HandKinds.h"
#include "Classes/Play/Component/Stagecraft.h"
#include "Classes/ResourceNames/TableLayout.h"
#include "Classes/ResourceNames/TablePictures.h"
#include "Engine/Actions/MotionActions.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"

using namespace Engine;
using namespace ResourceNames;

namespace
{
constexpr float HOP_SECONDS = 1;
constexpr float HOP_HEIGHT = 15;
constexpr int HOPS = 2;
} // namespace

CardKindDetector::CardKindDetector() : m_background(AddHiddenSprite(*this, PIC_CARD_TYPE_BG, OnScreen(CARD_KIND_POINT)))
{
    // LabelOf uses the HandKind as an index, so the pictures must be listed in the order of that
    // enum.
    for (const char* picture : HAND_KIND_PICTURES)
        m_labels.push_back(AddHiddenSprite(*this, KxMobile::LocalizedPicture(picture), OnScreen(CARD_KIND_POINT)));
}

void CardKindDetector::InitData()
{
    m_shown.reset();
    m_cards.clear();
    m_background->setVisible(false);
    for (Sprite* label : m_labels)
        label->setVisible(false);
}

void CardKindDetector::AddCard(CardData card)
{
    if (card.IsValid())
        m_cards.push_back(card);
}

HandKind CardKindDetector::ComputeCardKind()
{
    // Sorts m_cards in place, so the order of dealing is lost.
    return BestHandKind(m_cards);
}

void CardKindDetector::UpdateCardKind()
{
    const HandKind kind = ComputeCardKind();
    // An empty m_shown equals no kind, so the first call after InitData shows a label.
    if (kind == m_shown)
        return;

    if (m_shown)
        LabelOf(*m_shown).setVisible(false);
    m_shown = kind;
    LabelOf(kind).setVisible(true);
    LabelOf(kind).runAction(JumpBy::create(HOP_SECONDS, {}, HOP_HEIGHT, HOPS));
    m_background->setVisible(true);
}
