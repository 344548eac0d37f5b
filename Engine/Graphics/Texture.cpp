/*
 * Creates textures from images, bytes or files, and puts off the costly work by wrapping it in a
 * painter. Every way of creating one ends in createLazily, which refuses empty sizes, so a picture
 * that fails to decode becomes a null texture. The constructor and destructor keep the live count.
 */
#include "Engine/Graphics/Texture.h"

#include "Engine/Core/Director.h"
#include "Engine/Graphics/GlDevice.h"
#include "Engine/Services/Files.h"
#include "Engine/Services/Log.h"

namespace Engine
{
namespace
{
std::atomic<std::size_t> liveTextures{0};
} // namespace

Ref<Texture> Texture::create(Image image)
{
    const int width = image.getWidth();
    const int height = image.getHeight();
    // The size is read first, since the image is moved into the painter. The painter gives it away
    // in turn, and so works only once.
    return createLazily(width, height, Director::getInstance().getContentScaleFactor(),
                        [image = std::move(image)]() mutable { return std::move(image); });
}

Ref<Texture> Texture::createWithData(std::span<const std::uint8_t> bytes)
{
    return create(Image::decode(bytes).value_or(Image()));
}

Ref<Texture> Texture::createWithFile(const std::string& file)
{
    // Holds its own copy of the name, because the painter may call it long after this method has
    // returned.
    const auto complain = [file] { log("Missing or damaged picture: %s", file.c_str()); };
    std::string bytes = Files::read(file).value_or("");

    Ref<Texture> texture;
    // A PNG is only measured here, and its encoded bytes wait in the painter. Damage that shows
    // only on decoding is therefore logged then. Other formats are decoded at once, as their size
    // is not known otherwise.
    if (const auto size = Image::measurePng(asBytes(bytes)))
    {
        texture = createLazily(static_cast<int>(size->width), static_cast<int>(size->height),
                               Director::getInstance().getContentScaleFactor(), [bytes = std::move(bytes), complain] {
                                   auto image = Image::decode(asBytes(bytes));
                                   if (!image)
                                       complain();
                                   return std::move(image).value_or(Image(1, 1));
                               });
    }
    else
        texture = createWithData(asBytes(bytes));

    if (texture)
        texture->setName(file);
    else
        complain();
    return texture;
}

Ref<Texture> Texture::createLazily(int pixelsWide, int pixelsHigh, float pixelsPerPoint, Painter painter)
{
    if (pixelsWide <= 0 || pixelsHigh <= 0)
        return nullptr;
    return adoptRef(new Texture(pixelsWide, pixelsHigh, pixelsPerPoint, std::move(painter)));
}

std::size_t Texture::getLiveCount()
{
    return liveTextures;
}

Texture::Texture(int pixelsWide, int pixelsHigh, float pixelsPerPoint, Painter painter)
    : m_pixelsWide(pixelsWide), m_pixelsHigh(pixelsHigh), m_pixelsPerPoint(pixelsPerPoint),
      m_painter(std::move(painter))
{
    ++liveTextures;
}

Texture::~Texture()
{
    // A name of 0 means that there is no OpenGL texture to give back.
    if (m_glName != 0)
        GlDevice::getInstance().discard(m_glName);
    --liveTextures;
}

} // namespace Engine
