#include "Desktop/Portal/Web/Picture.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Portal
{
namespace
{

using Colour = std::array<std::uint8_t, 3>;
constexpr Colour INK{245, 226, 170};
constexpr std::array<Colour, 6> GROUNDS{
    {{24, 104, 66}, {146, 42, 46}, {38, 78, 138}, {104, 58, 128}, {150, 92, 30}, {28, 106, 116}}};
/// Cells along the pattern's side; a margin of one cell lies around it.
constexpr int CELLS = 5;

} // namespace

std::string EncodePng(int width, int height, const std::vector<std::uint8_t>& pixels)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    if (pixels.size() != PNG_IMAGE_SIZE(image))
        throw std::invalid_argument("The pixels do not fit the picture's size");

    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string file(size, '\0');
    if (!png_image_write_to_memory(&image, file.data(), &size, 0, pixels.data(), 0, nullptr))
        throw std::runtime_error(image.message);
    file.resize(size);
    return file;
}

std::string EmblemPng(std::string_view name, int width, int height)
{
    const std::size_t hash = std::hash<std::string_view>{}(name);
    const Colour& ground = GROUNDS[(hash >> 16) % GROUNDS.size()];
    const int cell = std::max(1, std::min(width, height) / (CELLS + 2));
    const auto inked = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= cell * CELLS || y >= cell * CELLS)
            return false;
        const int column = std::min(x / cell, CELLS - 1 - x / cell);
        return (hash >> (column * CELLS + y / cell) & 1) != 0;
    };

    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            const Colour& colour =
                inked(x - (width - cell * CELLS) / 2, y - (height - cell * CELLS) / 2) ? INK : ground;
            pixels.insert(pixels.end(), colour.begin(), colour.end());
        }
    }
    return EncodePng(width, height, pixels);
}

} // namespace Portal
