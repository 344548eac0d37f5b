/*
 * Takes one game from the join request to its end, as a state machine that does not go back.
 * Requests check and change m_state under m_mutex and put a command in the outbox; the answers
 * arrive in OnJoinPermit, OnCommand and OnRemoved. ApplyJoinPermit and ApplyRemoval change the
 * state under the lock and tell whether a callback is due. The callback itself runs after the lock
 * is released.
 */
#include "Kobaltrix2/UserClient/GameClient.h"

#include "Kobaltrix2/UserClient/GameRouter.h"
#include "Kobaltrix2/UserClient/Models/Ranking/RankingModel.h"
#include "Vaskor/Exception.h"
#include "Vaskor/ExceptionCatcher.h"
#include "Vaskor/Trace.h"

namespace Kx2
{
namespace
{

namespace Trace = Vaskor::Trace;
using Lock = Vaskor::Mutex::UniqueLock;

void Log(const Vaskor::Logger& log, const std::string& themeName, const Command& command)
{
    if (log.IsEnabled())
        log.Write(Vaskor::Sprintf("%s, CmdType : %d, CmdLength : %d", themeName, command.GetType(),
                                  command.GetContentLength()));
}

} // namespace

GameClient::GameClient(std::shared_ptr<ClientContext> context, std::weak_ptr<GameRouter> router,
                       IGameClientCallbacks* callbacks)
    : m_context(std::move(context)), m_router(std::move(router)), m_callbacks(callbacks)
{
    m_receiveLog.Link("GameClientReceiveCommands");
    m_sendLog.Link("GameClientSendCommands");
}

void GameClient::Join(const std::string& themeName, const ReleaseVersion& version)
{
    const Lock lock(m_mutex);
    RequestJoin(Command(U2B::JOIN_GAME, JoinGameRequest{themeName, version}),
                Vaskor::Sprintf("  themeName: %s", themeName));
    // Set last, because RequestJoin throws on a second join and the first name must then stay. A
    // join by address has no name until a successful permit brings it.
    m_themeName = themeName;
}

void GameClient::Join(const Vaskor::IpEndpoint& server, const ReleaseVersion& version)
{
    const Lock lock(m_mutex);
    RequestJoin(Command(U2B::JOIN_GAME_BY_ADDRESS, JoinGameRequest{server.ToString(), version}),
                Vaskor::Sprintf("  ip: %s", server));
}

// The caller holds m_mutex. A failed join uses the object up as well, so another try needs a new
// GameClient.
void GameClient::RequestJoin(const Command& request, const std::string& target)
{
    if (m_state != State::INITIAL)
    {
        Trace::Fail("Join", "A GameClient can not join more than once", {target});
        VASKOR_THROW(Vaskor::Exception::INVALID_OPERATION);
    }
    m_state = State::JOINING;
    // Registered before the request goes out, so that a quick answer finds this game.
    // shared_from_this requires that a shared_ptr already owns the object.
    if (const auto router = m_router.lock())
        router->AwaitJoinPermit(shared_from_this());
    m_context->outbox.ToBase(request);
}

void GameClient::OnJoinPermit(const PermitJoinGameContent& permit, bool isUserLeaving)
{
    if (!ApplyJoinPermit(permit))
        return;
    if (permit.result == UserJoinGameResult::SUCCESS)
        return Notify(&IGameClientCallbacks::OnJoined, "Callbacks OnJoined() throws");

    // Leaving the portal only silences the warning; OnJoinFailed is still called.
    if (!isUserLeaving)
    {
        Trace::Warn(__func__, "Join game failed",
                    {Vaskor::Sprintf("  themeName: %s, result: %s", GetThemeName(), Translate(permit.result))});
    }
    Notify(&IGameClientCallbacks::OnJoinFailed, "Callbacks OnJoinFailed() throws");
}

bool GameClient::ApplyJoinPermit(const PermitJoinGameContent& permit)
{
    const Lock lock(m_mutex);
    if (m_state != State::JOINING)
    {
        TraceState(__func__, "State is not JOINING");
        return false;
    }

    m_state = permit.result == UserJoinGameResult::SUCCESS ? State::JOINED : State::JOIN_FAILED;
    m_joinResult = permit.result;
    // Theme ids come in blocks of equal size per game, so the quotient is the game id.
    m_gameId = static_cast<std::uint16_t>(permit.themeId / PermitJoinGameContent::THEME_IDS_PER_GAME);
    m_themeId = permit.themeId;
    m_themeTitle = permit.themeTitle;
    // A refused join still records its result, ids and title, but keeps the requested name and
    // gets no game index.
    if (m_state == State::JOINED)
    {
        m_themeName = permit.themeName;
        m_gameIndex = permit.gameIndex;
    }
    // A chat client made before the permit still has the earlier theme id. One made later gets the
    // id in RequireChatClient.
    if (m_chat)
        m_chat->SetThemeId(m_themeId);
    return true;
}

void GameClient::Leave()
{
    const Lock lock(m_mutex);
    // Outside JOINED nothing is sent. The trace is left out when an Expel came first, since the
    // game is then already on its way out.
    if (!RequestLeave(LeaveGameReason::CLIENT_LEAVE) && !m_expelReason)
        TraceState(__func__, "State is not JOINED, call Leave() twice.");
}

void GameClient::Expel(LeaveGameReason reason)
{
    const Lock lock(m_mutex);
    // Only the call that sends the request sets the reason. An Expel after Leave changes nothing,
    // and GetRequestedLeaveReason stays at USER_REQUEST.
    if (RequestLeave(reason))
        m_expelReason = reason;
    else if (m_expelReason)
        TraceState(__func__, "State is not JOINED, call Expel() twice.");
}

bool GameClient::RequestLeave(LeaveGameReason reason)
{
    // The caller holds m_mutex. JOINED is left here for good, so at most one LEAVE_GAME goes out
    // per game.
    if (m_state != State::JOINED)
        return false;
    m_state = State::LEAVING;
    m_context->outbox.ToBase(Command(U2B::LEAVE_GAME, GameLeaving{m_gameIndex, reason}));
    return true;
}

void GameClient::BeginLeaving()
{
    const Lock lock(m_mutex);
    if (m_state == State::JOINED)
        m_state = State::LEAVING;
}

LeaveGameReason GameClient::GetRequestedLeaveReason() const
{
    return Read(m_expelReason).value_or(LeaveGameReason::USER_REQUEST);
}

void GameClient::OnRemoved(LeaveGameReason reason)
{
    if (ApplyRemoval(reason))
        Notify(&IGameClientCallbacks::OnLeft, "Callbacks OnLeft throws");
}

bool GameClient::ApplyRemoval(LeaveGameReason reason)
{
    const Lock lock(m_mutex);
    // A second removal is refused, so OnLeft is due at most once.
    if (m_state == State::LEFT)
    {
        Trace::Warn(__func__, "State is already LEFT",
                    {Vaskor::Sprintf("  themeName: %s, leaveGameReason: %u", m_themeName, m_leaveReason)});
        return false;
    }

    // An empty m_expelReason equals no reason. After an Expel, a removal with the same reason
    // counts as requested. One that matches none of the three is traced as unexpected, yet the
    // game still ends below.
    const bool wasRequested = reason == LeaveGameReason::USER_REQUEST || reason == LeaveGameReason::USER_DISCONNECT ||
                              reason == m_expelReason;
    if (!wasRequested)
    {
        Trace::Warn(__func__, "User leave game before he/she requested",
                    {Vaskor::Sprintf("  themeName: %s, state: %u, reason: %d", m_themeName, m_state, reason)});
    }
    else if (m_state != State::LEAVING)
    {
        TraceState(__func__, "User request to leave, but state is not LEAVING");
    }
    m_state = State::LEFT;
    m_leaveReason = reason;
    return true;
}

std::shared_ptr<IChatClient> GameClient::RequireChatClient()
{
    const Lock lock(m_mutex);
    if (!m_chat)
    {
        m_chat = std::make_shared<ChatClient>(m_context);
        m_chat->SetThemeId(m_themeId);
    }
    return m_chat;
}

std::shared_ptr<RankingModel> GameClient::RequireRankingModel()
{
    // Taken before the lock, so it is released after it. Should this be the last reference, the
    // user client is not destroyed while m_mutex is held.
    const auto userClient = GetParent();
    const Lock lock(m_mutex);
    if (!m_ranking)
        m_ranking = std::make_shared<RankingModel>(userClient, shared_from_this());
    return m_ranking;
}

void GameClient::ExchangeCurrency(CurrencyType source, CurrencyType target, std::uint32_t amount)
{
    // Checked before anything is queued: with 300 at hand, an amount of 500 throws and 300 passes.
    if (amount > m_context->data.GetMoney(source))
        VASKOR_THROW("Check failed \"amount <= m_userClient->GetMoney( source )\"");
    m_context->outbox.ToBase(Command(U2B::EXCHANGE_CURRENCY, ExchangeRequest{source, target, amount, GetThemeId()}));
}

void GameClient::ExchangeCurrencyAll(CurrencyType source, CurrencyType target)
{
    ExchangeCurrency(source, target, m_context->data.GetMoney(source));
}

void GameClient::OnCurrencyExchanged(const ExchangeReply& reply)
{
    m_callbacks.With([&](IGameClientCallbacks* callbacks) { callbacks->OnCurrencyExchanged(reply); });
}

void GameClient::SendCommand(const Command& command)
{
    const Lock lock(m_mutex);
    // Commands outside JOINED are dropped silently, even oversized ones. The lock stays until the
    // command is queued, so none can slip in behind the request of RequestLeave.
    if (m_state != State::JOINED)
        return;
    if (command.GetContentLength() > MAX_COMMAND_SIZE)
    {
        Trace::Fail(__func__, "Command content is too large", {Vaskor::Sprintf("  command: %s", command)});
        VASKOR_THROW(Vaskor::Exception::INVALID_OPERATION);
    }
    Log(m_sendLog, m_themeName, command);
    m_context->outbox.Add(Outbox::Route::GAME, m_gameIndex, command);
}

void GameClient::OnCommand(const Command& command)
{
    Log(m_receiveLog, GetThemeName(), command);
    // Commands that still arrive while LEAVING go to the log only. An exception from this callback
    // passes on to the caller, unlike in Notify.
    if (IsJoined())
        m_callbacks.With([&](IGameClientCallbacks* callbacks) { callbacks->OnCommand(command); });
    else
        m_receiveLog.Write(Vaskor::Sprintf("%s  STATE_JOINED != m_state (%d) ", GetThemeName(), Read(m_state)));
}

// The caller holds m_mutex, since the members are read directly here.
void GameClient::TraceState(const char* function, const char* problem) const
{
    Trace::Warn(function, problem, {Vaskor::Sprintf("  themeName: %s, state: %u", m_themeName, m_state)});
}

void GameClient::Notify(void (IGameClientCallbacks::*callback)(), const char* problem)
{
    m_callbacks.With([&](IGameClientCallbacks* callbacks) {
        // An exception from the callback ends here as a warning and does not reach the code that
        // delivered the notice.
        if (!Vaskor::CallGuarded(callback, callbacks))
            Trace::Warn("Notify", problem);
    });
}

} // namespace Kx2
