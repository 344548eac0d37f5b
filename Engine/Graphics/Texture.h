#pragma once

#include "Engine/Geometry.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Ref.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace Engine
{

class DrawList;

/// A picture that can be drawn. Its pixels are produced and handed to OpenGL only when a frame first shows it.
/// For the engine thread only.
class Texture : public Object
{
public:
    using Painter = std::function<Image()>;

    /// Null for an empty image.
    [[nodiscard]] static Ref<Texture> create(Image image);
    /// Null unless the bytes are a whole PNG or JPEG picture.
    [[nodiscard]] static Ref<Texture> createWithData(std::span<const std::uint8_t> bytes);
    /// Goes round the cache. Null, and a line in the log, for a missing or damaged file.
    [[nodiscard]] static Ref<Texture> createWithFile(const std::string& file);
    /// The painter is called at most once, and returns an image of the given size.
    [[nodiscard]] static Ref<Texture> createLazily(int pixelsWide, int pixelsHigh, float pixelsPerPoint,
                                                   Painter painter);
    /// How many textures exist, for finding leaks.
    [[nodiscard]] static std::size_t getLiveCount();

    ~Texture() override;

    [[nodiscard]] int getPixelsWide() const { return m_pixelsWide; }
    [[nodiscard]] int getPixelsHigh() const { return m_pixelsHigh; }
    [[nodiscard]] Size getContentSizeInPixels() const { return {m_pixelsWide, m_pixelsHigh}; }
    /// In points.
    [[nodiscard]] Size getContentSize() const { return getContentSizeInPixels() / m_pixelsPerPoint; }
    [[nodiscard]] float getPixelsPerPoint() const { return m_pixelsPerPoint; }

    /// The file name that the picture was asked for by; empty if it came from no file.
    [[nodiscard]] const std::string& getName() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }

private:
    friend class GlDevice;
    friend class RenderTexture;

    Texture(int pixelsWide, int pixelsHigh, float pixelsPerPoint, Painter painter);

    int m_pixelsWide;
    int m_pixelsHigh;
    float m_pixelsPerPoint;
    std::string m_name;
    Painter m_painter;
    unsigned m_glName = 0;

    /// For a render target: what has been drawn into it but not yet rasterised, and the textures whose own pending
    /// drawing reads this one as it is now.
    std::unique_ptr<DrawList> m_pending;
    std::vector<WeakRef<Texture>> m_readers;
};

} // namespace Engine
