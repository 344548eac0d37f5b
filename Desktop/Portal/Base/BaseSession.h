/*
 * Joins two roles in one object: as a Peer it takes the login and the commands of one link, and as
 * a Session it is what the services see and answer through. OnLogin has to come first, since there
 * is no account before it. After that the sign-in flag and the joined theme decide which commands
 * get through.
 */
#pragma once

#include "Desktop/Portal/Login/Gatekeeper.h"
#include "Desktop/Portal/Net/Peer.h"
#include "Kobaltrix2/Common/Wire/BaseProtocol.h"

namespace Portal
{

/// The last hop of a login, and the player's session from then on. A session joins one theme at a time.
class BaseSession final : public Peer, public Session
{
public:
    BaseSession(Context& context, Link& link);
    ~BaseSession() override;

    KxMobile::PERMISSION_TYPE OnLogin(const KxMobile::SessionLoginRecord& request,
                                      KxMobile::SessionLoginRecord& answer) override;
    void OnCommand(const Kx2::Command& command) override;

    [[nodiscard]] Account& GetAccount() const override { return *m_account; }
    [[nodiscard]] const Theme* GetTheme() const override { return m_theme ? &*m_theme : nullptr; }
    void Send(const Kx2::Command& command) override { m_link.Send(command); }
    void SendFromService(Kx2::ServiceType service, const Kx2::Command& command) override;
    void SendPassFromService(Kx2::ServiceType service, const Kx2::Command& command) override;
    void SendFromPoker(std::uint8_t outerType, const Kx2::Command& inner) override;
    void SendFromGame(const Kx2::Command& command) override;
    void SendPassFromGame(const Kx2::Command& command) override;
    void SendPassFromGame(std::uint8_t passType, const Kx2::Command& inner) override;
    void SendMoneyNotice() override;
    void Announce(const std::string& text) override;
    void Kick() override;

private:
    void Register();
    void SignOut();
    void Handle(const Kx2::Command& command);
    void SendThemes();
    void Join(const std::string& themeName);
    [[nodiscard]] Kx2::UserJoinGameResult JudgeJoin(const Theme* theme);
    void Leave(std::uint32_t gameIndex);
    void LeaveTheme();
    void Forward(std::uint8_t type, const Kx2::Redirect& redirect);

    Context& m_context;
    Gatekeeper& m_gatekeeper;
    Link& m_link;
    // Null until OnLogin sets it, so GetAccount has to wait for that.
    Account* m_account = nullptr;
    bool m_isSignedIn = false;
    // Empty while no theme is joined. GetTheme points into it, so that pointer is good only until
    // LeaveTheme resets it.
    std::optional<Theme> m_theme;
    // Raised before each use, so the first theme list has id 1.
    std::uint32_t m_lastSequenceId = 0;
};

} // namespace Portal
