#include "Engine/Actions/Eases.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace Engine
{
namespace
{

constexpr double HALVINGS = 10;
/// Draws back by a tenth of the way.
constexpr double BACK_OVERSHOOT = 1.70158;
constexpr double ELASTIC_PERIOD = 0.3;

/// Maps the share of time gone to progress.
using Curve = std::function<double(double)>;

/// Makes an "out" curve of an "in" curve, and the other way round.
Curve mirrored(Curve curve)
{
    return [curve = std::move(curve)](double t) { return 1 - curve(1 - t); };
}

double exponentialIn(double t)
{
    return t <= 0 ? 0 : std::exp2(HALVINGS * (t - 1));
}

double backIn(double t)
{
    return t * t * ((BACK_OVERSHOOT + 1) * t - BACK_OVERSHOOT);
}

double elasticIn(double t)
{
    return exponentialIn(t) * std::cos((t - 1) * 2 * std::numbers::pi / ELASTIC_PERIOD);
}

/// A fall, then three rebounds that each take half as long as the one before.
double bounceOut(double t)
{
    constexpr double LENGTH_IN_FALLS = 2.75;
    double time = t * LENGTH_IN_FALLS;
    if (time < 1)
        return time * time;
    time -= 1;
    double rebound = 1;
    for (int skipped = 0; skipped < 2 && time >= rebound; ++skipped)
    {
        time -= rebound;
        rebound /= 2;
    }
    return 1 - time * (rebound - time);
}

class Ease : public Action
{
public:
    static Ref<Action> create(const Ref<Action>& action, Curve curve)
    {
        if (!action)
            return nullptr;
        return makeRef<Ease>(action->copy(), std::move(curve));
    }

    Ease(const Ref<Action>& inner, Curve curve)
        : Action(inner->getDuration()), m_inner(inner), m_curve(std::move(curve))
    {
    }

    Ref<Action> reverse() const override { return create(m_inner->reverse(), mirrored(m_curve)); }

private:
    Ref<Action> clone() const override { return create(m_inner, m_curve); }
    void onStart() override { m_inner->start(*getTarget()); }
    void onFinish() override { m_inner->finish(); }
    void onStop() override { m_inner->stop(); }

    void onSeek(double seconds) override
    {
        const double share = seconds / getDuration();
        m_inner->seek(share > 0 && share < 1 ? m_curve(share) * getDuration() : seconds);
    }

    Ref<Action> m_inner;
    Curve m_curve;
};

} // namespace

Ref<Action> EaseIn::create(const Ref<Action>& action, float rate)
{
    return Ease::create(action, [rate](double t) { return std::pow(t, rate); });
}

Ref<Action> EaseOut::create(const Ref<Action>& action, float rate)
{
    return EaseIn::create(action, 1 / rate);
}

Ref<Action> EaseInOut::create(const Ref<Action>& action, float rate)
{
    return Ease::create(
        action, [rate](double t) { return 2 * t < 1 ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2; });
}

Ref<Action> EaseExponentialIn::create(const Ref<Action>& action)
{
    return Ease::create(action, exponentialIn);
}

Ref<Action> EaseExponentialOut::create(const Ref<Action>& action)
{
    return Ease::create(action, mirrored(exponentialIn));
}

Ref<Action> EaseBackIn::create(const Ref<Action>& action)
{
    return Ease::create(action, backIn);
}

Ref<Action> EaseBackOut::create(const Ref<Action>& action)
{
    return Ease::create(action, mirrored(backIn));
}

Ref<Action> EaseElasticIn::create(const Ref<Action>& action)
{
    return Ease::create(action, elasticIn);
}

Ref<Action> EaseElasticOut::create(const Ref<Action>& action)
{
    return Ease::create(action, mirrored(elasticIn));
}

Ref<Action> EaseBounceIn::create(const Ref<Action>& action)
{
    return Ease::create(action, mirrored(bounceOut));
}

Ref<Action> EaseBounceOut::create(const Ref<Action>& action)
{
    return Ease::create(action, bounceOut);
}

} // namespace Engine
