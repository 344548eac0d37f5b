/*
 * Keeps a list of one mission's tasks in step with the model and sends the player's choices back
 * to it. The mission's setting and achievements are joined into m_entries, which UpdateDisplay()
 * sorts on request and writes into the cells: entry n belongs to m_taskCells[n] and to table row n
 * + 1. Choosing a task only sends a request; its state changes when the model calls
 * OnRecvMissionChangeResult(). OnChanged() redraws and also posts an event for listeners outside
 * the list.
 */
#include "KxMobile/Lobby/Activity/BoxMission/BoxMissionPanel.h"

#include "KxMobile/Common/MsgBox/MsgBoxMgr.h"
#include "KxMobile/Lobby/Activity/ActivityEvents.h"
#include "KxMobile/Lobby/Activity/BoxMission/BoxMissionCell.h"
#include "KxMobile/Lobby/Activity/BoxMission/BoxProgressCell.h"
#include "KxMobile/Lobby/Activity/Marquee/ActivityMessage.h"
#include "KxMobile/Lobby/ResourceNames/Activity.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "Vaskor/Text/FillTemplate.h"
#include "Vaskor/Trace.h"

#include <algorithm>

using namespace Engine;
using State = Kx2::BoxMissionTaskState;

namespace KxMobile
{

Ref<BoxMissionPanel> BoxMissionPanel::create(const Rect& area, Size panelSize,
                                             std::shared_ptr<Kx2::BoxMissionModel> model)
{
    return adoptRef(new BoxMissionPanel(area, panelSize, std::move(model)));
}

BoxMissionPanel::BoxMissionPanel(const Rect& area, Size panelSize, std::shared_ptr<Kx2::BoxMissionModel> model)
    : ActivityList(area, panelSize), m_model(std::move(model))
{
    // The setting must be loaded before the first display, which builds the entries from it. The
    // delegate is set last, so that callbacks meet a filled list.
    SaveMissionSetting();
    UpdateDisplay(true);
    m_model->SetCallBackDelegate(this);
}

BoxMissionPanel::~BoxMissionPanel()
{
    // The next stage's list may have taken over already.
    if (m_model->GetCallBackDelegate() == this)
        m_model->SetCallBackDelegate(nullptr);
}

void BoxMissionPanel::SaveMissionSetting()
{
    std::vector<std::uint32_t> ids;
    m_model->GetMissionId(ids);
    // Only the first mission's setting is loaded; with no ids m_setting stays as it was.
    if (!ids.empty())
        m_model->GetMissionSetting(ids.front(), m_setting);
}

void BoxMissionPanel::SaveBoxMissionEnty()
{
    if (m_setting.missionId == 0)
        return;
    Kx2::BoxMissionAchievementsData achievements;
    m_model->GetMissionAchievements(m_setting.missionId, achievements);
    m_entries.clear();
    for (const auto& point : achievements.tasks)
    {
        // Progress comes from the achievements, texts and targets from the setting, so the two are
        // matched by task id; a task without a condition gets no row.
        const auto condition =
            std::ranges::find(m_setting.conditions, point.taskId, &Kx2::BoxMissionConditionData::taskId);
        if (condition != m_setting.conditions.end())
            m_entries.emplace_back(m_setting.missionId, *condition, point);
    }
}

void BoxMissionPanel::SortMissionEntry()
{
    std::ranges::stable_sort(m_entries, std::greater(), &BoxMissionCellEntry::SortMissionPriority);
}

void BoxMissionPanel::UpdateDisplay(bool sort)
{
    // Differing counts show that the entries do not cover this setting. Fresh entries come in the
    // model's order, hence the forced sort.
    if (m_entries.size() != m_setting.conditions.size())
    {
        SaveBoxMissionEnty();
        sort = true;
    }
    if (sort)
        SortMissionEntry();
    if (m_taskCells.size() != m_entries.size())
        CreateCells();
    if (m_entries.empty())
        return;

    Kx2::BoxMissionAchievementsData achievements;
    if (m_model->GetMissionAchievements(m_setting.missionId, achievements))
        m_progressCell->UpdateData(m_setting, achievements);
    for (std::size_t row = 0; row < m_entries.size(); ++row)
        m_taskCells[row]->UpdateData(m_entries[row]);
}

void BoxMissionPanel::CreateCells()
{
    // Reset before the table is cleared, so that no member refers to a removed row, even if the
    // list stays empty.
    m_progressCell = nullptr;
    m_taskCells.clear();
    Table().ClearCell();
    if (m_entries.empty())
        return;

    const auto progress = BoxProgressCell::CreatePrograss([this](MenuItem*) { OnBtnClickGetBox(); });
    Table().AddCell(progress);
    m_progressCell = progress;
    for (const auto& entry : m_entries)
    {
        const auto cell = BoxMissionCell::CreateMission(entry);
        // The callback passes the cell, not an entry, because sorting can give the row another
        // task later.
        cell->SetCallback([this](const BaseCell* sender) { OnCellClick(*sender); });
        Table().AddCell(cell);
        m_taskCells.push_back(cell);
    }
    Table().Refresh();
}

void BoxMissionPanel::OnChanged(bool sort)
{
    UpdateDisplay(sort);
    Post(ACTIVITY_EVENT_UPDATE);
}

// The pointer holds only until m_entries is next sorted or rebuilt, which UpdateDisplay() may do.
BoxMissionCellEntry* BoxMissionPanel::FindEntry(std::uint32_t missionId, std::uint32_t conditionId)
{
    const auto found = std::ranges::find_if(m_entries, [&](const BoxMissionCellEntry& entry) {
        return entry.missionId == missionId && entry.conditionId == conditionId;
    });
    return found == m_entries.end() ? nullptr : &*found;
}

std::vector<Kx2::BoxMissionBoxState> BoxMissionPanel::BoxesToGet() const
{
    std::vector<Kx2::BoxMissionBoxState> boxes;
    m_model->GetCanReceiveBox(m_setting.missionId, boxes);
    return boxes;
}

bool BoxMissionPanel::HasUnreachedBox() const
{
    Kx2::BoxMissionAchievementsData achievements;
    // A box whose needed score equals the current one counts as reached; without achievements the
    // answer is false.
    return m_model->GetMissionAchievements(m_setting.missionId, achievements) &&
           std::ranges::any_of(m_setting.awards,
                               [&](const auto& award) { return award.scoreNeeded > achievements.score; });
}

void BoxMissionPanel::ClaimAllBoxes()
{
    for (const auto& box : BoxesToGet())
        m_model->ReqMissionAward({m_setting.missionId, box.awardId});
}

void BoxMissionPanel::OnBtnClickGetBox()
{
    if (const auto boxes = BoxesToGet(); !boxes.empty())
        m_model->ReqMissionAward({m_setting.missionId, boxes.front().awardId});
}

void BoxMissionPanel::OnCellClick(const BaseCell& cell)
{
    const Node* detail = m_detail.get();
    // The task rows alone are given this callback, so the index is at least 1: row 1 is entry 0.
    // Clicks do nothing while the list is hidden or the detail popup is visible.
    if (isVisibleInTree() && !(detail && detail->isVisible()))
        DoOnClickSelectMission(m_entries.at(static_cast<std::size_t>(cell.getIndex() - 1))); // the bar is row 0
}

void BoxMissionPanel::DoOnClickSelectMission(BoxMissionCellEntry& entry)
{
    Vaskor::Trace::WriteVerbose("DoDoOnClickSelectMission");
    if (entry.isCompleted)
        return;

    if (entry.state == State::NOT_ACCEPTED)
    {
        // With a limit of 3 and three entries in ACCEPTED, the player gets a message and nothing
        // is sent. NOT_SELECTABLE tasks enter neither branch, so they do not react or count.
        const auto accepted = std::ranges::count(m_entries, State::ACCEPTED, &BoxMissionCellEntry::state);
        if (accepted == m_setting.maxAccepted)
            return MsgBoxMgr::GetInstance().RequestMsgBox(
                MsgBoxKind::CONFIRM, Vaskor::FillTemplate(LocalizedText(ResourceNames::TEXT_MISSION_LIMIT), accepted));
        // Set before the request, since the answer copies it into the state; until then the row
        // keeps its look.
        entry.pendingState = State::ACCEPTED;
        const Kx2::BoxMissionRequestItem request{entry.missionId, entry.conditionId, State::ACCEPTED};
        m_model->RequestChangeState(&request);
    }
    else if (entry.state == State::ACCEPTED)
    {
        entry.pendingState = State::NOT_ACCEPTED;
        // Kept in a member because the box is answered later, when m_entries may have been sorted
        // or rebuilt and this reference may be stale.
        m_abortRequest = {entry.missionId, entry.conditionId, State::NOT_ACCEPTED};
        MsgBoxMgr::GetInstance().RequestMsgBox(MsgBoxKind::CONFIRM_CANCEL,
                                               LocalizedText(ResourceNames::TEXT_MISSION_ABORT), this,
                                               [this] { AbortMission(); });
    }
}

void BoxMissionPanel::AbortMission()
{
    m_model->RequestChangeState(&m_abortRequest);
}

void BoxMissionPanel::OnRecvMissionSetting(const Kx2::BoxMissionSetting& setting)
{
    m_setting = setting;
    OnChanged(true);
}

void BoxMissionPanel::OnRecvMissionAchievements(const Kx2::BoxMissionAchievementsData& /*achievements*/)
{
    // Rebuilt here because UpdateDisplay() does so only when the counts differ, and new progress
    // alone leaves them equal.
    SaveBoxMissionEnty();
    OnChanged(true);
}

void BoxMissionPanel::OnRecvMissionAwardResult(const Kx2::BoxMissionAwardResult& result)
{
    if (result.result == Kx2::BoxMissionClaimResult::CLAIMED)
        OnChanged(false);
}

void BoxMissionPanel::OnRecvMissionSingleTaskPoint(const Kx2::BoxMissionSingleTaskPoint& point)
{
    if (BoxMissionCellEntry* entry = FindEntry(point.missionId, point.task.taskId))
    {
        // A task already completed is not announced a second time.
        if (entry->isCompleted)
            return;
        entry->SetProgress(point.task);
        if (entry->isCompleted)
            ActivityMessage::Instance()->AddMessage(ActivityMessageEntry::MessageType::BOX_MISSION, entry->name,
                                                    ActivityLook::ProgressText(entry->progress, entry->target));
    }
    // Asks for no sort, so rows keep their places as progress comes in. Reached for an unknown
    // task too.
    OnChanged(false);
}

void BoxMissionPanel::OnRecvMissionSingleBoxScore(const Kx2::BoxMissionSingleBoxScore& /*score*/)
{
    OnChanged(false);
}

void BoxMissionPanel::OnRecvMission(bool isOpen)
{
    Post(isOpen ? ACTIVITY_BOXMISSION_OPEN : ACTIVITY_BOXMISSION_CLOSE);
}

void BoxMissionPanel::OnRecvMissionChangeResult(const Kx2::BoxMissionResultItem& item)
{
    BoxMissionCellEntry* entry = FindEntry(item.missionId, item.taskId);
    if (!entry || item.result != Kx2::BoxMissionChangeResult::CHANGED)
        return;
    entry->state = entry->pendingState;
    // Accepting and aborting both start the count again.
    entry->progress = 0;
    UpdateDisplay(false);
}

void BoxMissionPanel::OnRecvMissionNotify(const Kx2::BoxMissionNotify& notice)
{
    using Kind = Kx2::BoxMissionNotifyKind;
    // Each kind listed comes down to open or closed, the same two events that OnRecvMission()
    // posts.
    switch (notice.kind)
    {
    case Kind::CLOSED:
    case Kind::ENDED:
    case Kind::SUSPENDED:
        return Post(ACTIVITY_BOXMISSION_CLOSE);
    case Kind::OPENED:
    case Kind::CHANGED:
    case Kind::REFRESHED:
    case Kind::RESUMED:
        return Post(ACTIVITY_BOXMISSION_OPEN);
    }
}

} // namespace KxMobile
