#pragma once

#include "Engine/Nodes/Sprite.h"
#include "KxMobile/Platform/ResourceNames/ButtonPictures.h"

#include <functional>

/// Whether a point of the world lies on the node, when that is enlarged about its centre.
[[nodiscard]] bool IsHit(const Engine::Node& node, Engine::Point world, Engine::Size enlargement = {1, 1});

/// A slider's plus or minus: it steps when pressed, and again and again while held. The slider handles the touch.
class HoldButton : public Engine::Sprite
{
public:
    /// The second step comes after `firstRepeat` intervals.
    HoldButton(ResourceNames::ButtonPictures pictures, float interval, int firstRepeat, std::function<void()> step);

    void Press();
    /// Does nothing unless it is pressed.
    void Release();

private:
    ResourceNames::ButtonPictures m_pictures;
    float m_interval;
    int m_firstRepeat;
    int m_countdown = 0;
    std::function<void()> m_step;
};
