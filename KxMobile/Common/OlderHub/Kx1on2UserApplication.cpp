#include "KxMobile/Common/OlderHub/Kx1on2UserApplication.h"

#include "Kobaltrix2/Kx1on2UserClient/UserClientAdapter.h"
#include "Kobaltrix2/Kx1on2UserClient/UserClientManager.h"

namespace KxMobile
{

void Kx1on2UserApplication::Initialize(const Kx2::UserClientKey& key, Kx2::ConnectParameters parameters,
                                       const std::string& centralName, bool useThreadPool)
{
    Kx1on2::UserClientManager::GetInstance()->SetCentralName(centralName);
    parameters.userClientKey = key;
    m_user = std::make_shared<Kx1on2::UserClientAdapter>(useThreadPool);
    m_central = std::make_shared<CentralAdapter>(m_user, std::move(parameters));
    for (auto& game : m_games)
        game = std::make_shared<GameAdapter>(m_user);
}

void Kx1on2UserApplication::Finalize()
{
    m_games = {};
    m_central.reset();
    m_user.reset();
}

void Kx1on2UserApplication::MainProcess()
{
    // A copy, since a command handler may finalize the hub.
    if (const auto central = GetCentralAdapter())
        central->MainProcess();
    for (const auto& game : m_games)
    {
        if (game)
            game->MainProcess();
    }
}

std::shared_ptr<Kx2::IUserClient> Kx1on2UserApplication::GetUserClient() const
{
    return m_user ? m_user->GetUserClient() : nullptr;
}

std::shared_ptr<GameAdapter> Kx1on2UserApplication::GetGameAdapter(std::size_t slot) const
{
    return slot < GAME_SLOTS ? m_games[slot] : nullptr;
}

} // namespace KxMobile
