#pragma once

#include "Kobaltrix2/UserClient/Models/Ranking/RankingBaseModel.h"
#include "KxMobile/Lobby/Contest/ContestBoard.h"

namespace KxMobile
{

/// Shows the player's position in one contest; there is a variant for each kind. Create one, call InitPanel and
/// SetRankingModel, and add it to the same node. Its figures change only when it is told to fill them.
class BaseStatePanel : public Engine::Node, public Kx2::RankingBaseModelCallbacks
{
public:
    ~BaseStatePanel() override;

    /// The panel listens to the contest until it dies or is given another.
    virtual void SetRankingModel(std::shared_ptr<Kx2::RankingBaseModel> model);
    [[nodiscard]] bool IsShowing(const Kx2::RankingBaseModel& model) const { return m_model.get() == &model; }
    /// The frame becomes a child of `node`, which must keep it as long as the panel is used.
    virtual void InitPanel(Engine::Node* node, std::shared_ptr<Kx2::IUserClient> userClient) = 0;
    /// Takes away what the panel has hung outside the node given to InitPanel.
    virtual void RemoveAttachments() {}

    void SetRankingName();
    void SetRankingDataUser();
    /// For the rank that SetRankingDataUser found.
    void UpdateAward();
    virtual void SetRankingDataRound() {}
    virtual void RequestCurrentRoundScore() {}
    virtual void ShowMonsterFinalAttack() {}

    [[nodiscard]] bool IsOnScoreMultipleTime() const;
    [[nodiscard]] std::string GetRechargeScore() const;
    // These two refresh the standings first.
    [[nodiscard]] std::int32_t GetPlayerRank();
    bool GetPlayerRankInfo(Kx2::RankInfo& info);

protected:
    void InitBasePanel(Engine::Node* node, std::shared_ptr<Kx2::IUserClient> userClient);

    ContestBoard* m_board = nullptr;
    std::shared_ptr<Kx2::RankingBaseModel> m_model;
    std::shared_ptr<Kx2::IUserClient> m_userClient;

private:
    void UpdatePlayerRankScoreInfo();

    ContestStandings m_standings;
};

} // namespace KxMobile
