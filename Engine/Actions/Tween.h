#pragma once

#include "Engine/Actions/Action.h"

#include <functional>

namespace Engine
{

/// The action behind all those that set a node's property from their progress.
class Tween : public Action
{
public:
    /// Applies a progress: 0 at the start, exactly 1 at the end, and beyond both under some eases.
    using Apply = std::function<void(float progress)>;
    /// Called at each start, to note what the node starts from.
    using Begin = std::function<Apply(Node& target)>;
    using Reverse = std::function<Ref<Action>()>;

    [[nodiscard]] static Ref<Action> create(double seconds, Begin begin, Reverse reverse = {});

    [[nodiscard]] Ref<Action> reverse() const override { return m_reverse ? m_reverse() : copy(); }

private:
    Tween(double seconds, Begin begin, Reverse reverse);

    [[nodiscard]] Ref<Action> clone() const override { return create(getDuration(), m_begin, m_reverse); }
    void onStart() override { m_apply = m_begin(*getTarget()); }
    void onSeek(double seconds) override;
    void onFinish() override { m_apply(1); }

    Begin m_begin;
    Reverse m_reverse;
    Apply m_apply;
};

} // namespace Engine
