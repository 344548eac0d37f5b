/*
 * Answers the first stage of a login over one link. OnLogin has the gatekeeper check the
 * credentials and keeps the account, OnReady asks the client for its login request, and OnCommand
 * answers that request with a result. OnCommand relies on the account that a granted OnLogin has
 * stored.
 */
#include "Desktop/Portal/Login/AccountPeer.h"

#include "Kobaltrix2/Common/Records/UserRecords.h"
#include "Kobaltrix2/Common/Wire/AccountLogin.h"

namespace Portal
{

AccountPeer::AccountPeer(Context& context, Link& link)
    : m_context(context), m_gatekeeper(context.Get<Gatekeeper>()), m_link(link)
{
}

KxMobile::PERMISSION_TYPE AccountPeer::OnLogin(const KxMobile::SessionLoginRecord& request,
                                               KxMobile::SessionLoginRecord& answer)
{
    m_isSocial = request.loginType == Kx2::UserProfile::SOCIAL_LOGIN;
    const auto verdict = m_isSocial ? m_gatekeeper.AdmitSocial(request, answer) : m_gatekeeper.Admit(request, answer);
    m_account = verdict.account;
    return verdict.permission;
}

void AccountPeer::OnReady()
{
    m_link.Send(Kx2::Command(Kx2::A2U::ASK_LOGIN_REQUEST));
}

void AccountPeer::OnCommand(const Kx2::Command& command)
{
    if (command.GetType() != Kx2::U2A::LOGIN_REQUEST)
    {
        return;
    }
    const auto ticket = command.ReadContent<KxMobile::LOGIN_TRANSFER_REQUEST>().verifyTicket;
    // A social login may still carry the ticket of an earlier attempt with another account.
    const bool hasTicket = !m_isSocial && ticket != KxMobile::VerifyTicket{};

    Kx2::AccountLoginResult result{Kx2::AccountLoginCode::SUCCESS, m_gatekeeper.GetScript().grantText};
    // A scripted result comes before the checks and is used once. It replaces only the code, so
    // the grant text still goes with it, but no server address is sent.
    if (const auto scripted = std::exchange(m_gatekeeper.GetScript().nextLoginResult, std::nullopt))
    {
        // The ticket is compared only if the client sent one; an all-default ticket counts as
        // none.
        result.code = static_cast<Kx2::AccountLoginCode>(*scripted);
    }
    else if (hasTicket && !m_gatekeeper.HasTicket(m_account->name, ticket))
    {
        result = {Kx2::AccountLoginCode::VERIFICATION_REJECTED, ""};
    }
    else if (m_account->nickname.empty())
    {
        result = {Kx2::AccountLoginCode::NO_NICKNAME,
                  m_context.GetAccounts().CodeOf(*m_account, Accounts::Purpose::NICKNAME)};
    }
    else
    {
        // Only a login that passes the checks gets here, and the address goes out ahead of the
        // result.
        const Kx2::AccountServerAddress address{Kx2::AccountServerAddress::PRODUCT, HOST, m_context.GetPorts().login};
        m_link.Send(Kx2::Command(Kx2::A2U::SERVER_ADDRESS, address));
    }
    m_link.Send(Kx2::Command(Kx2::A2U::LOGIN_RESULT, result));
}

} // namespace Portal
