#pragma once

#include "Kobaltrix2/Kx1on2UserClient/FinanceCommandTranslator.h"
#include "Kobaltrix2/Kx1on2UserClient/IGameClientAdapter.h"
#include "Kobaltrix2/Kx1on2UserClient/IUserClientAdapter.h"
#include "KxMobile/Network/Transmitter.h"
#include "Vaskor/FiniteState.h"

namespace Kx1on2
{

/// Makes a theme, reached through the base server, look like a link of its own with KxMobile::Transmitter's status
/// codes. One thread makes all calls, MainProcess over and over; the hooks run inside that.
class Transmitter : public KxMobile::ZovObject
{
public:
    enum class State
    {
        INITIAL = 0,
        JOINING = 1,
        JOINED = 2,
        LEAVING = 3,
        LEFT = 4,
    };

    [[nodiscard]] const char* GetClassName() const override { return "Transmitter"; }

    /// Only records the request; MainProcess carries it out. FAILURE while a link is up or on its way.
    KxMobile::ZovResult Connect(const Kx2::ReleaseVersion& version);
    /// CONNECTION_LOST unless joined.
    KxMobile::ZovResult Disconnect();
    /// FAILURE, and nothing is sent, unless joined.
    KxMobile::ZovResult SendData(std::uint8_t type, const void* payload, std::uint16_t length);
    void MainProcess();

    [[nodiscard]] KxMobile::TransmitterStatus GetStatus() const;
    /// Of the latest join; UNJOINED when the portal never answered one.
    [[nodiscard]] Kx2::UserJoinGameResult GetJoinResult() const;

protected:
    Transmitter(std::shared_ptr<IUserClientAdapter> user, Kx2::GameServerType serverType);

    /// Both are called by Connect, in this order.
    virtual void HostInitialize() {}
    virtual void LoginInformation() {}
    virtual void OnConnect() {}
    /// The join failed, or the link has ended.
    virtual void OnDisconnect() {}
    virtual void OnCommand(const Kx2::Command& command) = 0;

    /// One step on the way to JoinTheme or GiveUp. `isFirst` is true for the first after each Connect.
    virtual void StepTowardsJoin(bool isFirst) = 0;
    /// May have to wait its turn, so call it on each step.
    void JoinTheme(const std::string& themeName) { m_game->Join(themeName, m_version); }
    void GiveUp() { m_state = State::LEFT; }
    [[nodiscard]] IUserClientAdapter& User() const { return *m_user; }

private:
    void StepJoining();
    void DeliverCommands();
    [[nodiscard]] bool HasUserEnded() const;

    const std::shared_ptr<IUserClientAdapter> m_user;
    const Kx2::GameServerType m_serverType;
    Vaskor::FiniteState<State> m_state;
    Kx2::ReleaseVersion m_version;
    std::unique_ptr<IGameClientAdapter> m_game;
    std::unique_ptr<FinanceCommandTranslator> m_finance; ///< Made on first use.
};

} // namespace Kx1on2
