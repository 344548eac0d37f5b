#pragma once

#include "Kobaltrix2/UserClient/Models/Ranking/RankingMonsterModel.h"
#include "KxMobile/Lobby/Contest/BaseStatePanel.h"
#include "KxMobile/Lobby/Contest/Monster/MonsterCountDownBadge.h"
#include "KxMobile/Lobby/Contest/Monster/MonsterFinalAttackPanel.h"
#include "KxMobile/Lobby/Contest/Monster/MonsterStatePanelV1.h"

namespace KxMobile
{

/// The state of a monster contest. Besides its figures it has a badge under the contest icon, and a pop-up.
class MonsterStatePanel : public BaseStatePanel
{
public:
    [[nodiscard]] static Engine::Ref<MonsterStatePanel> create() { return Engine::makeRef<MonsterStatePanel>(); }

    [[nodiscard]] std::shared_ptr<Kx2::RankingMonsterModel> GetRankingModel() const;
    [[nodiscard]] virtual std::string getMonsterImage() const { return m_monsterImage; }
    /// Before InitPanel.
    virtual void setMonsterImage(const std::string& file) { m_monsterImage = file; }
    /// Null before InitPanel.
    [[nodiscard]] virtual MonsterFinalAttackPanel* getFinalAttackPanel() const { return m_finalAttack; }

    /// The pop-up goes beside `node`, so that it shows while the panel is closed.
    void InitPanel(Engine::Node* node, std::shared_ptr<Kx2::IUserClient> userClient) override;
    void RemoveAttachments() override;
    void SetContentPosition(Engine::Point point) { m_content->SetContentPosition(point); }
    void SetMonsterPosition(Engine::Point point) { m_content->SetMonsterPosition(point); }

    /// With `restart`, the time left in the contest is counted afresh.
    void UpdateMonsterState(bool restart);
    /// Hangs the badge under the icon while the next monster is awaited, and takes it away otherwise.
    void SetMonsterCountDown(Engine::Node* icon);
    void ShowMonsterFinalAttack() override;

private:
    void RemoveBadge();

    std::string m_monsterImage = ResourceNames::PIC_MONSTER;
    MonsterStatePanelV1* m_content = nullptr;
    Engine::Ref<MonsterFinalAttackPanel> m_finalAttack;
    Engine::Ref<MonsterCountDownBadge> m_badge;
};

} // namespace KxMobile
