#pragma once

#include "Engine/Actions/Action.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

namespace Engine
{

/// Steps the running actions, oldest first. It holds the actions but not their nodes: a dying node removes its own.
/// Any call may be made from an action's callback, and a removed action does nothing more, not even the rest of the
/// step it is in. Nodes offer all this as runAction(), stopAllActions() and so on. Engine thread only.
class ActionManager
{
public:
    /// Never destroyed, so that nodes may outlive everything else.
    static ActionManager& instance();

    /// Starts the action and returns it; its first step comes with the next update. An action that is already running
    /// is left alone and a copy is started instead. Null is ignored. `paused` counts only for a node's first action.
    Action* addAction(Ref<Action> action, Node& target, bool paused);

    void removeAction(Action* action);
    /// Removes the oldest of the node's actions with that tag.
    void removeActionByTag(int tag, const Node& target) { removeAction(getActionByTag(tag, target)); }
    void removeAllActions(const Node& target);

    /// Makes the actions that the node has wait, or go on.
    void setPaused(const Node& target, bool paused);

    [[nodiscard]] Action* getActionByTag(int tag, const Node& target) const;
    [[nodiscard]] std::size_t getActionCount(const Node& target) const;

    /// The director calls it once a frame.
    void update(float seconds);

private:
    using RunId = std::uint64_t;

    struct Run
    {
        Ref<Action> action;
        Node* target = nullptr;
        double elapsed = 0;
    };

    struct Target
    {
        std::vector<RunId> runs;
        bool paused = false;
    };

    [[nodiscard]] std::vector<RunId> runsOf(const Node* target) const;
    void step(RunId id, Run& run, float seconds);
    void remove(RunId id);

    std::map<RunId, Run> m_runs;
    std::unordered_map<const Node*, Target> m_targets;
    RunId m_lastRun = 0;
    const Action* m_stepping = nullptr;
};

} // namespace Engine
