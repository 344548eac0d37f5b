/*
 * Builds the contest panel whose board has the standing rows but no round rows, and hands its
 * model back under its own type.
 */
#pragma once

#include "Kobaltrix2/UserClient/Models/Ranking/RankingAccumulationModel.h"
#include "KxMobile/Lobby/Contest/BaseStatePanel.h"

namespace KxMobile
{

/// The state of a contest in which every score adds up.
class AccumulationStatePanel : public BaseStatePanel
{
public:
    [[nodiscard]] static Engine::Ref<AccumulationStatePanel> create()
    {
        return Engine::makeRef<AccumulationStatePanel>();
    }

    [[nodiscard]] std::shared_ptr<Kx2::RankingAccumulationModel> GetRankingModel() const
    {
        // Null when no model is set, and also when the one set is of another kind.
        return std::dynamic_pointer_cast<Kx2::RankingAccumulationModel>(m_model);
    }

    void InitPanel(Engine::Node* node, std::shared_ptr<Kx2::IUserClient> userClient) override
    {
        // Creates m_board, so it has to come before the rows.
        InitBasePanel(node, std::move(userClient));
        m_board->InitAccumulationRows();
    }
};

} // namespace KxMobile
