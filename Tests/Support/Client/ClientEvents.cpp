/*
 * Turns the callbacks of a user client and its games into lines of text, queued in the order they
 * arrive, so that a test can take them one at a time and compare them with plain strings.
 * Callbacks append to the queue while Next polls it, so the two sides may run on different
 * threads. Payload bytes are spelled in hex, which keeps a mismatch readable.
 */
#include "Tests/Support/Client/ClientEvents.h"

#include "Tests/Support/Foundation/Bytes.h"
#include "Tests/Support/Foundation/WaitUntil.h"
#include "Vaskor/Text/Sprintf.h"

namespace Testing
{

using Vaskor::Sprintf;

Kx2::ConnectParameters LoginParameters(Portal::TestPortal& portal, const std::string& account)
{
    Kx2::ConnectParameters parameters;
    parameters.userName = account;
    parameters.password = Portal::TestPortal::PASSWORD;
    parameters.endpoint = {Vaskor::IpAddress(Portal::HOST), portal.GetPorts().login};
    parameters.gameName = "Starvellium";
    parameters.userClientKey = {35, Kx2::UserClientType::ANDROID_DEVICE, 0};
    return parameters;
}

std::string ClientEvents::Next()
{
    std::string line;
    return WaitUntil([&] { return m_lines.TryPopFront(line); }) ? line : "nothing";
}

Kx2::CommandHandler ClientEvents::Handler(const std::string& name)
{
    // The handler holds a bare pointer to this object and its own copy of the name, so it must not
    // be called once the object is gone.
    return [this, name](const Kx2::Command& command) {
        Add(Sprintf("%s %u: %s", name, command.GetType(), Hex(command.GetContent())));
    };
}

void ClientEvents::OnConnectFailed(bool& retry, unsigned& /*delayMs*/)
{
    // A retry is noted and nothing more, with the flag and the delay left as they came. The reason
    // is read only on giving up, and only after AskWhyOnGivingUp.
    if (retry)
        Add("Retry");
    else if (const Kx2::IUserClient* client = m_askedWhy)
        Add(Sprintf("ConnectFailed %d", static_cast<int>(client->GetAccessDenyReason())));
    else
        Add("ConnectFailed");
}

void ClientEvents::OnServiceEvent(std::shared_ptr<Kx2::ServiceEvent> event)
{
    Add(Sprintf("Event %u of %u: %s", event->type, event->service, Hex(event->payload.GetBytes())));
}

void ClientEvents::OnFoundThemes(const std::vector<Kx2::ThemeInfo>& themes)
{
    std::string line = "Themes";
    for (const Kx2::ThemeInfo& theme : themes)
        line += ' ' + theme.name;
    Add(line);
}

void ClientEvents::OnReplyCareerStats(const Kx2::CareerStats& stats)
{
    Add(Sprintf("Career %s %d: %s", stats.gameName, stats.result, Hex(stats.data.GetBytes())));
}

void ClientEvents::OnReplyWebPage(const std::string& url, Kx2::WebPageKind kind, bool isWebFrame)
{
    Add(Sprintf("%s %u: %s", isWebFrame ? "Frame" : "Page", kind, url));
}

void ClientEvents::OnReplyLcEncode(const std::string& text, std::uint8_t kind, bool isWebFrame)
{
    Add(Sprintf("Code %u %d: %s", kind, isWebFrame, text));
}

} // namespace Testing
