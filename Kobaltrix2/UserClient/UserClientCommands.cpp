// What the base server sends. Each record is read whole on the socket thread before anything changes; a malformed one
// throws, which closes the link.

#include "Kobaltrix2/UserClient/UserClient.h"

#include "Vaskor/Trace.h"

#include <limits>

namespace Kx2
{
namespace
{

namespace Trace = Vaskor::Trace;
using Vaskor::Sprintf;

// Reply types 1 to 3 are the failures that OnCareerStats translates; a higher one leaves the
// result as CareerStats starts it.
constexpr std::uint8_t LAST_CAREER_FAILURE = 3;

// Serves both OnWebPage and OnLcEncode. A failed request ends with this trace, and the user's
// callbacks are not called.
template <class Kind>
void TraceFailedRequest(std::uint8_t result, Kind kind)
{
    Trace::Warn("OnCommand", "Request web page url failes", {Sprintf("   result :%d, kind : %d", result, kind)});
}

} // namespace

// The groups are tried in turn, and the first that knows the type ends the search. A type that
// none of them knows is traced and dropped while the link stays open, unlike a malformed record.
void UserClient::OnBaseCommand(const Command& command)
{
    if (!OnUserCommand(command) && !OnGameCommand(command) && !OnServiceCommand(command))
    {
        Trace::Warn("OnCommand", "Unknown command",
                    {Sprintf("  commandType: %u, length: %u", command.GetType(), command.GetContentLength())});
    }
}

bool UserClient::OnUserCommand(const Command& command)
{
    switch (command.GetType())
    {
    case B2U::THEMES:
    case B2U::THEMES_UNCHANGED:
        OnThemes(command);
        return true;
    case B2U::USER_INFO:
        Data().SetUserInfo(command.ReadContent<UserInfo>());
        return true;
    case B2U::CURRENCY_SETTING:
        Data().SetCurrencyDetails(command.ReadContent<std::vector<CurrencyDetail>>());
        return true;
    case B2U::MONEY_CHANGE:
        // The amount is stored before the callback, so a handler that calls GetMoney sees the new
        // value.
        Data().SetMoney(command.ReadContent<MoneyNotice>());
        Notify(&IUserClientCallbacks::OnMoneyChange);
        return true;
    case B2U::USER_STATUS:
        OnUserStatus(command);
        return true;
    case B2U::CAREER_STATS:
        OnCareerStats(command.ReadContent<CareerStatsReply>());
        return true;
    case B2U::WEB_PAGE:
    case B2U::WEB_FRAME:
        OnWebPage(command.ReadContent<WebPageReply>(), command.GetType() == B2U::WEB_FRAME);
        return true;
    case B2U::LC_ENCODE:
        OnLcEncode(command.ReadContent<LcEncodeResult>());
        return true;
    case B2U::TAPJOY_STATE:
        // The flag is read while the lambda is built, before Notify runs. Notify lets no throw
        // through, so a read inside the call would hide a malformed record instead of closing the
        // link.
        Notify([isOn = command.ReadContent<bool>()](auto& callbacks) { callbacks.OnTapjoyState(isOn); });
        return true;
    default:
        return false;
    }
}

void UserClient::OnThemes(const Command& command)
{
    if (command.GetType() == B2U::THEMES)
    {
        // A list can take several commands. Until Receive returns true nothing is reported, and
        // m_themes keeps the former list.
        if (!m_themeReceiver.Receive(command))
            return;
        m_themeReceiver.AssignTo(m_themes);
        m_themeReceiver.Reset();
    }
    Notify([this](auto& callbacks) { callbacks.OnFoundThemes(m_themes); });
}

void UserClient::OnUserStatus(const Command& command)
{
    // The two records lie one behind the other in the content, so they must be read in this order.
    // Both are read before the first job is queued, so a command cut off in the second changes
    // neither.
    const auto status = command.ReadContent<UserStatus>();
    const auto recharge = command.ReadContent<ContestRecharge>();
    // The jobs run later, when this function may have returned, so they hold copies of the records
    // and not references.
    m_worker.AddWork([this, status] { Data().SetStatus(status); }, "UserClient::UpdateUserStatus");
    m_worker.AddWork([this, recharge] { Data().SetContestRecharge(recharge); }, "UserClient::UpdateContestRecharge");
}

void UserClient::OnCareerStats(const CareerStatsReply& reply)
{
    CareerStats stats;
    stats.gameName = reply.gameName;
    if (reply.replyType == 0)
    {
        stats.result = CareerStats::SUCCESS;
        stats.data = reply.data;
    }
    else if (reply.replyType <= LAST_CAREER_FAILURE)
    {
        // Reply type 1 becomes result 2, and 3 becomes 4. Type 4 or above matches neither branch
        // and is still reported, with the initial result.
        stats.result = reply.replyType + 1;
    }
    m_worker.AddWork([this, stats] { Notify([&](auto& callbacks) { callbacks.OnReplyCareerStats(stats); }); },
                     "UserClient::ReplyCareerStats");
}

void UserClient::OnWebPage(const WebPageReply& reply, bool isWebFrame)
{
    if (reply.result != 0)
        return TraceFailedRequest(reply.result, reply.kind);
    Notify([&](auto& callbacks) { callbacks.OnReplyWebPage(reply.url, reply.kind, isWebFrame); });
}

void UserClient::OnLcEncode(const LcEncodeResult& reply)
{
    if (reply.result != 0)
        return TraceFailedRequest(reply.result, reply.kind);
    Notify([&](auto& callbacks) { callbacks.OnReplyLcEncode(reply.text, reply.kind, reply.isWebFrame); });
}

bool UserClient::OnGameCommand(const Command& command)
{
    switch (command.GetType())
    {
    case B2U::PERMIT_JOIN_GAME: {
        const auto permit = command.ReadContent<PermitJoinGameContent>();
        // IsDisconnecting is asked when the job runs, not when the permit arrives, so a departure
        // begun in between is taken into account.
        m_worker.AddWork([this, permit] { m_games->PermitJoinGame(permit, IsDisconnecting()); },
                         "UserClient::PermitJoinGame");
        return true;
    }
    case B2U::PERMIT_LEAVE_GAME:
        OnLeavePermit(command);
        return true;
    case B2U::GAME_DISCONNECT: {
        const auto index = command.ReadContent<std::uint32_t>();
        m_worker.AddWork([this, index] { m_games->RemoveGame(index, LeaveGameReason::BASE_DISCONNECT); },
                         Sprintf("UserClient::DoGameDisconnect( %u )", index));
        return true;
    }
    case B2U::KICKED_BY_ADMIN:
        m_worker.AddWork([this] { m_games->RemoveAllGames(LeaveGameReason::MASTER_KICK); },
                         "UserClient::OnKickedByAdmin");
        return true;
    case B2U::NOTIFY_LEAVE_GAME: {
        const auto notice = command.ReadContent<GameLeaving>();
        m_worker.AddWork([this, notice] { m_games->RemoveGame(notice.gameIndex, notice.reason); },
                         "UserClient::NotifyLeaveGame");
        return true;
    }
    case B2U::EXCHANGE_REPLY: {
        const auto reply = command.ReadContent<ExchangeReply>();
        m_worker.AddWork([this, reply] { m_games->OnCurrencyExchanged(reply); },
                         Sprintf("UserClient::OnGameCommandByThemeId( %u )", reply.themeId));
        return true;
    }
    case B2U::FROM_GAME: {
        const auto redirect = command.ReadContent<Redirect>();
        m_worker.AddWork([this, redirect] { m_games->OnGameCommand(redirect); },
                         Sprintf("UserClient::OnGameCommand( %u )", redirect.command.GetType()));
        return true;
    }
    case B2U::PASS_FROM_GAME: {
        const auto redirect = command.ReadContent<Redirect>();
        m_worker.AddWork([this, redirect] { DeliverGamePass(redirect); },
                         Sprintf("UserClient::OnPassCommand( %u )", redirect.command.GetType()));
        return true;
    }
    default:
        return false;
    }
}

void UserClient::OnLeavePermit(const Command& command)
{
    const auto permit = command.ReadContent<PermitLeaveGameContent>();
    // Stored before the job is queued, so the refill result is already there when PermitLeaveGame
    // runs. The permit comes first in the content and has to be read first.
    Data().SetRefillOnLeaving(command.ReadContent<DailyRefillResult>());
    m_worker.AddWork([this, permit] { m_games->PermitLeaveGame(permit); }, "UserClient::PermitLeaveGame");
}

void UserClient::DeliverGamePass(const Redirect& redirect)
{
    // Service events go to the user's callbacks even when they come by way of a game; any other
    // pass command goes to the router.
    if (redirect.command.GetType() == G2UPass::SERVICE_EVENTS)
        DeliverServiceEvents(redirect.command);
    else
        m_games->OnPassCommand(redirect);
}

bool UserClient::OnServiceCommand(const Command& command)
{
    switch (command.GetType())
    {
    case B2U::SERVICE_STATE:
        OnServiceState(command.ReadContent<ServiceStateReport>());
        return true;
    case B2U::ANNOUNCE:
        // This and the PROCLAIM case call the router directly on the socket thread, while the
        // other calls to it in this file are made by worker jobs. An announcement can therefore
        // overtake a game command that is still queued.
        m_games->OnAnnounce(command.ReadContent<Announce>());
        return true;
    case B2U::PROCLAIM:
        m_games->OnProclaim(command.ReadContent<Proclaim>());
        return true;
    case B2U::FROM_SERVICE: {
        const auto redirect = command.ReadContent<Redirect>();
        m_worker.AddWork(
            [this, redirect] { DeliverFromService(redirect); },
            Sprintf("UserClient::OnServiceCommand( %u, %u )", redirect.target, redirect.command.GetType()));
        return true;
    }
    case B2U::PASS_FROM_SERVICE: {
        const auto redirect = command.ReadContent<Redirect>();
        m_worker.AddWork([this, redirect] { DeliverServicePass(redirect.command); },
                         Sprintf("UserClient::OnPassCommandFromService( %u )", redirect.target));
        return true;
    }
    default:
        return false;
    }
}

void UserClient::OnServiceState(const ServiceStateReport& report)
{
    // The state is kept even if the service has no client. It is stored first, so a client that
    // reacts to SetState finds the data up to date.
    Data().SetServiceState(report);
    if (const auto service = FindServiceClient(report.service))
        service->SetState(report.state);
}

void UserClient::DeliverFromService(const Redirect& redirect)
{
    // Checked before the cast, which would wrap: with a one-byte ServiceType, a target of 257
    // would pass for service 1. Such a command is dropped without a trace.
    if (redirect.target > std::numeric_limits<std::underlying_type_t<ServiceType>>::max())
        return;
    const auto type = static_cast<ServiceType>(redirect.target);
    m_games->OnServiceCommand(type, redirect.command);
    if (const auto service = FindServiceClient(type))
        service->OnCommand(redirect.command);
}

void UserClient::DeliverServicePass(const Command& pass)
{
    if (pass.GetType() == G2UPass::SERVICE_EVENTS)
        DeliverServiceEvents(pass);
    else
        Trace::Warn(__func__, "Unknown command Type", {Sprintf("  Command type %d", pass.GetType())});
}

void UserClient::DeliverServiceEvents(const Command& pass)
{
    const auto list = pass.ReadContent<ServiceEventList>();
    for (const auto& event : list.events)
    {
        // Each event has its own Notify, so a handler that throws on one does not keep the rest
        // from being delivered. A null event is skipped.
        if (event)
            Notify([&](auto& callbacks) { callbacks.OnServiceEvent(event); });
        else if (Trace::TestOnce(__FILE_NAME__, __LINE__))
            Trace::Warn(__func__, "Service event is NULL");
    }
}

} // namespace Kx2
