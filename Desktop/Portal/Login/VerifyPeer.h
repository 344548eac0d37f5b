#pragma once

#include "Desktop/Portal/Login/Gatekeeper.h"
#include "Desktop/Portal/Net/Peer.h"

namespace Portal
{

/// The verification server: shows a number, and gives a ticket for the login to whoever reads it. One try a link.
class VerifyPeer : public Peer
{
public:
    VerifyPeer(Context& context, Link& link);

    KxMobile::PERMISSION_TYPE OnLogin(const KxMobile::SessionLoginRecord& request,
                                      KxMobile::SessionLoginRecord& answer) override;
    void OnReady() override;
    void OnCommand(const Kx2::Command& command) override;

private:
    Gatekeeper& m_gatekeeper;
    Link& m_link;
    std::optional<std::int32_t> m_code;
};

} // namespace Portal
