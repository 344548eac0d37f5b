/*
 * Nests a feature's outgoing commands in its outer type, and queues incoming ones until
 * ProcessCommand passes them to Handle.
 */
#include "Kobaltrix2/UserClient/Models/PokerServiceModel.h"

#include "Vaskor/ExceptionCatcher.h"
#include "Vaskor/Trace.h"

namespace Kx2
{

namespace
{

// PASS_MESSAGE, 5, travels as 55, and 55 - 50 gives 5 again.
constexpr int OUTER_TYPE_BASE = 50;

bool IsFeature(PokerServiceType type)
{
    // RESERVED lies within the range, so 53 maps to it and not to NONE.
    return type >= PokerServiceType::BOX_MISSION && type <= PokerServiceType::REFILL_WHEEL;
}

} // namespace

PokerServiceModel::PokerServiceModel(std::shared_ptr<IServiceClientForUser> service, PokerServiceType type)
    : m_service(std::move(service)), m_type(type)
{
}

void PokerServiceModel::ProcessCommand()
{
    if (Command command; m_incoming.TryPopFront(command))
        Vaskor::CallGuarded([&] { Handle(command); });
}

void PokerServiceModel::SendCommand(const Command& command)
{
    m_service->SendCommand(Command(GetU2SCommandType(m_type), command));
}

PokerServiceType PokerServiceModel::GetServiceType(int outerType)
{
    // A type below the base wraps round: 49 gives -1, which becomes the largest unsigned value and
    // so fails the range check.
    const auto type = static_cast<PokerServiceType>(outerType - OUTER_TYPE_BASE);
    return IsFeature(type) ? type : PokerServiceType::NONE;
}

std::uint8_t PokerServiceModel::GetU2SCommandType(PokerServiceType type)
{
    return IsFeature(type) ? static_cast<std::uint8_t>(OUTER_TYPE_BASE + static_cast<int>(type)) : 0;
}

bool PokerServiceModel::CanRequest(const char* request) const
{
    const auto state = m_service->GetState();
    if (state != ServiceUserState::AVAILABLE)
        Vaskor::Trace::WriteInfo(" %s m_serviceClient not Running %d", request, state);
    return state == ServiceUserState::AVAILABLE;
}

} // namespace Kx2
