#pragma once

#include "Kobaltrix2/Kx1on2UserClient/IUserClientAdapter.h"

#include <atomic>

namespace Kx1on2
{

/// Makes its own user client, and never asks it to retry.
class UserClientAdapter final : public IUserClientAdapter
{
public:
    explicit UserClientAdapter(bool useThreadPool = false);
    ~UserClientAdapter() override;

    [[nodiscard]] std::shared_ptr<Kx2::IUserClient> GetUserClient() const override { return m_client; }
    [[nodiscard]] bool IsConnected() const override;
    [[nodiscard]] bool IsDisconnected() const override;
    [[nodiscard]] bool IsAccessDenied() const override;
    [[nodiscard]] std::shared_ptr<Kx2::ServiceEvent> TakeServiceEvent() override;
    [[nodiscard]] bool IsThemeListReceived() const override;
    [[nodiscard]] std::string GetCentralThemeName() const override;
    void SetLcEncodeHandler(LcEncodeHandler handler) override;
    void SetTapjoyStateHandler(TapjoyStateHandler handler) override;
    [[nodiscard]] int GetJoinCount() const override { return m_joinCount; }
    void ChangeJoinCount(int change) override { m_joinCount += change; }
    [[nodiscard]] bool TakeJoinTurn() override { return !m_joinTurnTaken.exchange(true); }
    void EndJoinTurn() override { m_joinTurnTaken = false; }

private:
    /// Takes the callbacks, and lives as long as the user client does, which others may hold for longer than this.
    struct Session;

    std::shared_ptr<Session> m_session;
    std::shared_ptr<Kx2::IUserClient> m_client;
    std::atomic<int> m_joinCount = 0;
    std::atomic<bool> m_joinTurnTaken = false;
};

} // namespace Kx1on2
