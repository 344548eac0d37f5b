#include "KxMobile/Common/OlderHub/CentralAdapter.h"

#include "Vaskor/Exception.h"
#include "Vaskor/ExceptionCatcher.h"

namespace KxMobile
{

CentralAdapter::CentralAdapter(std::shared_ptr<Kx1on2::IUserClientAdapter> user, Kx2::ConnectParameters parameters)
    : CentralTransmitter(std::move(user), std::move(parameters))
{
}

void CentralAdapter::AddCommandHandler(const std::string& name, const Kx2::CommandHandler& handler)
{
    if (!m_handlers.Add(name, handler))
        VASKOR_THROW("Duplicate keyName");
}

void CentralAdapter::OnCommand(const Kx2::Command& command)
{
    Vaskor::CallGuarded([&] { m_handlers.CallAll(command); });
}

} // namespace KxMobile
