#pragma once

#include "Desktop/Portal/Features/Contests/ContestService.h"

namespace Portal
{

/// The contests as the table sees them: it tells a player about those of the joined theme, and scores every hand.
class RankingService : public Service
{
public:
    static constexpr std::int32_t POINTS_FOR_PLAYING = 10;
    static constexpr std::int32_t POINTS_FOR_WINNING = 50;
    static constexpr std::chrono::seconds MONSTER_PAUSE{60};

    explicit RankingService(Context& context);

    void OnHandFinished(const HandReport& report) override;

    /// Scores one hand of an account in a contest, and tells the players whom that concerns.
    void Score(std::uint32_t rankingId, Account& account, std::int32_t points);
    /// Ends a contest now: the table hears the result, and the finance service holds the prizes.
    void Finish(std::uint32_t rankingId);

private:
    void Handle(Session& session, const Kx2::Command& command);
    void SendList(Session& session);
    void SendStart(Session& session, Contest& contest);
    void SendStanding(Session& session, const Contest& contest);

    void ScoreRound(Contest& contest, Contest::Entrant& entrant, std::int32_t points);
    void Attack(Contest& contest, Contest::Entrant& entrant, std::int32_t points);
    void DefeatMonster(Contest& contest, const Contest::Entrant& victor);
    void BringMonster(Contest& contest);

    /// To an account, or to everyone, that is in the contest's theme.
    void Tell(const Contest& contest, AccountId account, const Kx2::Command& command) const;
    void TellAll(const Contest& contest, const Kx2::Command& command) const;

    Context& m_context;
    ContestService& m_contests;
    Sequences m_sequences;
};

} // namespace Portal
