#include "Engine/Actions/ActionManager.h"

#include "Engine/Nodes/Node.h"

namespace Engine
{

ActionManager& ActionManager::instance()
{
    static auto* const manager = new ActionManager;
    return *manager;
}

Action* ActionManager::addAction(Ref<Action> action, Node& target, bool paused)
{
    if (!action)
        return nullptr;
    if (action->getTarget() || action == m_stepping)
        action = action->copy();

    const RunId id = ++m_lastRun;
    m_runs.emplace(id, Run{action, &target});
    m_targets.try_emplace(&target, Target{{}, paused}).first->second.runs.push_back(id);
    action->start(target);
    return action.get();
}

void ActionManager::removeAction(Action* action)
{
    if (!action)
        return;
    for (const RunId id : runsOf(action->getTarget()))
    {
        if (m_runs.at(id).action == action)
            return remove(id);
    }
}

void ActionManager::removeAllActions(const Node& target)
{
    for (const RunId id : runsOf(&target))
        remove(id);
}

void ActionManager::setPaused(const Node& target, bool paused)
{
    if (const auto found = m_targets.find(&target); found != m_targets.end())
        found->second.paused = paused;
}

Action* ActionManager::getActionByTag(int tag, const Node& target) const
{
    for (const RunId id : runsOf(&target))
    {
        if (Action* action = m_runs.at(id).action.get(); action->getTag() == tag)
            return action;
    }
    return nullptr;
}

std::size_t ActionManager::getActionCount(const Node& target) const
{
    return runsOf(&target).size();
}

void ActionManager::update(float seconds)
{
    // A step may add and remove any run, so the next one is looked up afresh each time.
    const RunId last = m_lastRun;
    for (auto run = m_runs.begin(); run != m_runs.end() && run->first <= last;)
    {
        const RunId id = run->first;
        if (!m_targets.at(run->second.target).paused)
            step(id, run->second, seconds);
        run = m_runs.upper_bound(id);
    }
}

std::vector<ActionManager::RunId> ActionManager::runsOf(const Node* target) const
{
    const auto found = m_targets.find(target);
    return found == m_targets.end() ? std::vector<RunId>() : found->second.runs;
}

void ActionManager::step(RunId id, Run& run, float seconds)
{
    const Ref<Node> target = run.target;
    const Ref<Action> action = run.action;
    const double elapsed = run.elapsed += seconds;

    m_stepping = action.get();
    if (Action::hasReached(elapsed, action->getDuration()))
        action->finish();
    else
        action->seek(elapsed);
    m_stepping = nullptr;

    if (!action->getTarget())
        remove(id);
}

void ActionManager::remove(RunId id)
{
    // The action dies last: its callbacks may own nodes, whose destructors come back here.
    const auto removed = m_runs.extract(id);
    if (!removed)
        return;
    const auto target = m_targets.find(removed.mapped().target);
    std::erase(target->second.runs, id);
    if (target->second.runs.empty())
        m_targets.erase(target);
    removed.mapped().action->stop();
}

} // namespace Engine
