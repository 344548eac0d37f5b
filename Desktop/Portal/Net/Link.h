#pragma once

#include "Kobaltrix2/Common/Command.h"

namespace Portal
{

/// One client's connection, as the server behind a door sees it. Portal thread only.
class Link
{
public:
    virtual ~Link() = default;

    /// Does nothing once the link is closing.
    virtual void Send(const Kx2::Command& command) = 0;
    /// Closes after what has been sent. The link's Peer is destroyed later, never inside this call or Send.
    virtual void Close() = 0;
};

} // namespace Portal
