#pragma once

#include "Desktop/Portal/Net/Door.h"
#include "Desktop/Portal/Service.h"

#include <optional>
#include <type_traits>

namespace Portal
{

/// The local portal: its servers and services, on one thread of its own, from construction to destruction.
/// Any thread may call; each call returns once the portal thread has done it.
class Server
{
public:
    /// Throws std::runtime_error, with a sentence for the user, when a port is in use.
    explicit Server(Settings settings);
    ~Server();

    [[nodiscard]] const Ports& GetPorts() const { return m_ports; }

    /// Runs `call(Context&)` on the portal thread, after the timers that are due, and passes on its result or
    /// exception.
    template <class Function>
    auto Call(Function&& call)
    {
        using Result = std::decay_t<std::invoke_result_t<Function&, Context&>>;
        if constexpr (std::is_void_v<Result>)
        {
            Run([&](Context& context) { call(context); });
        }
        else
        {
            std::optional<Result> result;
            Run([&](Context& context) { result.emplace(call(context)); });
            return std::move(*result);
        }
    }

    /// The same for one service: `With<Dealer>([](Dealer& dealer) { ... })`.
    template <class T, class Function>
    auto With(Function&& call)
    {
        return Call([&](Context& context) { return call(context.template Get<T>()); });
    }

    /// A closed door refuses connections; links already made go on.
    void SetOpen(Door door, bool isOpen);
    /// Answers the next `times` logins at a door with this permission in place of a grant.
    void Deny(Door door, std::uint8_t permission, unsigned times = 1);
    /// Leaves frames of one type unanswered, or answers them again.
    void Ignore(Door door, std::uint8_t type, bool isIgnored = true);
    /// Cuts every link of a door now.
    void CutNow(Door door, Cut cut);
    /// Cuts the door's next link in place of its Nth frame, counting both directions from 1 and leaving pulses out.
    void CutAt(Door door, unsigned frame, Cut cut);
    /// Whether a cut set by CutAt has yet to happen.
    [[nodiscard]] bool IsCutPending(Door door);
    /// Lets a door's stalled links go on where they stopped.
    void Resume(Door door);

    [[nodiscard]] std::size_t CountLinks(Door door);
    /// Every frame but pulses that came in at a door, oldest first. Needs Settings::recordFrames.
    [[nodiscard]] std::vector<Frame> Received(Door door);
    /// Frames handled and sent so far, at all doors; it stands still when nothing is happening.
    [[nodiscard]] std::uint64_t CountFrames();
    /// Runs the timers that are due, then tells whether output still waits to be written to a socket.
    [[nodiscard]] bool HasUnsentOutput();

private:
    struct State;

    void Run(const std::function<void(Context&)>& call);

    std::unique_ptr<State> m_state;
    Ports m_ports;
};

} // namespace Portal
