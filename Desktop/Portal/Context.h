#pragma once

#include "Desktop/Portal/Accounts/Accounts.h"
#include "Desktop/Portal/EventLog.h"
#include "Desktop/Portal/HandReport.h"
#include "Desktop/Portal/Session.h"
#include "Desktop/Portal/Settings.h"
#include "Desktop/Portal/Timers.h"

#include <random>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace boost::asio
{
class io_context;
}

namespace Portal
{

class Service;

/// What the services share: accounts, sessions, timers, themes, each other, and the routes by which commands reach
/// them. Portal thread only.
class Context
{
public:
    /// Gets the command ready to be read. If it throws, the command is dropped with a trace line.
    using Handler = std::function<void(Session&, Kx2::Command&)>;

    /// How a command was addressed.
    enum class Route
    {
        SERVICE,
        SERVICE_PASS,
        POKER,
        GAME,
        GAME_PASS
    };

    Context(boost::asio::io_context& io, Settings settings);
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    ~Context();

    [[nodiscard]] const Settings& GetSettings() const { return m_settings; }
    /// Whoever opens a port writes the number it got here.
    [[nodiscard]] Ports& GetPorts() { return m_settings.ports; }
    /// For a service with a listener of its own; see Net/Listen.h.
    [[nodiscard]] boost::asio::io_context& GetIo() { return m_io; }
    [[nodiscard]] Accounts& GetAccounts() { return m_accounts; }
    [[nodiscard]] Timers& GetTimers() { return m_timers; }
    [[nodiscard]] const EventLog& GetLog() const { return m_log; }
    /// By rising blind. A test may change them before anyone joins.
    [[nodiscard]] std::vector<Theme>& GetThemes() { return m_themes; }
    /// A generator of its own for each caller, so that one service's draws do not shift another's.
    [[nodiscard]] std::mt19937 MakeRandom(std::string_view purpose) const;

    /// Every command to a service that no poker feature claims. A service may have several handlers.
    void HandleService(Kx2::ServiceType service, Handler handler);
    void HandleServicePass(Kx2::ServiceType service, Handler handler);
    /// The commands nested in one outer type (51 to 56) of the poker service.
    void HandlePoker(std::uint8_t outerType, Handler handler);
    /// Every plain command to the joined game.
    void HandleGame(Handler handler);
    /// The commands nested in one type of pass command to the joined game.
    void HandleGamePass(std::uint8_t passType, Handler handler);
    /// Gives a command, or on the two nested routes the one inside it, to its handlers; false if it has none.
    bool Dispatch(Route route, std::uint32_t key, Session& session, const Kx2::Command& command);

    /// Null unless the account is signed in.
    [[nodiscard]] Session* FindSession(AccountId account) const;
    [[nodiscard]] std::vector<Session*> GetSessions() const;
    /// Everyone signed in who sits at the player's table, the player too; only the player, if not seated.
    [[nodiscard]] std::vector<Session*> GetTableMates(Session& session);
    void SignIn(Session& session);
    void SignOut(Session& session);

    /// These change the account's money and send the money notice if it is signed in.
    void Credit(Account& account, std::uint32_t coins, std::uint32_t diamonds = 0);
    /// False, changing nothing, if the account has too little.
    [[nodiscard]] bool Debit(Account& account, std::uint32_t coins, std::uint32_t diamonds = 0);

    /// Tells every service. The dealer calls it; a test may, to advance a service without playing.
    void FinishHand(const HandReport& report);
    void ForEachService(const std::function<void(Service&)>& call);

    template <class T>
    T& Add()
    {
        auto service = std::make_shared<T>(*this);
        m_services.push_back(service);
        return *service;
    }

    /// In a constructor, only services added earlier can be had.
    template <class T>
    [[nodiscard]] T& Get()
    {
        for (const auto& service : m_services)
        {
            if (auto* found = dynamic_cast<T*>(service.get()))
            {
                return *found;
            }
        }
        throw std::logic_error("The portal has no such service");
    }

private:
    boost::asio::io_context& m_io;
    Settings m_settings;
    std::uint32_t m_seed;
    Accounts m_accounts;
    Timers m_timers;
    EventLog m_log;
    std::vector<Theme> m_themes;
    std::multimap<std::pair<Route, std::uint32_t>, Handler> m_handlers;
    std::map<AccountId, Session*> m_sessions;
    std::vector<std::shared_ptr<Service>> m_services;
};

} // namespace Portal
