/*
 * Moves a number toward its target on a timer and writes out each value. SetRollSecond() or
 * SetRollSpeed() prepares the roll and Start() schedules Step(), which advances m_value, shows it
 * and calls Stop() on arrival. The text goes to a digit label made on first use, or to the
 * caller's label when m_digitsFile is empty.
 */
#include "KxMobile/UI/Labels/RollNumber.h"

#include "KxMobile/UI/NumberFormat.h"
#include "Vaskor/Text/Sprintf.h"
#include "Vaskor/TickClock.h"

#include <utility>

using namespace Engine;
using Vaskor::TickClock;

namespace KxMobile
{
namespace
{
constexpr char ROLL_TIMER[] = "Roll";
constexpr float MILLISECONDS = 1000;
} // namespace

Ref<RollNumber> RollNumber::create()
{
    return makeRef<RollNumber>();
}

RollNumber::~RollNumber()
{
    Stop();
    if (m_label)
        m_label->removeFromParent();
}

void RollNumber::Init(const std::string& digitsFile, Size characterSize, Point position)
{
    m_digitsFile = digitsFile;
    m_characterSize = characterSize;
    m_basePoint = position;
}

void RollNumber::Init(const Ref<Node>& label)
{
    // The empty file name is what sends ShowValue() to the caller's label.
    m_digitsFile.clear();
    m_label = label;
}

void RollNumber::SetRollSecond(std::int64_t from, std::int64_t to, float seconds, int digits)
{
    m_seconds = seconds;
    if (seconds == 0)
    {
        // Both ends are the target, so the final value shows without a timer, and the division by
        // `seconds` below is never reached with zero.
        SetRoll(Mode::BY_TIME, to, to, digits);
        ShowValue();
        return;
    }
    SetRoll(Mode::BY_TIME, from, to, digits);
    // From 0 to 500 in 2 seconds gives 500 / 2000 = 0.25 per millisecond. Counting down gives a
    // negative step.
    m_step = static_cast<float>((static_cast<double>(to) - m_value) / (double{seconds} * MILLISECONDS));
    m_rolling = true;
}

void RollNumber::SetRollSpeed(std::int64_t from, std::int64_t to, float stepPerFrame, int digits)
{
    SetRoll(Mode::BY_SPEED, from, to, digits);
    // The sign must match the direction of the roll. A step of zero, or one that leads away from
    // the target, makes the first Step() jump to the target and stop.
    m_step = stepPerFrame;
    m_rolling = true;
}

void RollNumber::SetRoll(Mode mode, std::int64_t from, std::int64_t to, int digits)
{
    m_mode = mode;
    m_value = static_cast<double>(from);
    m_target = to;
    m_digits = digits;
    // Time is measured from here, not from Start(), so a wait between the two calls counts as part
    // of a timed roll.
    m_startTick = m_lastTick = TickClock::Now();
}

void RollNumber::Start(std::function<void()> onStop)
{
    m_onStop = std::move(onStop);
    schedule(ROLL_TIMER, [this](float) { Step(); });
}

void RollNumber::Stop()
{
    unschedule(ROLL_TIMER);
    m_rolling = false;
    // The member is emptied before the call, so a second Stop() does not call it again, and the
    // callback may itself start a new roll with a new callback.
    if (const auto onStop = std::exchange(m_onStop, nullptr))
        onStop();
}

void RollNumber::Step()
{
    if (!m_rolling)
        return;

    float delta = m_step;
    bool timeIsUp = false;
    if (m_mode == Mode::BY_TIME)
    {
        const std::uint32_t now = TickClock::Now();
        // The unsigned subtraction stays right when the tick counter wraps round.
        timeIsUp = static_cast<float>(now - m_startTick) >= m_seconds * MILLISECONDS;
        // With no time passed the delta would be 0, which the test below takes for arrival, so the
        // roll would end too soon.
        if (now == m_lastTick && !timeIsUp)
            return;
        delta *= static_cast<float>(now - m_lastTick);
        m_lastTick = now;
    }

    const auto target = static_cast<double>(m_target);
    const double next = m_value + delta;
    // The roll goes on only while the next value is strictly short of the target. At 98 with a
    // target of 100 and a step of 5, next is 103, so the value lands on exactly 100.
    const bool underWay = !timeIsUp && ((delta > 0 && next < target) || (delta < 0 && next > target));
    m_value = underWay ? next : target;
    ShowValue();
    if (!underWay)
        Stop();
}

void RollNumber::ShowValue()
{
    // The cast drops the fraction, so 41.9 shows as 41. With m_digits at 5 that becomes 00041.
    const std::string text = Vaskor::Sprintf("%0*lld", m_digits, static_cast<long long>(m_value));
    if (m_digitsFile.empty())
        return WriteToLabel(text);

    if (!m_digitsLabel)
    {
        m_digitsLabel = CharMapLabel::create(text, m_digitsFile, m_characterSize.width, m_characterSize.height, '0');
        if (!m_digitsLabel)
            return;
        addChild(m_digitsLabel);
    }
    m_digitsLabel->setString(text);
    // Four characters 10 points wide shift the label left by 0, 20 or 40 points for left, centre
    // and right.
    const float share = m_alignment == Alignment::LEFT ? 0 : m_alignment == Alignment::CENTER ? 0.5F : 1;
    m_digitsLabel->setPosition(m_basePoint - Point(static_cast<float>(text.size()) * m_characterSize.width * share, 0));
}

void RollNumber::WriteToLabel(const std::string& text)
{
    // A label that is null or not a TextHolder is passed over silently.
    if (auto* label = dynamic_cast<TextHolder*>(m_label.get()))
        label->setString(m_separators ? WithThousandsSeparators(text) : text);
}

void RollNumber::DirectSetNumber(std::int64_t number)
{
    // The target and the step stay as they are, so a roll under way carries on from this number.
    m_value = static_cast<double>(number);
    if (m_digitsLabel)
        m_digitsLabel->setString(std::to_string(number));
    WriteToLabel(std::to_string(number));
}

void RollNumber::Show(bool visible)
{
    if (m_digitsLabel)
        m_digitsLabel->setVisible(visible);
    if (m_label)
        m_label->setVisible(visible);
}

} // namespace KxMobile
