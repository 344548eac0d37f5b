/*
 * Recolours pictures by running a filter over their pixels. Adding and Graying each wrap a colour
 * rule in ForVisiblePixels, and the resulting filter takes one of two ways. CreateFiltered loads a
 * file and makes a new sprite from the changed image; ApplyFilter redraws an existing sprite's
 * frame off screen and gives that sprite the filtered texture. The rules see colour alone, as
 * alpha is put back unchanged.
 */
#include "KxMobile/UI/Sprites/ChangeSpriteColor.h"

#include "Engine/Nodes/RenderTexture.h"
#include "Vaskor/Trace.h"

#include <algorithm>

using namespace Engine;

namespace KxMobile
{
namespace
{
using Filter = std::function<void(Image&)>;

template <typename Recolor>
Filter ForVisiblePixels(Recolor recolor)
{
    // The rule is copied into the filter, which may therefore outlive this call.
    return [recolor](Image& image) {
        for (int y = 0; y < image.getHeight(); ++y)
        {
            for (int x = 0; x < image.getWidth(); ++x)
            {
                if (const Color4 pixel = image.getPixel(x, y); pixel.a != 0)
                    image.setPixel(x, y, withAlpha(recolor(pixel.rgb()), pixel.a));
            }
        }
    };
}

std::uint8_t Channel(int value)
{
    // Sums are made as int and limited before narrowing: 200 + 100 gives 255, where a bare cast
    // would wrap to 44.
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

Filter Adding(int red, int green, int blue)
{
    return ForVisiblePixels([=](Color3 c) {
        return Color3{Channel(c.r + red), Channel(c.g + green), Channel(c.b + blue)};
    });
}

Filter Graying(float factor)
{
    return ForVisiblePixels([=](Color3 c) {
        // The weights add up to 1, so the brightness stays within 0 to 255 until the factor is
        // applied. For (100, 200, 50) it is 153, and a factor of 0.5 makes that 76.
        const auto brightness = static_cast<int>(0.3 * c.r + 0.59 * c.g + 0.11 * c.b);
        const std::uint8_t gray = Channel(static_cast<int>(static_cast<float>(brightness) * factor));
        return Color3{gray, gray, gray};
    });
}

Ref<Sprite> CreateFiltered(const std::string& file, const Filter& filter)
{
    auto image = Image::load(file);
    if (!image)
        return nullptr;
    filter(*image);
    const auto texture = Texture::create(std::move(*image));
    texture->setName(file);
    return Sprite::createWithTexture(texture);
}

void ApplyFilter(Sprite& sprite, Filter filter, const char* function)
{
    // The canvas has the sprite's unscaled size, with fractions cut off.
    const Size size = sprite.getContentSize();
    const auto canvas = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    // A plain copy is drawn, as the sprite's own scale, tint and opacity go on being applied to the result.
    const auto copy = Sprite::createWithSpriteFrame(sprite.getDisplayFrame());
    // The sprite keeps its present texture in this case.
    if (!canvas || !copy)
        return Vaskor::Trace::Warn(function, "Sprite file is empty");

    // With its anchor at the lower left corner, the copy starts at the canvas origin; a centred
    // anchor would leave most of it outside.
    copy->setAnchorPoint({});
    canvas->begin();
    copy->visit();
    canvas->end();
    const auto texture = canvas->createFilteredTexture(std::move(filter));
    // The name is read while the sprite still has its old texture, and carried over to the new
    // one.
    texture->setName(sprite.getPictureName());
    sprite.setTexture(texture);
}
} // namespace

Ref<Sprite> ChangeSpriteColor::CreateAddColorSprite(const std::string& file, int red, int green, int blue)
{
    return CreateFiltered(file, Adding(red, green, blue));
}

Ref<Sprite> ChangeSpriteColor::CreateGraySprite(const std::string& file, float factor)
{
    return CreateFiltered(file, Graying(factor));
}

void ChangeSpriteColor::ChangeColorOfSprite(Sprite* sprite, int red, int green, int blue)
{
    if (sprite)
        ApplyFilter(*sprite, Adding(red, green, blue), "ChangeColorOfSprite");
}

void ChangeSpriteColor::ChangeSpriteToGray(Sprite* sprite, float factor)
{
    if (sprite)
        ApplyFilter(*sprite, Graying(factor), "ChangeSpriteToGray");
}

} // namespace KxMobile
