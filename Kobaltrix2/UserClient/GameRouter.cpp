/*
 * Keeps the games a user has joined in index slots and passes permits, commands, replies and
 * announcements on to the game or chat clients they concern. A client waits in m_joining until a
 * successful permit moves it into its slot; from then on commands find it by index, currency
 * replies by theme id, and chat lines by a filter. Lookups hand out shared pointers, so a game
 * stays alive for the caller even if its slot is emptied meanwhile. Ranking commands that no game
 * takes, and pass types without a case here, go to m_passHandlers.
 */
#include "Kobaltrix2/UserClient/GameRouter.h"

#include "Kobaltrix2/UserClient/Chat/ChatProtocol.h"
#include "Kobaltrix2/UserClient/Models/Ranking/RankingModel.h"
#include "Vaskor/ExceptionCatcher.h"
#include "Vaskor/Trace.h"

namespace Kx2
{
namespace
{

namespace Trace = Vaskor::Trace;

/// Message and admin commands of a lower type concern the user, in whichever game.
constexpr std::uint8_t FIRST_NON_BROADCAST_TYPE = 2;

bool AnyGame(const GameClient&)
{
    return true;
}

// Compares only the low 16 bits of the parameter: 65541, which is 65536 + 5, matches game id 5.
// The id is captured by value because the filter outlives this call.
auto WithGameId(std::uint32_t gameId)
{
    return [gameId](const GameClient& game) { return game.GetGameId() == static_cast<std::uint16_t>(gameId); };
}

auto WithThemeId(std::uint32_t themeId)
{
    return [themeId](const GameClient& game) { return game.GetThemeId() == themeId; };
}

/// The theme that a command of the message service is addressed to, if it is a chat command.
std::optional<std::uint32_t> AddressedTheme(const Command& command)
{
    switch (command.GetType())
    {
    case ChatNotice::MESSAGE:
    case ChatNotice::WHISPER:
        // Reading moves a command's cursor, so a clone is read and the caller can still hand on
        // the whole command. A chat line carries its theme inside a ThemeChat, the two notices
        // below as a bare number.
        return command.Clone().ReadContent<ThemeChat>().themeId;
    case ChatNotice::MUTED_FOR_FLOODING:
    case ChatNotice::FORBIDDEN:
        return command.Clone().ReadContent<std::uint32_t>();
    default:
        return std::nullopt;
    }
}

} // namespace

// Takes strong references slot by slot, so callers can loop and call into the games while slots
// change. It is no single moment's picture: a game that joins or leaves during the loop may or may
// not be in it.
std::vector<std::shared_ptr<GameClient>> GameRouter::Games() const
{
    std::vector<std::shared_ptr<GameClient>> games;
    for (const auto& slot : m_games)
    {
        if (auto game = slot.Share())
            games.push_back(std::move(game));
    }
    return games;
}

std::shared_ptr<GameClient> GameRouter::FindGame(const char* function, std::uint32_t gameIndex) const
{
    // The range is tested before the array is touched. With 8 slots, index 7 is the last that
    // reads one; 8 gives null and the other trace text.
    auto game = gameIndex < MAX_GAMES ? m_games[gameIndex].Share() : nullptr;
    if (!game)
    {
        Trace::Warn(function, gameIndex < MAX_GAMES ? "Game client not found" : "Invalid game index",
                    {Vaskor::Sprintf("  gameIndex: %u", gameIndex)});
    }
    return game;
}

void GameRouter::PermitJoinGame(const PermitJoinGameContent& permit, bool isUserLeaving)
{
    // Taking the client out uses up the wait, so one AwaitJoinPermit serves one permit, whether
    // that permit grants or refuses. A further permit finds null and is only traced.
    const auto game = m_joining.Exchange(nullptr);
    if (!game)
        return Trace::Warn(__func__, "Game client not found");

    if (permit.result == UserJoinGameResult::SUCCESS && permit.gameIndex >= MAX_GAMES)
    {
        // A game that has no slot could never be reached or left: the join fails, so that its caller hears of it.
        Trace::Warn(__func__, "Invalid game index",
                    {Vaskor::Sprintf("  gameIndex: %u, themeName: %s", permit.gameIndex, permit.themeName)});
        PermitJoinGameContent refused = permit;
        refused.result = UserJoinGameResult::UNDEF;
        return game->OnJoinPermit(refused, isUserLeaving);
    }
    // The slot is filled before the client is told, so that whatever OnJoinPermit sets off can
    // already reach the game by its index. A refused permit fills no slot, but the client still
    // hears of it.
    if (permit.result == UserJoinGameResult::SUCCESS)
        m_games[permit.gameIndex] = game;
    game->OnJoinPermit(permit, isUserLeaving);
}

void GameRouter::PermitLeaveGame(const PermitLeaveGameContent& permit)
{
    // Any result but 0 is a refusal, and the game keeps its slot. On 0 the reason passed on is the
    // one the game recorded with its own request, since none is read from the permit.
    if (permit.result != 0)
        Trace::Warn(__func__, "Base rejected user to leave game",
                    {Vaskor::Sprintf("  themeName: %s", permit.themeName)});
    else if (const auto game = FindGame(__func__, permit.gameIndex))
        RemoveGame(permit.gameIndex, game->GetRequestedLeaveReason());
    else
        Trace::WriteInfo("   user name %s, gameIndex: %u", MASKED_USER_NAME, permit.gameIndex);
}

void GameRouter::RemoveGame(std::uint32_t gameIndex, LeaveGameReason reason)
{
    if (const auto game = FindGame(__func__, gameIndex))
    {
        // The slot is emptied first, so that code run from OnRemoved no longer finds the game
        // under this index. The local pointer keeps the game alive for that call.
        m_games[gameIndex].Reset();
        game->OnRemoved(reason);
    }
}

void GameRouter::RemoveAllGames(LeaveGameReason reason)
{
    for (auto& slot : m_games)
    {
        // Exchange empties the slot and yields its game in one step, so two overlapping calls
        // cannot both take the same game from it.
        if (const auto game = slot.Exchange(nullptr))
            game->OnRemoved(reason);
    }
}

void GameRouter::BeginLeaving()
{
    for (const auto& game : Games())
        game->BeginLeaving();
}

void GameRouter::Close()
{
    // Callbacks have to go before the two calls below, which would otherwise report the leaving
    // through them.
    for (const auto& game : Games())
        game->DetachCallbacks();
    BeginLeaving();
    RemoveAllGames(LeaveGameReason::USER_DISCONNECT);
    m_passHandlers.Clear();
}

void GameRouter::OnGameCommand(const Redirect& redirect)
{
    if (const auto game = FindGame(__func__, redirect.target))
        game->OnCommand(redirect.command);
}

void GameRouter::OnPassCommand(const Redirect& redirect)
{
    const Command& pass = redirect.command;
    switch (pass.GetType())
    {
    case G2UPass::EXPEL:
        if (const auto game = FindGame(__func__, redirect.target))
            game->Expel(pass.ReadContent<LeaveGameReason>());
        return;
    case G2UPass::CHATROOM:
    case G2UPass::ROULETTE:
        return; // Features of other games.
    case G2UPass::RANKING:
        // This lookup skips FindGame because a missing game is no error here. Without a game, or
        // with one that has no ranking model, the command goes on to the pass handler registered
        // for RANKING. The content is still unread then, so the read below starts at its
        // beginning.
        if (const auto game = redirect.target < MAX_GAMES ? m_games[redirect.target].Share() : nullptr)
        {
            if (const auto ranking = game->FindRankingModel())
                return ranking->OnCommand(pass.ReadContent<Command>());
        }
        [[fallthrough]];
    default:
        return CallPassHandler(pass.GetType(), pass.ReadContent<Command>());
    }
}

void GameRouter::CallPassHandler(std::uint8_t type, const Command& inner) const
{
    // An exception from a handler ends here and becomes a trace, so it does not reach the caller
    // of OnPassCommand. The result may be asked for only after IsFailed has said no.
    const Vaskor::ExceptionCatcher<bool> call([&] { return m_passHandlers.Call(type, inner); });
    const std::string detail = Vaskor::Sprintf("  PassCommand type %d", type);
    // Ranking has its own branch, so a ranking command without a handler passes silently, while
    // other types get the unknown type trace below.
    if (type == G2UPass::RANKING)
    {
        if (call.IsFailed())
            Trace::Warn(__func__, " G2U_PASS_COMMAND_RANKING throws ", {detail});
    }
    else if (call.IsFailed())
    {
        Trace::Warn(__func__, " PassCommandHandler throws ",
                    {Vaskor::Sprintf("  PassCommand type : %d, subCommand type : %d ", type, inner.GetType())});
    }
    else if (!call.GetResult())
    {
        Trace::Warn(__func__, "Unknown PassCommand Type", {detail});
    }
}

void GameRouter::OnCurrencyExchanged(const ExchangeReply& reply)
{
    // The first match in slot order gets the reply, and the loop ends there: with the same theme
    // in slots 1 and 4, slot 1 is served.
    for (const auto& game : Games())
    {
        if (game->GetThemeId() == reply.themeId)
            return game->OnCurrencyExchanged(reply);
    }
    Trace::Warn(__func__, "Game client not found", {Vaskor::Sprintf("  ThemeId: %u", reply.themeId)});
}

std::vector<std::shared_ptr<ChatClient>> GameRouter::ChatClients(const GameFilter& filter) const
{
    std::vector<std::shared_ptr<ChatClient>> chats;
    for (const auto& game : Games())
    {
        auto chat = game->FindChatClient();
        if (chat && filter(*game))
            chats.push_back(std::move(chat));
    }
    return chats;
}

void GameRouter::AddChatLine(const GameFilter& filter, const ThemeChat& line) const
{
    for (const auto& chat : ChatClients(filter))
        chat->AddChatMessage(line);
}

void GameRouter::OnAnnounce(const Announce& announce)
{
    const ThemeChat line{.senderName = announce.senderName,
                         .color = announce.color,
                         .chatType = announce.service == ServiceType::ADMIN ? ChatType::ADMIN : ChatType::SYSTEM,
                         .text = announce.text,
                         .style = announce.style};
    // Each known scope returns from within the switch, so only an unknown one reaches the trace
    // after it.
    switch (announce.scope)
    {
    case AnnounceScope::PLATFORM:
        return AddChatLine(AnyGame, line);
    case AnnounceScope::GAME:
        return AddChatLine(WithGameId(announce.parameter), line);
    case AnnounceScope::THEME:
        return AddChatLine(WithThemeId(announce.parameter), line);
    }
    Trace::Warn(__func__, "Unknown announce scope type",
                {Vaskor::Sprintf("  service: %u, scope: %u, parameter: %u", announce.service, announce.scope,
                                 announce.parameter)});
}

void GameRouter::OnProclaim(const Proclaim& proclaim)
{
    const ThemeChat line{.senderName = L"系統公告",
                         .color = proclaim.color,
                         .chatType = ChatType::SYSTEM,
                         .text = proclaim.text,
                         .style = proclaim.style};
    switch (proclaim.scope)
    {
    case ProclaimScope::GAME:
        return AddChatLine(WithGameId(proclaim.parameter), line);
    case ProclaimScope::THEME:
        return AddChatLine(WithThemeId(proclaim.parameter), line);
    }
    Trace::Warn(__func__, "Unknown proclaim scope type",
                {Vaskor::Sprintf("  scope: %u, parameter: %u", proclaim.scope, proclaim.parameter)});
}

void GameRouter::OnServiceCommand(ServiceType service, const Command& command)
{
    if (service != ServiceType::MESSAGE && service != ServiceType::ADMIN)
        return;

    std::vector<std::shared_ptr<ChatClient>> chats;
    // Types 0 and 1 go to every chat client. From 2 on, only the message service can name a theme;
    // an admin command of such a type, or a message without a theme, leaves the list empty and
    // reaches nobody.
    if (command.GetType() < FIRST_NON_BROADCAST_TYPE)
        chats = ChatClients(AnyGame);
    else if (const auto themeId = service == ServiceType::MESSAGE ? AddressedTheme(command) : std::nullopt)
        chats = ChatClients(WithThemeId(*themeId));
    for (const auto& chat : chats)
        chat->OnServiceCommand(service, command.Clone());
}

} // namespace Kx2
