/*
 * Queues messages and shows them one at a time on a band with a centred label. AddMessage calls
 * Play, which starts the front message if the band is free; when its fade ends, OnPlayEffectEnd
 * calls Play again, until an empty queue hides the band. The flag m_playing keeps a new message
 * from interrupting the one on show.
 */
#include "KxMobile/UI/Broadcast/FadeoutLayer.h"

#include "Engine/Actions/Actions.h"
#include "KxMobile/Platform/ResourceNames/Fonts.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Placement.h"

using namespace Engine;

namespace KxMobile
{
namespace
{
constexpr Point BAND_POINT{0.5, 0.8};
constexpr Color4 BAND_COLOR{0, 0, 0, 170};
constexpr Color3 TEXT_COLOR{254, 254, 242};
constexpr float FONT_SIZE = 32;
constexpr float DISPLAY_SECONDS = 3;
constexpr float FADE_SECONDS = 1;
} // namespace

FadeoutLayer::FadeoutLayer(int width, int height) : m_bandSize(width, height) {}

void FadeoutLayer::InitLayer()
{
    m_band = AddAt(this, ColorLayer::create(BAND_COLOR, m_bandSize.width, m_bandSize.height),
                   DisplayFix::Percent(BAND_POINT));
    m_band->ignoreAnchorPointForPosition(false);
    m_band->setVisible(false);

    const auto label = Label::create("", ResourceNames::FONT_COURIER, static_cast<float>(RescaleValue(FONT_SIZE)),
                                     m_bandSize, TextAlignment::CENTER, VerticalAlignment::CENTER);
    m_label = AddAt(m_band, label, DisplayFix::Center(m_band));
    m_label->setColor(TEXT_COLOR);
}

void FadeoutLayer::AddMessage(const std::string& text)
{
    m_messages.push_back(text);
    Play();
}

void FadeoutLayer::Play()
{
    if (m_messages.empty())
        return Stop();
    // The message stays queued until OnPlayEffectEnd asks for the next.
    if (m_playing)
        return;
    PlayEffect(m_messages.front());
    m_messages.pop_front();
}

void FadeoutLayer::Stop()
{
    m_messages.clear();
    m_playing = false;
    m_band->setVisible(false);
}

void FadeoutLayer::PlayEffect(const std::string& text)
{
    // A message that Stop() cut short may still be fading.
    m_band->stopAllActions();
    m_label->stopAllActions();
    // The last fade left both at opacity 0. The band goes back to its own translucent 170, not to
    // full.
    m_band->setOpacity(BAND_COLOR.a);
    m_label->setOpacity(OPAQUE);
    m_label->setString(text);
    m_band->setVisible(true);

    const auto fade = Sequence::create({DelayTime::create(DISPLAY_SECONDS), FadeTo::create(FADE_SECONDS, 0)});
    // Only the band carries the callback, so it comes once per message, after 3 seconds of display
    // and 1 of fading.
    m_band->runAction(Sequence::create({fade, CallFunc::create([this] { OnPlayEffectEnd(); })}));
    m_label->runAction(fade);
    m_playing = true;
}

void FadeoutLayer::OnPlayEffectEnd()
{
    // Cleared first, or Play would return at once and the queue would stand still.
    m_playing = false;
    Play();
}

} // namespace KxMobile
