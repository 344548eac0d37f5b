#pragma once

#include "Desktop/Portal/Features/Feat.h"
#include "Desktop/Portal/Features/PokerFeature.h"
#include "Desktop/Portal/Sequences.h"
#include "Kobaltrix2/UserClient/Models/PrizeActivity/PrizeActivityRecords.h"

namespace Portal
{

/// One group of prize activities, two for each theme, which advance as hands are played there.
/// The finance service holds the prize of a finished one.
class ActivityService : public PokerFeature
{
public:
    static constexpr std::uint32_t GROUP_ID = 1;
    static constexpr const char* ICONS = "/rd2/Poker/PrizeActivity/Icon/*";

    explicit ActivityService(Context& context);

    void OnHandFinished(const HandReport& report) override;

    /// Opens or closes the group, and tells everyone who is signed in.
    void SetOpen(bool isOpen);
    /// Activities are numbered from 1. A change shows when the game next asks.
    [[nodiscard]] Kx2::PrizeActivityGroup& GetGroup() { return m_group; }
    /// Advances an activity that is not finished, and tells the player.
    void Advance(AccountId account, std::uint32_t activityId, std::uint32_t steps = 1);

private:
    void Handle(Session& session, const Kx2::Command& command) override;
    void SendAchievements(Session& session);

    bool m_isOpen = true;
    Kx2::PrizeActivityGroup m_group;
    std::map<std::uint32_t, Feat> m_feats;                                 ///< By activity.
    std::map<std::pair<AccountId, std::uint32_t>, std::uint32_t> m_values; ///< By account and activity.
    Sequences m_sequences;
};

} // namespace Portal
