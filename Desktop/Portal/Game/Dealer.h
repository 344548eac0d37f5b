#pragma once

#include "Desktop/Portal/Game/DealerScript.h"
#include "Desktop/Portal/Game/TableView.h"
#include "Desktop/Portal/Service.h"
#include "Kobaltrix2/Common/Table/BettingRecords.h"

namespace Portal
{

class Table;

/// The game server behind every theme: it answers the lobby, gives out seats and keeps the tables.
class Dealer : public Service
{
public:
    explicit Dealer(Context& context);
    ~Dealer() override;

    void OnLeaving(Session& session) override;

    /// The players at the account's table, itself too. Empty if it has no seat.
    [[nodiscard]] std::vector<AccountId> GetTableMates(AccountId account) const;

    [[nodiscard]] DealerScript& GetScript() { return m_script; }
    /// Scripts the next hand that has no script yet. Throws std::invalid_argument if its cards are wrong.
    void Stack(HandScript hand);
    /// Opens a table of the theme where the bots play up to a street and hold, so the next player enters mid-way.
    void StartBotHand(const Theme& theme, Street holdAt);
    /// Clears DealerScript::holdAt and lets held hands go on.
    void Release();
    /// Moves for a bot that DealerScript::botsWait keeps waiting; false if there is none.
    bool PlayBot(Move move);
    void SeatWaitingPlayers();
    /// Sends a player back to the lobby, paying the chips back.
    void Expel(AccountId account, LeaveReason reason);

    /// The table opened last; one without a room index if there is none.
    [[nodiscard]] TableView GetTable() const;
    /// The table at which the account sits, likewise.
    [[nodiscard]] TableView GetTableOf(AccountId account) const;
    /// As it came from a player, whether or not it was accepted.
    [[nodiscard]] const PlayerBet& GetLastBet() const { return m_lastBet; }

private:
    void OnCommand(Session& session, Kx2::Command& command);
    void SendThemePlayerInfo(Session& session) const;
    void Allocate(Session& session, const RequestAllocated& request);
    [[nodiscard]] AllocatedReason Judge(Session& session, const RequestAllocated& request);
    [[nodiscard]] Table* FindTable(AccountId account) const;
    [[nodiscard]] Table& ChooseTable(const Theme& theme, AccountId account);
    Table& OpenTable(const Theme& theme);

    Context& m_context;
    DealerScript m_script;
    std::vector<std::unique_ptr<Table>> m_tables;
    std::uint32_t m_lastRoomIndex = 0;
    /// The room that each player sat in last, which a change of table avoids.
    std::map<AccountId, std::uint32_t> m_previousRooms;
    std::map<AccountId, RequestAllocated> m_waiting;
    PlayerBet m_lastBet;
};

} // namespace Portal
