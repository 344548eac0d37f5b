#pragma once

#include "Kobaltrix2/Common/Wire/Verification.h"

#include <memory>
#include <optional>

namespace KxMobile
{

class VerifyTransceiver;

struct VerifyConnectEntry
{
    std::string host;
    int port = 0;
};

class VerifyCodeModelCallbacks
{
public:
    virtual ~VerifyCodeModelCallbacks() = default;

    /// Neither server gave a picture. The player has been told.
    virtual void ConnectFailedWithHSServer() = 0;
};

/// Fetches a picture of a number from either of two servers, and has that server check the player's reading of it.
/// Its owner steps it with MainProcess and polls GetState. Engine thread only.
class VerifyCodeModel
{
public:
    using Servers = std::array<VerifyConnectEntry, 2>;

    enum class State
    {
        IDLE, ///< Until Reset; also after both servers have failed.
        CHOOSE_SERVER,
        AWAIT_PICTURE,
        PICTURE_READY,
        ACCEPTED,
        REFUSED,   ///< The next steps fetch a new picture.
        UNANSWERED ///< The code was sent, but the link broke or stayed silent. Lasts until Reset.
    };

    /// The callbacks must outlive the model.
    VerifyCodeModel(VerifyCodeModelCallbacks& callbacks, Servers servers);
    ~VerifyCodeModel();

    /// Starts over, giving both servers another chance.
    void Reset();
    void MainProcess();
    /// False, and reset, when the link is down.
    [[nodiscard]] bool RequestToVerifyPic(const std::string& account, int code);

    [[nodiscard]] State GetState() const { return m_state; }
    [[nodiscard]] const HS_ENCODE_PIC& GetPicture() const { return m_picture; }
    [[nodiscard]] const tagHSEncodeResult& GetResult() const { return m_result; }

private:
    void ChooseServer();
    void AwaitPicture();
    void AwaitVerdict();
    [[nodiscard]] bool IsWaitingInVain() const;

    VerifyCodeModelCallbacks& m_callbacks;
    Servers m_servers;
    std::array<bool, 2> m_hasFailed{};
    std::size_t m_chosen = 0;

    State m_state = State::IDLE;
    std::unique_ptr<VerifyTransceiver> m_transceiver;
    /// The tick since which the server has owed a picture or a verdict.
    std::optional<std::uint32_t> m_waitStart;
    HS_ENCODE_PIC m_picture;
    tagHSEncodeResult m_result;
};

} // namespace KxMobile
