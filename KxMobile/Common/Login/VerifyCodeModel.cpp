#include "KxMobile/Common/Login/VerifyCodeModel.h"

#include "KxMobile/Common/MsgBox/MsgBoxMgr.h"
#include "KxMobile/Network/VerifyTransceiver.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "Vaskor/Random.h"
#include "Vaskor/TickClock.h"

namespace KxMobile
{
namespace
{

using Link = VerifyTransceiver::State;

constexpr std::uint32_t ANSWER_TIMEOUT_MS = 10000;

} // namespace

VerifyCodeModel::VerifyCodeModel(VerifyCodeModelCallbacks& callbacks, Servers servers)
    : m_callbacks(callbacks), m_servers(std::move(servers))
{
}

VerifyCodeModel::~VerifyCodeModel() = default;

void VerifyCodeModel::Reset()
{
    m_transceiver.reset();
    m_hasFailed = {};
    m_picture = {};
    m_result = {};
    m_state = State::CHOOSE_SERVER;
}

void VerifyCodeModel::MainProcess()
{
    if (m_transceiver)
        m_transceiver->MainProcess();

    switch (m_state)
    {
    case State::CHOOSE_SERVER:
    case State::REFUSED:
        return ChooseServer();
    case State::AWAIT_PICTURE:
        return AwaitPicture();
    case State::PICTURE_READY:
        return AwaitVerdict();
    case State::IDLE:
    case State::ACCEPTED:
    case State::UNANSWERED:
        return;
    }
}

bool VerifyCodeModel::RequestToVerifyPic(const std::string& account, int code)
{
    if (!m_transceiver || m_transceiver->RequestToVerifyPic(account, code) != ZovResult::SUCCESS)
    {
        Reset();
        return false;
    }
    m_waitStart = Vaskor::TickClock::Now();
    return true;
}

void VerifyCodeModel::ChooseServer()
{
    m_chosen = Vaskor::GenRandomUint(0, 1);
    if (m_hasFailed.at(m_chosen))
        m_chosen = 1 - m_chosen;
    if (m_hasFailed.at(m_chosen))
    {
        m_transceiver.reset();
        m_state = State::IDLE;
        MsgBoxMgr::GetInstance().RequestMsgBox(MsgBoxKind::CONFIRM, SystemText("STRING_VERIFY_SERVER_UNAVAILABLE"));
        m_callbacks.ConnectFailedWithHSServer();
        return;
    }

    m_transceiver = std::make_unique<VerifyTransceiver>();
    m_transceiver->DoProceedConnect(m_servers.at(m_chosen).host, m_servers.at(m_chosen).port);
    m_waitStart = Vaskor::TickClock::Now();
    m_state = State::AWAIT_PICTURE;
}

void VerifyCodeModel::AwaitPicture()
{
    if (m_transceiver->GetState() == Link::PICTURE_RECEIVED)
    {
        m_picture = m_transceiver->GetPicture();
        m_waitStart.reset();
        m_state = State::PICTURE_READY;
    }
    else if (IsWaitingInVain())
    {
        m_hasFailed.at(m_chosen) = true;
        m_state = State::CHOOSE_SERVER;
    }
}

void VerifyCodeModel::AwaitVerdict()
{
    if (m_transceiver->GetState() == Link::RESULT_RECEIVED)
    {
        m_result = m_transceiver->GetResult();
        m_state = State::ACCEPTED;
    }
    else if (m_transceiver->GetState() == Link::REFUSED)
    {
        m_state = State::REFUSED;
    }
    else if (IsWaitingInVain())
    {
        m_state = State::UNANSWERED;
    }
}

bool VerifyCodeModel::IsWaitingInVain() const
{
    const Link link = m_transceiver->GetState();
    return m_waitStart && (link == Link::FAILED || link == Link::DISCONNECTED ||
                           Vaskor::TickClock::Since(*m_waitStart) > ANSWER_TIMEOUT_MS);
}

} // namespace KxMobile
