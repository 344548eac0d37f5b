/*
 * Builds the heading row of a prize group, with its title near the top and its dates near the
 * bottom; both are written once, in the constructor.
 */
#include "KxMobile/Lobby/Activity/Prize/PrizeGroupCell.h"

#include "KxMobile/Lobby/Activity/ActivityLook.h"
#include "KxMobile/Lobby/ResourceNames/Activity.h"
#include "Vaskor/Text/TextEncoding.h"

using namespace Engine;
using namespace KxMobile::ActivityLook;

namespace
{
constexpr TextSpot TITLE{{0.5, 0.85}, {0.5, 1}, 48, Colors::WHITE, 620};
constexpr TextSpot DATES{{0.5, 0.1}, {0.5, 0}, 30, Colors::YELLOW, 620};
constexpr float ROW_GAP = 5;
} // namespace

PrizeGroupCell::PrizeGroupCell(const Kx2::PrizeActivityGroupData& group)
    : m_background(KxMobile::AddAt(this, KxMobile::Picture(ResourceNames::PIC_ACTIVITY_CELL_TIME_BG), {}, {}))
{
    PutLabel(m_background, TITLE, Vaskor::NarrowString(group.title));
    // Start and end texts of "5/1" and "5/31" give "5/1~5/31".
    PutLabel(m_background, DATES, Vaskor::NarrowString(group.startText + L"~" + group.endText));
}

Size PrizeGroupCell::GetCellSize()
{
    return RowSize(*m_background, ROW_GAP);
}
