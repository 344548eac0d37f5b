/*
 * Holds together one user's session with the base server: the connection, the user's data, the
 * router to the games and the clients of the services. Questions about the link are answered from
 * m_connection, questions about the user from m_context->data. In the other direction the
 * connection calls the private Listener functions, and OnBaseCommand sorts each command into the
 * user, game or service group. From there a command changes the data, reaches the user through
 * Notify, or becomes a job for m_worker. The theme members have no lock and rely on staying on one
 * thread.
 */
#pragma once

#include "Kobaltrix2/Common/IUserClient.h"
#include "Kobaltrix2/Common/SequenceCommandReceiver.h"
#include "Kobaltrix2/UserClient/GameRouter.h"
#include "Kobaltrix2/UserClient/ServiceClient.h"
#include "Kobaltrix2/UserClient/UserConnection.h"
#include "Vaskor/Concurrent/WorkerThread.h"

namespace Kx2
{

/// Made by IUserClient::Create. Its socket thread steps the connection and decodes what the base server sends
/// (UserClientCommands.cpp); its worker thread runs the reactions that reach games, services and their handlers.
class UserClient final : public IUserClient, private UserConnection::Listener
{
public:
    // GetUserProfile returns a copy, so each of these three getters reads the profile anew. Take
    // one GetUserProfile when the name and the id must belong together, as new user info may
    // arrive between two calls.
    [[nodiscard]] std::string GetUserName() const override { return GetUserProfile().accountName; }
    [[nodiscard]] std::wstring GetNickname() const override { return GetUserProfile().nickname; }
    [[nodiscard]] std::uint32_t GetAccountId() const override { return GetUserProfile().accountId; }
    [[nodiscard]] std::uint32_t GetMoney(CurrencyType type) const override { return Data().GetMoney(type); }
    [[nodiscard]] std::uint32_t GetDiamond() const override { return GetMoney(CurrencyType::DIAMOND); }
    [[nodiscard]] bool IsCurrency(const std::string& code) const override;
    [[nodiscard]] std::uint8_t GetCurrencyMode() const override { return Data().GetInfo().currencyMode; }
    [[nodiscard]] UserProfile GetUserProfile() const override { return Data().GetInfo().profile; }
    [[nodiscard]] UserStatus GetUserStatus() const override { return Data().GetInfo().status; }
    [[nodiscard]] ContestRecharge GetContestRecharge() const override { return Data().GetInfo().recharge; }
    [[nodiscard]] std::vector<Currency> GetUserCurrenciesCredit() const override { return Data().GetInfo().currencies; }
    bool TakeDailyRefillResult(DailyRefillResult& result) override { return Data().TakeDailyRefillResult(result); }

    void Connect(const ConnectParameters& parameters) override;
    void Disconnect() override;
    [[nodiscard]] ConnectParameters GetConnectParameters() const override;
    [[nodiscard]] AccessDenyReason GetAccessDenyReason() const override { return m_connection.GetAccessDenyReason(); }
    [[nodiscard]] DisconnectReason GetDisconnectReason() const override { return m_connection.GetDisconnectReason(); }

    [[nodiscard]] bool IsUnconnected() const override { return IsIn({State::INITIAL}); }
    [[nodiscard]] bool IsConnecting() const override;
    [[nodiscard]] bool IsConnected() const override { return IsIn({State::BASE_CONNECTED}); }
    // True only while leaving the base server. In LOGIN_DISCONNECTING, after a transfer was given
    // up, this is false although IsActive is true.
    [[nodiscard]] bool IsDisconnecting() const override { return IsIn({State::BASE_DISCONNECTING}); }
    [[nodiscard]] bool IsDisconnected() const override { return IsIn({State::DISCONNECTED}); }
    [[nodiscard]] bool IsActive() const override { return !IsIn({State::INITIAL, State::DISCONNECTED}); }
    [[nodiscard]] bool CanDelete() const override;
    [[nodiscard]] unsigned GetNetworkQuality() const override { return m_connection.GetNetworkQuality(); }

    void FindThemes(const std::string& gameName) override;
    void QueryCareerStats(const std::string& gameName) override;
    void LaunchWebPage(WebPageKind kind, unsigned flags) override;
    void QueryLcEncode(std::uint8_t kind, bool isWebFrame) override;
    void QueryTapjoyState() override;
    void QueryDepositRelativeStats(const std::string& text) override;

    [[nodiscard]] std::shared_ptr<IGameClient> CreateGameClient(IGameClientCallbacks* callbacks) override;
    std::shared_ptr<IServiceClientForUser> CreateServiceClient(ServiceType type) override;
    void ReleaseAllServiceClients() override;
    std::shared_ptr<AppStoreModel> RequireAppStoreModel() override;

    void SendPassCommandToGame(std::uint32_t gameIndex, const Command& command) override;
    void SendPassCommandToService(ServiceType type, const Command& command) override;
    void SetPassCommandHandlers(std::uint8_t type, CommandHandler handler) override;
    void RemovePassCommandHandlers(std::uint8_t type) override { m_games->PassHandlers().Remove(type); }
    void RemoveAllPassCommandHandlers() override { m_games->PassHandlers().Clear(); }

private:
    friend class IUserClient;
    using State = UserConnection::State;

    explicit UserClient(IUserClientCallbacks* callbacks);

    /// The deleter of the shared pointer.
    static void Release(UserClient* client);
    void WaitToStop();
    int RunSocketPass();

    [[nodiscard]] UserData& Data() const { return m_context->data; }
    [[nodiscard]] bool IsIn(std::initializer_list<State> states) const;
    // May be null, which the callers must test. It is called from the socket thread and from the
    // worker; the shared pointer keeps the client alive during the call even if it leaves
    // m_services meanwhile.
    [[nodiscard]] std::shared_ptr<ServiceClient> FindServiceClient(ServiceType type) const;
    /// Calls the user's callbacks unless they have been let go. A throw is traced and goes no further.
    void Notify(const std::function<void(IUserClientCallbacks&)>& call) const;

    // Both arguments come in with the connection's own choice, and UserConnection::DecideRetry
    // uses whatever is left in them.
    void OnConnectFailed(bool& retry, unsigned& delayMs) override;
    void OnConnected() override;
    void OnAccessDenied() override;
    void OnDisconnected() override;

    // Time spent here holds back sending, timeouts and stop requests, which UserConnection::Step
    // handles on the same thread.
    void OnBaseCommand(const Command& command) override;
    /// Each of these three is false for a command that is not of its kind.
    [[nodiscard]] bool OnUserCommand(const Command& command);
    [[nodiscard]] bool OnGameCommand(const Command& command);
    [[nodiscard]] bool OnServiceCommand(const Command& command);
    void OnThemes(const Command& command);
    void OnUserStatus(const Command& command);
    void OnCareerStats(const CareerStatsReply& reply);
    void OnWebPage(const WebPageReply& reply, bool isWebFrame);
    void OnLcEncode(const LcEncodeResult& reply);
    void OnLeavePermit(const Command& command);
    void OnServiceState(const ServiceStateReport& report);
    // The four Deliver functions run as worker jobs, unlike the On functions above, so they must
    // not touch m_themes or m_themeReceiver.
    void DeliverGamePass(const Redirect& redirect);
    void DeliverFromService(const Redirect& redirect);
    void DeliverServicePass(const Command& pass);
    void DeliverServiceEvents(const Command& pass);

    // Atomic because Notify reads it from both threads: themes are reported on the socket thread,
    // career statistics on the worker.
    std::atomic<IUserClientCallbacks*> m_callbacks;
    const std::shared_ptr<ClientContext> m_context = std::make_shared<ClientContext>();
    const std::shared_ptr<GameRouter> m_games = std::make_shared<GameRouter>();
    UserConnection m_connection;

    /// Guards the next three.
    mutable Vaskor::Mutex m_mutex;
    ConnectParameters m_parameters;
    std::map<ServiceType, std::shared_ptr<ServiceClient>> m_services;
    std::shared_ptr<AppStoreModel> m_appStore;

    // Socket thread only.
    SequenceCommandReceiver<ThemeInfo> m_themeReceiver;
    // Kept after it has been reported, because THEMES_UNCHANGED is answered by reporting this list
    // again.
    std::vector<ThemeInfo> m_themes;

    // The threads come last, so they are destroyed before the members above that their work uses.
    // Jobs capture this, so none may run once the client is gone.
    Vaskor::Thread m_socketThread;
    Vaskor::WorkerThread m_worker;
};

} // namespace Kx2
