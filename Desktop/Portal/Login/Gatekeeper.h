#pragma once

#include "Desktop/Portal/Service.h"
#include "Kobaltrix2/Common/Wire/SessionLoginRecord.h"
#include "Kobaltrix2/Common/Wire/Verification.h"

namespace Portal
{

/// What the login, verification and base servers share: who may come in, and the refusals that a test has asked for.
class Gatekeeper : public Service
{
public:
    struct Script
    {
        /// Sent with a successful account login.
        std::string grantText;
        /// Sent once in place of the account login's result.
        std::optional<std::uint8_t> nextLoginResult;
        /// The login server answers "busy" so many times.
        unsigned transfersToReject = 0;
        /// The next transfer is cancelled after its permit.
        bool cancelNextTransfer = false;
        std::optional<Kx2::UserJoinGameResult> refuseNextJoin;
        bool refuseNextLeave = false;
        /// Reported as available to each session that registers.
        std::vector<Kx2::ServiceType> services{Kx2::ServiceType::MESSAGE, Kx2::ServiceType::FINANCE,
                                               Kx2::ServiceType::POKER, Kx2::ServiceType::PUPPET};
    };

    struct Verdict
    {
        KxMobile::PERMISSION_TYPE permission;
        /// Null unless granted.
        Account* account = nullptr;
    };

    explicit Gatekeeper(Context& context) : m_accounts(context.GetAccounts()) {}

    [[nodiscard]] Script& GetScript() { return m_script; }

    /// By the password, or by the check key when there is no password. A grant puts the name and a new key in the
    /// answer.
    Verdict Admit(const KxMobile::SessionLoginRecord& request, KxMobile::SessionLoginRecord& answer);
    /// By the code that the social login page gave. A grant puts the account's own password in the answer too.
    Verdict AdmitSocial(const KxMobile::SessionLoginRecord& request, KxMobile::SessionLoginRecord& answer);

    /// Four digits for a verification picture.
    [[nodiscard]] std::int32_t DrawVerifyCode();
    /// The number in the latest picture.
    [[nodiscard]] std::int32_t GetLastVerifyCode() const { return m_lastVerifyCode; }
    /// Replaces the name's earlier ticket.
    [[nodiscard]] KxMobile::VerifyTicket IssueTicket(const std::string& accountName);
    [[nodiscard]] bool HasTicket(const std::string& accountName, const KxMobile::VerifyTicket& ticket) const;

private:
    Verdict Grant(Account& account, KxMobile::SessionLoginRecord& answer);

    Accounts& m_accounts;
    Script m_script;
    std::int32_t m_lastVerifyCode = 0;
    std::map<std::string, KxMobile::VerifyTicket> m_tickets;
};

} // namespace Portal
