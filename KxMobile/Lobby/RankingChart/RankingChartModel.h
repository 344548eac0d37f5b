#pragma once

#include "KxMobile/Lobby/RankingChart/RankRecords.h"

#include <variant>
#include <vector>

namespace KxMobile
{

/// One row of a chart.
struct Player
{
    std::string name;
    std::int32_t rank = 0;
    std::int32_t score = 0;
    std::int32_t role = 0;
    std::array<std::int32_t, 2> values{};
    std::string note{};
};

using RankRecord = std::variant<RankInfo, MJ_MOBILE_RANK_INFO>;

/// The rows of one page of a chart. The first is the local player's, if the source has one.
class RankingChartModel
{
public:
    static constexpr int MAHJONG = 1;
    static constexpr int NO_ROLE = -1;

    void setGameKind(int kind);
    /// Takes the record only if it is of the sort that the game kind uses.
    void addRankData(const RankRecord& record);
    /// Starts the list afresh with the local player.
    void addRankingData(Player player) { m_players = {std::move(player)}; }
    void addOtherRankingData(Player player) { m_players.push_back(std::move(player)); }
    void addVetranaRankingData(const MJ_MOBILE_RANK_INFO& block);
    void addRankInfo(const RankInfo& row);
    void clearRankData() { m_players.clear(); }

    [[nodiscard]] const std::vector<Player>& getPlayers() const { return m_players; }
    [[nodiscard]] bool hasRoleIcons() const { return m_roleIcons; }
    /// The number of a role's icon.
    [[nodiscard]] int getRoleIndex(int role) const
    {
        return m_gameKind == MAHJONG ? getVetranaRoleIndex(role) : NO_ROLE;
    }
    [[nodiscard]] static int getVetranaRoleIndex(int role);

private:
    int m_gameKind = 0;
    bool m_roleIcons = false;
    std::vector<Player> m_players;
};

} // namespace KxMobile
