#pragma once

#include "Kobaltrix2/Common/IUserClient.h"
#include "Tests/Support/Portal/TestPortal.h"
#include "Vaskor/Concurrent/ConcurrentDeque.h"

#include <atomic>

namespace Testing
{

/// What leads a user client to the portal's login server as one of its accounts.
[[nodiscard]] Kx2::ConnectParameters LoginParameters(Portal::TestPortal& portal,
                                                     const std::string& account = Portal::TestPortal::ALICE);

/// Notes each callback of a user client and its games as a line, such as "Connected" or "Command 7: 01 02".
class ClientEvents : public Kx2::IUserClientCallbacks, public Kx2::IGameClientCallbacks
{
public:
    /// Waits for the next line; "nothing" if none comes.
    [[nodiscard]] std::string Next();
    [[nodiscard]] bool IsEmpty() const { return m_lines.UnsafeSize() == 0; }
    void Add(const std::string& line) { m_lines.PushBack(line); }
    /// Notes each command as OnCommand does, under another name.
    [[nodiscard]] Kx2::CommandHandler Handler(const std::string& name);

    /// From now on a give-up line also says why the client will say it failed, as read while it is heard, as a lobby
    /// would: "ConnectFailed 27". The client calls back only while alive.
    void AskWhyOnGivingUp(const Kx2::IUserClient& client) { m_askedWhy = &client; }

    void OnConnectFailed(bool& retry, unsigned&) override;
    void OnAccessDenied() override { Add("Denied"); }
    void OnConnected() override { Add("Connected"); }
    void OnDisconnected() override { Add("Disconnected"); }
    void OnServiceEvent(std::shared_ptr<Kx2::ServiceEvent> event) override;
    void OnFoundThemes(const std::vector<Kx2::ThemeInfo>& themes) override;
    void OnReplyCareerStats(const Kx2::CareerStats& stats) override;
    void OnReplyWebPage(const std::string& url, Kx2::WebPageKind kind, bool isWebFrame) override;
    void OnReplyLcEncode(const std::string& text, std::uint8_t kind, bool isWebFrame) override;
    void OnTapjoyState(bool isOn) override { Add(isOn ? "Offers on" : "Offers off"); }
    void OnMoneyChange() override { Add("Money"); }

    void OnJoined() override { Add("Joined"); }
    void OnJoinFailed() override { Add("JoinFailed"); }
    void OnLeft() override { Add("Left"); }
    void OnCurrencyExchanged(const Kx2::ExchangeReply&) override { Add("Exchanged"); }
    void OnCommand(const Kx2::Command& command) override { Handler("Command")(command); }

private:
    Vaskor::ConcurrentDeque<std::string> m_lines;
    std::atomic<const Kx2::IUserClient*> m_askedWhy = nullptr;
};

} // namespace Testing
