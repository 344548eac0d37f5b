/*
 * Ties a derived service to one poker command type: the constructor routes incoming commands of
 * that type to the virtual Handle, and the Send overloads wrap replies in the same type, whether
 * addressed by session or account.
 */
#include "Desktop/Portal/Features/PokerFeature.h"

namespace Portal
{

PokerFeature::PokerFeature(Context& context, Kx2::PokerServiceType type)
    : m_context(context), m_outerType(Kx2::PokerServiceModel::GetS2UCommandType(type))
{
    context.HandlePoker(m_outerType, [this](Session& session, Kx2::Command& command) { Handle(session, command); });
}

void PokerFeature::Send(Session& session, const std::vector<Kx2::Command>& commands) const
{
    for (const auto& command : commands)
        Send(session, command);
}

void PokerFeature::Send(AccountId account, const Kx2::Command& command) const
{
    if (Session* session = m_context.FindSession(account))
        Send(*session, command);
}

} // namespace Portal
