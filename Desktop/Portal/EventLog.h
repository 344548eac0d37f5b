#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace Portal
{

/// The portal's account of what it refuses or ends: a failed accept, a link or web connection closed by a limit or for
/// what it sent, a refused login or web request. One line an event, with the time and the peer's address; what goes
/// well writes nothing. Portal thread only; the sink is called on that thread.
class EventLog
{
public:
    /// Takes one line, without its line break.
    using Sink = std::function<void(const std::string& line)>;

    /// Without a sink, lines go to standard error.
    explicit EventLog(Sink sink);

    /// `peer` is the far end's "address:port", or "-" where there is none. Any text in `what` that came from outside
    /// must have passed through Quote.
    void Write(std::string_view peer, std::string_view what) const;

    /// Outside text in double quotes, with quotes, backslashes and bytes outside printable ASCII written as \xNN, so
    /// that it can neither break a line nor pass for one.
    [[nodiscard]] static std::string Quote(std::string_view outside);
    /// "30 s", or "300 ms" for what is not whole seconds.
    [[nodiscard]] static std::string Duration(std::chrono::milliseconds duration);

private:
    Sink m_sink;
};

} // namespace Portal
