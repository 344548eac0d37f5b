#pragma once

#include "Engine/Nodes/ColorLayer.h"

/// A band across the screen with two lines of advice on the connection. It starts hidden.
class ConnectTip : public Engine::ColorLayer
{
public:
    ConnectTip();

    /// Shows the band for a few seconds, after which it removes itself.
    void Show();
};
