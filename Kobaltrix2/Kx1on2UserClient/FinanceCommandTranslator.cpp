/*
 * Carries finance records to the finance service and queues its answers as records. Send maps a
 * record's first byte to a command type and passes the rest on as content. OnCommand does the
 * reverse and leaves the result in m_replies until TakeReply fetches it.
 */
#include "Kobaltrix2/Kx1on2UserClient/FinanceCommandTranslator.h"

#include "Vaskor/Trace.h"

namespace Kx1on2
{
namespace
{

constexpr int FIRST_SUB_TYPE = 15;
constexpr int LAST_SUB_TYPE = 18;
constexpr int FIRST_SERVICE_COMMAND = 12;
// 15 - 12 = 3, so sub-type 17 travels as command 14, and command 14 comes back as 17.
constexpr int SUB_TYPE_OFFSET = FIRST_SUB_TYPE - FIRST_SERVICE_COMMAND;

bool IsSubType(int number)
{
    return number >= FIRST_SUB_TYPE && number <= LAST_SUB_TYPE;
}

/// Several transmitters may each have a translator on the one finance service.
std::string NewHandlerName()
{
    static std::atomic<unsigned> count;
    return "FinanceCommandTranslator" + std::to_string(++count);
}

} // namespace

FinanceCommandTranslator::FinanceCommandTranslator(Kx2::IUserClient& userClient)
    : m_service(userClient.CreateServiceClient(Kx2::ServiceType::FINANCE)), m_handlerName(NewHandlerName())
{
    m_service->AddCommandHandler(m_handlerName, [this](const Kx2::Command& command) { OnCommand(command); });
}

FinanceCommandTranslator::~FinanceCommandTranslator()
{
    m_service->RemoveCommandHandler(m_handlerName);
}

bool FinanceCommandTranslator::Send(std::span<const std::uint8_t> record)
{
    // The empty test has to come first, as front() on an empty span is undefined.
    if (record.empty() || !IsSubType(record.front()))
    {
        Vaskor::Trace::Warn(__func__, "Unknown finance command");
        return false;
    }
    const auto content = record.subspan(1);
    m_service->SendCommand(
        {static_cast<std::uint8_t>(record.front() - SUB_TYPE_OFFSET), content.data(), content.size()});
    return true;
}

void FinanceCommandTranslator::OnCommand(const Kx2::Command& command)
{
    const int subType = command.GetType() + SUB_TYPE_OFFSET;
    // Service commands outside 12 to 15 have no older form and are skipped.
    if (!IsSubType(subType))
        return;
    Record record{static_cast<std::uint8_t>(subType)};
    record.insert(record.end(), command.GetContent().begin(), command.GetContent().end());
    m_replies.PushBack(std::move(record));
}

} // namespace Kx1on2
