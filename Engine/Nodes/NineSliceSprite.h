#pragma once

#include "Engine/Nodes/Sprite.h"

#include <string>

namespace Engine
{

/// Stretches a picture to its content size while the corners keep theirs; in too small a size they shrink to fit.
/// It starts at the picture's own size, anchored at its centre.
class NineSliceSprite : public Node
{
public:
    /// `centre` is the part that stretches, in points from the picture's top left; by default the middle third.
    /// Null when the picture or frame is missing.
    [[nodiscard]] static Ref<NineSliceSprite> create(const std::string& file, const Rect& centre = {});
    [[nodiscard]] static Ref<NineSliceSprite> createWithSpriteFrameName(const std::string& name,
                                                                        const Rect& centre = {});

    NineSliceSprite(Ref<Sprite> picture, const Rect& centre);

    [[nodiscard]] Size getOriginalSize() const { return m_picture->getTextureRect().size; }
    [[nodiscard]] const std::string& getPictureName() const { return m_picture->getPictureName(); }

protected:
    void draw(Renderer& renderer) override;

private:
    Ref<Sprite> m_picture;
    Rect m_centre;
};

} // namespace Engine
