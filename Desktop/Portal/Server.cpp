/*
 * Keeps the whole portal on one thread, which alternates between socket work and due timers. The
 * public methods reach the doors and the context through Run, which posts a call to that thread
 * and blocks until it is done, so the shared state needs no lock. Results travel back as copies
 * made on the portal thread, and exceptions are rethrown in the caller.
 */
#include "Desktop/Portal/Server.h"

#include "Desktop/Portal/Base/BaseSession.h"
#include "Desktop/Portal/Login/AccountPeer.h"
#include "Desktop/Portal/Login/TransferPeer.h"
#include "Desktop/Portal/Login/VerifyPeer.h"
#include "Desktop/Portal/Net/Doorway.h"
#include "Vaskor/ExceptionCatcher.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>

#include <future>
#include <thread>

namespace Portal
{
namespace
{

/// The timers' clock can be replaced, so it cannot be waited on; it is looked at this often.
constexpr std::chrono::milliseconds TIMER_POLL{10};

} // namespace

// What the portal thread works on. The doors' factories and the thread hold its address, so it
// must not move; Server keeps it behind a unique_ptr.
struct Server::State
{
    explicit State(Settings settings) : context(io, std::move(settings))
    {
        // Services are added before a door opens, so they are in place when the first link
        // arrives.
        AddServices(context);
        Ports& ports = context.GetPorts();
        Open<AccountPeer>(Door::ACCOUNT, HOST, ports.account);
        Open<TransferPeer>(Door::LOGIN, HOST, ports.login);
        Open<BaseSession>(Door::BASE, HOST, ports.base);
        Open<VerifyPeer>(Door::VERIFY, HOST, ports.verify);
        Open<VerifyPeer>(Door::VERIFY2, SECOND_VERIFY_HOST, ports.verify2);
    }

    template <class PeerType>
    void Open(Door door, const char* host, std::uint16_t& port)
    {
        // try_emplace builds the Doorway inside the map, so it need not be movable.
        doors.try_emplace(door, context, host, port,
                          [this](Link& link) { return std::make_unique<PeerType>(context, link); });
    }

    void Serve()
    {
        // Without the guard, io would stop as soon as it ran out of work, and the loop would end
        // with it.
        const auto work = boost::asio::make_work_guard(io);
        while (!io.stopped())
        {
            // Returns after one handler or after TIMER_POLL, so timers get their look even when no
            // socket stirs.
            Vaskor::CallGuarded([this] { io.run_one_for(TIMER_POLL); });
            context.GetTimers().RunDue();
        }
    }

    // The order matters: context is built on io, and the doors on both, so the doors must be
    // destroyed first.
    boost::asio::io_context io;
    Context context;
    std::map<Door, Doorway> doors;
    std::thread thread;
};

Server::Server(Settings settings)
    : m_state(std::make_unique<State>(std::move(settings))), m_ports(m_state->context.GetPorts())
{
    // Started last, when the state and the copy of its ports are complete.
    m_state->thread = std::thread(&State::Serve, m_state.get());
}

// stop() ends the wait in Serve and its loop. The join must come before m_state is destroyed, as
// the thread still uses it until then.
Server::~Server()
{
    m_state->io.stop();
    m_state->thread.join();
}

void Server::Run(const std::function<void(Context&)>& call)
{
    Context& context = m_state->context;
    // Inside a handler that io is running, posting and waiting would block the very thread that
    // has to do the work.
    if (m_state->io.get_executor().running_in_this_thread())
    {
        call(context);
        return;
    }

    // An exception is handed over whole, so that only the caller ever touches it again.
    std::exception_ptr failure;
    std::promise<void> done;
    std::future<void> result = done.get_future();
    // The locals may be captured by reference because this function waits. The promise is moved in
    // instead: the caller may return as soon as the value is set, while set_value is still
    // finishing.
    boost::asio::post(m_state->io, [&, finished = std::move(done)]() mutable {
        context.GetTimers().RunDue();
        try
        {
            call(context);
        }
        catch (...)
        {
            failure = std::current_exception();
        }
        // Timers that the call has made due run before the caller goes on, even if the call threw.
        context.GetTimers().RunDue();
        finished.set_value();
    });
    result.wait();
    if (failure)
    {
        std::rethrow_exception(failure);
    }
}

void Server::SetOpen(Door door, bool isOpen)
{
    Run([&](Context&) { m_state->doors.at(door).SetOpen(isOpen); });
}

// Replaces a denial still running, along with its count. As in the other methods here, a door that
// is not in the map makes at() throw, and Run passes that to the caller.
void Server::Deny(Door door, std::uint8_t permission, unsigned times)
{
    Run([&](Context&) {
        DoorControls& controls = m_state->doors.at(door).GetControls();
        controls.denial = permission;
        controls.denialsLeft = times;
    });
}

void Server::Ignore(Door door, std::uint8_t type, bool isIgnored)
{
    Run([&](Context&) {
        std::set<std::uint8_t>& types = m_state->doors.at(door).GetControls().ignoredTypes;
        // Erasing first covers both cases, and repeating a call changes nothing.
        types.erase(type);
        if (isIgnored)
        {
            types.insert(type);
        }
    });
}

void Server::CutNow(Door door, Cut cut)
{
    Run([&](Context&) {
        for (const auto& link : m_state->doors.at(door).GetLinks())
        {
            link->Apply(cut);
        }
    });
}

// A door holds one pending cut, so a second call replaces the first.
void Server::CutAt(Door door, unsigned frame, Cut cut)
{
    Run([&](Context&) {
        DoorControls& controls = m_state->doors.at(door).GetControls();
        controls.nextCut = {frame, cut};
        controls.isCutPending = true;
    });
}

bool Server::IsCutPending(Door door)
{
    return Call([&](Context&) { return m_state->doors.at(door).GetControls().isCutPending; });
}

void Server::Resume(Door door)
{
    Run([&](Context&) {
        for (const auto& link : m_state->doors.at(door).GetLinks())
        {
            link->Resume();
        }
    });
}

std::size_t Server::CountLinks(Door door)
{
    return Call([&](Context&) { return m_state->doors.at(door).GetLinks().size(); });
}

std::vector<Frame> Server::Received(Door door)
{
    return Call([&](Context&) { return m_state->doors.at(door).GetControls().received; });
}

// All doors are added up within one call, so no frame is handled between one door and the next.
std::uint64_t Server::CountFrames()
{
    return Call([&](Context&) {
        std::uint64_t count = 0;
        for (auto& entry : m_state->doors)
        {
            count += entry.second.GetControls().frameCount;
        }
        return count;
    });
}

bool Server::HasUnsentOutput()
{
    return Call([&](Context&) {
        return std::any_of(m_state->doors.begin(), m_state->doors.end(), [](auto& entry) {
            return std::ranges::any_of(entry.second.GetLinks(), &SocketLink::HasUnsentOutput);
        });
    });
}

} // namespace Portal
