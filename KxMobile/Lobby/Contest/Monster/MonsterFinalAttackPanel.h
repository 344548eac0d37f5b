#pragma once

#include "Kobaltrix2/UserClient/Models/Ranking/MonsterStandings.h"
#include "KxMobile/UI/Frame/CommonUIObject.h"

#include <queue>

namespace KxMobile
{

inline constexpr char MSG_LASTATTACK_SELF[] = "唯一獲得小星最終芳心";
inline constexpr char MSG_LASTATTACK_OTHER[] = "參加小星芳心爭奪賽";

/// The pop-up that tells the player's award when a monster has fallen. Announcements wait their turn: tapping one away
/// opens the next.
class MonsterFinalAttackPanel : public CommonUIObject
{
public:
    enum class Type
    {
        STANDALONE = 0,
        /// Opens and closes through a CommonUIMgr.
        MANAGED = 1
    };

    struct Entry
    {
        Kx2::MonsterFinalAttack attack;
        Kx2::MonsterSetting setting;
        /// Whether the player only took part, and someone else struck last.
        bool isOther = true;
    };

    [[nodiscard]] static Engine::Ref<MonsterFinalAttackPanel> create(Type type, std::string monsterImage);
    MonsterFinalAttackPanel(Type type, std::string monsterImage);

    void AddData(Entry entry) { m_entries.push(std::move(entry)); }
    void AddData(const Kx2::MonsterFinalAttack& attack, const Kx2::MonsterSetting& setting);
    /// Replaces what waits by the pairs at equal positions.
    void SetData(const std::vector<Kx2::MonsterFinalAttack>& attacks, const std::vector<Kx2::MonsterSetting>& settings);
    /// Takes the contest's oldest final attack, if there is one, and announces what it means for the player.
    void ShowNextOf(Kx2::MonsterStandings& contest, const std::wstring& playerNickname);

    /// Does nothing while an entry is on show, or when none waits.
    void ShowObject() override;
    void HideObject() override;
    void HideActionFinished() override;
    [[nodiscard]] std::string GetUINormalImage() override { return {}; }

private:
    void CreateView();
    void UpdateData();
    void ClearView();

    Type m_type;
    std::string m_monsterImage;
    std::queue<Entry> m_entries;
    /// Null while nothing is on show.
    Engine::Node* m_background = nullptr;
};

} // namespace KxMobile
