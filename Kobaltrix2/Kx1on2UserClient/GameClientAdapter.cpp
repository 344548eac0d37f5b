/*
 * Turns the callbacks of one game client into a state that can be polled, and keeps the user's
 * join turn and join count in step with it. Join takes the turn and the answer gives it back; the
 * count falls again on failure, on leaving or in the destructor.
 */
#include "Kobaltrix2/Kx1on2UserClient/GameClientAdapter.h"

namespace Kx1on2
{

GameClientAdapter::GameClientAdapter(std::shared_ptr<IUserClientAdapter> user, Kx2::GameServerType serverType)
    : m_user(std::move(user)), m_serverType(serverType), m_game(m_user->GetUserClient()->CreateGameClient(this))
{
}

GameClientAdapter::~GameClientAdapter()
{
    m_game->DetachCallbacks();
    // An unanswered join still holds the turn, and without this no other adapter could join.
    if (m_state == State::JOINING)
        m_user->EndJoinTurn();
    if (m_state == State::JOINED)
        m_game->Leave();
    if (m_state == State::JOINING || m_state == State::JOINED || m_state == State::LEAVING)
        CountJoin(-1);
}

void GameClientAdapter::Join(const std::string& themeName, const Kx2::ReleaseVersion& version)
{
    if (m_state != State::INITIAL || !m_user->TakeJoinTurn())
        return;
    m_state = State::JOINING;
    CountJoin(+1);
    m_game->Join(themeName, version);
}

void GameClientAdapter::Leave()
{
    // One atomic swap, so an OnLeft at the same moment is not overwritten and a second Leave sends
    // nothing.
    if (m_state.CompareExchange(State::LEAVING, State::JOINED) == State::JOINED)
        m_game->Leave();
}

void GameClientAdapter::OnJoined()
{
    m_user->EndJoinTurn();
    m_state = State::JOINED;
}

void GameClientAdapter::OnJoinFailed()
{
    m_user->EndJoinTurn();
    CountJoin(-1);
    // Set last, so that whoever polls this state finds the turn free and the count lowered.
    m_state = State::JOIN_FAILED;
}

void GameClientAdapter::OnLeft()
{
    CountJoin(-1);
    m_state = State::LEFT;
}

void GameClientAdapter::CountJoin(int change)
{
    if (m_serverType == Kx2::GameServerType::GAME)
        m_user->ChangeJoinCount(change);
}

} // namespace Kx1on2
