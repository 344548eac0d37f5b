#pragma once

#include "KxMobile/Lobby/MoreGames/LobbyGameList.h"
#include "KxMobile/UI/Lists/BaseCell.h"

namespace KxMobile
{

struct LobbyGameCellEntry
{
    GameIconEntry game;
    /// Empty for a cell that only holds a place.
    std::string iconUrl;
};

/// One game of the more-games menu: its icon with the badges, and its name.
class LobbyGameCell : public BaseCell
{
public:
    /// In design pixels, until SetCellWidth.
    static constexpr Engine::Size SIZE{180, 230};

    [[nodiscard]] static Engine::Ref<LobbyGameCell> create(const LobbyGameCellEntry& entry);
    explicit LobbyGameCell(const LobbyGameCellEntry& entry);

    /// The content stays in the middle.
    void SetCellWidth(float width);
    Engine::Size GetCellSize() override { return getContentSize(); }

private:
    void InitCell(const LobbyGameCellEntry& entry);

    Engine::Node* m_content;
};

} // namespace KxMobile
