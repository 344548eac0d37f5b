#pragma once

#include "Desktop/Portal/Features/PokerFeature.h"
#include "Kobaltrix2/UserClient/Models/BoxMission/BoxMissionRecords.h"

namespace Portal
{

/// One box mission. Accepted tasks advance as hands are played, and a claimed box is paid at once in coins.
class MissionService : public PokerFeature
{
public:
    static constexpr std::uint32_t MISSION_ID = 1;
    static constexpr const char* ICONS = "/rd2/Poker/BoxMission/Icon/*";

    explicit MissionService(Context& context);

    void OnHandFinished(const HandReport& report) override;

    /// Opens or closes the mission, and tells everyone who is signed in.
    void SetOpen(bool isOpen);
    [[nodiscard]] const Kx2::BoxMissionSetting& GetSetting() const { return m_setting; }
    /// A change shows when the game next asks.
    [[nodiscard]] Kx2::BoxMissionAchievementsData& GetAchievements(AccountId account);
    /// Advances a task if it is accepted, and tells the player.
    void Advance(AccountId account, std::uint32_t taskId, std::uint32_t steps = 1);

private:
    void Handle(Session& session, const Kx2::Command& command) override;
    [[nodiscard]] Kx2::BoxMissionChangeResult ChangeState(AccountId account, const Kx2::BoxMissionRequestItem& request);
    [[nodiscard]] Kx2::BoxMissionClaimResult Claim(Account& account, const Kx2::BoxMissionAwardRequest& request);

    bool m_isOpen = true;
    Kx2::BoxMissionSetting m_setting;
    std::map<AccountId, Kx2::BoxMissionAchievementsData> m_achievements;
};

} // namespace Portal
