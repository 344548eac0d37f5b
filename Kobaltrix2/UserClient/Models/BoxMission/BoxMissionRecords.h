#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A mission is a set of tasks. Completed tasks add to its score, and the score opens boxes.
// Fields named `reserved` are carried as received.

namespace Kx2
{

/// Requests and their answers share a number.
enum class BoxMissionCommand : std::uint8_t
{
    SETTING = 1,      ///< Empty; a BoxMissionSetting for each mission.
    ACHIEVEMENTS = 2, ///< A mission id; BoxMissionAchievementsData.
    AWARD = 3,        ///< BoxMissionAwardRequest; BoxMissionAwardResult.
    TASK_POINT = 4,   ///< Pushed: BoxMissionSingleTaskPoint.
    SCORE = 5,        ///< Pushed: BoxMissionSingleBoxScore.
    PLAY_MESSAGE = 6, ///< Pushed: BoxMissionPlayMsg.
    HAS_MISSION = 7,  ///< Empty; a flag.
    CHECK_CASH = 8,   ///< Empty; ignored.
    CHANGE_STATE = 9, ///< BoxMissionRequestItem; BoxMissionResultItem.
    NOTIFY = 10,      ///< Pushed: BoxMissionNotify.
};

enum class BoxMissionTaskState : std::uint32_t
{
    NOT_ACCEPTED = 0,
    ACCEPTED = 1,
    NOT_SELECTABLE = 2
};
enum class BoxMissionChangeResult : std::uint32_t
{
    REFUSED = 0,
    CHANGED = 1
};
enum class BoxMissionClaimResult : std::uint32_t
{
    REFUSED = 0,
    CLAIMED = 2,
    ALREADY_CLAIMED = 3
};
enum class BoxMissionNotifyKind : std::uint8_t
{
    CLOSED = 0,
    OPENED = 1,
    ENDED = 2,
    CHANGED = 3,
    REFRESHED = 4,
    SUSPENDED = 5,
    RESUMED = 6
};

/// One task.
struct BoxMissionConditionData
{
    std::uint32_t taskId = 0;
    std::uint8_t reserved = 0;
    std::wstring text;
    std::uint32_t target = 0;
    std::uint32_t points = 0; ///< Added to the mission's score.

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(taskId, reserved, text, target, points);
    }
};

/// One box.
struct BoxMissionAwardData
{
    std::uint32_t awardId = 0;
    std::uint32_t scoreNeeded = 0;
    std::uint8_t kind = 0; ///< Kinds 2 and 5 are counted in pieces.
    std::uint32_t reserved = 0;
    std::wstring name;
    std::uint32_t count = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(awardId, scoreNeeded, kind, reserved, name, count);
    }
};

struct BoxMissionSetting
{
    std::uint32_t missionId = 0; ///< 0 for none.
    std::wstring name;
    std::uint32_t maxAccepted = 0; ///< The most tasks that may be accepted at once.
    std::string reservedText1;
    std::wstring reservedText2;
    std::wstring reservedText3;
    std::uint8_t reserved = 0;
    std::vector<BoxMissionConditionData> conditions;
    std::vector<BoxMissionAwardData> awards; ///< By rising score.

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(missionId, name, maxAccepted, reservedText1, reservedText2, reservedText3, reserved, conditions,
                awards);
    }
};

struct BoxMissionTaskPoint
{
    std::uint32_t taskId = 0;
    std::uint32_t progress = 0;
    BoxMissionTaskState state = BoxMissionTaskState::NOT_ACCEPTED;
    std::uint32_t completed = 0; ///< Anything but 0 is done.

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(taskId, progress, state, completed);
    }
};

struct BoxMissionBoxState
{
    static constexpr std::uint32_t RECEIVED = 1;

    std::uint32_t awardId = 0;
    std::uint32_t received = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(awardId, received);
    }
};

/// The player's state in one mission.
struct BoxMissionAchievementsData
{
    std::uint32_t missionId = 0;
    std::uint32_t score = 0;
    std::vector<BoxMissionTaskPoint> tasks;
    std::vector<BoxMissionBoxState> boxes; ///< In the order of the awards.

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(missionId, score, tasks, boxes);
    }
};

struct BoxMissionAwardRequest
{
    std::uint32_t missionId = 0;
    std::uint32_t awardId = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(missionId, awardId);
    }
};

struct BoxMissionAwardResult
{
    std::uint32_t missionId = 0;
    std::uint32_t awardId = 0;
    BoxMissionClaimResult result = BoxMissionClaimResult::REFUSED;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(missionId, awardId, result);
    }
};

struct BoxMissionSingleBoxScore
{
    std::uint32_t missionId = 0;
    std::uint32_t score = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(missionId, score);
    }
};

struct BoxMissionSingleTaskPoint
{
    std::uint32_t missionId = 0;
    BoxMissionTaskPoint task;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(missionId, task);
    }
};

struct BoxMissionPlayMsg
{
    std::uint32_t reserved = 0;
    std::wstring text;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(reserved, text);
    }
};

/// Accepts a task, or gives it up.
struct BoxMissionRequestItem
{
    std::uint32_t missionId = 0;
    std::uint32_t taskId = 0;
    BoxMissionTaskState newState = BoxMissionTaskState::NOT_ACCEPTED;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(missionId, taskId, newState);
    }
};

struct BoxMissionResultItem
{
    std::uint32_t missionId = 0;
    std::uint32_t taskId = 0;
    BoxMissionChangeResult result = BoxMissionChangeResult::REFUSED;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(missionId, taskId, result);
    }
};

struct BoxMissionNotify
{
    std::uint32_t reserved = 0;
    BoxMissionNotifyKind kind = BoxMissionNotifyKind::CLOSED;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(reserved, kind);
    }
};

} // namespace Kx2
