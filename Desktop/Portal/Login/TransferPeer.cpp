/*
 * Answers transfer requests after a login that the gatekeeper admits. A request is either turned
 * down as busy, or gets a permit with the base server's address, then a completion or a
 * cancellation, after which the link is closed.
 */
#include "Desktop/Portal/Login/TransferPeer.h"

#include "Kobaltrix2/Common/Wire/LoginProtocol.h"

namespace Portal
{

TransferPeer::TransferPeer(Context& context, Link& link)
    : m_context(context), m_gatekeeper(context.Get<Gatekeeper>()), m_link(link)
{
}

KxMobile::PERMISSION_TYPE TransferPeer::OnLogin(const KxMobile::SessionLoginRecord& request,
                                                KxMobile::SessionLoginRecord& answer)
{
    return m_gatekeeper.Admit(request, answer).permission;
}

void TransferPeer::OnCommand(const Kx2::Command& command)
{
    if (command.GetType() != Kx2::U2L::REQUEST_TRANSFER)
    {
        return;
    }
    command.ReadContent<Kx2::TransferRequest>();

    Gatekeeper::Script& script = m_gatekeeper.GetScript();
    // The link stays open after a refusal: with a count of 2, the third request gets the permit. A
    // refusal also leaves cancelNextTransfer unused.
    if (script.transfersToReject > 0)
    {
        --script.transfersToReject;
        m_link.Send(
            Kx2::Command(Kx2::L2U::PERMIT_TRANSFER, Kx2::TransferPermit{Kx2::TransferResult::DENIED_BUSY, "", 0}));
        return;
    }

    const Kx2::TransferPermit permit{Kx2::TransferResult::ALLOWED, HOST, m_context.GetPorts().base};
    const bool isCancelled = std::exchange(script.cancelNextTransfer, false);
    m_link.Send(Kx2::Command(Kx2::L2U::PERMIT_TRANSFER, permit));
    m_link.Send(Kx2::Command(isCancelled ? Kx2::L2U::CANCEL_TRANSFER : Kx2::L2U::COMPLETE_TRANSFER));
    m_link.Close();
}

} // namespace Portal
