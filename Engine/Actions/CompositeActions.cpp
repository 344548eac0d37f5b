#include "Engine/Actions/CompositeActions.h"

#include "Engine/Actions/Tween.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

// A part's callback may stop the whole, so every loop here asks again whether there still is a target.

namespace Engine
{
namespace
{

constexpr double NEVER = std::numeric_limits<double>::infinity();

ActionList copies(const ActionList& actions)
{
    ActionList result;
    for (const Ref<Action>& action : actions)
    {
        if (action)
            result.push_back(action->copy());
    }
    return result;
}

class SequenceAction : public Action
{
public:
    SequenceAction(double seconds, ActionList parts) : Action(seconds), m_parts(std::move(parts)) {}

    Ref<Action> reverse() const override
    {
        ActionList reversed;
        for (auto part = m_parts.rbegin(); part != m_parts.rend(); ++part)
            reversed.push_back((*part)->reverse());
        return Sequence::create(reversed);
    }

private:
    Ref<Action> clone() const override { return Sequence::create(m_parts); }

    void onStart() override
    {
        m_current = 0;
        m_currentStart = 0;
    }

    void onSeek(double seconds) override
    {
        for (; getTarget() && m_current < m_parts.size(); ++m_current)
        {
            Action& part = *m_parts[m_current];
            if (!part.getTarget())
                part.start(*getTarget());
            if (!hasReached(seconds, m_currentStart + part.getDuration()))
                return part.seek(std::max(seconds - m_currentStart, 0.0));
            part.finish();
            m_currentStart += part.getDuration();
        }
    }

    void onStop() override
    {
        if (m_current < m_parts.size())
            m_parts[m_current]->stop();
    }

    ActionList m_parts;
    std::size_t m_current = 0;
    double m_currentStart = 0;
};

class SpawnAction : public Action
{
public:
    SpawnAction(double seconds, ActionList parts) : Action(seconds), m_parts(std::move(parts)) {}

    Ref<Action> reverse() const override
    {
        ActionList reversed;
        for (const Ref<Action>& part : m_parts)
        {
            const auto wait = static_cast<float>(getDuration() - part->getDuration());
            reversed.push_back(Sequence::create({DelayTime::create(wait), part->reverse()}));
        }
        return Spawn::create(reversed);
    }

private:
    Ref<Action> clone() const override { return Spawn::create(m_parts); }

    void onStart() override
    {
        for (const Ref<Action>& part : m_parts)
            part->start(*getTarget());
    }

    void onSeek(double seconds) override
    {
        for (const Ref<Action>& part : m_parts)
        {
            // The longest parts go on to the very end, so that an ease may carry them past it and back.
            if (part->getDuration() < getDuration() && hasReached(seconds, part->getDuration()))
                part->finish();
            else
                part->seek(seconds);
        }
    }

    void onFinish() override
    {
        for (const Ref<Action>& part : m_parts)
            part->finish();
    }

    void onStop() override
    {
        for (const Ref<Action>& part : m_parts)
            part->stop();
    }

    ActionList m_parts;
};

class RepeatAction : public Action
{
public:
    /// Without `times`, for ever.
    static Ref<Action> create(const Ref<Action>& action, std::optional<unsigned> times)
    {
        if (!action)
            return nullptr;
        const double seconds = !times ? NEVER : *times == 0 ? 0 : action->getDuration() * *times;
        return makeRef<RepeatAction>(seconds, action->copy(), times);
    }

    RepeatAction(double seconds, Ref<Action> round, std::optional<unsigned> times)
        : Action(seconds), m_round(std::move(round)), m_times(times)
    {
    }

    Ref<Action> reverse() const override { return create(m_round->reverse(), m_times); }

private:
    Ref<Action> clone() const override { return create(m_round, m_times); }

    void onStart() override { m_roundsDone = 0; }

    void onSeek(double seconds) override
    {
        const double length = m_round->getDuration();
        while (getTarget() && (!m_times || m_roundsDone < *m_times))
        {
            if (!m_round->getTarget())
                m_round->start(*getTarget());
            const double start = m_roundsDone == 0 ? 0 : length * static_cast<double>(m_roundsDone);
            if (!hasReached(seconds, start + length))
                return m_round->seek(std::max(seconds - start, 0.0));
            m_round->finish();
            ++m_roundsDone;
            if (!m_times && length == 0)
                return;
        }
    }

    void onStop() override { m_round->stop(); }

    Ref<Action> m_round;
    std::optional<unsigned> m_times;
    std::uint64_t m_roundsDone = 0;
};

} // namespace

Ref<Action> DelayTime::create(float seconds)
{
    return Tween::create(seconds, [](Node&) { return [](float) {}; });
}

Ref<Action> Sequence::create(const ActionList& actions)
{
    ActionList parts = copies(actions);
    double seconds = 0;
    for (const Ref<Action>& part : parts)
        seconds += part->getDuration();
    return makeRef<SequenceAction>(seconds, std::move(parts));
}

Ref<Action> Spawn::create(const ActionList& actions)
{
    ActionList parts = copies(actions);
    double seconds = 0;
    for (const Ref<Action>& part : parts)
        seconds = std::max(seconds, part->getDuration());
    return makeRef<SpawnAction>(seconds, std::move(parts));
}

Ref<Action> Repeat::create(const Ref<Action>& action, unsigned times)
{
    return RepeatAction::create(action, times);
}

Ref<Action> RepeatForever::create(const Ref<Action>& action)
{
    return RepeatAction::create(action, std::nullopt);
}

} // namespace Engine
