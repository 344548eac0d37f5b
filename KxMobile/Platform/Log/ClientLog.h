#pragma once

namespace KxMobile
{

/// The switch that registers a MobileClientListener with the trace, for every level.
class ClientLog
{
public:
    static void Start();

    /// Does nothing when the log is not started.
    static void Stop();
};

} // namespace KxMobile
