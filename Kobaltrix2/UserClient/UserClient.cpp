#include "Kobaltrix2/UserClient/UserClient.h"

#include "Kobaltrix2/UserClient/Config/Configuration.h"
#include "Kobaltrix2/UserClient/Models/Deposit/AppStoreModel.h"
#include "Kobaltrix2/UserClient/UserClientManager.h"
#include "Vaskor/Exception.h"
#include "Vaskor/ExceptionCatcher.h"
#include "Vaskor/Trace.h"

#include <algorithm>

namespace Kx2
{
namespace
{

namespace Trace = Vaskor::Trace;
using Lock = Vaskor::Mutex::UniqueLock;

constexpr unsigned WORKER_INTERVAL_MS = 1;
constexpr unsigned JOIN_TIMEOUT_MS = 10000;
constexpr unsigned WEB_FRAME_FLAG = 1;

/// Only a callback that blocks can make this slow. It never gives up, since the thread is using the client.
void Join(const Vaskor::Thread& thread, const char* problem)
{
    if (thread.TimedJoin(JOIN_TIMEOUT_MS))
        return;
    Trace::Warn("WaitToStop", problem);
    thread.Interrupt();
    thread.Join();
}

} // namespace

std::shared_ptr<IUserClient> IUserClient::Create(IUserClientCallbacks* callbacks, bool /*useThreadPool*/)
{
    UserClientManager::GetInstance();
    const std::shared_ptr<UserClient> client(new UserClient(callbacks), &UserClient::Release);
    client->m_context->userClient = client;
    return client;
}

UserClient::UserClient(IUserClientCallbacks* callbacks) : m_callbacks(callbacks), m_connection(*this, m_context->outbox)
{
}

void UserClient::Release(UserClient* client)
{
    client->m_callbacks = nullptr;
    const auto stopAndFree = [client] {
        client->WaitToStop();
        delete client;
    };
    if (!client->m_socketThread.IsCurrent() && !client->m_worker.IsCurrent())
        stopAndFree();
    else if (UserClientManager* manager = UserClientManager::GetInstance())
        manager->RunOnce(Vaskor::Sprintf("UserClient[%s]::WaitToStop", MASKED_USER_NAME), stopAndFree);
}

void UserClient::WaitToStop()
{
    if (IsConnected())
        Trace::Warn(__func__, "Destroy user client before disconnect it");
    m_worker.Abort();
    m_connection.Abandon();
    if (!m_socketThread.TimedJoin(JOIN_TIMEOUT_MS))
        Trace::Warn(__func__, "Disconnect timeout");
    Join(m_socketThread, "Join socket thread timeout");
    Join(m_worker, "Join worker thread timeout");

    m_context->outbox.Close();
    m_games->Close();
    ReleaseAllServiceClients();
}

void UserClient::Connect(const ConnectParameters& parameters)
{
    const Lock lock(m_mutex);
    if (!IsUnconnected())
    {
        Trace::Fail(__func__, IsActive() ? "Can't call Connected() again" : "Connect() can't be called more than once");
        VASKOR_THROW(Vaskor::Exception::INVALID_OPERATION);
    }
    if (parameters.userName.empty())
    {
        Trace::Fail(__func__, "user name can't be empty");
        VASKOR_THROW(Vaskor::Exception::INVALID_ARGUMENT);
    }

    m_parameters = parameters;
    Data().SetAccountName(parameters.userName);
    m_connection.Begin(parameters);
    m_worker.Start(Vaskor::Sprintf("UserClient[%s].WorkerThread", MASKED_USER_NAME), WORKER_INTERVAL_MS);
    m_socketThread.Start(
        Vaskor::Sprintf("UserClient[%s].SocketThread", MASKED_USER_NAME), [this] { return RunSocketPass(); },
        Configuration::GetSection("UserClient").GetUintValue("SocketPollingInterval"));
}

int UserClient::RunSocketPass()
{
    if (m_connection.Step())
        return Vaskor::Thread::CONTINUE;
    m_worker.AddWork([this] { m_worker.Abort(); }, "UserClient::EndWorker");
    return Vaskor::Thread::FINISHED;
}

void UserClient::Disconnect()
{
    if (!IsActive() || IsDisconnecting())
    {
        const bool wasConnected = GetDisconnectReason() != DisconnectReason::NOT_DISCONNECTED;
        return Trace::Warn(__func__, wasConnected ? "Already disconnected" : "Not connected yet");
    }
    if (!IsConnected())
        Trace::Warn(__func__, "Still connecting");

    m_games->BeginLeaving();
    m_worker.AddWork([this] { m_games->RemoveAllGames(LeaveGameReason::USER_DISCONNECT); }, "UserClient::LeaveGames");
    m_connection.RequestStop();
}

ConnectParameters UserClient::GetConnectParameters() const
{
    const Lock lock(m_mutex);
    return m_parameters;
}

bool UserClient::IsIn(std::initializer_list<State> states) const
{
    return std::ranges::find(states, m_connection.GetState()) != states.end();
}

bool UserClient::IsConnecting() const
{
    return IsIn({State::LOGIN_CONNECTING, State::LOGIN_WAIT_RECONNECT, State::LOGIN_CONNECTED, State::BASE_CONNECTING,
                 State::BASE_TRANSFERING});
}

bool UserClient::CanDelete() const
{
    return IsUnconnected() || m_connection.WasDenied() ||
           (IsDisconnected() && !m_socketThread.IsAlive() && !m_worker.IsAlive());
}

bool UserClient::IsCurrency(const std::string& code) const
{
    const std::vector<Currency> currencies = GetUserCurrenciesCredit();
    return std::ranges::find(currencies, code, &Currency::code) != currencies.end();
}

void UserClient::FindThemes(const std::string& gameName)
{
    m_context->outbox.ToBase(Command(U2B::FIND_THEMES, gameName));
}

void UserClient::QueryCareerStats(const std::string& gameName)
{
    m_context->outbox.ToBase(Command(U2B::QUERY_CAREER_STATS, gameName));
}

void UserClient::LaunchWebPage(WebPageKind kind, unsigned flags)
{
    const auto type = flags & WEB_FRAME_FLAG ? U2B::LAUNCH_WEB_FRAME : U2B::LAUNCH_WEB_PAGE;
    m_context->outbox.ToBase(Command(type, WebPageRequest{.kind = kind}));
}

void UserClient::QueryLcEncode(std::uint8_t kind, bool isWebFrame)
{
    Trace::WriteInfo(" Send U2B_QUERY_LC_ENCODE : kind: %d, isWebFrame: %d", kind, isWebFrame);
    m_context->outbox.ToBase(Command(U2B::QUERY_LC_ENCODE, LcEncodeRequest{.kind = kind, .isWebFrame = isWebFrame}));
}

void UserClient::QueryTapjoyState()
{
    m_context->outbox.ToBase(Command(U2B::QUERY_TAPJOY_STATE));
}

void UserClient::QueryDepositRelativeStats(const std::string& text)
{
    m_context->outbox.ToBase(Command(U2B::QUERY_DEPOSIT_STATS, text));
}

std::shared_ptr<IGameClient> UserClient::CreateGameClient(IGameClientCallbacks* callbacks)
{
    return std::make_shared<GameClient>(m_context, m_games, callbacks);
}

std::shared_ptr<IServiceClientForUser> UserClient::CreateServiceClient(ServiceType type)
{
    const Lock lock(m_mutex);
    std::shared_ptr<ServiceClient>& service = m_services[type];
    if (service)
        Trace::WriteInfo(" Already have this service client, ServiceType: %u", type);
    else
        service = std::make_shared<ServiceClient>(m_context, type);
    return service;
}

std::shared_ptr<ServiceClient> UserClient::FindServiceClient(ServiceType type) const
{
    const Lock lock(m_mutex);
    const auto found = m_services.find(type);
    return found == m_services.end() ? nullptr : found->second;
}

std::shared_ptr<AppStoreModel> UserClient::RequireAppStoreModel()
{
    const Vaskor::Mutex::UniqueLock lock(m_mutex);
    if (!m_appStore)
        m_appStore = std::make_shared<AppStoreModel>();
    return m_appStore;
}

void UserClient::ReleaseAllServiceClients()
{
    // They end unlocked: a handler that dies with them may own anything.
    Lock lock(m_mutex);
    const auto released = std::exchange(m_services, {});
    lock.Unlock();
    for (const auto& entry : released)
        entry.second->Disconnect();
}

void UserClient::SendPassCommandToGame(std::uint32_t gameIndex, const Command& command)
{
    m_context->outbox.Add(Outbox::Route::GAME_PASS, gameIndex, command);
}

void UserClient::SendPassCommandToService(ServiceType type, const Command& command)
{
    m_context->outbox.Add(Outbox::Route::SERVICE_PASS, static_cast<std::uint32_t>(type), command);
}

void UserClient::SetPassCommandHandlers(std::uint8_t type, CommandHandler handler)
{
    while (!m_games->PassHandlers().Add(type, handler))
    {
        Trace::WriteInfo(" Already have this PassCommandHandler, PassCommand Type: %u", type);
        RemovePassCommandHandlers(type);
    }
}

void UserClient::Notify(const std::function<void(IUserClientCallbacks&)>& call) const
{
    if (IUserClientCallbacks* callbacks = m_callbacks)
        Vaskor::CallGuarded(call, *callbacks);
}

void UserClient::OnConnectFailed(bool& retry, unsigned& delayMs)
{
    if (IUserClientCallbacks* callbacks = m_callbacks)
        callbacks->OnConnectFailed(retry, delayMs);
}

void UserClient::OnConnected()
{
    if (IUserClientCallbacks* callbacks = m_callbacks)
        callbacks->OnConnected();
}

void UserClient::OnAccessDenied()
{
    m_worker.AddWork([this] { Notify(&IUserClientCallbacks::OnAccessDenied); }, "IUserClientCallbacks::OnAccessDenied");
}

void UserClient::OnDisconnected()
{
    m_worker.AddWork(
        [this] {
            m_games->RemoveAllGames(LeaveGameReason::BASE_DISCONNECT);
            Notify(&IUserClientCallbacks::OnDisconnected);
        },
        "IUserClientCallbacks::OnDisconneted");
}

} // namespace Kx2
