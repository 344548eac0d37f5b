/*
 * Decides who may log in and keeps the verification codes and tickets. Admit and AdmitSocial find
 * the account in different ways, then both go through Grant, which turns away banned accounts and
 * fills in the answer. Tickets are kept by account name, one for each, for a later HasTicket.
 */
#include "Desktop/Portal/Login/Gatekeeper.h"

#include "Desktop/Portal/Accounts/Secrets.h"
#include "Vaskor/Text/Escape.h"

namespace Portal
{

using KxMobile::PERMISSION_TYPE;
using KxMobile::SessionLoginRecord;

Gatekeeper::Verdict Gatekeeper::Admit(const SessionLoginRecord& request, SessionLoginRecord& answer)
{
    const std::string name = request.userName.ToString();
    const std::string password = request.password.ToString();
    Account* account = m_accounts.FindByName(name);
    if (account == nullptr)
    {
        return {name.empty() ? PERMISSION_TYPE::USER_NAME_IS_EMPTY : PERMISSION_TYPE::USER_NAME_NOT_FOUND};
    }
    // The check key counts only when the password is empty; a wrong password is refused even if a
    // valid key comes with it.
    if (password.empty() ? !m_accounts.HasCheckKey(*account, request.checkKey) : password != account->password)
    {
        return {PERMISSION_TYPE::PASSWORD_INCORRECT};
    }
    return Grant(*account, answer);
}

Gatekeeper::Verdict Gatekeeper::AdmitSocial(const SessionLoginRecord& request, SessionLoginRecord& answer)
{
    std::string credential = request.GetLoginText();
    // Cut or padded with zero bytes to one fixed length, so the hex text used for the lookup
    // always has the same size.
    credential.resize(SessionLoginRecord::LOGIN_TEXT_SIZE - 1);
    Account* account = m_accounts.FindByCode(Accounts::Purpose::SOCIAL, Vaskor::ToHex(credential));
    if (account == nullptr)
    {
        return {PERMISSION_TYPE::USER_NAME_NOT_FOUND};
    }
    const Verdict verdict = Grant(*account, answer);
    // The password is added only after a grant, so a banned account's answer does not carry it.
    if (verdict.account != nullptr)
    {
        answer.SetPassword(account->password);
    }
    return verdict;
}

Gatekeeper::Verdict Gatekeeper::Grant(Account& account, SessionLoginRecord& answer)
{
    if (account.isBanned)
    {
        return {PERMISSION_TYPE::ACCOUNT_BANNED};
    }
    answer.SetUserName(account.name);
    answer.checkKey = m_accounts.IssueCheckKey(account);
    return {PERMISSION_TYPE::GRANTED, &account};
}

std::int32_t Gatekeeper::DrawVerifyCode()
{
    // The code travels as a number, so it never begins with 0.
    m_lastVerifyCode = static_cast<std::int32_t>(SecretNumber(1000, 9999));
    return m_lastVerifyCode;
}

KxMobile::VerifyTicket Gatekeeper::IssueTicket(const std::string& accountName)
{
    // Creates the entry or reuses the old one, so an earlier ticket for this name stops matching.
    KxMobile::VerifyTicket& ticket = m_tickets[accountName];
    std::ranges::copy(SecretDigits(ticket.size() - 1), ticket.begin());
    return ticket;
}

bool Gatekeeper::HasTicket(const std::string& accountName, const KxMobile::VerifyTicket& ticket) const
{
    const auto issued = m_tickets.find(accountName);
    return issued != m_tickets.end() && issued->second == ticket;
}

} // namespace Portal
