/*
 * Shows one prize activity as a row with its text, prize, progress, status and web icon. SetCell
 * refills all of them, so a row can pass from one activity to another without being rebuilt.
 */
#include "KxMobile/Lobby/Activity/Prize/PrizeActivityCell.h"

#include "KxMobile/Common/Config/UrlTable.h"
#include "KxMobile/Common/Web/WebSprite.h"
#include "KxMobile/Lobby/ResourceNames/Activity.h"

#include <algorithm>

using namespace Engine;
using namespace KxMobile;
using namespace KxMobile::ActivityLook;

namespace
{

constexpr TextSpot TEXT{{0.2, 0.9}, {0, 1}, 40, INK, 565};
constexpr TextSpot PROGRESS{{0.92, 0.92}, {0.5, 1}, 38, INK, 124};
constexpr TextSpot PRIZE{{0.2, 0.25}, {0, 0.5}, 36, Colors::BLUE, 565};
constexpr Point STATUS_POINT{0.99, 0.3};
constexpr float STATUS_FONT_SIZE = 36;
constexpr float ROW_GAP = 5;

std::string PrizeText(const Kx2::PrizeActivityData& activity)
{
    const std::string name = PortalText(activity.prizeName);
    const std::string count = std::to_string(activity.prizeCount);
    // A count of 3 reads "name X 3" for a prize counted in pieces, and "3 name" for other kinds.
    return IsCountedInPieces(activity.prizeKind) ? name + " X " + count : count + " " + name;
}

} // namespace

PrizeActivityCell::PrizeActivityCell()
    : m_background(AddAt(this, Picture(ResourceNames::PIC_PRIZE_CELL_BG), {}, {})),
      m_text(PutLabel(m_background, TEXT)), m_progress(PutLabel(m_background, PROGRESS)),
      m_prize(PutLabel(m_background, PRIZE)),
      m_status(Status::PutOn(m_background, STATUS_POINT, {1, 0.5}, STATUS_FONT_SIZE))
{
}

void PrizeActivityCell::SetCell(const PrizeActivityCellEntry& entry)
{
    // CheckGroupId, CheckActivityId and GetAchievement answer from this copy.
    m_entry = entry;
    SetText(m_text, TEXT, PortalText(entry.activity.text));
    SetText(m_prize, PRIZE, PrizeText(entry.activity));
    SetAchievementData(entry.value, entry.activity.target);
    RequestWebImage(entry.activity.iconName);
}

void PrizeActivityCell::SetAchievementData(std::uint32_t value, std::uint32_t target)
{
    // Progress is capped at the target but the status uses the real value: 7 of 5 shows as 5 of 5,
    // and is completed.
    SetText(m_progress, PROGRESS, ProgressText(std::min(value, target), target));
    m_status.Set(value >= target);
}

void PrizeActivityCell::RequestWebImage(const std::string& iconName)
{
    // Every row is refilled after every hand, mostly with the icon that it has.
    if (m_icon && m_iconName == iconName)
        return;
    // The old icon is a child of the background and would stay there beneath the new one.
    if (m_icon)
        m_icon->removeFromParent();
    m_iconName = iconName;
    m_icon = PutWebIcon(m_background, "PrizeActivityIcon", PRIZE_ACTIVITY_ICON_URL, iconName);
}

Size PrizeActivityCell::GetCellSize()
{
    return RowSize(*m_background, ROW_GAP);
}
