/*
 * Slides the dealer button to the dealer's seat and tells the stage when it gets there. InitData
 * must supply the seats first; NextBlindAction then starts a sequence whose first step plays the
 * sound and whose last step calls OnBlindMotionEnd.
 */
#include "Classes/Play/Component/Seats/BlindMgr.h"

#include "Classes/Play/Component/Seats.h"
#include "Classes/Play/Component/Stagecraft.h"
#include "Classes/Play/Component/StarvelliumCallbacks.h"
#include "Classes/ResourceNames/TableLayout.h"
#include "Classes/ResourceNames/TablePictures.h"
#include "Engine/Actions/Actions.h"
#include "KxMobile/Platform/ResourceNames/Sounds.h"
#include "Vaskor/Exception.h"

#include <algorithm>

using namespace Engine;
using namespace ResourceNames;

namespace
{
/// As fractions of the screen: the first slide comes from far outside it.
constexpr Point FAR_AWAY{-10, -80};
constexpr float SLIDE_SECONDS = 1;

Point ButtonPlace(int seat)
{
    return AtSeat(seat, BUTTON_OFFSETS.at(seat));
}
} // namespace

BlindMgr::BlindMgr(StarvelliumCallbacks& stage, Node& seatPanels)
    : m_stage(stage), m_seatPanels(seatPanels),
      m_button(AddHiddenSprite(seatPanels, PIC_DEALER_BUTTON, OnScreen(FAR_AWAY)))
{
}

void BlindMgr::NextBlindAction()
{
    // One unset seat of the three is enough to refuse the slide, though only the dealer's seat
    // decides where it ends.
    if (std::find(m_seats.begin(), m_seats.end(), UNSET) != m_seats.end())
        VASKOR_THROW("Value is 127");

    m_button->setVisible(true);
    BringToFront(*m_button);
    // The slide starts wherever the button stands, and Hide leaves it in place, so a later slide
    // runs from the previous dealer to the new one.
    m_button->runAction(Sequence::create({
        CallFunc::create(guarded(this, [this] { OnMoveStart(); })),
        EaseExponentialOut::create(MoveTo::create(SLIDE_SECONDS, ButtonPlace(DdIndex()))),
        CallFunc::create(guarded(this, [this] { OnMoveComplete(); })),
    }));
}

void BlindMgr::OnMoveStart()
{
    PlayEffect(SOUND_BLIND);
}

void BlindMgr::OnMoveComplete()
{
    m_stage.OnBlindMotionEnd();
}

void BlindMgr::TestBlind()
{
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        AddSprite(m_seatPanels, PIC_DEALER_BUTTON, ButtonPlace(seat));
}
