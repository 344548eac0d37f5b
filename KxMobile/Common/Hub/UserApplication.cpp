/*
 * Drives the portal client for the engine thread and gathers what comes back. Connect opens the
 * session and Join puts a fresh connector into a slot; answers then arrive through the callbacks,
 * which store the result under a mutex and queue a notification, or add a command to its slot's
 * queue. Finalize takes the connectors down before the user client, and ResetUserClient builds a
 * new client after it.
 */
#include "KxMobile/Common/Hub/UserApplication.h"

#include "Engine/Services/Log.h"
#include "Kobaltrix2/UserClient/Models/Ranking/RankingMultipleModel.h"
#include "Vaskor/Singleton.h"

namespace KxMobile
{
namespace
{

/// Longer than that of the models and services, any of which may hold the user client that calls back here.
constexpr std::uint32_t LONGEVITY = 1;

} // namespace

UserApplication& UserApplication::sharedUserApplication()
{
    return *Vaskor::Singleton<UserApplication, LONGEVITY>::Instance();
}

// The client gets `this` while the object is still being built. The result fields and both queues
// that its callbacks use are declared before m_userClient, so they already exist by then; keep
// that order.
UserApplication::UserApplication() : m_userClient(Kx2::IUserClient::Create(this, false)) {}

UserApplication::~UserApplication()
{
    // The model was built on the user client and a game client, so this reference goes before
    // theirs.
    ResetMultipleRankingModel();
    Finalize();
}

void UserApplication::Finalize()
{
    // Connectors go first, so that games stop reporting to this object before its client is taken
    // down.
    ClearGameClient();
    m_userClient->ReleaseAllServiceClients();
    m_userClient->RemoveAllPassCommandHandlers();
    // This drops one reference; a model or service that shares the client can still keep it alive.
    m_userClient.reset();
}

void UserApplication::ResetUserClient()
{
    // Notifications and commands already queued outlive the change; ClearNotify and ClearCommand
    // discard them.
    Finalize();
    m_userClient = Kx2::IUserClient::Create(this, false);
}

void UserApplication::Connect(const std::string& gameName, Kx2::UserClientKey key, unsigned retryCount,
                              unsigned retryInterval)
{
    // Kept apart from the parameters because FindThemes and QueryCareerStats send it again later.
    m_gameName = gameName;
    // Four fields are overwritten and the rest stay as SetConnectParams left them. That call
    // replaces the whole record, so it has to come before this one.
    m_parameters.gameName = gameName;
    m_parameters.userClientKey = key;
    m_parameters.retryCount = retryCount;
    m_parameters.retryInterval = retryInterval;
    m_userClient->Connect(m_parameters);
}

void UserApplication::Join(int slot, const std::string& themeName, const Kx2::ReleaseVersion& version)
{
    CreateGameClient(slot)->Join(themeName, version);
}

std::shared_ptr<GameClientConnector> UserApplication::CreateGameClient(int slot)
{
    // The new connector is complete before it replaces the old one. If nobody else holds the old
    // one, it is destroyed here and its game can no longer report under this slot.
    return m_connectors[slot] = std::make_shared<GameClientConnector>(*m_userClient, slot, *this);
}

std::shared_ptr<GameClientConnector> UserApplication::GetGameClientConnector(int slot) const
{
    // A lookup with find adds no entry for an unknown slot. The returned copy of the pointer keeps
    // the connector alive during a caller's use, even if the slot gets another one meanwhile.
    const auto found = m_connectors.find(slot);
    return found == m_connectors.end() ? nullptr : found->second;
}

void UserApplication::SendCommand(int slot, const Kx2::Command& command)
{
    if (const auto connector = GetGameClientConnector(slot))
        connector->SendCommand(command);
}

void UserApplication::Leave(int slot)
{
    if (const auto connector = GetGameClientConnector(slot))
        connector->Leave();
}

bool UserApplication::IsJoined(int slot) const
{
    const auto connector = GetGameClientConnector(slot);
    return connector && connector->IsJoined();
}

bool UserApplication::IsLeft(int slot) const
{
    const auto connector = GetGameClientConnector(slot);
    return connector && connector->IsLeft();
}

std::string UserApplication::GetThemeName(int slot) const
{
    const auto connector = GetGameClientConnector(slot);
    return connector ? connector->GetThemeName() : "";
}

std::wstring UserApplication::GetThemeTitle(int slot) const
{
    const auto connector = GetGameClientConnector(slot);
    return connector ? connector->GetThemeTitle() : L"";
}

std::uint32_t UserApplication::GetThemeId(int slot) const
{
    const auto connector = GetGameClientConnector(slot);
    return connector ? connector->GetThemeId() : Kx2::IGameClient::NO_ID;
}

std::uint16_t UserApplication::GetGameId(int slot) const
{
    const auto connector = GetGameClientConnector(slot);
    return connector ? connector->GetGameId() : NO_GAME_ID;
}

Kx2::UserJoinGameResult UserApplication::GetJoinResult(int slot) const
{
    const auto connector = GetGameClientConnector(slot);
    return connector ? connector->GetJoinResult() : Kx2::UserJoinGameResult::UNDEF;
}

Kx2::LeaveGameReason UserApplication::GetLeaveReason(int slot) const
{
    const auto connector = GetGameClientConnector(slot);
    return connector ? connector->GetLeaveReason() : Kx2::LeaveGameReason::UNDEF;
}

std::shared_ptr<Kx2::IGameClient> UserApplication::GetGameClient(int slot) const
{
    const auto connector = GetGameClientConnector(slot);
    return connector ? connector->GetGameClient() : nullptr;
}

std::shared_ptr<Kx2::IChatClient> UserApplication::RequireChatClient(int slot)
{
    const auto game = GetGameClient(slot);
    return game ? game->RequireChatClient() : nullptr;
}

std::shared_ptr<Kx2::RankingMultipleModel> UserApplication::RequireMultipleRankingModel(int slot)
{
    // The slot counts on the call that makes the model; a later call with another slot gets the
    // same model. If the slot has no connector at that moment, the model is given a null game
    // client.
    if (!m_rankingModel)
    {
        m_rankingModel = std::make_shared<Kx2::RankingMultipleModel>(m_userClient, GetGameClient(slot));
        m_rankingModel->RequestAllRankingList();
    }
    return m_rankingModel;
}

bool UserApplication::CommandProcess(int slot, Kx2::Command& command)
{
    std::shared_ptr<CommandQueue> queue;
    // A slot that has had no command has no queue yet, and answers false with `command` untouched.
    return m_commands.Find(slot, queue) && queue->TryPopFront(command);
}

void UserApplication::ClearCommand(int slot)
{
    // The queue is emptied but stays in the map, so an OnCommand that already holds it still adds
    // to the one CommandProcess reads.
    if (std::shared_ptr<CommandQueue> queue; m_commands.Find(slot, queue))
        queue->Clear();
}

void UserApplication::OnConnectFailed(bool& retry, unsigned& /*delayMs*/)
{
    // Neither argument is changed, so the client's own choice to retry stands. A failure that will
    // be retried is just logged; the main loop hears of the one after which no retry follows.
    if (retry)
        Engine::log("LobbyStage::OnConnectFailed...Reconnect！！！");
    else
        Notify(NetNotify::CONNECT_FAILED);
}

void UserApplication::OnServiceEvent(std::shared_ptr<Kx2::ServiceEvent> event)
{
    Keep(m_serviceEvent, std::move(event), NetNotify::SERVICE_EVENT);
}

void UserApplication::OnFoundThemes(const std::vector<Kx2::ThemeInfo>& themes)
{
    // The list is copied into Keep's parameter before the mutex is taken, and merely moved while
    // it is held. Just the newest answer is kept: if two lists arrive before the main loop runs,
    // both FOUND_THEMES notifications lead to the second list.
    Keep(m_themes, themes, NetNotify::FOUND_THEMES);
}

void UserApplication::OnReplyCareerStats(const Kx2::CareerStats& stats)
{
    Keep(m_careerStats, stats, NetNotify::CAREER_STATS);
}

void UserApplication::OnReplyWebPage(const std::string& url, Kx2::WebPageKind kind, bool isWebFrame)
{
    // The braces carry no type, so Keep takes its T from m_webPageResult alone.
    Keep(m_webPageResult, {url, kind, isWebFrame}, NetNotify::WEB_PAGE);
}

void UserApplication::OnReplyLcEncode(const std::string& text, std::uint8_t kind, bool isWebFrame)
{
    Keep(m_lcEncodeResult, {.kind = kind, .isWebFrame = isWebFrame, .text = text}, NetNotify::LC_ENCODE);
}

void UserApplication::OnCommand(int slot, const Kx2::Command& command)
{
    std::shared_ptr<CommandQueue> queue;
    // The first command of a slot makes its queue. Looking it up again after the insert, instead
    // of using the one just made, gives the queue the map really holds if another thread inserted
    // at the same moment.
    while (!m_commands.Find(slot, queue))
        m_commands.Insert(slot, std::make_shared<CommandQueue>());
    queue->PushBack(command);
}

} // namespace KxMobile
