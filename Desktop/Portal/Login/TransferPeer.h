#pragma once

#include "Desktop/Portal/Login/Gatekeeper.h"
#include "Desktop/Portal/Net/Peer.h"

namespace Portal
{

/// The second hop of a login, the login server: hands the player over to the base server.
class TransferPeer : public Peer
{
public:
    TransferPeer(Context& context, Link& link);

    KxMobile::PERMISSION_TYPE OnLogin(const KxMobile::SessionLoginRecord& request,
                                      KxMobile::SessionLoginRecord& answer) override;
    void OnCommand(const Kx2::Command& command) override;

private:
    Context& m_context;
    Gatekeeper& m_gatekeeper;
    Link& m_link;
};

} // namespace Portal
