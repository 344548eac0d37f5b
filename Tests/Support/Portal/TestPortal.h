#pragma once

#include "Desktop/Portal/Server.h"

#include <mutex>

namespace Portal
{

/// A seeded local portal on free ports that records what it receives and what it logs. Its dealer is not paced: bots
/// act at once.
class TestPortal : public Server
{
public:
    /// Every account of DefaultSettings has this password.
    static constexpr const char* PASSWORD = "secret99";
    /// Nicknames "Alice" and "Bob", each with MONEY coins and DIAMONDS diamonds.
    static constexpr const char* ALICE = "alice";
    static constexpr const char* BOB = "bob";
    /// Has no nickname.
    static constexpr const char* NEWCOMER = "newcomer";
    /// Nickname "Pauper", with too little money for any theme.
    static constexpr const char* PAUPER = "pauper";
    static constexpr std::uint32_t MONEY = 50000;
    static constexpr std::uint32_t DIAMONDS = 20;

    [[nodiscard]] static Settings DefaultSettings();

    /// The event log goes to GetLogLines, in place of the settings' sink.
    explicit TestPortal(Settings settings = DefaultSettings());

    /// A copy of the account as it is now.
    [[nodiscard]] Account GetAccount(const std::string& name);
    /// Sends the money notice too.
    void SetMoney(const std::string& name, std::uint32_t money);
    /// A key that the account may give the login server, for a test that leaves out the account login.
    [[nodiscard]] std::uint32_t IssueCheckKey(const std::string& name);
    [[nodiscard]] bool IsSignedIn(const std::string& name);
    /// Runs on the portal thread with the account's session; throws if it is not signed in.
    void WithSession(const std::string& name, const std::function<void(Session&)>& call);

    /// Whether bytes are on their way between the portal (its web side too) and a client in this process.
    /// What a client has read but not handled, or queued but not written, cannot be seen from here.
    [[nodiscard]] bool IsInFlight();

    /// The lines of the event log so far, oldest first. Any thread.
    [[nodiscard]] std::vector<std::string> GetLogLines() const;
    /// How many of them name this peer ("127.0.0.1:port", or "-") and hold this text.
    [[nodiscard]] std::size_t CountLogLines(const std::string& peer, const std::string& text) const;

private:
    struct Log
    {
        mutable std::mutex mutex;
        std::vector<std::string> lines;
    };

    TestPortal(std::shared_ptr<Log> log, Settings settings);

    std::shared_ptr<Log> m_log;
};

} // namespace Portal
