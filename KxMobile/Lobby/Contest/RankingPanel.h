#pragma once

#include "KxMobile/Lobby/Contest/ContestIconPanel.h"

namespace Kx2
{
class RankingMultipleModel;
}

namespace KxMobile
{
class BaseStatePanel;
}

/// The table's contest icon. It shows the room's default contest in the state panel of that contest's kind, and it is
/// what has the ranking model process its commands. Add it to a BasePanelManager.
class RankingPanel final : public ContestIconPanel
{
public:
    /// `point` is the icon's, as a fraction of the visible screen. Nothing shows until the list of contests has come.
    RankingPanel(std::shared_ptr<Kx2::RankingMultipleModel> model, std::shared_ptr<Kx2::IUserClient> userClient,
                 Engine::Point point);

    void OnJoinGame(std::shared_ptr<Kx2::RankingMultipleModel> model) { m_model = std::move(model); }
    void OnLeaveGame() { m_model.reset(); }
    void RequestList();
    /// Asks the portal for the standings, which the panel shows when it next opens.
    void UpdateRankingData();

    /// Opens the panel without a touch; false hides the icon too.
    void SetIsShowRankingPanel(bool show);
    /// Drops the state panel; the next use builds it again.
    void ResetBasePanel();

    void SetMonsterCountDown();
    void ShowMonsterFinalAttack();
    void OnRecvRankingMonsterState() override { SetMonsterCountDown(); }

    [[nodiscard]] Kx2::RankingType GetRankingType() const;
    /// 0, and false, until a state panel has been built.
    [[nodiscard]] std::int32_t GetPlayerRank() const;
    bool GetPlayerRankInfo(Kx2::RankInfo& info) const;

    void update(float seconds) override;

private:
    [[nodiscard]] std::shared_ptr<Kx2::RankingBaseModel> GetContest() const override;
    void OnIconHeld() override;

    void Initailize();
    /// Whether there is now a state panel for the default contest.
    bool InitRankingPanel();
    void SetRankingData();

    std::shared_ptr<Kx2::RankingMultipleModel> m_model;
    std::shared_ptr<Kx2::IUserClient> m_userClient;
    Engine::Point m_iconPoint;
    /// A child of the panel node.
    KxMobile::BaseStatePanel* m_statePanel = nullptr;
};
