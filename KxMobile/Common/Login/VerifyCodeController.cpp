#include "KxMobile/Common/Login/VerifyCodeController.h"

#include "KxMobile/Common/Config/ConfigReader.h"
#include "KxMobile/Common/Login/VerifyCodeView.h"
#include "KxMobile/Common/MsgBox/MsgBoxMgr.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "Vaskor/Text/Lexical.h"

namespace KxMobile
{
namespace
{

using Vaskor::Lexical::ParseInteger;

constexpr char STEP_TIMER[] = "VerifyMainProcess";
constexpr float STEP_SECONDS = 0.01F;

/// A malformed entry gives port 0, and so counts as a server that is down.
VerifyConnectEntry ConfiguredServer(const char* key)
{
    const auto parts = Vaskor::Lexical::Split(ConfigReader::Instance().GetConfigData(key), ':');
    return {parts.front(), ParseInteger<std::uint16_t>(parts.back()).value_or(0)};
}

} // namespace

VerifyCodeController::VerifyCodeController(VerifyCodeControllerCallbacks& callbacks)
    : m_callbacks(callbacks),
      m_model(*this, {ConfiguredServer("VerifyIPAddress"), ConfiguredServer("VerifyIPAddress2")})
{
}

void VerifyCodeController::StartVerifyProcess()
{
    if (isScheduled(STEP_TIMER))
        return;
    schedule(
        STEP_TIMER, [this](float) { VerifyMainProcess(); }, STEP_SECONDS);
    m_model.Reset();
    m_state = State::FETCHING;
}

void VerifyCodeController::EndVerifyProcess()
{
    unschedule(STEP_TIMER);
}

void VerifyCodeController::CheckVerifyCode(const std::string& account, const std::string& code)
{
    if (!m_model.RequestToVerifyPic(account, ParseInteger<int>(code).value_or(0)))
        ReportLostLink();
}

void VerifyCodeController::AllowRetry()
{
    if (m_state == State::WRONG)
        m_state = State::FETCHING;
}

void VerifyCodeController::VerifyMainProcess()
{
    if (m_state == State::WRONG)
        return;

    m_model.MainProcess();
    switch (m_model.GetState())
    {
    case VerifyCodeModel::State::PICTURE_READY:
        if (m_state == State::FETCHING)
            ShowPicture();
        break;
    case VerifyCodeModel::State::ACCEPTED:
        Finish(State::ACCEPTED);
        break;
    case VerifyCodeModel::State::REFUSED:
        m_state = State::WRONG;
        break;
    case VerifyCodeModel::State::UNANSWERED:
        m_model.Reset();
        ReportLostLink();
        break;
    default:
        break;
    }
}

void VerifyCodeController::ShowPicture()
{
    if (m_view)
        m_view->ResetVerifyCode(m_model.GetPicture());
    else
        m_view = add(Engine::makeRef<VerifyCodeView>(m_model.GetPicture(), m_pictureAnchor));
    m_state = State::AWAITING_INPUT;
}

void VerifyCodeController::Finish(State last)
{
    if (m_view)
        m_view->ReleaseVerifyCode();
    EndVerifyProcess();
    m_state = last;
}

void VerifyCodeController::ReportLostLink()
{
    MsgBoxMgr::GetInstance().RequestMsgBox(MsgBoxKind::CONFIRM, SystemText("STRING_VERIFY_SERVER_DISCONNECTED"));
    m_state = State::FETCHING;
    m_callbacks.HsServerOnDisconnect();
}

void VerifyCodeController::ConnectFailedWithHSServer()
{
    Finish(State::IDLE);
    m_callbacks.ConnectFailedWithHSServer();
}

} // namespace KxMobile
