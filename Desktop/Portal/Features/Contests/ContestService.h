#pragma once

#include "Desktop/Portal/Features/Contests/Contest.h"
#include "Desktop/Portal/Features/PokerFeature.h"
#include "Desktop/Portal/Sequences.h"

namespace Portal
{

/// Keeps the contests, and describes them to the lobby. To begin with, the three lowest themes have one each.
class ContestService : public PokerFeature
{
public:
    static constexpr std::uint32_t ACCUMULATION_ID = 101;
    static constexpr std::uint32_t ROUND_ID = 102;
    static constexpr std::uint32_t MONSTER_ID = 103;

    explicit ContestService(Context& context);

    /// A change shows when the game next asks.
    [[nodiscard]] std::vector<Contest>& GetContests() { return m_contests; }
    /// Null if there is no such contest.
    [[nodiscard]] Contest* Find(std::uint32_t rankingId);

private:
    void Handle(Session& session, const Kx2::Command& command) override;
    void SendList(Session& session);
    void Describe(Session& session, const Contest& contest, const Kx2::Command& request);

    std::vector<Contest> m_contests;
    Sequences m_sequences;
};

} // namespace Portal
