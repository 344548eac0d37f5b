/*
 * Adds the round rows to the common state panel and passes round data and score requests to the
 * round model.
 */
#include "KxMobile/Lobby/Contest/RoundStatePanel.h"

namespace KxMobile
{

std::shared_ptr<Kx2::RankingRoundModel> RoundStatePanel::GetRankingModel() const
{
    // Null when no model is set or it is of another kind; the callers here then do nothing.
    return std::dynamic_pointer_cast<Kx2::RankingRoundModel>(m_model);
}

void RoundStatePanel::InitPanel(Engine::Node* node, std::shared_ptr<Kx2::IUserClient> userClient)
{
    InitBasePanel(node, std::move(userClient));
    m_board->InitRoundRows();
}

void RoundStatePanel::SetRankingDataRound()
{
    if (const auto model = GetRankingModel())
        m_board->SetRound(*model);
}

void RoundStatePanel::RequestCurrentRoundScore()
{
    if (const auto model = GetRankingModel())
        model->RequestCurrentRoundScore();
}

} // namespace KxMobile
