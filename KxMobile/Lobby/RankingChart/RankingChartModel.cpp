/*
 * Turns ranking records into the rows that a chart page draws, with the names as UTF-8. The game
 * kind must be set before records are added, because it decides whether a record is taken or
 * silently dropped. A mahjong block starts the list afresh with the player's own row, while a
 * single race row is appended.
 */
#include "KxMobile/Lobby/RankingChart/RankingChartModel.h"

#include "KxMobile/Common/Config/ConfigCross.h"
#include "KxMobile/Platform/Text/CodeConverter.h"
#include "Vaskor/Text/Utf8.h"

#include <algorithm>

namespace KxMobile
{
namespace
{

/// The other game whose charts are made of races.
constexpr int SISTER_GAME = 2;
/// The last stands in for any other.
constexpr std::array ROLES_WITH_ICONS{31, 29, 27, 28, 3, 15, 32, 33, 34};

/// What comes before a broken character is kept.
std::string FromBig5(const RankText& field)
{
    const std::string bytes = field.ToString();
    // Three bytes of UTF-8 for each byte of the field are ample. For 32 bytes that makes 97, and
    // the converter is offered only 96, so the last zero ends the text.
    std::array<char, 3 * sizeof(RankText) + 1> text{};
    CodeConverter::Big5ToUtf8(bytes.data(), static_cast<unsigned>(bytes.size()), text.data(), text.size() - 1);
    return text.data();
}

std::string FromUtf8(const RankText& field)
{
    const std::u32string characters = Vaskor::Utf8::Decode(field.ToString());
    // Without a broken character, find gives npos and substr keeps the whole name.
    return Vaskor::Utf8::Encode(characters.substr(0, characters.find(Vaskor::Utf8::REPLACEMENT)));
}

Player MahjongPlayer(const RankInfo& row, const MJ_MOBILE_RANK_INFO::Role& role)
{
    return {FromBig5(row.name), row.rank, row.score, role.role, role.values, role.note.ToString()};
}

} // namespace

void RankingChartModel::setGameKind(int kind)
{
    m_gameKind = kind;
    // The icons come back only when a mahjong block is taken.
    m_roleIcons = false;
}

void RankingChartModel::addRankData(const RankRecord& record)
{
    const auto* block = std::get_if<MJ_MOBILE_RANK_INFO>(&record);
    if (block && m_gameKind == MAHJONG)
    {
        addVetranaRankingData(*block);
        m_roleIcons = true;
    }
    else if (!block && (m_gameKind == SISTER_GAME || m_gameKind == ConfigCross::GAME_KIND))
        addRankInfo(std::get<RankInfo>(record));
}

void RankingChartModel::addVetranaRankingData(const MJ_MOBILE_RANK_INFO& block)
{
    addRankingData(MahjongPlayer(block.own, block.ownRole));
    for (std::size_t row = 0; row < block.rows.size(); ++row)
        addOtherRankingData(MahjongPlayer(block.rows[row], block.roles[row]));
}

void RankingChartModel::addRankInfo(const RankInfo& row)
{
    addOtherRankingData({FromUtf8(row.name), row.rank, row.score});
}

int RankingChartModel::getVetranaRoleIndex(int role)
{
    // The search stops before the last entry, so a miss still points at a valid one: role 3 gives
    // 3, role 99 gives 34.
    return *std::find(ROLES_WITH_ICONS.begin(), ROLES_WITH_ICONS.end() - 1, role);
}

} // namespace KxMobile
