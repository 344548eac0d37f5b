#pragma once

#include "Kobaltrix2/UserClient/GameClient.h"
#include "Kobaltrix2/UserClient/HandlerTable.h"
#include "Vaskor/Concurrent/InterlockedSmartPtr.h"

namespace Kx2
{

/// A user client's joined games, by the index that the base server gave each, and the routing of what arrives for
/// them. Any thread may call; whatever ends in a game's callback is for the worker thread.
class GameRouter
{
public:
    /// The next join permit is this client's.
    void AwaitJoinPermit(std::shared_ptr<GameClient> game) { m_joining = std::move(game); }

    void PermitJoinGame(const PermitJoinGameContent& permit, bool isUserLeaving);
    void PermitLeaveGame(const PermitLeaveGameContent& permit);
    void RemoveGame(std::uint32_t gameIndex, LeaveGameReason reason);
    void RemoveAllGames(LeaveGameReason reason);
    /// The user is leaving the portal.
    void BeginLeaving();
    /// Marks every game as left without a callback, and drops the pass handlers.
    void Close();

    void OnGameCommand(const Redirect& redirect);
    /// Any pass command but a list of service events.
    void OnPassCommand(const Redirect& redirect);
    void OnCurrencyExchanged(const ExchangeReply& reply);
    [[nodiscard]] HandlerTable<std::uint8_t>& PassHandlers() { return m_passHandlers; }

    void OnAnnounce(const Announce& announce);
    void OnProclaim(const Proclaim& proclaim);
    /// Gives the chat clients those commands of a service that are theirs.
    void OnServiceCommand(ServiceType service, const Command& command);

private:
    static constexpr std::size_t MAX_GAMES = 8;

    using GameFilter = std::function<bool(const GameClient&)>;

    [[nodiscard]] std::vector<std::shared_ptr<GameClient>> Games() const;
    /// Traces when there is none.
    [[nodiscard]] std::shared_ptr<GameClient> FindGame(const char* function, std::uint32_t gameIndex) const;
    [[nodiscard]] std::vector<std::shared_ptr<ChatClient>> ChatClients(const GameFilter& filter) const;
    void AddChatLine(const GameFilter& filter, const ThemeChat& line) const;
    void CallPassHandler(std::uint8_t type, const Command& inner) const;

    std::array<Vaskor::InterlockedSharedPtr<GameClient>, MAX_GAMES> m_games;
    Vaskor::InterlockedSharedPtr<GameClient> m_joining;
    HandlerTable<std::uint8_t> m_passHandlers;
};

} // namespace Kx2
