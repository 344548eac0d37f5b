#pragma once

#include "KxMobile/Common/OlderHub/CentralAdapter.h"
#include "KxMobile/Common/OlderHub/GameAdapter.h"
#include "Vaskor/Singleton.h"

namespace KxMobile
{

/// The connection hub for code written against one central link and some game links; UserApplication is the one that
/// the game uses. Engine thread only. Before Initialize, every getter gives an empty pointer.
class Kx1on2UserApplication : public Vaskor::Singleton<Kx1on2UserApplication>
{
public:
    /// A user may be in eight themes at once, of which the central server is one.
    static constexpr std::size_t GAME_SLOTS = 7;

    /// Builds the adapters afresh. Nothing connects until the central adapter is told to.
    void Initialize(const Kx2::UserClientKey& key, Kx2::ConnectParameters parameters, const std::string& centralName,
                    bool useThreadPool);
    void Finalize();
    /// One step of every link.
    void MainProcess();

    [[nodiscard]] std::shared_ptr<Kx2::IUserClient> GetUserClient() const;
    [[nodiscard]] std::shared_ptr<Kx1on2::IUserClientAdapter> GetUserClientAdapter() const { return m_user; }
    [[nodiscard]] std::shared_ptr<CentralAdapter> GetCentralAdapter() const { return m_central; }
    [[nodiscard]] std::shared_ptr<GameAdapter> GetGameAdapter(std::size_t slot) const;

private:
    std::shared_ptr<Kx1on2::IUserClientAdapter> m_user;
    std::shared_ptr<CentralAdapter> m_central;
    std::array<std::shared_ptr<GameAdapter>, GAME_SLOTS> m_games;
};

} // namespace KxMobile
