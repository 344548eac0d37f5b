/*
 * Stands for one game of the user, between the router that delivers answers and a callback object
 * that hears of them. Getters copy one member at a time under m_mutex, so the state may change
 * between two calls. The callback pointer has a gate with its own mutex, which lets a callback run
 * while m_mutex is free.
 */
#pragma once

#include "Kobaltrix2/Common/IGameClient.h"
#include "Kobaltrix2/UserClient/CallGate.h"
#include "Kobaltrix2/UserClient/Chat/ChatClient.h"
#include "Vaskor/Logger.h"

#include <optional>

namespace Kx2
{

class GameRouter;

class GameClient final : public IGameClient, public std::enable_shared_from_this<GameClient>
{
public:
    // The usual way is INITIAL, JOINING, JOINED, LEAVING, LEFT, with JOIN_FAILED after a refused
    // join. A removal leads to LEFT from whatever state the game is in. Traces print these
    // numbers.
    enum class State
    {
        INITIAL = 0,
        JOINING = 1,
        JOIN_FAILED = 2,
        JOINED = 3,
        LEAVING = 4,
        LEFT = 5,
    };

    GameClient(std::shared_ptr<ClientContext> context, std::weak_ptr<GameRouter> router,
               IGameClientCallbacks* callbacks);

    // Once this returns, no callback is running on another thread and no new one starts. A
    // callback may call it too; it then does not wait for itself.
    void DetachCallbacks() override { m_callbacks.Set(nullptr); }
    // Null once the user client is gone, since the context refers to it weakly.
    [[nodiscard]] std::shared_ptr<IUserClient> GetParent() const override { return m_context->userClient.lock(); }
    [[nodiscard]] std::uint16_t GetGameId() const override { return Read(m_gameId); }
    [[nodiscard]] std::uint32_t GetThemeId() const override { return Read(m_themeId); }
    [[nodiscard]] std::string GetThemeName() const override { return Read(m_themeName); }
    [[nodiscard]] std::wstring GetThemeTitle() const override { return Read(m_themeTitle); }
    [[nodiscard]] bool IsJoined() const override { return Read(m_state) == State::JOINED; }
    [[nodiscard]] bool IsLeft() const override { return Read(m_state) == State::LEFT; }
    [[nodiscard]] std::uint32_t GetGameIndex() const override { return Read(m_gameIndex); }
    // UNJOINED until a permit arrives; after a refusal it tells why.
    [[nodiscard]] UserJoinGameResult GetJoinResult() const override { return Read(m_joinResult); }
    [[nodiscard]] LeaveGameReason GetLeaveReason() const override { return Read(m_leaveReason); }
    void Join(const std::string& themeName, const ReleaseVersion& version) override;
    void Join(const Vaskor::IpEndpoint& server, const ReleaseVersion& version) override;
    void Leave() override;
    std::shared_ptr<IChatClient> RequireChatClient() override;
    std::shared_ptr<RankingModel> RequireRankingModel() override;
    void ExchangeCurrency(CurrencyType source, CurrencyType target, std::uint32_t amount) override;
    void ExchangeCurrencyAll(CurrencyType source, CurrencyType target) override;
    void SendCommand(const Command& command) override;

    // For the router. The calls named On... come on the worker thread.
    void OnJoinPermit(const PermitJoinGameContent& permit, bool isUserLeaving);
    void OnCommand(const Command& command);
    void OnCurrencyExchanged(const ExchangeReply& reply);
    void OnRemoved(LeaveGameReason reason);
    /// The game tells the user to go.
    void Expel(LeaveGameReason reason);
    /// The user is leaving the portal, so the game needs no request of its own.
    void BeginLeaving();
    /// The reason with which a leave permit ends this game.
    [[nodiscard]] LeaveGameReason GetRequestedLeaveReason() const;
    /// Null unless one was required.
    [[nodiscard]] std::shared_ptr<ChatClient> FindChatClient() const { return Read(m_chat); }
    [[nodiscard]] std::shared_ptr<RankingModel> FindRankingModel() const { return Read(m_ranking); }

private:
    // Returns a copy, so the caller holds no reference to the member once the lock is released.
    template <class T>
    T Read(const T& member) const
    {
        const Vaskor::Mutex::UniqueLock lock(m_mutex);
        return member;
    }

    /// `target` describes the request in the trace of a failure.
    void RequestJoin(const Command& request, const std::string& target);
    /// Whether a callback is due.
    [[nodiscard]] bool ApplyJoinPermit(const PermitJoinGameContent& permit);
    // False when the game had already ended.
    [[nodiscard]] bool ApplyRemoval(LeaveGameReason reason);
    [[nodiscard]] bool RequestLeave(LeaveGameReason reason);
    void TraceState(const char* function, const char* problem) const;
    void Notify(void (IGameClientCallbacks::*callback)(), const char* problem);

    const std::shared_ptr<ClientContext> m_context;
    // Weak, so that a game held by its users does not keep the router alive.
    const std::weak_ptr<GameRouter> m_router;
    CallGate<IGameClientCallbacks*> m_callbacks;
    Vaskor::Logger m_receiveLog;
    Vaskor::Logger m_sendLog;

    /// Guards all below. Never held during a callback.
    mutable Vaskor::Mutex m_mutex;
    State m_state = State::INITIAL;
    // Comes with a successful permit, and marks the game in its commands and in the leave request.
    std::uint32_t m_gameIndex = NO_ID;
    std::uint16_t m_gameId = 0;
    std::uint32_t m_themeId = NO_ID;
    std::string m_themeName;
    std::wstring m_themeTitle;
    UserJoinGameResult m_joinResult = UserJoinGameResult::UNJOINED;
    LeaveGameReason m_leaveReason = LeaveGameReason::NOT_LEFT;
    // Set only when Expel sent the leave request. It lets ApplyRemoval recognise the removal that
    // follows as requested.
    std::optional<LeaveGameReason> m_expelReason;
    // Made on first demand and then kept, so later callers share the same queue and mute state.
    std::shared_ptr<ChatClient> m_chat;
    std::shared_ptr<RankingModel> m_ranking;
};

} // namespace Kx2
