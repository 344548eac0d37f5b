#pragma once

#include "Engine/Labels/Label.h"
#include "Engine/Nodes/ColorLayer.h"

#include <deque>

namespace KxMobile
{

/// A translucent band near the top of the screen that shows messages one after another, each fading away.
class FadeoutLayer : public Engine::Layer
{
public:
    /// The band's size.
    FadeoutLayer(int width, int height);
    /// Builds the band. Call it once, before anything else.
    void InitLayer();

    void AddMessage(const std::string& text);
    /// Starts on the next message, unless one is showing.
    void Play();
    /// Hides the band and drops the waiting messages.
    void Stop();

private:
    void PlayEffect(const std::string& text);
    void OnPlayEffectEnd();

    Engine::Size m_bandSize;
    Engine::ColorLayer* m_band = nullptr;
    Engine::Label* m_label = nullptr;
    bool m_playing = false;
    std::deque<std::string> m_messages;
};

} // namespace KxMobile
