#pragma once

#include "KxMobile/Lobby/Contest/ContestIconPanel.h"
#include "KxMobile/Lobby/Contest/ContestStandings.h"

namespace Engine
{
class BitmapLabel;
}

namespace KxMobile
{
class ContestBoard;
class MonsterFinalAttackPanel;
class MonsterStatePanelV1;
} // namespace KxMobile

/// The contest icon and panel for the older model, which holds a single contest. Unlike RankingPanel it listens to its
/// model, so the marker under the icon follows a monster as it is hit. Add it to a scene, or to a BasePanelManager.
class PokerRankingPanel final : public ContestIconPanel
{
public:
    /// `point` is the icon's, as a fraction of the visible screen. The model may be absent.
    PokerRankingPanel(std::shared_ptr<Kx2::RankingModel> model, Engine::Point point);
    ~PokerRankingPanel() override;

    void OnJoinGame(std::shared_ptr<Kx2::RankingModel> model);
    void OnLeaveGame() { OnJoinGame(nullptr); }
    /// Asks the portal for the standings, which the panel shows when it next opens.
    void UpdateRankingData();

    /// The name that the player goes by in the ranking.
    [[nodiscard]] std::wstring getPlayerNickname() const { return m_nickname; }
    void setPlayerNickname(const std::wstring& nickname) { m_nickname = nickname; }
    [[nodiscard]] std::string getMonsterImage() const { return m_monsterImage; }
    /// Read when the panel is built.
    void setMonsterImage(const std::string& file) { m_monsterImage = file; }
    /// The kind of contest that the panel was built for.
    [[nodiscard]] Kx2::RankingType getRankingType() const { return m_type; }
    /// A change drops what was built.
    void SetRankingType(Kx2::RankingType type);
    [[nodiscard]] KxMobile::MonsterFinalAttackPanel* getFinalAttackPanel() const { return m_finalAttack; }
    /// Which connection hub knows the player's recharge level: Kx1on2UserApplication, or by default UserApplication.
    void SetUsesOlderHub(bool usesOlderHub) { m_usesOlderHub = usesOlderHub; }

    /// The panel stays shut while the next monster is awaited.
    [[nodiscard]] bool IsEnableShowPanel() const override;
    [[nodiscard]] std::string GetRechargeScore() const;
    // These two refresh the standings first.
    [[nodiscard]] std::int32_t GetPlayerRank();
    bool GetPlayerRankInfo(Kx2::RankInfo& info);

    void ShowMonsterFinalAttack();
    /// In a monster contest, shows the player's share of the award in a label, which the first call adds to `node`.
    /// Returns whether the label has yet to roll to the present share.
    bool SetMoney(Engine::Node* node, int zOrder);

    void OnRecvRankingMonsterSetting() override { SetMonsterIcon(); }
    void OnRecvRankingMonsterState() override { SetMonsterIcon(); }
    void OnRecvRankingMonsterLife() override { SetMonsterIcon(); }
    void visit() override;

private:
    [[nodiscard]] std::shared_ptr<Kx2::RankingBaseModel> GetContest() const override { return m_model; }
    void OnIconHeld() override;

    void InitRankingPanel();
    void SetRankingData();
    void SetRankingDataUser();
    void UpdateAward(std::int32_t rank);
    void UpdatePlayerRankScoreInfo();

    void SetMonsterIcon();
    /// The badge under the icon that counts down to the monster's coming.
    void SetIconCountDown(const Vaskor::DateTime& arrival);
    /// The life bar under the icon, while the monster is on stage.
    void SetIconLifeBar(const Kx2::MonsterSetting& setting);
    /// What hangs under the icon, made anew if that is not of this class.
    template <class Marker>
    Marker& RequireMarker();
    void RemoveMarker();
    void UpdateMoney();
    void ShowShare(std::int32_t share);

    std::shared_ptr<Kx2::RankingModel> m_model;
    std::wstring m_nickname;
    std::string m_monsterImage;
    bool m_usesOlderHub = false;
    KxMobile::ContestStandings m_standings;

    Kx2::RankingType m_type = Kx2::RankingType::NONE;
    KxMobile::ContestBoard* m_board = nullptr;
    KxMobile::MonsterStatePanelV1* m_monster = nullptr;
    KxMobile::MonsterFinalAttackPanel* m_finalAttack;
    Engine::Node* m_marker = nullptr;

    Engine::Ref<Engine::BitmapLabel> m_shareLabel;
    std::int32_t m_shownShare = 0;
    std::int32_t m_targetShare = 0;
};
