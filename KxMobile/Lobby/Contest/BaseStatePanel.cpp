/*
 * Carries the figures of a contest model to the board. The model may be missing or exchanged at
 * any time, but InitBasePanel has to create m_board before a figure is written, because the board
 * pointer is used unchecked. SetRankingDataUser refreshes m_standings, and UpdateAward then works
 * from the rank left there, so the award follows the standings only when called after it.
 */
#include "KxMobile/Lobby/Contest/BaseStatePanel.h"

#include "Kobaltrix2/Common/IUserClient.h"
#include "Kobaltrix2/UserClient/Models/Ranking/PokerCommon.h"
#include "KxMobile/Lobby/Contest/ContestRules.h"
#include "KxMobile/Platform/Time/ServerTime.h"

namespace KxMobile
{

BaseStatePanel::~BaseStatePanel()
{
    // Giving up the model unregisters this panel; otherwise a model that outlives it would keep a
    // pointer to a dead listener.
    BaseStatePanel::SetRankingModel(nullptr);
}

void BaseStatePanel::SetRankingModel(std::shared_ptr<Kx2::RankingBaseModel> model)
{
    // Has to happen before m_model is overwritten, while the old model can still be reached. The
    // same model given again is removed and registered anew.
    if (m_model)
        m_model->RemoveCallBackDelegate(this);
    m_model = std::move(model);
    if (m_model)
        m_model->SetCallBackDelegate(this);
}

void BaseStatePanel::InitBasePanel(Engine::Node* node, std::shared_ptr<Kx2::IUserClient> userClient)
{
    m_userClient = std::move(userClient);
    m_board = node->add(Engine::makeRef<ContestBoard>());
}

void BaseStatePanel::SetRankingName()
{
    if (m_model)
        m_board->SetTitle(m_model->GetRankingName());
}

void BaseStatePanel::SetRankingDataUser()
{
    // Stands before the check, so that without a model the recharge figure is blanked while the
    // other figures stay.
    m_board->SetRechargeScore(GetRechargeScore());
    if (!m_model)
        return;
    UpdatePlayerRankScoreInfo();
    m_board->SetStandings(m_standings);
    m_board->SetScoreMultiple(m_model->GetScoreMultipleData());
}

void BaseStatePanel::UpdateAward()
{
    if (!m_model)
        return;
    Kx2::ExAwardData award;
    // With no tiers `award` stays as constructed, and no text is composed for its empty prize
    // code.
    const bool isBiggest = IsBiggestAward(m_model->GetExAwardSet(), m_standings.own.rank, award);
    m_board->SetAward(award, isBiggest,
                      award.prizeCode.empty() ? ""
                                              : Kx2::Poker::PokerCommon::GetCommonAwardString(
                                                    award.prizeCode, award.description, award.count));
}

bool BaseStatePanel::IsOnScoreMultipleTime() const
{
    return m_model && IsInScoreMultipleTime(m_model->GetScoreMultipleData(), ServerTime::Instance().GetTime());
}

std::string BaseStatePanel::GetRechargeScore() const
{
    return m_model ? RechargeScoreText(m_model->GetRankingInfo().consumeScore, m_userClient.get()) : "";
}

std::int32_t BaseStatePanel::GetPlayerRank()
{
    Kx2::RankInfo info;
    GetPlayerRankInfo(info);
    return info.rank;
}

bool BaseStatePanel::GetPlayerRankInfo(Kx2::RankInfo& info)
{
    if (!m_model)
        return false;
    UpdatePlayerRankScoreInfo();
    info = m_standings.own;
    return true;
}

void BaseStatePanel::UpdatePlayerRankScoreInfo()
{
    // Callers have checked m_model. Without a user client there is no nickname to look up, and the
    // standings stay as they were.
    if (m_userClient)
        m_standings.Update(m_model->GetPlayerRankOrder(), m_userClient->GetNickname());
}

} // namespace KxMobile
