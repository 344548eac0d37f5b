#pragma once

#include "Kobaltrix2/UserClient/Models/BoxMission/BoxMissionModel.h"
#include "KxMobile/Lobby/Activity/ActivityList.h"
#include "KxMobile/Lobby/Activity/BoxMission/BoxMissionCellEntry.h"

class BoxMissionCell;
class BoxProgressCell;

namespace KxMobile
{

/// The page of the box mission: its score bar, and its tasks, which a tap accepts or gives up. It shows one mission,
/// and is the model's listener for as long as it lives.
class BoxMissionPanel : public ActivityList, public Kx2::BoxMissionModelCallbacks
{
public:
    [[nodiscard]] static Engine::Ref<BoxMissionPanel> create(const Engine::Rect& area, Engine::Size panelSize,
                                                             std::shared_ptr<Kx2::BoxMissionModel> model);
    ~BoxMissionPanel() override;

    /// Without `sort` the rows stay where they are, so that none moves under the player's finger.
    void UpdateDisplay(bool sort);
    /// Taps on tasks are ignored while this node is visible.
    void SetDetailPanel(Engine::Node* popup) { m_detail = popup; }

    [[nodiscard]] const Kx2::BoxMissionSetting& GetSetting() const { return m_setting; }
    [[nodiscard]] bool IsHaveBoxToGet() const { return !BoxesToGet().empty(); }
    [[nodiscard]] bool HasUnreachedBox() const;
    void ClaimAllBoxes();

    void OnRecvMissionSetting(const Kx2::BoxMissionSetting& setting) override;
    void OnRecvMissionAchievements(const Kx2::BoxMissionAchievementsData& achievements) override;
    void OnRecvMissionAwardResult(const Kx2::BoxMissionAwardResult& result) override;
    void OnRecvMissionSingleTaskPoint(const Kx2::BoxMissionSingleTaskPoint& point) override;
    void OnRecvMissionSingleBoxScore(const Kx2::BoxMissionSingleBoxScore& score) override;
    void OnRecvMission(bool isOpen) override;
    void OnRecvMissionChangeResult(const Kx2::BoxMissionResultItem& item) override;
    void OnRecvMissionNotify(const Kx2::BoxMissionNotify& notice) override;

private:
    BoxMissionPanel(const Engine::Rect& area, Engine::Size panelSize, std::shared_ptr<Kx2::BoxMissionModel> model);
    void SaveMissionSetting();
    void SaveBoxMissionEnty();
    void SortMissionEntry();
    void CreateCells();
    /// Redraws, and tells the activity panel.
    void OnChanged(bool sort);
    [[nodiscard]] BoxMissionCellEntry* FindEntry(std::uint32_t missionId, std::uint32_t conditionId);
    [[nodiscard]] std::vector<Kx2::BoxMissionBoxState> BoxesToGet() const;

    void OnCellClick(const BaseCell& cell);
    void DoOnClickSelectMission(BoxMissionCellEntry& entry);
    void AbortMission();
    void OnBtnClickGetBox();

    std::shared_ptr<Kx2::BoxMissionModel> m_model;
    Kx2::BoxMissionSetting m_setting;
    std::vector<BoxMissionCellEntry> m_entries;
    /// Waits for the player to confirm.
    Kx2::BoxMissionRequestItem m_abortRequest;

    Engine::WeakRef<Engine::Node> m_detail;
    BoxProgressCell* m_progressCell = nullptr;
    std::vector<BoxMissionCell*> m_taskCells;
};

} // namespace KxMobile
