#pragma once

#include "Kobaltrix2/Common/IGameClient.h"
#include "Kobaltrix2/Common/IUserClient.h"
#include "Vaskor/Concurrent/ConcurrentDeque.h"

#include <atomic>
#include <mutex>

/// A portal connection with one game, from before the connection hub: its owner polls it instead of being notified.
/// One thread uses it, while the portal client's threads fill it.
class CGameDataClient final : private Kx2::IUserClientCallbacks, private Kx2::IGameClientCallbacks
{
public:
    enum class Connection
    {
        NONE,
        CONNECTED,
        FAILED,
        DENIED,
        DISCONNECTED,
    };

    /// The only type of game command that is kept.
    static constexpr std::uint8_t GAME_DATA = 1;

    ~CGameDataClient() override;

    /// Who signs in and where; Connect adds the game's identity.
    void SetUserLoginData(const Kx2::ConnectParameters& login) { m_parameters = login; }
    /// Drops the connection that there may be, and starts a new one.
    void Connect();
    void Disconnect();
    [[nodiscard]] Connection GetConnection() const { return m_connection; }
    [[nodiscard]] Kx2::UserProfile GetUserProfile() const;

    /// Asks for the themes, which GetThemes gives once they have come.
    void FindGame();
    [[nodiscard]] std::vector<Kx2::ThemeInfo> GetThemes() const;

    // Without a connection or a game these do nothing.
    void JoinGame(const std::string& themeName);
    void LeaveGame();
    [[nodiscard]] bool IsJoinPartyed() const { return m_joined; }
    void SendCommand(const Kx2::Command& command);
    bool TakeCommand(Kx2::Command& command) { return m_commands.TryPopFront(command); }

private:
    void DropGame();

    void OnConnectFailed(bool& retry, unsigned& delayMs) override;
    void OnAccessDenied() override { m_connection = Connection::DENIED; }
    void OnConnected() override { m_connection = Connection::CONNECTED; }
    void OnDisconnected() override { m_connection = Connection::DISCONNECTED; }
    void OnFoundThemes(const std::vector<Kx2::ThemeInfo>& themes) override;
    void OnServiceEvent(std::shared_ptr<Kx2::ServiceEvent> /*event*/) override {}
    void OnReplyCareerStats(const Kx2::CareerStats& /*stats*/) override {}
    void OnReplyWebPage(const std::string& /*url*/, Kx2::WebPageKind /*kind*/, bool /*isWebFrame*/) override {}
    void OnReplyLcEncode(const std::string& /*text*/, std::uint8_t /*kind*/, bool /*isWebFrame*/) override {}
    void OnTapjoyState(bool /*isOn*/) override {}
    void OnMoneyChange() override {}

    void OnJoined() override { m_joined = true; }
    void OnJoinFailed() override { m_joined = false; }
    void OnLeft() override { m_joined = false; }
    void OnCurrencyExchanged(const Kx2::ExchangeReply& /*reply*/) override {}
    void OnCommand(const Kx2::Command& command) override;

    Kx2::ConnectParameters m_parameters;
    std::atomic<Connection> m_connection = Connection::NONE;
    std::atomic<bool> m_joined = false;
    mutable std::mutex m_themesMutex;
    std::vector<Kx2::ThemeInfo> m_themes;
    Vaskor::ConcurrentDeque<Kx2::Command> m_commands;

    // Last, so that the callbacks end before what they write to.
    std::shared_ptr<Kx2::IUserClient> m_user;
    std::shared_ptr<Kx2::IGameClient> m_game;
};
