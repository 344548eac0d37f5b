/*
 * Draws a task's row: icon, name, progress, points and a status plate. CreateMission() builds the
 * row empty and fills it through UpdateData(), the same path that later refreshes it, even with a
 * different task. The last entry shown is kept in m_entry, and comparing against it decides
 * whether the texts and the icon need work.
 */
#include "KxMobile/Lobby/Activity/BoxMission/BoxMissionCell.h"

#include "KxMobile/Common/Config/UrlTable.h"
#include "KxMobile/Common/Web/WebSprite.h"
#include "KxMobile/Lobby/ResourceNames/Activity.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "Vaskor/Text/FillTemplate.h"

using namespace Engine;
using namespace ResourceNames;
using namespace KxMobile;
using namespace KxMobile::ActivityLook;
using State = Kx2::BoxMissionTaskState;

namespace
{

constexpr float FONT_SIZE = 40;
constexpr TextSpot NAME{{0.2, 0.9}, {0, 1}, FONT_SIZE, INK, 565};
constexpr TextSpot PROGRESS{{0.2, 0.25}, {0, 0.5}, FONT_SIZE, Colors::BLUE, 565};
constexpr TextSpot POINTS{{0.92, 0.75}, ANCHOR_CENTER, FONT_SIZE, INK, 124};
constexpr Point STATUS_POINT{0.92, 0.295};
constexpr float ROW_GAP = 7;

bool IsAutomatic(const BoxMissionCellEntry& entry)
{
    return entry.state == State::NOT_SELECTABLE;
}

} // namespace

Ref<BoxMissionCell> BoxMissionCell::CreateMission(const BoxMissionCellEntry& entry)
{
    auto cell = adoptRef(new BoxMissionCell);
    cell->UpdateData(entry);
    return cell;
}

BoxMissionCell::BoxMissionCell()
    : m_background(AddAt(this, Picture(PIC_ACTIVITY_CELL_BG), {}, {})), m_name(PutLabel(m_background, NAME)),
      m_progress(PutLabel(m_background, PROGRESS)), m_points(PutLabel(m_background, POINTS)),
      m_status(Status::PutOn(m_background, STATUS_POINT, ANCHOR_CENTER, FONT_SIZE))
{
}

void BoxMissionCell::UpdateData(const BoxMissionCellEntry& entry)
{
    // m_entry is empty on the first call and so unequal to any entry; later, an unchanged row
    // stops here.
    if (m_entry == entry)
        return;
    // The icon depends on the key and on whether the task is automatic, so a mere change of
    // progress keeps the sprite and loads nothing again.
    if (!m_entry || m_entry->key != entry.key || IsAutomatic(*m_entry) != IsAutomatic(entry))
        ShowIcon(entry);
    m_entry = entry;

    SetText(m_name, NAME, entry.name);
    SetText(m_progress, PROGRESS, ProgressText(entry.progress, entry.target));
    SetText(m_points, POINTS, Vaskor::FillTemplate(LocalizedText(ResourceNames::TEXT_MISSION_POINTS), entry.points));
    m_status.Set(entry.isCompleted);
    // A task that is neither completed nor accepted shows no plate.
    m_status.plate->setVisible(entry.isCompleted || entry.state == State::ACCEPTED);
}

void BoxMissionCell::ShowIcon(const BoxMissionCellEntry& entry)
{
    // A new sprite, so that a download for the row's last task cannot arrive in it.
    if (m_icon)
        m_icon->removeFromParent();
    m_icon = IsAutomatic(entry) ? PutRowIcon(m_background, PIC_BOX_MISSION_TYPE_CONSUME)
                                : PutWebIcon(m_background, "BoxMissionIcon", BOX_MISSION_ICON_URL, entry.key);
}

Size BoxMissionCell::GetCellSize()
{
    return RowSize(*m_background, ROW_GAP);
}
