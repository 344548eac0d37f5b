#pragma once

#include "Desktop/Portal/Net/Link.h"
#include "Kobaltrix2/Common/PortalCodes.h"
#include "Kobaltrix2/Common/Wire/SessionLoginRecord.h"

namespace Portal
{

/// A server's half of the conversation on one link, which owns it. If a call throws, the link is closed.
class Peer
{
public:
    Peer() = default;
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;
    virtual ~Peer() = default;

    /// The answer starts out with empty name fields and no key.
    virtual KxMobile::PERMISSION_TYPE OnLogin(const KxMobile::SessionLoginRecord& request,
                                              KxMobile::SessionLoginRecord& answer) = 0;
    /// The client has taken the grant; commands may flow.
    virtual void OnReady() {}
    virtual void OnCommand(const Kx2::Command& command) = 0;
};

} // namespace Portal
