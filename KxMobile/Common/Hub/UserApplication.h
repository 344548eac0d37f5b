#pragma once

#include "Kobaltrix2/Common/IUserClient.h"
#include "KxMobile/Common/Hub/GameClientConnector.h"
#include "KxMobile/Common/Hub/NetNotify.h"
#include "Vaskor/Concurrent/ConcurrentDeque.h"
#include "Vaskor/Concurrent/ConcurrentMap.h"

namespace Kx2
{
class RankingMultipleModel;
}

namespace KxMobile
{

struct WebPageResult
{
    std::string url;
    Kx2::WebPageKind kind{};
    bool isWebFrame = false;
};

/// Where the game meets the portal client. It owns the user client and one connector for each game slot. The portal's
/// threads only copy results and queue notifications and commands here; the main loop drains the queues.
/// The public operations are for the engine thread.
class UserApplication final : public Kx2::IUserClientCallbacks, public GameClientConnectorCallbacks
{
public:
    /// The one slot that this game uses.
    static constexpr int GAME_SLOT = 0;
    static constexpr std::uint16_t NO_GAME_ID = 0xFFFF;

    static UserApplication& sharedUserApplication();

    UserApplication();
    ~UserApplication() override;

    // The connection.

    [[nodiscard]] const std::shared_ptr<Kx2::IUserClient>& GetUserClient() const { return m_userClient; }
    /// Replaces the user client, which serves one login, with a fresh one, and drops the connectors.
    void ResetUserClient();
    void SetConnectParams(const Kx2::ConnectParameters& parameters) { m_parameters = parameters; }
    [[nodiscard]] Kx2::ConnectParameters GetConnectParams() const { return m_parameters; }
    /// Completes the parameters that the login stored, and connects. The interval is in milliseconds.
    void Connect(const std::string& gameName, Kx2::UserClientKey key, unsigned retryCount, unsigned retryInterval);
    void Disconnect() { m_userClient->Disconnect(); }
    [[nodiscard]] Kx2::AccessDenyReason GetAccessDenyReason() const { return m_userClient->GetAccessDenyReason(); }
    [[nodiscard]] Kx2::DisconnectReason GetDisconnectReason() const { return m_userClient->GetDisconnectReason(); }

    // Requests, and the last answer to each. An answer is in place before its notification is queued.

    void FindThemes() { m_userClient->FindThemes(m_gameName); }
    void QueryCareerStats() { m_userClient->QueryCareerStats(m_gameName); }
    void LaunchWebPage(Kx2::WebPageKind kind, unsigned flags) { m_userClient->LaunchWebPage(kind, flags); }
    void QueryLcEncode(std::uint8_t kind, bool isWebFrame) { m_userClient->QueryLcEncode(kind, isWebFrame); }
    bool TakeDailyRefillResult(Kx2::DailyRefillResult& result) { return m_userClient->TakeDailyRefillResult(result); }

    [[nodiscard]] std::vector<Kx2::ThemeInfo> GetThemeInfo() const { return Read(m_themes); }
    [[nodiscard]] Kx2::CareerStats GetCareerStats() const { return Read(m_careerStats); }
    /// Its `result` is not passed on: a failure shows as an empty text.
    [[nodiscard]] Kx2::LcEncodeResult GetLcEncodeResult() const { return Read(m_lcEncodeResult); }
    [[nodiscard]] WebPageResult GetWebPageResult() const { return Read(m_webPageResult); }
    [[nodiscard]] std::shared_ptr<Kx2::ServiceEvent> GetServiceEvent() const { return Read(m_serviceEvent); }

    // Games. A slot without a connector does nothing, and answers false, empty, null, NO_ID, NO_GAME_ID or UNDEF.

    /// Joins through a fresh connector; JOINED or JOIN_FAILED follows.
    void Join(int slot, const std::string& themeName, const Kx2::ReleaseVersion& version);
    /// Replaces the slot's connector.
    std::shared_ptr<GameClientConnector> CreateGameClient(int slot);
    [[nodiscard]] std::shared_ptr<GameClientConnector> GetGameClientConnector(int slot) const;
    void ClearGameClient() { m_connectors.clear(); }
    void SendCommand(int slot, const Kx2::Command& command);
    void Leave(int slot);

    [[nodiscard]] bool IsJoined(int slot) const;
    [[nodiscard]] bool IsLeft(int slot) const;
    [[nodiscard]] std::string GetThemeName(int slot) const;
    [[nodiscard]] std::wstring GetThemeTitle(int slot) const;
    [[nodiscard]] std::uint32_t GetThemeId(int slot) const;
    [[nodiscard]] std::uint16_t GetGameId(int slot) const;
    [[nodiscard]] Kx2::UserJoinGameResult GetJoinResult(int slot) const;
    [[nodiscard]] Kx2::LeaveGameReason GetLeaveReason(int slot) const;
    [[nodiscard]] std::shared_ptr<Kx2::IGameClient> GetGameClient(int slot) const;
    std::shared_ptr<Kx2::IChatClient> RequireChatClient(int slot);

    /// Made on the first call, on the slot's game client, and asked for all ranking lists; the same one until reset.
    std::shared_ptr<Kx2::RankingMultipleModel> RequireMultipleRankingModel(int slot);
    void ResetMultipleRankingModel() { m_rankingModel.reset(); }

    // The queues. Each Process takes the oldest entry, if there is one.

    bool NetNotifyProcess(NetNotify& notify) { return m_notifications.TryPopFront(notify); }
    bool CommandProcess(int slot, Kx2::Command& command);
    void ClearNotify() { m_notifications.Clear(); }
    void ClearCommand(int slot);

private:
    using CommandQueue = Vaskor::ConcurrentDeque<Kx2::Command>;

    void OnConnectFailed(bool& retry, unsigned& delayMs) override;
    void OnAccessDenied() override { Notify(NetNotify::ACCESS_DENIED); }
    void OnConnected() override { Notify(NetNotify::CONNECTED); }
    void OnDisconnected() override { Notify(NetNotify::DISCONNECTED); }
    void OnServiceEvent(std::shared_ptr<Kx2::ServiceEvent> event) override;
    void OnFoundThemes(const std::vector<Kx2::ThemeInfo>& themes) override;
    void OnReplyCareerStats(const Kx2::CareerStats& stats) override;
    void OnReplyWebPage(const std::string& url, Kx2::WebPageKind kind, bool isWebFrame) override;
    void OnReplyLcEncode(const std::string& text, std::uint8_t kind, bool isWebFrame) override;
    void OnTapjoyState(bool /*isOn*/) override {}
    void OnMoneyChange() override { Notify(NetNotify::MONEY_CHANGED); }

    void OnJoined(int slot) override { Notify(NetNotify::JOINED, slot); }
    void OnJoinFailed(int slot) override { Notify(NetNotify::JOIN_FAILED, slot); }
    void OnLeft(int slot) override { Notify(NetNotify::LEFT, slot); }
    void OnCommand(int slot, const Kx2::Command& command) override;

    void Notify(NetNotify::Type type, int param = 0) { m_notifications.PushBack({type, param}); }
    void Finalize();

    template <class T>
    T Read(const T& result) const
    {
        const Vaskor::Mutex::UniqueLock lock(m_resultMutex);
        return result;
    }

    template <class T>
    void Keep(T& result, T value, NetNotify::Type type)
    {
        {
            const Vaskor::Mutex::UniqueLock lock(m_resultMutex);
            result = std::move(value);
        }
        Notify(type);
    }

    mutable Vaskor::Mutex m_resultMutex;
    std::vector<Kx2::ThemeInfo> m_themes;
    Kx2::CareerStats m_careerStats;
    Kx2::LcEncodeResult m_lcEncodeResult;
    WebPageResult m_webPageResult;
    std::shared_ptr<Kx2::ServiceEvent> m_serviceEvent;

    Vaskor::ConcurrentDeque<NetNotify> m_notifications;
    Vaskor::ConcurrentMap<int, std::shared_ptr<CommandQueue>> m_commands;

    Kx2::ConnectParameters m_parameters;
    std::string m_gameName;
    std::shared_ptr<Kx2::IUserClient> m_userClient;
    std::map<int, std::shared_ptr<GameClientConnector>> m_connectors;
    std::shared_ptr<Kx2::RankingMultipleModel> m_rankingModel;
};

} // namespace KxMobile
