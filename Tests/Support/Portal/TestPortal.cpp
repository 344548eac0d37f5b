/*
 * Runs a real portal server inside the test process, with known accounts, and lets a test look
 * into it. Questions about accounts and sessions go through Call, which runs them on the portal
 * thread, and come back as copies or plain values. The event log takes a different path: the
 * server writes it through a sink into a shared, locked list that can be read from any thread.
 * IsInFlight joins the server's own counters with a look at the sockets of this process.
 */
#include "Tests/Support/Portal/TestPortal.h"

#include "Desktop/Portal/Game/Dealer.h"

#include <algorithm>

#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

namespace Portal
{
namespace
{

// The reference points into the portal's own accounts, so callers use it within the Call that
// supplied the context.
Account& Find(Context& context, const std::string& name)
{
    Account* account = context.GetAccounts().FindByName(name);
    if (account == nullptr)
    {
        throw std::invalid_argument("No account is named " + name);
    }
    return *account;
}

/// `ask` is getsockname or getpeername.
bool IsPortalEnd(int descriptor, int (*ask)(int, sockaddr*, socklen_t*), const Ports& ports)
{
    sockaddr_in address{};
    socklen_t size = sizeof address;
    // Descriptors that are not sockets fail the query, and sockets of other families are turned
    // away here, before the port is read.
    if (ask(descriptor, reinterpret_cast<sockaddr*>(&address), &size) != 0 || address.sin_family != AF_INET)
    {
        return false;
    }
    const std::array all{ports.account, ports.login, ports.base, ports.verify, ports.verify2, ports.web};
    return std::ranges::count(all, ntohs(address.sin_port)) != 0;
}

bool HasUnreadBytes(const Ports& ports)
{
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
    {
        const int descriptor = std::stoi(entry.path().filename());
        int unread = 0;
        // Both directions matter. A local port of the portal means a request it has not read; a
        // peer port of the portal means an answer the client has not read.
        if ((IsPortalEnd(descriptor, getsockname, ports) || IsPortalEnd(descriptor, getpeername, ports)) &&
            ioctl(descriptor, FIONREAD, &unread) == 0 && unread > 0)
        {
            return true;
        }
    }
    return false;
}

} // namespace

Settings TestPortal::DefaultSettings()
{
    Settings settings;
    // Port 0 lets the system pick a free port, so portals can run side by side.
    settings.ports = {0, 0, 0, 0, 0, 0};
    // A fixed seed makes runs repeatable.
    settings.seed = 1;
    settings.recordFrames = true;
    settings.accounts = {{ALICE, PASSWORD, "Alice", MONEY, DIAMONDS},
                         {BOB, PASSWORD, "Bob", MONEY, DIAMONDS},
                         {NEWCOMER, PASSWORD, "", MONEY, 0},
                         {PAUPER, PASSWORD, "Pauper", 10, 0}};
    return settings;
}

/// The log is made before the server, whose thread may write to it at once.
TestPortal::TestPortal(Settings settings) : TestPortal(std::make_shared<Log>(), std::move(settings)) {}

TestPortal::TestPortal(std::shared_ptr<Log> log, Settings settings)
    : Server([&log, &settings] {
          // The sink holds its own share of the log. The members of this class are destroyed
          // before the Server base, so the log must outlive m_log for as long as the server may
          // still write.
          settings.logSink = [log](const std::string& line) {
              const std::lock_guard lock(log->mutex);
              log->lines.push_back(line);
          };
          return std::move(settings);
      }()),
      m_log(std::move(log))
{
    With<Dealer>([](Dealer& dealer) { dealer.GetScript().isPaced = false; });
}

Account TestPortal::GetAccount(const std::string& name)
{
    return Call([&](Context& context) { return Find(context, name); });
}

void TestPortal::SetMoney(const std::string& name, std::uint32_t money)
{
    Call([&](Context& context) {
        Account& account = Find(context, name);
        // Starting from zero makes the credited amount the new balance, and going through Credit
        // is what sends the notice.
        account.money = 0;
        context.Credit(account, money);
    });
}

std::uint32_t TestPortal::IssueCheckKey(const std::string& name)
{
    return Call([&](Context& context) { return context.GetAccounts().IssueCheckKey(Find(context, name)); });
}

bool TestPortal::IsSignedIn(const std::string& name)
{
    return Call([&](Context& context) { return context.FindSession(Find(context, name).id) != nullptr; });
}

void TestPortal::WithSession(const std::string& name, const std::function<void(Session&)>& call)
{
    Call([&](Context& context) {
        // The session is looked up and used within one Call, so the pointer is not kept beyond it.
        Session* session = context.FindSession(Find(context, name).id);
        if (session == nullptr)
        {
            throw std::logic_error(name + " is not signed in");
        }
        call(*session);
    });
}

std::vector<std::string> TestPortal::GetLogLines() const
{
    const std::lock_guard lock(m_log->mutex);
    return m_log->lines;
}

std::size_t TestPortal::CountLogLines(const std::string& peer, const std::string& text) const
{
    // Each line is the time, the peer and what happened.
    const std::string named = " " + peer + " ";
    // The search runs on a copy, so logging is not held up. The spaces around the peer keep port
    // 400 from matching 4001.
    return static_cast<std::size_t>(std::ranges::count_if(GetLogLines(), [&](const std::string& line) {
        return line.find(named) != std::string::npos && line.find(text) != std::string::npos;
    }));
}

bool TestPortal::IsInFlight()
{
    // The sockets are looked at on the portal thread, so it cannot be between reading a request and answering it.
    // A request that it has read but not yet begun to handle shows in the frame count.
    const std::uint64_t frames = CountFrames();
    // The count is compared after the look at the sockets: 7 before and 8 after means that a frame
    // arrived meanwhile, so the portal was not at rest.
    return Call([this](Context&) { return HasUnsentOutput() || HasUnreadBytes(GetPorts()); }) ||
           CountFrames() != frames;
}

} // namespace Portal
