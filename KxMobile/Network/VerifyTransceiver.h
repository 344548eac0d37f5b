#pragma once

#include "Kobaltrix2/Common/Wire/Verification.h"
#include "KxMobile/Network/Transmitter.h"

namespace KxMobile
{

/// The link to a verification server, good for one picture and one answer. Its owner pumps it and polls GetState.
class VerifyTransceiver final : public Transmitter
{
public:
    enum class State
    {
        CREATED = -1,
        CONNECTING = 0,
        READY = 1,
        FAILED = 2, ///< The link did not start, or a record was cut short.
        DISCONNECTED = 4,
        PICTURE_RECEIVED = 5,
        RESULT_RECEIVED = 6, ///< The link then closes, so this lasts for a pass or two only.
        REFUSED = 7,
    };

    /// Blocks for three seconds at most. False when the link did not start.
    bool DoProceedConnect(const std::string& host, int port);
    /// Sends the number that the player read in the picture. FAILURE when the link is not ready.
    ZovResult RequestToVerifyPic(const std::string& account, int code);

    [[nodiscard]] State GetState() const { return m_state; }
    [[nodiscard]] const HS_ENCODE_PIC& GetPicture() const { return m_picture; }
    [[nodiscard]] const tagHSEncodeResult& GetResult() const { return m_result; }

private:
    void LoginInformation() override {}
    /// The player may take any time over the picture.
    void OnTimeout() override {}
    void OnConnect() override {}
    void OnAccessDenied(PERMISSION_TYPE) override {}
    void OnReady() override { m_state = State::READY; }
    void OnDisconnect() override { m_state = State::DISCONNECTED; }
    bool OnCommand(std::uint8_t type, const void* payload, std::uint16_t length) override;

    template <class Record>
    bool Keep(Record& record, State received, const void* payload, std::uint16_t length);

    State m_state = State::CREATED;
    HS_ENCODE_PIC m_picture;
    tagHSEncodeResult m_result;
};

} // namespace KxMobile
