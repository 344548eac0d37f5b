#pragma once

#include "Desktop/Portal/Login/Gatekeeper.h"
#include "Desktop/Portal/Net/Peer.h"

namespace Portal
{

/// The first hop of a login: checks the player, and names the login server.
class AccountPeer : public Peer
{
public:
    AccountPeer(Context& context, Link& link);

    KxMobile::PERMISSION_TYPE OnLogin(const KxMobile::SessionLoginRecord& request,
                                      KxMobile::SessionLoginRecord& answer) override;
    void OnReady() override;
    void OnCommand(const Kx2::Command& command) override;

private:
    Context& m_context;
    Gatekeeper& m_gatekeeper;
    Link& m_link;
    Account* m_account = nullptr;
    bool m_isSocial = false;
};

} // namespace Portal
