#pragma once

#include "Engine/Color.h"
#include "Engine/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine
{

/// Bytes that are held in a string, as files and HTTP answers are.
[[nodiscard]] inline std::span<const std::uint8_t> asBytes(const std::string& data)
{
    return {reinterpret_cast<const std::uint8_t*>(data.data()), data.size()};
}

/// A picture in memory: rows from the top, four bytes (red, green, blue, alpha) a pixel, not premultiplied.
class Image
{
public:
    static constexpr int BYTES_PER_PIXEL = 4;
    /// Larger pictures are refused: they may come off the network.
    static constexpr int MAX_SIDE = 4096;

    /// Decodes PNG or JPEG, told apart by content. Nothing for anything else, or for a damaged picture.
    [[nodiscard]] static std::optional<Image> decode(std::span<const std::uint8_t> bytes);
    /// The size of a PNG picture that begins and ends as one should, found without decoding it.
    [[nodiscard]] static std::optional<Size> measurePng(std::span<const std::uint8_t> bytes);
    /// Finds the file as all resources are found. A missing or damaged one is logged.
    [[nodiscard]] static std::optional<Image> load(const std::string& file);

    Image() = default;
    Image(int width, int height, Color4 fill = {});

    [[nodiscard]] int getWidth() const { return m_width; }
    [[nodiscard]] int getHeight() const { return m_height; }
    [[nodiscard]] std::span<std::uint8_t> getData() { return m_data; }
    [[nodiscard]] std::span<const std::uint8_t> getData() const { return m_data; }
    [[nodiscard]] Color4 getPixel(int x, int y) const;
    void setPixel(int x, int y, Color4 color);

    [[nodiscard]] bool savePng(const std::string& path) const;

private:
    [[nodiscard]] std::size_t offsetOf(int x, int y) const;

    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_data;
};

} // namespace Engine
