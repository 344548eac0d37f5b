#pragma once

#include "Kobaltrix2/Common/PortalCodes.h"
#include "Vaskor/SharedBuffer.h"

#include <array>

// Themes, and entering and leaving them. Fields named `reserved` are carried as received; this client reads none.

namespace Kx2
{

/// The client's release, which a game checks when it is joined.
struct ReleaseVersion
{
    std::uint8_t region = 0;
    std::uint8_t stage = 0;
    std::uint32_t number = 0;

    /// Stage, number and region, as in "020-007-CN".
    [[nodiscard]] std::string ToString() const;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(region, stage, number);
    }
};

/// A room that can be joined.
struct ThemeInfo
{
    std::string name;
    std::wstring title;
    std::wstring description;
    std::array<std::uint32_t, 4> reserved{};
    GameServerType serverType{};
    Vaskor::SharedBuffer extraData; ///< The game's own; copies of the record share it.

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(name, title, description, reserved, serverType, extraData);
    }
};

struct PermitJoinGameContent
{
    static constexpr std::uint32_t THEME_IDS_PER_GAME = 10000;

    UserJoinGameResult result = UserJoinGameResult::UNDEF;
    std::uint32_t gameIndex = 0;
    std::uint32_t themeId = 0; ///< The game id times THEME_IDS_PER_GAME, plus the theme's number.
    std::string themeName;
    std::wstring themeTitle;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(result, gameIndex, themeId, themeName, themeTitle);
    }
};

struct PermitLeaveGameContent
{
    std::uint8_t result = 0; ///< 0 lets the user go.
    std::uint32_t gameIndex = 0;
    std::uint32_t themeId = 0;
    std::string themeName;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(result, gameIndex, themeId, themeName);
    }
};

struct ExchangeReply
{
    std::uint8_t result = 0;
    std::array<std::uint32_t, 5> reserved{};
    std::uint32_t themeId = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(result, reserved, themeId);
    }
};

} // namespace Kx2
