/*
 * Draws a monster's remaining life by changing the width of a nine-slice bar on a track.
 */
#include "KxMobile/Lobby/Contest/Monster/MonsterLifeBar.h"

#include "KxMobile/Lobby/Contest/ContestRules.h"
#include "KxMobile/Lobby/Contest/ContestWidgets.h"
#include "KxMobile/Lobby/ResourceNames/Contest.h"

#include <algorithm>
#include <cmath>

using namespace Engine;
using namespace ResourceNames;

namespace KxMobile
{
namespace
{
constexpr Point BAR_POINT{0.014, 0.5};
constexpr float MIN_WIDTH = 29;
constexpr float MAX_WIDTH = MONSTER_LIFE_BAR_SIZE.width;
} // namespace

MonsterLifeBar::MonsterLifeBar()
{
    initWithFile("SpecialContest_Bar_bg.png");
    m_bar =
        ContestWidgets::Put(this, NineSliceSprite::create("SpecialContest_Bar.9.png"), BAR_POINT, ANCHOR_LEFT_MIDDLE);
    SetWidth(MAX_WIDTH);
}

void MonsterLifeBar::SetLife(const Kx2::MonsterSetting& monster)
{
    // No total means no fraction to work out, and this also avoids a division by zero.
    if (monster.totalLife == 0)
        return SetWidth(MIN_WIDTH);
    const float width = MAX_WIDTH * static_cast<float>(RemainingLife(monster)) / static_cast<float>(monster.totalLife);
    // Half the life gives half of MAX_WIDTH, cut to whole pixels. A result below 29, even 0,
    // becomes 29, and one above the maximum is cut back to it.
    SetWidth(std::clamp(std::trunc(width), MIN_WIDTH, MAX_WIDTH));
}

void MonsterLifeBar::SetWidth(float pixels)
{
    if (m_bar)
        m_bar->setContentSize({static_cast<float>(RescaleValue(pixels)), RescaleSize(MONSTER_LIFE_BAR_SIZE).height});
}

} // namespace KxMobile
