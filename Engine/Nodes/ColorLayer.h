#pragma once

#include "Engine/Nodes/Layer.h"

namespace Engine
{

/// A layer filled with its colour and opacity.
class ColorLayer : public Layer
{
public:
    /// Of the design size.
    [[nodiscard]] static Ref<ColorLayer> create(Color4 color);
    [[nodiscard]] static Ref<ColorLayer> create(Color4 color, float width, float height);

    explicit ColorLayer(Color4 color = {});

protected:
    void draw(Renderer& renderer) override;
};

} // namespace Engine
