#pragma once

#include "Desktop/Portal/Poker/Hand.h"
#include "Kobaltrix2/Common/Table/TableRecords.h"
#include "Tests/Support/Portal/TestPortal.h"
#include "Tests/Support/Portal/WireClient.h"

namespace Portal
{

/// Plays at the wire's level. It keeps count of the chips as the game does, fails the test on any command that would
/// block the game's queue, and answers what the game answers by itself. Decisions are left to the test.
class WirePlayer
{
public:
    /// Signs in and joins the cheapest theme.
    WirePlayer(TestPortal& portal, const std::string& name);

    /// Sends to the game, then handles everything that follows. Gives the ids of what came, as Poll does.
    std::vector<int> Send(const Kx2::Command& command);
    std::vector<int> Sit(std::uint32_t bringIn = 100, bool isAutoExchange = false);
    std::vector<int> Bet(Move move);
    std::vector<int> Leave();
    /// Handles what has come, and what answering it brings, until the portal has no more to say.
    std::vector<int> Poll();

    /// The record of the latest command with this id.
    template <class Record>
    [[nodiscard]] Record Last(std::uint8_t id) const
    {
        return m_latest.at(id).Clone().ReadContent<Record>();
    }
    [[nodiscard]] int LastId() const { return m_lastId; }
    /// The player's own turn, worked out from the wire as the game does it.
    [[nodiscard]] std::optional<Turn> GetTurn() const;

    WireClient link;
    const AccountId account;
    /// Whether the end of a hand, and a mid-way entry, are answered at once.
    bool continues = false;
    bool entersMidway = true;

    Seat seat = 0;
    std::uint32_t money = 0;
    std::array<std::uint32_t, SEAT_COUNT> chips{};
    std::array<std::uint32_t, SEAT_COUNT> bets{};

private:
    void Post(const Kx2::Command& command);
    void CheckOrder(int id);
    void Handle(const Kx2::Command& command);
    void Count(const PlayerActionResult& action);
    void Count(const MoneyResultInfo& result);

    std::map<std::uint8_t, Kx2::Command> m_latest;
    /// Of the commands whose order matters.
    int m_lastId = 0;
    bool m_isShowDown = false;
    std::size_t m_boardSize = 0;
};

} // namespace Portal
