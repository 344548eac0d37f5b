/*
 * Records drawing into a texture's pending list and puts off rasterising it. Because one pending
 * texture may sample another, each keeps weak references to its readers, the textures whose
 * recorded drawing uses it. endInto() registers these, and beginInto() realises them before the
 * texture they sample changes. Every recording must therefore pass through this pair.
 */
#include "Engine/Nodes/RenderTexture.h"

#include "Engine/Core/Director.h"
#include "Engine/Graphics/GlDevice.h"
#include "Engine/Graphics/Renderer.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{
/// Drawing that nobody looks at is not left to pile up beyond this.
constexpr std::size_t MAX_PENDING_VERTICES = 1 << 16;
} // namespace

Ref<RenderTexture> RenderTexture::create(int width, int height, Resolution resolution)
{
    const int longerSide = std::max(width, height);
    if (width <= 0 || height <= 0 || longerSide > Image::MAX_SIDE)
        return nullptr;
    const float wanted = resolution == Resolution::SCREEN ? View::getInstance().getScale()
                                                          : Director::getInstance().getContentScaleFactor();
    // Lowered where needed so that the longer side fits in MAX_SIDE pixels. As that side is at
    // most MAX_SIDE points, the cap itself is never below 1.
    const float density = std::min(wanted, static_cast<float>(Image::MAX_SIDE) / static_cast<float>(longerSide));
    const auto pixels = [density](int points) {
        // A side of 1 point at density 0.25 rounds to 0, and is raised to 1 pixel.
        return std::max(1, static_cast<int>(std::lround(static_cast<float>(points) * density)));
    };
    return adoptRef(new RenderTexture(createTarget(pixels(width), pixels(height), density)));
}

RenderTexture::RenderTexture(Ref<Texture> texture)
    : m_texture(std::move(texture)), m_sprite(Sprite::createWithTexture(m_texture))
{
    addChild(m_sprite);
}

void RenderTexture::begin()
{
    if (!std::exchange(m_open, true))
        beginInto(*m_texture);
}

void RenderTexture::beginWithClear(Color4 color)
{
    // Must come before the restart: it lets the readers take the old picture before the list is
    // emptied. If a recording is already open, it does nothing and the restart drops what was
    // recorded so far.
    begin();
    m_texture->m_pending->restart(premultiplied(color));
}

void RenderTexture::end()
{
    if (std::exchange(m_open, false))
        endInto(*m_texture);
}

void RenderTexture::clear(Color4 color)
{
    beginWithClear(color);
    end();
}

Image RenderTexture::readImage() const
{
    return GlDevice::getInstance().readPixels(*m_texture);
}

Ref<Texture> RenderTexture::createFilteredTexture(std::function<void(Image&)> filter)
{
    const int width = m_texture->getPixelsWide();
    const int height = m_texture->getPixelsHigh();
    const float density = m_texture->getPixelsPerPoint();

    // The filter runs later, when this picture may have been redrawn, so it works on a copy. The
    // copy is itself only recorded; as a reader of this texture, it is realised before the next
    // begin() changes the source.
    const Ref<Texture> snapshot = createTarget(width, height, density);
    beginInto(*snapshot);
    Renderer::getInstance().drawRect(m_texture, {{}, m_texture->getContentSize()}, {0, 0, 1, 1},
                                     withAlpha(Colors::WHITE, OPAQUE));
    endInto(*snapshot);

    // The callback owns the snapshot and the filter, so whatever the filter captures must stay
    // valid until it runs.
    return Texture::createLazily(width, height, density, [snapshot, filter = std::move(filter)] {
        Image image = GlDevice::getInstance().readPixels(*snapshot);
        filter(image);
        return image;
    });
}

Ref<Texture> RenderTexture::createTarget(int pixelsWide, int pixelsHigh, float pixelsPerPoint)
{
    auto target = adoptRef(new Texture(pixelsWide, pixelsHigh, pixelsPerPoint, nullptr));
    target->m_pending = std::make_unique<DrawList>();
    target->m_pending->restart(Color4());
    return target;
}

void RenderTexture::beginInto(Texture& target)
{
    // The list is taken out first, so the loop does not depend on the member staying unchanged
    // while readers are realised. Readers that have died are skipped.
    for (const WeakRef<Texture>& reader : std::exchange(target.m_readers, {}))
    {
        if (const Ref<Texture> alive = reader.lock())
            GlDevice::getInstance().realise(*alive);
    }
    Renderer::getInstance().beginRecording(*target.m_pending, {{}, target.getContentSize()});
}

void RenderTexture::endInto(Texture& target)
{
    Renderer::getInstance().endRecording();
    // Checked only once a recording ends, so a single long one may exceed the limit until then.
    if (target.m_pending->getVertices().size() > MAX_PENDING_VERTICES)
        GlDevice::getInstance().realise(target);

    for (const DrawList::Batch& batch : target.m_pending->getBatches())
    {
        if (!batch.texture || !batch.texture->m_pending)
            continue;
        auto& readers = batch.texture->m_readers;
        // Dropping the target's earlier entry along with the dead ones keeps it listed once,
        // however many batches or recordings use this texture.
        std::erase_if(readers,
                      [&](const WeakRef<Texture>& reader) { return !reader.get() || reader.get() == &target; });
        readers.emplace_back(&target);
    }
}

} // namespace Engine
