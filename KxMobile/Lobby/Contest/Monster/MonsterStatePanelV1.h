#pragma once

#include "Engine/Nodes/Sprite.h"
#include "Kobaltrix2/UserClient/Models/Ranking/MonsterRecords.h"
#include "KxMobile/Lobby/ResourceNames/Contest.h"

class CountDownLabel;

namespace Engine
{
class BitmapLabel;
}

namespace KxMobile
{

class LabelShadow;
class MonsterLifeBar;

/// The monster on its stage, and the figures of the hunt. It has no frame, and no model: it shows what it is given.
class MonsterStatePanelV1 : public Engine::Node
{
public:
    [[nodiscard]] static Engine::Ref<MonsterStatePanelV1> create(
        const std::string& monsterImage = ResourceNames::PIC_MONSTER);
    explicit MonsterStatePanelV1(const std::string& monsterImage);

    [[nodiscard]] virtual std::string getMonsterImage() const { return m_monster->getPictureName(); }
    virtual void setMonsterImage(const std::string& file) { m_monster->initWithFile(file); }
    // As fractions of this node.
    void SetContentPosition(Engine::Point point);
    void SetMonsterPosition(Engine::Point point);

    /// With `restart`, the time left in the contest is counted afresh.
    void UpdateMonsterState(const Kx2::RankingInfo& info, const Kx2::MonsterSetting& setting,
                            const Kx2::MonsterLocation& location, std::int32_t points, bool restart);
    void SetMonsterContent(const Kx2::MonsterSetting& setting, std::int32_t points);
    void ClearMonsterContent();

    /// "1,234", and "0" for a negative amount.
    [[nodiscard]] static std::string GetAwardNumber(std::int64_t amount);
    /// The same with the currency.
    [[nodiscard]] static std::string GetAwardString(std::int64_t amount);

private:
    void InitMonsterPanel(const std::string& monsterImage);
    void SetAwards(const std::string& share, const std::string& total);

    Engine::Sprite* m_background = nullptr;
    Engine::Sprite* m_monster = nullptr;
    CountDownLabel* m_timeLeft = nullptr;
    LabelShadow* m_points = nullptr;
    MonsterLifeBar* m_lifeBar = nullptr;
    LabelShadow* m_life = nullptr;
    Engine::BitmapLabel* m_share = nullptr;
    Engine::BitmapLabel* m_totalAward = nullptr;
};

} // namespace KxMobile
