/*
 * Leads a client through a game session: Connect, FindGame, JoinGame, SendCommand and LeaveGame,
 * where each call after Connect does nothing when its turn hasn't come. Answers arrive through
 * callbacks, which record the connection's state, queue game commands and replace the themes; a
 * mutex guards the themes, and readers get a copy.
 */
#include "Classes/Older/CGameDataClient.h"

#include "KxMobile/Common/Config/ConfigCross.h"
#include "KxMobile/Platform/ResourceNames/Identity.h"

namespace
{
constexpr Kx2::ReleaseVersion RELEASE{.number = 1};
} // namespace

CGameDataClient::~CGameDataClient()
{
    DropGame();
}

void CGameDataClient::DropGame()
{
    // Detached first, so that the game client has nobody to call back while it is destroyed.
    if (m_game)
        m_game->DetachCallbacks();
    m_game.reset();
    m_joined = false;
}

void CGameDataClient::Connect()
{
    // The game client was made by m_user, so it goes first.
    DropGame();
    m_user.reset();
    m_connection = Connection::NONE;

    m_parameters.gameName = ResourceNames::GAME_NAME;
    m_parameters.userClientKey = {KxMobile::ConfigCross::GAME_KIND,
                                  static_cast<Kx2::UserClientType>(KxMobile::ConfigCross::CLIENT_TYPE), 0};
    m_user = Kx2::IUserClient::Create(this, false);
    m_user->Connect(m_parameters);
}

void CGameDataClient::Disconnect()
{
    if (m_user)
        m_user->Disconnect();
}

Kx2::UserProfile CGameDataClient::GetUserProfile() const
{
    return m_user ? m_user->GetUserProfile() : Kx2::UserProfile();
}

void CGameDataClient::FindGame()
{
    if (m_connection == Connection::CONNECTED)
        m_user->FindThemes(m_parameters.gameName);
}

std::vector<Kx2::ThemeInfo> CGameDataClient::GetThemes() const
{
    const std::lock_guard lock(m_themesMutex);
    return m_themes;
}

void CGameDataClient::JoinGame(const std::string& themeName)
{
    if (m_connection != Connection::CONNECTED || m_joined)
        return;
    // A game that has ended can leave its client behind with m_joined false.
    DropGame();
    m_game = m_user->CreateGameClient(this);
    m_game->Join(themeName, RELEASE);
}

void CGameDataClient::LeaveGame()
{
    if (m_joined)
        m_game->Leave();
}

void CGameDataClient::SendCommand(const Kx2::Command& command)
{
    if (m_joined)
        m_game->SendCommand(command);
}

void CGameDataClient::OnConnectFailed(bool& retry, unsigned& /*delayMs*/)
{
    // The failure is final until Connect is called again.
    retry = false;
    m_connection = Connection::FAILED;
}

void CGameDataClient::OnFoundThemes(const std::vector<Kx2::ThemeInfo>& themes)
{
    const std::lock_guard lock(m_themesMutex);
    m_themes = themes;
}

void CGameDataClient::OnCommand(const Kx2::Command& command)
{
    // Commands of other types are dropped.
    if (command.GetType() == GAME_DATA)
        m_commands.PushBack(command);
}
