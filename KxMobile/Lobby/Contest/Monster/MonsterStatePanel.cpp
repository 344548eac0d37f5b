/*
 * Ties the monster model to three views: the figures inside the panel, the countdown badge on the
 * contest icon and the final-attack pop-up. Each update reads the model afresh and passes the
 * values on. The badge and the pop-up hang on nodes outside this panel, so RemoveAttachments has
 * to take them away.
 */
#include "KxMobile/Lobby/Contest/Monster/MonsterStatePanel.h"

#include "Kobaltrix2/Common/IUserClient.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Placement.h"

using namespace Engine;

namespace KxMobile
{
namespace
{
constexpr int FINAL_ATTACK_Z = 10;
constexpr int BADGE_Z = -1;
constexpr Point BADGE_POINT{0.5, 0.2};
} // namespace

std::shared_ptr<Kx2::RankingMonsterModel> MonsterStatePanel::GetRankingModel() const
{
    // Null when there is no model or it is of another kind; the methods below check for that
    // before use.
    return std::dynamic_pointer_cast<Kx2::RankingMonsterModel>(m_model);
}

void MonsterStatePanel::InitPanel(Node* node, std::shared_ptr<Kx2::IUserClient> userClient)
{
    InitBasePanel(node, std::move(userClient));
    m_content = AddAt(this, MonsterStatePanelV1::create(m_monsterImage), DisplayFix::Center());
    m_finalAttack =
        MonsterFinalAttackPanel::create(MonsterFinalAttackPanel::Type::STANDALONE, ResourceNames::PIC_MONSTER_FINAL);
    // m_finalAttack holds a reference of its own, so the pop-up exists even if `node` has no
    // parent to show it.
    if (Node* parent = node->getParent())
        parent->addChild(m_finalAttack, FINAL_ATTACK_Z);
}

void MonsterStatePanel::RemoveAttachments()
{
    RemoveBadge();
    if (m_finalAttack)
        m_finalAttack->removeFromParent();
}

void MonsterStatePanel::UpdateMonsterState(bool restart)
{
    if (const auto model = GetRankingModel())
        m_content->UpdateMonsterState(model->GetRankingInfo(), model->GetMonsterSetting(), model->GetMonsterLocation(),
                                      model->GetMonsterPlayerScore(), restart);
}

void MonsterStatePanel::SetMonsterCountDown(Node* icon)
{
    const auto model = GetRankingModel();
    if (!model || !icon)
        return;
    const Kx2::MonsterLocation location = model->GetMonsterLocation();
    if (location.state != Kx2::MonsterState::COUNT_DOWN)
        return RemoveBadge();

    // One badge serves the whole wait: later calls only start its count again from the current
    // arrival time.
    if (!m_badge)
    {
        m_badge = makeRef<MonsterCountDownBadge>();
        m_badge->setPosition(DisplayFix::Percent(icon, BADGE_POINT));
        icon->addChild(m_badge, BADGE_Z);
    }
    m_badge->Start(location.time);
}

void MonsterStatePanel::RemoveBadge()
{
    if (m_badge)
        m_badge->removeFromParent();
    // Letting go of the reference makes the next countdown build a new badge.
    m_badge = nullptr;
}

void MonsterStatePanel::ShowMonsterFinalAttack()
{
    // Without a user client the pop-up gets an empty nickname.
    if (const auto model = GetRankingModel(); model && m_finalAttack)
        m_finalAttack->ShowNextOf(*model, m_userClient ? m_userClient->GetNickname() : L"");
}

} // namespace KxMobile
