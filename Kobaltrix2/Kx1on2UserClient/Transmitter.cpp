/*
 * Runs a link as a state machine that MainProcess advances. Connect makes a game adapter and sets
 * JOINING; StepJoining then polls the adapter for the outcome and lets the subclass work towards a
 * join. While joined or leaving, each pass hands queued commands and finance replies to OnCommand,
 * and the end of the link leads to OnDisconnect. Requests and GetStatus go by the pending state,
 * so a change counts before the next Tick.
 */
#include "Kobaltrix2/Kx1on2UserClient/Transmitter.h"

#include "Kobaltrix2/Kx1on2UserClient/GameClientAdapter.h"
#include "Vaskor/Trace.h"

namespace Kx1on2
{

using KxMobile::ZovResult;
using AdapterState = IGameClientAdapter::State;

Transmitter::Transmitter(std::shared_ptr<IUserClientAdapter> user, Kx2::GameServerType serverType)
    : m_user(std::move(user)), m_serverType(serverType)
{
}

ZovResult Transmitter::Connect(const Kx2::ReleaseVersion& version)
{
    if (m_state.GetPending() != State::INITIAL && m_state.GetPending() != State::LEFT)
        return ZovResult::FAILURE;
    HostInitialize();
    LoginInformation();
    m_version = version;
    // An adapter is good for one join, so each Connect needs a new one; the old one is destroyed
    // here.
    m_game = std::make_unique<GameClientAdapter>(m_user, m_serverType);
    m_state = State::JOINING;
    return ZovResult::SUCCESS;
}

ZovResult Transmitter::Disconnect()
{
    if (m_state.GetPending() != State::JOINED)
        return ZovResult::CONNECTION_LOST;
    m_game->Leave();
    m_state = State::LEAVING;
    return ZovResult::SUCCESS;
}

ZovResult Transmitter::SendData(std::uint8_t type, const void* payload, std::uint16_t length)
{
    if (m_state.GetPending() != State::JOINED || length > Kx2::IGameClient::MAX_COMMAND_SIZE)
    {
        Vaskor::Trace::WriteWarning("Drop send data! Type: %u", type);
        return ZovResult::FAILURE;
    }

    const Kx2::Command command(type, payload, length);
    if (type != FinanceCommandTranslator::COMMAND_TYPE)
    {
        m_game->SendCommand(command);
        return ZovResult::SUCCESS;
    }
    if (!m_finance)
        m_finance = std::make_unique<FinanceCommandTranslator>(*m_user->GetUserClient());
    return m_finance->Send(command.GetContent()) ? ZovResult::SUCCESS : ZovResult::FAILURE;
}

void Transmitter::MainProcess()
{
    switch (m_state.Tick())
    {
    case State::JOINING:
        StepJoining();
        break;
    case State::JOINED:
    case State::LEAVING: {
        // Read first: all that came before the end is then already in the queue.
        const bool hasLeft = m_game->GetState() == AdapterState::LEFT;
        DeliverCommands();
        // Done after the delivery, so that LEFT also replaces a LEAVING set by a Disconnect from
        // within OnCommand.
        if (hasLeft)
            m_state = State::LEFT;
        break;
    }
    case State::INITIAL:
    case State::LEFT:
        return;
    }
    // Catches both GiveUp and the end seen above. The next Tick enters LEFT and returns early, so
    // OnDisconnect runs once per link.
    if (m_state.GetPending() == State::LEFT)
        OnDisconnect();
}

void Transmitter::StepJoining()
{
    const AdapterState state = m_game->GetState();
    // LEFT here means that the join succeeded and ended between two passes. It still counts as
    // joined, so OnConnect precedes OnDisconnect and the next pass delivers what came in.
    if (state == AdapterState::JOINED || state == AdapterState::LEFT)
    {
        // Set before the hook, so that OnConnect can already call SendData.
        m_state = State::JOINED;
        OnConnect();
    }
    else if (state == AdapterState::JOIN_FAILED || HasUserEnded())
    {
        GiveUp();
    }
    else
    {
        StepTowardsJoin(m_state.IsJustEntered());
    }
}

void Transmitter::DeliverCommands()
{
    for (Kx2::Command command; m_game->TakeCommand(command);)
        OnCommand(command);
    for (FinanceCommandTranslator::Record reply; m_finance && m_finance->TakeReply(reply);)
        OnCommand({FinanceCommandTranslator::COMMAND_TYPE, reply.data(), reply.size()});
}

bool Transmitter::HasUserEnded() const
{
    return m_user->IsAccessDenied() || m_user->GetUserClient()->IsDisconnected();
}

KxMobile::TransmitterStatus Transmitter::GetStatus() const
{
    using enum KxMobile::TransmitterStatus;
    switch (m_state.GetPending())
    {
    case State::INITIAL:
        break;
    case State::JOINING:
        return LOGGING_IN;
    case State::JOINED:
        return CONNECTED;
    case State::LEAVING:
        return CLOSING;
    case State::LEFT:
        return CLOSED;
    }
    return IDLE;
}

Kx2::UserJoinGameResult Transmitter::GetJoinResult() const
{
    return m_game ? m_game->GetGameClient()->GetJoinResult() : Kx2::UserJoinGameResult::UNJOINED;
}

} // namespace Kx1on2
