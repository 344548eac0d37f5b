/*
 * Drives the ranking model once a frame and keeps the icon and its state panel in step with the
 * default contest. Until the icon exists, update waits for the contest list, then creates the icon
 * and asks for scores. From then on the paths that need a state panel go through InitRankingPanel,
 * which keeps the present one if it fits the contest and otherwise builds another.
 */
#include "KxMobile/Lobby/Contest/RankingPanel.h"

#include "Kobaltrix2/UserClient/Models/Ranking/RankingMultipleModel.h"
#include "KxMobile/Lobby/Contest/AccumulationStatePanel.h"
#include "KxMobile/Lobby/Contest/Monster/MonsterStatePanel.h"
#include "KxMobile/Lobby/Contest/RoundStatePanel.h"

using namespace Engine;
using namespace KxMobile;
using Kx2::RankingType;

namespace
{
/// Null for a kind that has no panel.
Ref<BaseStatePanel> CreateStatePanel(RankingType type)
{
    switch (type)
    {
    case RankingType::ACCUMULATION:
        return AccumulationStatePanel::create();
    case RankingType::ROUND:
        return RoundStatePanel::create();
    case RankingType::MONSTER:
        return MonsterStatePanel::create();
    default:
        return nullptr;
    }
}
} // namespace

RankingPanel::RankingPanel(std::shared_ptr<Kx2::RankingMultipleModel> model,
                           std::shared_ptr<Kx2::IUserClient> userClient, Point point)
    : m_model(std::move(model)), m_userClient(std::move(userClient)), m_iconPoint(point)
{
    scheduleUpdate();
}

std::shared_ptr<Kx2::RankingBaseModel> RankingPanel::GetContest() const
{
    // Null without a model, before the list has come, or when the model gives no default contest,
    // so callers test the result.
    return m_model && m_model->IsListReceived() ? m_model->GetDefaultRankingModel() : nullptr;
}

void RankingPanel::update(float /*seconds*/)
{
    // Runs before the tests below, so a list that comes with these commands can bring up the icon
    // in the same frame.
    if (m_model)
        m_model->ProcessRankingCommand();

    if (!GetIcon())
    {
        if (GetContest())
            Initailize();
        return;
    }
    // The ribbon must not go on telling of a contest that another has replaced.
    if (UpdateIcon() && GetIcon()->isVisible() && m_statePanel)
        SetRankinButtonEffect(InitRankingPanel() && m_statePanel->IsOnScoreMultipleTime());
}

void RankingPanel::Initailize()
{
    // The icon comes first because UpdateRankingData may hand it to the monster countdown.
    CreateIcon(m_iconPoint);
    UpdateRankingData();
}

bool RankingPanel::InitRankingPanel()
{
    const auto contest = GetContest();
    // With no contest the old state panel is left standing, which is why the rank getters test for
    // a contest as well as a panel.
    if (!contest)
        return false;
    if (m_statePanel && m_statePanel->IsShowing(*contest))
        return true;

    // The old panel goes before the new kind is known, so a kind without a panel leaves
    // m_statePanel null.
    ResetBasePanel();
    const auto panel = CreateStatePanel(contest->GetRankingType());
    if (!panel)
        return false;
    panel->InitPanel(m_panel, m_userClient);
    panel->SetRankingModel(contest);
    m_statePanel = m_panel->add(panel);
    // A rebuilt panel starts hidden, even if the one it replaces was open.
    m_panel->setVisible(false);
    return true;
}

void RankingPanel::ResetBasePanel()
{
    // Must run while the state panel is still alive. The pointer is cleared next because removing
    // the children gives up the panel node's hold on it.
    if (m_statePanel)
        m_statePanel->RemoveAttachments();
    m_statePanel = nullptr;
    m_panel->removeAllChildren();
    SetRankinButtonEffect(false);
}

void RankingPanel::RequestList()
{
    if (m_model)
        m_model->RequestAllRankingList();
}

void RankingPanel::UpdateRankingData()
{
    if (!IsOnRanking())
        return;
    if (InitRankingPanel())
    {
        m_statePanel->RequestCurrentRoundScore();
        SetMonsterCountDown();
    }
    // Sent even for a kind that has no state panel.
    GetContest()->RequestCurrentOrderScore();
}

void RankingPanel::SetRankingData()
{
    // Callers first need a true result from InitRankingPanel, as the pointer is used unchecked.
    m_statePanel->SetRankingName();
    // A monster contest is refreshed by this one call and skips the user, award and round steps
    // below.
    if (auto* monster = dynamic_cast<MonsterStatePanel*>(m_statePanel))
        return monster->UpdateMonsterState(true);
    m_statePanel->SetRankingDataUser();
    m_statePanel->UpdateAward();
    m_statePanel->SetRankingDataRound();
}

void RankingPanel::OnIconHeld()
{
    ReportClick();
    if (!InitRankingPanel())
        return;
    SetRankingData();
    Open();
}

void RankingPanel::SetIsShowRankingPanel(bool show)
{
    // The data is filled in before the panel opens. If no panel can be built, the request to open
    // is still passed on.
    if (show && InitRankingPanel())
        SetRankingData();
    SetOpenAtOnce(show);
}

void RankingPanel::SetMonsterCountDown()
{
    // The cast gives null for another kind and for no panel at all, so both cases do nothing.
    if (auto* monster = dynamic_cast<MonsterStatePanel*>(m_statePanel))
        monster->SetMonsterCountDown(GetIcon());
}

void RankingPanel::ShowMonsterFinalAttack()
{
    // The kind is tested first, so a call during another contest does not build a panel.
    if (GetRankingType() == RankingType::MONSTER && InitRankingPanel())
        m_statePanel->ShowMonsterFinalAttack();
}

RankingType RankingPanel::GetRankingType() const
{
    const auto contest = GetContest();
    return contest ? contest->GetRankingType() : RankingType::NONE;
}

std::int32_t RankingPanel::GetPlayerRank() const
{
    // OnLeaveGame drops the model but not the panel, so a panel alone does not prove there is a
    // contest.
    return GetContest() && m_statePanel ? m_statePanel->GetPlayerRank() : 0;
}

bool RankingPanel::GetPlayerRankInfo(Kx2::RankInfo& info) const
{
    return GetContest() && m_statePanel && m_statePanel->GetPlayerRankInfo(info);
}
