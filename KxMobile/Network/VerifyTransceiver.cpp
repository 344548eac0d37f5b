#include "KxMobile/Network/VerifyTransceiver.h"

#include "Kobaltrix2/Common/Records/ConnectParameters.h"
#include "Vaskor/Trace.h"

namespace KxMobile
{
namespace
{
constexpr short PROTOCOL_VERSION = 1;
constexpr int BUFFER_COUNT = 30;
constexpr int CONNECT_TIMEOUT_MS = 3000;
} // namespace

bool VerifyTransceiver::DoProceedConnect(const std::string& host, int port)
{
    SetHost(host, static_cast<std::uint16_t>(port));
    const bool started = Connect(true, PROTOCOL_VERSION, BUFFER_COUNT, CONNECT_TIMEOUT_MS) == ZovResult::SUCCESS;
    m_state = started ? State::CONNECTING : State::FAILED;
    return started;
}

ZovResult VerifyTransceiver::RequestToVerifyPic(const std::string& account, int code)
{
    Vaskor::Trace::WriteVerbose("Verification requested for %s", Kx2::MASKED_USER_NAME);
    VerifyRequest request;
    request.account = account;
    request.code = code;
    return SendCommand(Kx2::Command(VerifyCommand::CHECK, request));
}

template <class Record>
bool VerifyTransceiver::Keep(Record& record, State received, const void* payload, std::uint16_t length)
{
    const auto whole = Kx2::ReadFixedRecord<Record>(payload, length);
    if (whole)
        record = *whole;
    m_state = whole ? received : State::FAILED;
    return whole.has_value();
}

bool VerifyTransceiver::OnCommand(std::uint8_t type, const void* payload, std::uint16_t length)
{
    switch (type)
    {
    case VerifyCommand::PICTURE:
        return Keep(m_picture, State::PICTURE_RECEIVED, payload, length);
    case VerifyCommand::RESULT:
        Disconnect();
        return Keep(m_result, State::RESULT_RECEIVED, payload, length);
    case VerifyCommand::REFUSAL:
        m_state = State::REFUSED;
        return true;
    default:
        return true;
    }
}

} // namespace KxMobile
