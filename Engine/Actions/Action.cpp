#include "Engine/Actions/Action.h"

namespace Engine
{

Ref<Action> Action::copy() const
{
    Ref<Action> action = clone();
    action->m_tag = m_tag;
    return action;
}

void Action::start(Node& target)
{
    m_target = &target;
    m_done = false;
    onStart();
}

void Action::seek(double seconds)
{
    if (m_target)
        onSeek(seconds);
}

void Action::finish()
{
    if (!m_target)
        return;
    onFinish();
    m_done = m_target != nullptr;
    stop();
}

void Action::stop()
{
    if (!m_target)
        return;
    onStop();
    m_target = nullptr;
}

} // namespace Engine
