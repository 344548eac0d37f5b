/*
 * Serves one player from login to sign-out. OnLogin takes the account from the gatekeeper's
 * verdict, REGISTER then signs the session in, and from there OnCommand hands every command but
 * LEAVE_BASE to Handle, which answers it here or has Forward pass it to the handlers registered in
 * Context. Two members hold the state: m_isSignedIn opens Handle, and m_theme opens the game
 * routes in both directions. Services learn of joins, leaves and the sign-out through Context, and
 * reply through the Send methods, which wrap a command for its route.
 */
#include "Desktop/Portal/Base/BaseSession.h"

#include "Kobaltrix2/Common/Lobby/LobbyRecords.h"
#include "Kobaltrix2/Common/Records/GameRecords.h"
#include "Kobaltrix2/Common/SequenceCommandReceiver.h"
#include "Vaskor/ExceptionCatcher.h"
#include "Vaskor/Text/TextEncoding.h"
#include "Vaskor/Trace.h"

namespace Portal
{
namespace
{

using Kx2::Command;
using Kx2::UserJoinGameResult;
namespace B2U = Kx2::B2U;
namespace U2B = Kx2::U2B;

constexpr std::uint32_t GAME_INDEX = 0;
constexpr std::uint8_t SUCCESS = 0;
constexpr std::uint8_t REFUSED = 1;
constexpr std::size_t THEMES_PER_PART = 3;
constexpr std::uint32_t WHITE = 0xFFFFFF;

std::vector<Kx2::Currency> ListCurrencies(const Account& account)
{
    Kx2::Currency diamonds;
    diamonds.type = Kx2::CurrencyType::DIAMOND;
    diamonds.name = L"Diamond";
    diamonds.code = "DIAMOND";
    diamonds.amount = account.diamonds;
    return {diamonds};
}

Kx2::UserInfo Describe(const Account& account)
{
    Kx2::UserInfo info;
    info.profile.accountName = account.name;
    info.profile.nickname = Vaskor::WidenString(account.nickname);
    info.profile.accountId = account.id;
    info.profile.gender = Kx2::UserProfile::MALE;
    info.profile.loginKind = account.isSocial ? Kx2::UserProfile::SOCIAL_LOGIN : 1;
    info.currencyMode = 0;
    info.money = account.money;
    info.currencies = ListCurrencies(account);
    return info;
}

Kx2::ThemeInfo Describe(const Theme& theme)
{
    const Command extra(0,
                        ThemeExtraData{theme.exchangeRate, theme.minimumMoney, theme.maximumMoney, theme.smallBlind});
    Kx2::ThemeInfo info;
    info.name = theme.name;
    info.title = Vaskor::WidenString(theme.title);
    info.serverType = Kx2::GameServerType::GAME;
    info.extraData = Vaskor::SharedBuffer::Clone(extra.GetContent().data(), extra.GetContentLength());
    return info;
}

} // namespace

BaseSession::BaseSession(Context& context, Link& link)
    : m_context(context), m_gatekeeper(context.Get<Gatekeeper>()), m_link(link)
{
}

BaseSession::~BaseSession()
{
    SignOut();
}

KxMobile::PERMISSION_TYPE BaseSession::OnLogin(const KxMobile::SessionLoginRecord& request,
                                               KxMobile::SessionLoginRecord& answer)
{
    const Gatekeeper::Verdict verdict = m_gatekeeper.Admit(request, answer);
    m_account = verdict.account;
    return verdict.permission;
}

// Until sign-in only LEAVE_BASE and REGISTER have an effect; other commands are ignored without a
// trace. Afterwards a second REGISTER goes to Handle, which has no case for it and writes the
// warning.
void BaseSession::OnCommand(const Command& command)
{
    if (command.GetType() == U2B::LEAVE_BASE)
    {
        SignOut();
        m_link.Close();
    }
    else if (m_isSignedIn)
    {
        Vaskor::CallGuarded([&] { Handle(command); });
    }
    else if (command.GetType() == U2B::REGISTER)
    {
        command.ReadContent<Kx2::Registration>();
        Register();
    }
}

void BaseSession::Register()
{
    // The newer sign-in wins, so that a link that died unnoticed never locks its player out.
    if (auto* earlier = dynamic_cast<BaseSession*>(m_context.FindSession(m_account->id)))
    {
        earlier->m_link.Close();
        // This has to come before the new session's SignIn. Context keeps one session per account
        // and erases by account id, so a later sign-out of the earlier session would remove the
        // new one.
        earlier->SignOut();
    }

    // The game asks a service once, as soon as it has the user information; by then the service must be known to be up.
    for (const Kx2::ServiceType service : m_gatekeeper.GetScript().services)
    {
        Send(Command(B2U::SERVICE_STATE, Kx2::ServiceStateReport{service, Kx2::ServiceUserState::AVAILABLE}));
    }
    Send(Command(B2U::USER_INFO, Describe(*m_account)));
    m_isSignedIn = true;
    // Last, so that anything a service sends from OnSignedIn follows the user information.
    m_context.SignIn(*this);
}

void BaseSession::SignOut()
{
    // Clearing the flag in the test makes this run once per sign-in, though LEAVE_BASE, a newer
    // session and the destructor may each call it.
    if (std::exchange(m_isSignedIn, false))
    {
        LeaveTheme();
        m_context.SignOut(*this);
    }
}

void BaseSession::Handle(const Command& command)
{
    const std::uint8_t type = command.GetType();
    switch (type)
    {
    case U2B::FIND_THEMES:
        SendThemes();
        break;
    case U2B::JOIN_GAME:
        Join(command.ReadContent<Kx2::JoinGameRequest>().theme);
        break;
    case U2B::JOIN_GAME_BY_ADDRESS:
        Send(Command(B2U::PERMIT_JOIN_GAME,
                     Kx2::PermitJoinGameContent{UserJoinGameResult::INVALID_THEME_IP, 0, 0, "", L""}));
        break;
    case U2B::LEAVE_GAME:
        Leave(command.ReadContent<Kx2::GameLeaving>().gameIndex);
        break;
    case U2B::EXCHANGE_CURRENCY:
        Send(Command(B2U::EXCHANGE_REPLY,
                     Kx2::ExchangeReply{REFUSED, {}, command.ReadContent<Kx2::ExchangeRequest>().themeId}));
        break;
    case U2B::QUERY_CAREER_STATS:
        Send(Command(B2U::CAREER_STATS, Kx2::CareerStatsReply{command.ReadContent<std::string>(), SUCCESS, {}}));
        break;
    case U2B::LAUNCH_WEB_PAGE:
    case U2B::LAUNCH_WEB_FRAME: {
        const std::string home = std::string("http://") + HOST + ":" + std::to_string(m_context.GetPorts().web) + "/";
        Send(Command(type == U2B::LAUNCH_WEB_PAGE ? B2U::WEB_PAGE : B2U::WEB_FRAME,
                     Kx2::WebPageReply{SUCCESS, command.ReadContent<Kx2::WebPageRequest>().kind, home}));
        break;
    }
    case U2B::QUERY_LC_ENCODE: {
        const auto request = command.ReadContent<Kx2::LcEncodeRequest>();
        const std::string code = m_context.GetAccounts().CodeOf(*m_account, Accounts::Purpose::WEB);
        Send(Command(B2U::LC_ENCODE, Kx2::LcEncodeResult{SUCCESS, request.kind, request.isWebFrame, code}));
        break;
    }
    case U2B::QUERY_TAPJOY_STATE:
        Send(Command(B2U::TAPJOY_STATE, false));
        break;
    // Accepted without an answer; the case keeps it from the warning below.
    case U2B::QUERY_DEPOSIT_STATS:
        break;
    case U2B::TO_GAME:
    case U2B::PASS_TO_GAME:
    case U2B::TO_SERVICE:
    case U2B::PASS_TO_SERVICE:
        Forward(type, command.ReadContent<Kx2::Redirect>());
        break;
    default:
        Vaskor::Trace::WriteWarning("The portal does not know base command %u", type);
    }
}

// Sends the list in parts that share one id, with isLast set on the final one. A full part goes
// out only when a further theme needs room, so the final part is empty only if there are no
// themes. With 5 themes the parts hold 3 and 2, with 6 they hold 3 and 3.
void BaseSession::SendThemes()
{
    Kx2::SequencePart<Kx2::ThemeInfo> part;
    part.id = ++m_lastSequenceId;
    part.isLast = false;
    for (const Theme& theme : m_context.GetThemes())
    {
        if (part.items.size() == THEMES_PER_PART)
        {
            Send(Command(B2U::THEMES, part));
            part.items.clear();
        }
        part.items.push_back(Describe(theme));
    }
    part.isLast = true;
    Send(Command(B2U::THEMES, part));
}

void BaseSession::Join(const std::string& themeName)
{
    const std::vector<Theme>& themes = m_context.GetThemes();
    const auto found = std::ranges::find(themes, themeName, &Theme::name);
    const Theme* theme = found == themes.end() ? nullptr : &*found;
    const UserJoinGameResult result = JudgeJoin(theme);
    if (result != UserJoinGameResult::SUCCESS)
    {
        Send(Command(B2U::PERMIT_JOIN_GAME, Kx2::PermitJoinGameContent{result, 0, 0, themeName, L""}));
        return;
    }

    // The session keeps its own copy, which does not depend on the list in Context. It is set
    // before OnJoined because SendFromGame drops commands while m_theme is empty, and the permit
    // is sent first so that it precedes them.
    m_theme = *theme;
    Send(Command(B2U::PERMIT_JOIN_GAME, Kx2::PermitJoinGameContent{result, GAME_INDEX, theme->id, theme->name,
                                                                   Vaskor::WidenString(theme->title)}));
    m_context.ForEachService([this](Service& service) { service.OnJoined(*this); });
}

// The order of the checks decides which refusal the player gets. Null means that the name was not
// found, and the checks after that one read the theme. Example: with a minimum of 40 and a maximum
// of 0, which stands for no limit, 39 coins are refused and 40 or more are enough.
UserJoinGameResult BaseSession::JudgeJoin(const Theme* theme)
{
    // Taking the scripted refusal out of the script makes it count for one join. It is used up
    // even if that join would have failed anyway.
    if (const auto refusal = std::exchange(m_gatekeeper.GetScript().refuseNextJoin, std::nullopt))
    {
        return *refusal;
    }
    if (theme == nullptr)
    {
        return UserJoinGameResult::INVALID_THEME_NAME;
    }
    if (m_theme)
    {
        return m_theme->id == theme->id ? UserJoinGameResult::USER_ALREADY_JOINED
                                        : UserJoinGameResult::CANNOT_JOIN_MORE_GAMES;
    }
    if (m_account->money < theme->minimumMoney)
    {
        return UserJoinGameResult::MONEY_IS_BELOW_MINIMUM;
    }
    if (theme->maximumMoney != 0 && m_account->money > theme->maximumMoney)
    {
        return UserJoinGameResult::MONEY_IS_ABOVE_MAXIMUM;
    }
    return UserJoinGameResult::SUCCESS;
}

void BaseSession::Leave(std::uint32_t gameIndex)
{
    Kx2::PermitLeaveGameContent permit{REFUSED, gameIndex, 0, ""};
    // The exchange stands first so that a leave request uses up the scripted refusal even when no
    // theme is joined. Further back, && could skip it and the refusal would hit a later request.
    if (!std::exchange(m_gatekeeper.GetScript().refuseNextLeave, false) && m_theme && gameIndex == GAME_INDEX)
    {
        // Filled in before LeaveTheme, which empties m_theme.
        permit = {SUCCESS, gameIndex, m_theme->id, m_theme->name};
        LeaveTheme();
    }
    Send(Command(B2U::PERMIT_LEAVE_GAME, permit, Kx2::DailyRefillResult()));
}

void BaseSession::LeaveTheme()
{
    if (m_theme)
    {
        // Services are told while m_theme is still set, so in OnLeaving they can still read
        // GetTheme and send game commands.
        m_context.ForEachService([this](Service& service) { service.OnLeaving(*this); });
        m_theme.reset();
    }
}

// Picks the route and key by the outer type. A command to the poker service is first offered to
// the handlers for its own type, and goes to the service's general handlers only if there are
// none. The game routes need a joined theme and the target GAME_INDEX; plain game commands use key
// 0, the one HandleGame registers.
void BaseSession::Forward(std::uint8_t type, const Kx2::Redirect& redirect)
{
    using Route = Context::Route;
    const Command& command = redirect.command;
    const auto dispatch = [&](Route route, std::uint32_t key) {
        return m_context.Dispatch(route, key, *this, command);
    };

    bool isHandled = false;
    if (type == U2B::TO_SERVICE)
    {
        const bool isPoker = redirect.target == static_cast<std::uint32_t>(Kx2::ServiceType::POKER);
        isHandled = (isPoker && dispatch(Route::POKER, command.GetType())) || dispatch(Route::SERVICE, redirect.target);
    }
    else if (type == U2B::PASS_TO_SERVICE)
    {
        isHandled = dispatch(Route::SERVICE_PASS, redirect.target);
    }
    else if (m_theme && redirect.target == GAME_INDEX)
    {
        isHandled = type == U2B::TO_GAME ? dispatch(Route::GAME, 0) : dispatch(Route::GAME_PASS, command.GetType());
    }
    if (!isHandled)
    {
        Vaskor::Trace::WriteInfo("The portal drops redirect %u to %u, command %u", type, redirect.target,
                                 command.GetType());
    }
}

void BaseSession::SendFromService(Kx2::ServiceType service, const Command& command)
{
    Send(Command(B2U::FROM_SERVICE, static_cast<std::uint32_t>(service), command));
}

void BaseSession::SendPassFromService(Kx2::ServiceType service, const Command& command)
{
    Send(Command(B2U::PASS_FROM_SERVICE, static_cast<std::uint32_t>(service), command));
}

// Nests twice: the inner command goes into one of outerType, and that into FROM_SERVICE. Dispatch
// undoes the same inner nesting for commands arriving on the poker route.
void BaseSession::SendFromPoker(std::uint8_t outerType, const Command& inner)
{
    SendFromService(Kx2::ServiceType::POKER, Command(outerType, inner));
}

void BaseSession::SendFromGame(const Command& command)
{
    // Without a joined theme the command is dropped silently, so callers need not check first.
    if (m_theme)
    {
        Send(Command(B2U::FROM_GAME, GAME_INDEX, command));
    }
}

void BaseSession::SendPassFromGame(const Command& command)
{
    if (m_theme)
    {
        Send(Command(B2U::PASS_FROM_GAME, GAME_INDEX, command));
    }
}

void BaseSession::SendPassFromGame(std::uint8_t passType, const Command& inner)
{
    SendPassFromGame(Command(passType, inner));
}

void BaseSession::SendMoneyNotice()
{
    Send(Command(B2U::MONEY_CHANGE, Kx2::MoneyNotice{m_account->money, ListCurrencies(*m_account)}));
}

void BaseSession::Announce(const std::string& text)
{
    Kx2::Announce announce;
    announce.senderName = L"Starvellium";
    announce.text = Vaskor::WidenString(text);
    announce.color = WHITE;
    Send(Command(B2U::ANNOUNCE, announce));
}

// Takes the player out of the theme, but leaves the session signed in and does not close the link.
void BaseSession::Kick()
{
    LeaveTheme();
    Send(Command(B2U::KICKED_BY_ADMIN));
}

} // namespace Portal
