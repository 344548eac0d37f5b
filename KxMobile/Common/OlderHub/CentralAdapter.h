#pragma once

#include "Kobaltrix2/Kx1on2UserClient/CentralTransmitter.h"
#include "Kobaltrix2/UserClient/HandlerTable.h"

namespace KxMobile
{

/// The older hub's link to the central server. Each named handler gets every command, inside MainProcess.
class CentralAdapter final : public Kx1on2::CentralTransmitter
{
public:
    CentralAdapter(std::shared_ptr<Kx1on2::IUserClientAdapter> user, Kx2::ConnectParameters parameters);

    /// Throws when the name is taken.
    void AddCommandHandler(const std::string& name, const Kx2::CommandHandler& handler);
    bool RemoveCommandHandler(const std::string& name) { return m_handlers.Remove(name); }

private:
    void OnCommand(const Kx2::Command& command) override;

    Kx2::HandlerTable<std::string> m_handlers;
};

} // namespace KxMobile
