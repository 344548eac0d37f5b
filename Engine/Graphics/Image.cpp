/*
 * Reads PNG and JPEG pictures into RGBA pixels of four bytes, top row first, and writes PNG. The
 * leading bytes choose the decoder, whatever the file is called. Both decoders check the size in
 * the header before they allocate pixels, and report failure as an empty optional. The JPEG path
 * leaves libjpeg by longjmp, which dictates how its functions share their objects.
 */
#include "Engine/Graphics/Image.h"

#include "Engine/Services/Files.h"
#include "Engine/Services/Log.h"

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <png.h>

// Needs jpeglib.h before it.
#include <jerror.h>

namespace Engine
{
namespace
{
constexpr std::array<std::uint8_t, 4> PNG_START{0x89, 'P', 'N', 'G'};
constexpr std::array<std::uint8_t, 8> PNG_END{'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
constexpr std::array<std::uint8_t, 3> JPEG_START{0xFF, 0xD8, 0xFF};

bool startsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> start)
{
    return bytes.size() >= start.size() && std::equal(start.begin(), start.end(), bytes.begin());
}

// Keeps a header from demanding a huge buffer, and makes the later casts to int fit.
bool isAcceptableSize(unsigned width, unsigned height)
{
    return width > 0 && height > 0 && width <= Image::MAX_SIDE && height <= Image::MAX_SIDE;
}

// Owns libpng's reading state and frees it on every way out. A copy would free the same state
// twice, hence none is allowed.
struct Png : png_image
{
    // libpng checks the version on each call, so it has to be set first.
    Png() : png_image{} { version = PNG_IMAGE_VERSION; }
    Png(const Png&) = delete;
    Png& operator=(const Png&) = delete;
    ~Png() { png_image_free(this); }

    bool readHeader(std::span<const std::uint8_t> bytes)
    {
        return png_image_begin_read_from_memory(this, bytes.data(), bytes.size()) && isAcceptableSize(width, height);
    }
};

std::optional<Image> decodePng(std::span<const std::uint8_t> bytes)
{
    Png png;
    if (!png.readHeader(bytes))
        return std::nullopt;
    // Must follow the header, since reading that sets the format to the file's own.
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    // A row stride of 0 means rows packed without gaps, as Image stores them.
    if (!png_image_finish_read(&png, nullptr, image.getData().data(), 0, nullptr))
        return std::nullopt;
    return image;
}

// Adds the way out to libjpeg's error manager. The library hands back only the base, which
// abandonJpeg casts down again.
struct JpegErrors : jpeg_error_mgr
{
    std::jmp_buf escape;
};

// libjpeg requires that its fatal error handler does not return; the default one would end the
// program.
[[noreturn]] void abandonJpeg(j_common_ptr jpeg)
{
    std::longjmp(static_cast<JpegErrors*>(jpeg->err)->escape, 1);
}

/// The decoder only warns of a picture that is cut short, and would fill the rest with grey.
void onJpegMessage(j_common_ptr jpeg, int /*level*/)
{
    if (jpeg->err->msg_code == JWRN_JPEG_EOF)
        abandonJpeg(jpeg);
}

/// The decoder leaves by longjmp, so whatever needs destroying belongs to the caller.
bool readJpeg(jpeg_decompress_struct& jpeg, JpegErrors& errors, std::span<const std::uint8_t> bytes, Image& image)
{
    // Gives 0 when called, and 1 when abandonJpeg jumps back here from anywhere in the decoder.
    if (setjmp(errors.escape) != 0)
        return false;
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, bytes.data(), bytes.size());
    jpeg_read_header(&jpeg, TRUE);
    if (!isAcceptableSize(jpeg.image_width, jpeg.image_height))
        return false;
    // Belongs between reading the header, which picks a default, and starting. This libjpeg-turbo
    // format fills alpha with 255.
    jpeg.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&jpeg);
    image = Image(static_cast<int>(jpeg.output_width), static_cast<int>(jpeg.output_height));
    while (jpeg.output_scanline < jpeg.output_height)
    {
        JSAMPROW row = &image.getData()[std::size_t{jpeg.output_scanline} * jpeg.output_width * Image::BYTES_PER_PIXEL];
        // Moves output_scanline on, which ends the loop.
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    return true;
}

std::optional<Image> decodeJpeg(std::span<const std::uint8_t> bytes)
{
    JpegErrors errors{};
    jpeg_decompress_struct jpeg{};
    // Fills in every default handler, so the two replacements must come after it.
    jpeg.err = jpeg_std_error(&errors);
    errors.error_exit = abandonJpeg;
    errors.emit_message = onJpegMessage;

    Image image;
    const bool decoded = readJpeg(jpeg, errors, bytes, image);
    // Needed after success and failure alike. The struct began zeroed, so this works even if
    // creating the decoder failed.
    jpeg_destroy_decompress(&jpeg);
    if (!decoded)
        return std::nullopt;
    return image;
}
} // namespace

std::optional<Image> Image::decode(std::span<const std::uint8_t> bytes)
{
    if (startsWith(bytes, PNG_START))
        return decodePng(bytes);
    if (startsWith(bytes, JPEG_START))
        return decodeJpeg(bytes);
    return std::nullopt;
}

std::optional<Size> Image::measurePng(std::span<const std::uint8_t> bytes)
{
    Png png;
    // Checking the end as well rejects a file that was cut short, without decoding its pixels.
    if (bytes.size() < PNG_END.size() || !startsWith(bytes.last(PNG_END.size()), PNG_END) || !png.readHeader(bytes))
        return std::nullopt;
    return Size(png.width, png.height);
}

std::optional<Image> Image::load(const std::string& file)
{
    // The bytes belong to a temporary that lasts until the end of this statement, so decoding has
    // to finish within it.
    auto image = decode(asBytes(Files::read(file).value_or("")));
    if (!image)
        log("Missing or damaged picture: %s", file.c_str());
    return image;
}

Image::Image(int width, int height, Color4 fill) : m_width(std::max(width, 0)), m_height(std::max(height, 0))
{
    // The offset of the row after the last is the size of the whole image. It needs m_width, which
    // is set by now. Negative sides have become 0 and give no pixels.
    m_data.resize(offsetOf(0, m_height));
    // Resizing has already zeroed the bytes, and the default fill is left at that.
    if (fill == Color4())
        return;
    std::uint8_t* const end = m_data.data() + m_data.size();
    for (std::uint8_t* pixel = m_data.data(); pixel != end; pixel += BYTES_PER_PIXEL)
        std::memcpy(pixel, &fill, BYTES_PER_PIXEL);
}

Color4 Image::getPixel(int x, int y) const
{
    const std::size_t at = offsetOf(x, y);
    return {m_data[at], m_data[at + 1], m_data[at + 2], m_data[at + 3]};
}

void Image::setPixel(int x, int y, Color4 color)
{
    // Relies on Color4 being four bytes in the order r, g, b, a. The caller keeps x and y inside
    // the image.
    std::memcpy(&m_data[offsetOf(x, y)], &color, BYTES_PER_PIXEL);
}

bool Image::savePng(const std::string& path) const
{
    Png png;
    png.width = static_cast<png_uint_32>(m_width);
    png.height = static_cast<png_uint_32>(m_height);
    png.format = PNG_FORMAT_RGBA;
    // Favours speed over a small file.
    png.flags = PNG_IMAGE_FLAG_FAST;
    return png_image_write_to_file(&png, path.c_str(), 0, m_data.data(), 0, nullptr) != 0;
}

std::size_t Image::offsetOf(int x, int y) const
{
    // Widened before multiplying, so that the product is not computed in int. In an image 10 wide,
    // (3, 2) is at (20 + 3) * 4 = 92.
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)) *
           BYTES_PER_PIXEL;
}

} // namespace Engine
