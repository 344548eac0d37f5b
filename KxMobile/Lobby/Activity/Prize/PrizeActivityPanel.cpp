/*
 * Lists the activities of one prize group and keeps their values and order up to date from the
 * model's callbacks. A group whose data is not there yet waits in m_awaitedGroups until
 * UpdateDisplay tries again. Entries and cells are parallel lists: sorting moves only the entries,
 * and FillCells then writes them into the cells, which keep their places in the table.
 */
#include "KxMobile/Lobby/Activity/Prize/PrizeActivityPanel.h"

#include "KxMobile/Lobby/Activity/ActivityEvents.h"
#include "KxMobile/Lobby/Activity/Marquee/ActivityMessage.h"
#include "KxMobile/Lobby/Activity/Prize/PrizeActivityCell.h"
#include "KxMobile/Lobby/Activity/Prize/PrizeGroupCell.h"
#include "Vaskor/Text/TextEncoding.h"

#include <algorithm>
#include <utility>

using namespace Engine;
using namespace KxMobile;

Ref<PrizeActivityPanel> PrizeActivityPanel::create(std::shared_ptr<Kx2::PrizeActivityModel> model, const Rect& area,
                                                   Size panelSize, std::uint32_t themeFilter)
{
    return adoptRef(new PrizeActivityPanel(std::move(model), area, panelSize, themeFilter));
}

PrizeActivityPanel::PrizeActivityPanel(std::shared_ptr<Kx2::PrizeActivityModel> model, const Rect& area, Size panelSize,
                                       std::uint32_t themeFilter)
    : ActivityList(area, panelSize), m_model(std::move(model)), m_themeFilter(themeFilter)
{
    m_model->SetCallBackDelegate(this);
}

PrizeActivityPanel::~PrizeActivityPanel()
{
    // The next stage's list may have taken over already.
    if (m_model->GetCallBackDelegate() == this)
        m_model->SetCallBackDelegate(nullptr);
}

void PrizeActivityPanel::UpdateDisplay()
{
    if (m_builtGroups.empty())
    {
        std::vector<std::uint32_t> ids;
        m_model->GetGroupId(ids);
        for (const std::uint32_t id : ids)
            ClearAndCreatePrizeCells(id);
    }
    // The set is emptied before the loop because ClearAndCreatePrizeCells puts a group back into
    // it when the data is still not there.
    for (const std::uint32_t id : std::exchange(m_awaitedGroups, {}))
        ClearAndCreatePrizeCells(id);

    // The rows may have been built before the player's values came.
    ReadValues();
    FillCells();
}

void PrizeActivityPanel::ClearAndCreatePrizeCells(std::uint32_t groupId)
{
    Kx2::PrizeActivityGroup group;
    if (!m_model->GetGroupSetting(groupId, group))
    {
        m_awaitedGroups.insert(groupId);
        return;
    }
    if (!m_builtGroups.insert(groupId).second)
        return;

    ClearCells();
    m_shownGroup = groupId;
    Table().AddCell(makeRef<PrizeGroupCell>(group));
    for (const auto& activity : group.activities)
    {
        if (m_themeFilter != 0 && activity.themeId != m_themeFilter)
            continue;
        const auto cell = makeRef<PrizeActivityCell>();
        Table().AddCell(cell);
        m_cells.push_back(cell);
        m_entries.push_back({groupId, activity});
    }
    ReadValues();
    FillCells();
    Table().Refresh();
    // The group may have no activities, or the theme filter may have dropped them all.
    if (m_entries.empty())
        Post(ACTIVITY_PRIZEACTIVITY_CLOSE);
}

void PrizeActivityPanel::ClearCells()
{
    m_shownGroup.reset();
    m_entries.clear();
    m_cells.clear();
    Table().ClearCell();
}

void PrizeActivityPanel::ReadValues()
{
    // Rows exist only while m_shownGroup is set, as ClearCells empties both, so it can be
    // dereferenced here. An entry that the model has no achievement for keeps its value.
    for (auto& entry : m_entries)
    {
        if (Kx2::PlayerAchievements achievement;
            m_model->GetAchievements(*m_shownGroup, entry.activity.activityId, achievement))
            entry.value = achievement.value;
    }
}

void PrizeActivityPanel::SortPriority()
{
    // Within a theme, 3 of 10 comes before 0 of 5, because rank is compared before target. Equal
    // entries keep their present order.
    std::stable_sort(m_entries.begin(), m_entries.end());
}

void PrizeActivityPanel::FillCells()
{
    SortPriority();
    for (std::size_t row = 0; row < m_entries.size(); ++row)
        m_cells[row]->SetCell(m_entries[row]);
}

void PrizeActivityPanel::UpdatePlayerDataCallbacks(const Kx2::PlayerUpdateAchievements& update)
{
    const auto entry =
        std::ranges::find(m_entries, update.activityId, [](const auto& row) { return row.activity.activityId; });
    // The group must match too, so that an update for another group does not change a row with the
    // same activity id.
    if (entry != m_entries.end() && m_shownGroup == update.groupId)
        entry->value = update.value;
    FillCells();

    Kx2::PrizeActivityGroup group;
    // Read from the model and not from the rows, so that an activity is announced even if its
    // group is not shown or the theme filter left it out.
    m_model->GetGroupSetting(update.groupId, group);
    for (const auto& activity : group.activities)
    {
        // With a target of 5, an update to 5 is announced and a later one to 6 is not.
        if (activity.activityId == update.activityId && update.value == activity.target)
            ActivityMessage::Instance()->AddMessage(ActivityMessageEntry::MessageType::PRIZE_ACTIVITY,
                                                    Vaskor::NarrowString(activity.text),
                                                    ActivityLook::ProgressText(update.value, update.value));
    }
}

void PrizeActivityPanel::OnRecvActivityNotify(const Kx2::PrizeActivityNotify& notice)
{
    if (!notice.isOpen)
        return CloseGroup(notice.groupId);
    // Posted before the build, which may itself post the close event when no rows result; that one
    // must come last.
    Post(ACTIVITY_PRIZEACTIVITY_OPEN);
    ClearAndCreatePrizeCells(notice.groupId);
}

void PrizeActivityPanel::CloseGroup(std::uint32_t groupId)
{
    // Once forgotten, the group can be built afresh if it opens again.
    m_builtGroups.erase(groupId);
    m_awaitedGroups.erase(groupId);
    if (m_shownGroup == groupId)
        ClearCells();

    std::vector<std::uint32_t> remaining;
    m_model->GetGroupId(remaining);
    if (remaining.empty())
        Post(ACTIVITY_PRIZEACTIVITY_CLOSE);
}
