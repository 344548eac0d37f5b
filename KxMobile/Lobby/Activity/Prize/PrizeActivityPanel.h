#pragma once

#include "Kobaltrix2/UserClient/Models/PrizeActivity/PrizeActivityModel.h"
#include "KxMobile/Lobby/Activity/ActivityList.h"
#include "KxMobile/Lobby/Activity/Prize/PrizeActivityCellEntry.h"

#include <optional>
#include <set>

class PrizeActivityCell;

/// The page of the prize activities. It shows one group, the one built last, and is the model's listener for as long as
/// it lives.
class PrizeActivityPanel : public KxMobile::ActivityList, public Kx2::PrizeActivityModelCallbacks
{
public:
    /// Only the activities of that theme are listed; 0 lists all.
    [[nodiscard]] static Engine::Ref<PrizeActivityPanel> create(std::shared_ptr<Kx2::PrizeActivityModel> model,
                                                                const Engine::Rect& area, Engine::Size panelSize,
                                                                std::uint32_t themeFilter);
    ~PrizeActivityPanel() override;

    /// Also for when the page is about to be shown.
    void UpdateDisplay() override;
    void UpdatePlayerDataCallbacks(const Kx2::PlayerUpdateAchievements& update) override;
    void OnRecvActivityNotify(const Kx2::PrizeActivityNotify& notice) override;

private:
    PrizeActivityPanel(std::shared_ptr<Kx2::PrizeActivityModel> model, const Engine::Rect& area, Engine::Size panelSize,
                       std::uint32_t themeFilter);
    /// Does nothing for a group that is built, and puts off one whose data has yet to come.
    void ClearAndCreatePrizeCells(std::uint32_t groupId);
    void ClearCells();
    void ReadValues();
    /// Orders the rows: by theme, then those under way, those not begun and those done, then by target.
    void SortPriority();
    void FillCells();
    void CloseGroup(std::uint32_t groupId);

    std::shared_ptr<Kx2::PrizeActivityModel> m_model;
    std::uint32_t m_themeFilter;
    std::set<std::uint32_t> m_builtGroups;
    std::set<std::uint32_t> m_awaitedGroups;
    std::optional<std::uint32_t> m_shownGroup;
    /// A cell for each entry.
    std::vector<PrizeActivityCellEntry> m_entries;
    std::vector<PrizeActivityCell*> m_cells;
};
