#pragma once

#include "Kobaltrix2/UserClient/Models/Ranking/RankingRoundModel.h"
#include "KxMobile/Lobby/Contest/BaseStatePanel.h"

namespace KxMobile
{

/// The state of a contest played in rounds, with the round in progress.
class RoundStatePanel : public BaseStatePanel
{
public:
    [[nodiscard]] static Engine::Ref<RoundStatePanel> create() { return Engine::makeRef<RoundStatePanel>(); }

    [[nodiscard]] std::shared_ptr<Kx2::RankingRoundModel> GetRankingModel() const;

    void InitPanel(Engine::Node* node, std::shared_ptr<Kx2::IUserClient> userClient) override;
    void SetRankingDataRound() override;
    void RequestCurrentRoundScore() override;
};

} // namespace KxMobile
