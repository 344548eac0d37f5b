#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Activities come in groups; each has a goal and a prize. Fields named `reserved` are carried as received.

namespace Kx2
{

/// Requests and their answers share a number.
enum class PrizeActivityCommand : std::uint8_t
{
    CHECK_ACTIVITY = 1,     ///< A group id.
    UPDATE_PLAYER_DATA = 4, ///< Pushed: PlayerUpdateAchievements.
    MESSAGE = 5,            ///< Pushed, and ignored.
    CHECK_ALL = 6,          ///< Empty; a flag.
    ALL_SETTINGS = 7,       ///< Empty; for each group a sequence of PrizeActivityData, then PrizeActivityGroupData.
    ALL_ACHIEVEMENTS = 8,   ///< Empty; for each group a sequence of PlayerAchievements, then its id.
    NOTIFY = 11,            ///< Pushed: PrizeActivityNotify.
};

struct PrizeActivityData
{
    std::uint32_t themeId = 0;
    std::string iconName;
    std::uint32_t activityId = 0;
    std::wstring reservedText;
    std::uint8_t reservedFlag = 0;
    std::wstring text;
    std::uint32_t target = 0;
    std::uint32_t reserved = 0;
    std::uint8_t prizeKind = 0; ///< Kinds 2 and 5 are counted in pieces.
    std::wstring prizeName;
    std::uint32_t prizeCount = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(themeId, iconName, activityId, reservedText, reservedFlag, text, target, reserved, prizeKind, prizeName,
                prizeCount);
    }
};

struct PrizeActivityGroupData
{
    std::uint32_t groupId = 0;
    std::wstring title;
    std::wstring reservedText;
    std::uint8_t reserved = 0;
    std::wstring startText;
    std::wstring endText;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(groupId, title, reservedText, reserved, startText, endText);
    }
};

struct PrizeActivityGroup : PrizeActivityGroupData
{
    std::vector<PrizeActivityData> activities;
};

struct PlayerAchievements
{
    std::uint32_t activityId = 0;
    std::uint32_t value = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(activityId, value);
    }
};

struct PrizeActivityAchievementsData
{
    std::uint32_t groupId = 0;
    std::vector<PlayerAchievements> achievements;
};

struct PlayerUpdateAchievements
{
    std::uint32_t groupId = 0;
    std::uint32_t activityId = 0;
    std::uint32_t value = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(groupId, activityId, value);
    }
};

struct PrizeActivityNotify
{
    std::uint32_t groupId = 0;
    bool isOpen = false; ///< True: there are activities again. False: this group is gone.

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(groupId, isOpen);
    }
};

} // namespace Kx2
