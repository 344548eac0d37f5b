/*
 * Stores the moment at which the countdown ends and works out the rest anew on each visit(), so
 * slow or skipped frames do not make it drift. Both initialisers hand their label to UseLabel(),
 * and the text is set through TextHolder, whichever kind of label it is.
 */
#include "KxMobile/UI/Labels/CountDownLabel.h"

#include "Engine/Labels/BitmapLabel.h"
#include "Engine/Labels/Label.h"
#include "Vaskor/Text/Sprintf.h"
#include "Vaskor/TickClock.h"

using namespace Engine;
using Vaskor::TickClock;
using Vaskor::TimeSpan;

Ref<CountDownLabel> CountDownLabel::create(const std::string& fontName, int fontSize)
{
    auto label = makeRef<CountDownLabel>();
    return label->initWithLabelTTF(fontName, fontSize) ? label : Ref<CountDownLabel>();
}

Ref<CountDownLabel> CountDownLabel::create(const std::string& fontFile)
{
    auto label = makeRef<CountDownLabel>();
    return label->initWithBMFont(fontFile) ? label : Ref<CountDownLabel>();
}

bool CountDownLabel::initWithLabelTTF(const std::string& fontName, int fontSize)
{
    return UseLabel(Label::create("", fontName, static_cast<float>(fontSize)));
}

bool CountDownLabel::initWithBMFont(const std::string& fontFile)
{
    return UseLabel(BitmapLabel::create("", fontFile));
}

bool CountDownLabel::UseLabel(const Ref<Node>& label)
{
    removeAllChildren();
    // Initialising again ends a running countdown, while one that was never started stays blank.
    Stop();
    m_label = label;
    addChild(label);
    return label != nullptr;
}

void CountDownLabel::Start(TimeSpan span)
{
    // Keeps a negative span from reaching UpdateLabel(); the time is then up at once.
    span = std::max(span, TimeSpan());
    m_endMicroseconds = TickClock::NowMicroseconds() + static_cast<std::uint64_t>(span.TotalMicroseconds());
    UpdateLabel(span);
}

void CountDownLabel::Stop()
{
    // Moving the end to now makes the next visit() write zeros instead of freezing the last text.
    if (m_endMicroseconds)
        m_endMicroseconds = TickClock::NowMicroseconds();
}

bool CountDownLabel::IsTimeUp() const
{
    // Before the first Start() the end counts as 0, so the time is up.
    return TickClock::NowMicroseconds() >= m_endMicroseconds.value_or(0);
}

TimeSpan CountDownLabel::GetRemainTime() const
{
    const std::uint64_t now = TickClock::NowMicroseconds();
    // The times are unsigned, so without this a passed end would wrap round to a huge remainder.
    const std::uint64_t end = std::max(m_endMicroseconds.value_or(0), now);
    // With 0.4 seconds left this gives zero, although IsTimeUp() is still false.
    return TimeSpan::FromSeconds(TimeSpan::FromMicroseconds(static_cast<std::int64_t>(end - now)).TotalSeconds());
}

void CountDownLabel::UpdateLabel(TimeSpan span)
{
    if (auto* text = dynamic_cast<TextHolder*>(m_label.get()))
        text->setString(Vaskor::Sprintf("%02d : %02d : %02d", span.Hours(), span.Minutes(), span.Seconds()));
}

Size CountDownLabel::GetSize() const
{
    return m_label ? m_label->getContentSize() : Size();
}

void CountDownLabel::setAnchorPoint(Point anchor)
{
    if (m_label)
        m_label->setAnchorPoint(anchor);
}

void CountDownLabel::visit()
{
    // The children are drawn first, so the text set below appears with the next visit.
    Node::visit();
    if (m_endMicroseconds)
        UpdateLabel(GetRemainTime());
}
