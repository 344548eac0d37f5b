#pragma once

#include "Engine/Nodes/Node.h"
#include "KxMobile/Common/Login/VerifyCodeModel.h"

namespace KxMobile
{

class VerifyCodeView;

/// The player has already been told of either.
class VerifyCodeControllerCallbacks
{
public:
    virtual ~VerifyCodeControllerCallbacks() = default;

    /// A code could not be checked. A new picture follows.
    virtual void HsServerOnDisconnect() {}
    /// No picture could be had, and the process has ended.
    virtual void ConnectFailedWithHSServer() {}
};

/// Shows verification pictures until the player has read one correctly. It steps itself while it is in the scene.
class VerifyCodeController : public Engine::Node, private VerifyCodeModelCallbacks
{
public:
    enum class State
    {
        IDLE,
        FETCHING,
        AWAITING_INPUT,
        WRONG, ///< Until AllowRetry.
        ACCEPTED
    };

    /// The callbacks must outlive the controller. The servers are those of the configuration at this moment.
    explicit VerifyCodeController(VerifyCodeControllerCallbacks& callbacks);

    /// Before the first picture; see VerifyCodeView.
    void SetPictureAnchor(Engine::Point anchor) { m_pictureAnchor = anchor; }

    /// Does nothing while the process runs.
    void StartVerifyProcess();
    void EndVerifyProcess();
    /// While AWAITING_INPUT.
    void CheckVerifyCode(const std::string& account, const std::string& code);
    /// Fetches a new picture if the last code was wrong.
    void AllowRetry();

    [[nodiscard]] State GetState() const { return m_state; }
    /// Once ACCEPTED, the ticket for the login.
    [[nodiscard]] const tagHSEncodeResult& GetResult() const { return m_model.GetResult(); }

private:
    void ConnectFailedWithHSServer() override;

    void VerifyMainProcess();
    void ShowPicture();
    void Finish(State last);
    void ReportLostLink();

    VerifyCodeControllerCallbacks& m_callbacks;
    VerifyCodeModel m_model;
    VerifyCodeView* m_view = nullptr;
    Engine::Point m_pictureAnchor;
    State m_state = State::IDLE;
};

} // namespace KxMobile
