/*
 * Draws a plain rectangle over the layer's content size, which is the one Layer sets unless a
 * width and height are given.
 */
#include "Engine/Nodes/ColorLayer.h"

#include "Engine/Graphics/Renderer.h"

namespace Engine
{

Ref<ColorLayer> ColorLayer::create(Color4 color)
{
    return makeRef<ColorLayer>(color);
}

Ref<ColorLayer> ColorLayer::create(Color4 color, float width, float height)
{
    auto layer = create(color);
    layer->setContentSize({width, height});
    return layer;
}

ColorLayer::ColorLayer(Color4 color)
{
    Node::setColor(color.rgb());
    Node::setOpacity(color.a);
}

void ColorLayer::draw(Renderer& renderer)
{
    // With no texture, the vertex colour alone fills the rectangle.
    renderer.drawRect(nullptr, {{}, getContentSize()}, {}, getVertexColor());
}

} // namespace Engine
