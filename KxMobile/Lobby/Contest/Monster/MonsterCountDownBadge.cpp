/*
 * Shows a picture with a countdown label in it, and turns the moment of arrival into the time
 * still to run.
 */
#include "KxMobile/Lobby/Contest/Monster/MonsterCountDownBadge.h"

#include "KxMobile/Lobby/Contest/ContestWidgets.h"
#include "KxMobile/Platform/ResourceNames/Fonts.h"
#include "KxMobile/Platform/Time/ServerTime.h"
#include "KxMobile/UI/Labels/CountDownLabel.h"

namespace KxMobile
{
namespace
{
constexpr Engine::Point ANCHOR_TOP{0.5, 1};
constexpr Engine::Point LABEL_POINT{0.5, 0.45};
constexpr float FONT_SIZE = 25;
} // namespace

MonsterCountDownBadge::MonsterCountDownBadge()
{
    initWithFile("SpecialContest_CoundDown.png");
    Sprite::setAnchorPoint(ANCHOR_TOP);
    m_countDown = ContestWidgets::Put(this, CountDownLabel::create(ResourceNames::FONT_LOBBY, RescaleValue(FONT_SIZE)),
                                      LABEL_POINT);
}

void MonsterCountDownBadge::Start(Vaskor::DateTime arrival)
{
    // The label takes a length of time, not a moment, so the present is read from ServerTime, the
    // clock that `arrival` belongs to.
    m_countDown->Start(arrival - ServerTime::Instance().GetTime());
}

} // namespace KxMobile
