#pragma once

#include "Kobaltrix2/Common/IGameClient.h"
#include "Kobaltrix2/Common/IServiceClientForUser.h"
#include "Kobaltrix2/Common/Records/ConnectParameters.h"
#include "Kobaltrix2/Common/Records/ServiceEvent.h"
#include "Kobaltrix2/Common/Records/UserRecords.h"

namespace Kx2
{

class AppStoreModel;

/// Called on the user client's two threads; must not block.
class IUserClientCallbacks
{
public:
    virtual ~IUserClientCallbacks() = default;

    /// Socket thread. Gets the client's own decision on trying again, and may change it. GetAccessDenyReason already
    /// names the refusal that follows if there is no retry, so whoever hears of the failure can say why.
    virtual void OnConnectFailed(bool& retry, unsigned& delayMs) = 0;
    /// Worker thread. The client has ended; GetAccessDenyReason says why.
    virtual void OnAccessDenied() = 0;
    /// Socket thread. The user information is there.
    virtual void OnConnected() = 0;
    /// Worker thread. The client has ended; GetDisconnectReason says why.
    virtual void OnDisconnected() = 0;
    /// Worker thread.
    virtual void OnServiceEvent(std::shared_ptr<ServiceEvent> event) = 0;
    /// Socket thread.
    virtual void OnFoundThemes(const std::vector<ThemeInfo>& themes) = 0;
    /// Worker thread.
    virtual void OnReplyCareerStats(const CareerStats& stats) = 0;
    /// Socket thread, as are the rest.
    virtual void OnReplyWebPage(const std::string& url, WebPageKind kind, bool isWebFrame) = 0;
    virtual void OnReplyLcEncode(const std::string& text, std::uint8_t kind, bool isWebFrame) = 0;
    virtual void OnTapjoyState(bool isOn) = 0;
    virtual void OnMoneyChange() = 0;
};

/// One login to the portal; the next needs a new client. Any thread may call: requests are only queued, and getters
/// return copies.
class IUserClient
{
public:
    /// Releasing the last reference ends the connection promptly and without further callbacks, so `callbacks` need
    /// only last until then. There is no thread pool: each client has its own worker, whatever `useThreadPool` says.
    [[nodiscard]] static std::shared_ptr<IUserClient> Create(IUserClientCallbacks* callbacks, bool useThreadPool);

    virtual ~IUserClient() = default;

    /// The name given to Connect until the portal's profile arrives.
    [[nodiscard]] virtual std::string GetUserName() const = 0;
    [[nodiscard]] virtual std::wstring GetNickname() const = 0;
    [[nodiscard]] virtual std::uint32_t GetAccountId() const = 0;
    /// 0 for a currency that the user does not have.
    [[nodiscard]] virtual std::uint32_t GetMoney(CurrencyType type) const = 0;
    [[nodiscard]] virtual std::uint32_t GetDiamond() const = 0;
    [[nodiscard]] virtual bool IsCurrency(const std::string& code) const = 0;
    [[nodiscard]] virtual std::uint8_t GetCurrencyMode() const = 0;
    [[nodiscard]] virtual UserProfile GetUserProfile() const = 0;
    [[nodiscard]] virtual UserStatus GetUserStatus() const = 0;
    [[nodiscard]] virtual ContestRecharge GetContestRecharge() const = 0;
    [[nodiscard]] virtual std::vector<Currency> GetUserCurrenciesCredit() const = 0;
    /// Copies the last result out, and tells whether it is a refill that had not been taken yet.
    virtual bool TakeDailyRefillResult(DailyRefillResult& result) = 0;

    /// Throws on a second call or an empty user name.
    virtual void Connect(const ConnectParameters& parameters) = 0;
    virtual void Disconnect() = 0;
    [[nodiscard]] virtual ConnectParameters GetConnectParameters() const = 0;
    [[nodiscard]] virtual AccessDenyReason GetAccessDenyReason() const = 0;
    [[nodiscard]] virtual DisconnectReason GetDisconnectReason() const = 0;

    [[nodiscard]] virtual bool IsUnconnected() const = 0;
    [[nodiscard]] virtual bool IsConnecting() const = 0;
    [[nodiscard]] virtual bool IsConnected() const = 0;
    [[nodiscard]] virtual bool IsDisconnecting() const = 0;
    [[nodiscard]] virtual bool IsDisconnected() const = 0;
    [[nodiscard]] virtual bool IsActive() const = 0;
    /// True when the client never started, was refused, or has ended and delivered its last callback.
    [[nodiscard]] virtual bool CanDelete() const = 0;
    /// From 0, the best, to 4.
    [[nodiscard]] virtual unsigned GetNetworkQuality() const = 0;

    /// Each is answered by the callback of like name.
    virtual void FindThemes(const std::string& gameName) = 0;
    virtual void QueryCareerStats(const std::string& gameName) = 0;
    /// Bit 0 of `flags` asks for the page as a frame.
    virtual void LaunchWebPage(WebPageKind kind, unsigned flags) = 0;
    virtual void QueryLcEncode(std::uint8_t kind, bool isWebFrame) = 0;
    virtual void QueryTapjoyState() = 0;
    /// Has no answer.
    virtual void QueryDepositRelativeStats(const std::string& text) = 0;

    /// See IGameClient::DetachCallbacks for how long `callbacks` must last.
    [[nodiscard]] virtual std::shared_ptr<IGameClient> CreateGameClient(IGameClientCallbacks* callbacks) = 0;
    /// Made on the first request for a type; after that, the same one.
    virtual std::shared_ptr<IServiceClientForUser> CreateServiceClient(ServiceType type) = 0;
    virtual void ReleaseAllServiceClients() = 0;
    /// Made on the first request; after that, the same one.
    virtual std::shared_ptr<AppStoreModel> RequireAppStoreModel() = 0;

    /// Pass commands go to the portal's features beside a game or a service, rather than to its own logic.
    virtual void SendPassCommandToGame(std::uint32_t gameIndex, const Command& command) = 0;
    virtual void SendPassCommandToService(ServiceType type, const Command& command) = 0;
    /// The handler gets the command nested in each game pass command of the type, on the worker thread. Replacing
    /// and removing wait for a running call, so hold no lock that the handler takes.
    virtual void SetPassCommandHandlers(std::uint8_t type, CommandHandler handler) = 0;
    virtual void RemovePassCommandHandlers(std::uint8_t type) = 0;
    virtual void RemoveAllPassCommandHandlers() = 0;
};

} // namespace Kx2
