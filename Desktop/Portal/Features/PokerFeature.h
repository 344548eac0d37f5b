#pragma once

#include "Desktop/Portal/Service.h"
#include "Kobaltrix2/UserClient/Models/PokerServiceModel.h"

namespace Portal
{

/// A service that is one feature of the poker service.
class PokerFeature : public Service
{
protected:
    PokerFeature(Context& context, Kx2::PokerServiceType type);

    virtual void Handle(Session& session, const Kx2::Command& command) = 0;

    void Send(Session& session, const Kx2::Command& command) const { session.SendFromPoker(m_outerType, command); }
    void Send(Session& session, const std::vector<Kx2::Command>& commands) const;
    /// Nothing is sent unless the account is signed in.
    void Send(AccountId account, const Kx2::Command& command) const;

    [[nodiscard]] Context& GetContext() const { return m_context; }

private:
    Context& m_context;
    std::uint8_t m_outerType;
};

} // namespace Portal
