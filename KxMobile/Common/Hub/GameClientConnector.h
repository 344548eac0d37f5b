#pragma once

#include "Kobaltrix2/Common/IGameClient.h"

namespace KxMobile
{

/// Hears from the games of all slots, on the portal client's worker thread; must not block.
class GameClientConnectorCallbacks
{
public:
    virtual ~GameClientConnectorCallbacks() = default;

    virtual void OnJoined(int /*slot*/) {}
    virtual void OnJoinFailed(int /*slot*/) {}
    virtual void OnLeft(int /*slot*/) {}
    virtual void OnCommand(int /*slot*/, const Kx2::Command& /*command*/) {}
};

/// Ties one game client to a game slot: it adds the slot's number to each callback. Once it is destroyed, nothing more
/// is heard from that game, even if others still hold the game client.
class GameClientConnector final : public Kx2::IGameClientCallbacks
{
public:
    /// `callbacks` must outlive the connector.
    GameClientConnector(Kx2::IUserClient& userClient, int slot, GameClientConnectorCallbacks& callbacks);
    GameClientConnector(const GameClientConnector&) = delete;
    GameClientConnector& operator=(const GameClientConnector&) = delete;
    ~GameClientConnector() override;

    [[nodiscard]] const std::shared_ptr<Kx2::IGameClient>& GetGameClient() const { return m_game; }

    void Join(const std::string& themeName, const Kx2::ReleaseVersion& version) { m_game->Join(themeName, version); }
    void Leave() { m_game->Leave(); }
    void SendCommand(const Kx2::Command& command) { m_game->SendCommand(command); }

    [[nodiscard]] std::uint16_t GetGameId() const { return m_game->GetGameId(); }
    [[nodiscard]] std::uint32_t GetThemeId() const { return m_game->GetThemeId(); }
    [[nodiscard]] std::string GetThemeName() const { return m_game->GetThemeName(); }
    [[nodiscard]] std::wstring GetThemeTitle() const { return m_game->GetThemeTitle(); }
    [[nodiscard]] bool IsJoined() const { return m_game->IsJoined(); }
    [[nodiscard]] bool IsLeft() const { return m_game->IsLeft(); }
    [[nodiscard]] Kx2::UserJoinGameResult GetJoinResult() const { return m_game->GetJoinResult(); }
    [[nodiscard]] Kx2::LeaveGameReason GetLeaveReason() const { return m_game->GetLeaveReason(); }
    /// Always 0; the base server's number for the game is the game client's.
    [[nodiscard]] std::uint32_t GetGameIndex() const { return 0; }

private:
    void OnJoined() override { m_callbacks.OnJoined(m_slot); }
    void OnJoinFailed() override { m_callbacks.OnJoinFailed(m_slot); }
    void OnLeft() override { m_callbacks.OnLeft(m_slot); }
    void OnCurrencyExchanged(const Kx2::ExchangeReply& /*reply*/) override {}
    void OnCommand(const Kx2::Command& command) override { m_callbacks.OnCommand(m_slot, command); }

    int m_slot;
    GameClientConnectorCallbacks& m_callbacks;
    std::shared_ptr<Kx2::IGameClient> m_game;
};

} // namespace KxMobile
