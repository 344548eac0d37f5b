/*
 * Turns pictures, sounds and text into the bytes of PNG, JPEG, Ogg Vorbis and property list files,
 * returned as strings. Both picture encoders read their pixels through Bytes and differ in whether
 * it divides the colours by alpha. EncodeOgg feeds samples in chunks to the analysis, EncodeBlocks
 * turns the resulting blocks into packets, and AppendPages collects these as pages. The Plist
 * functions nest: strings go into dictionaries, and both go into a document.
 */
#include "Kit/Encoders.h"

#include "Kit/Canvas.h"
#include "Kit/Sound.h"

#include <cstdio>

#include <jpeglib.h>
#include <png.h>
#include <vorbis/vorbisenc.h>

#include <stdexcept>

namespace Art
{
namespace
{
constexpr int JPEG_QUALITY = 92;
constexpr float OGG_QUALITY = 0.3F;
constexpr size_t OGG_CHUNK = 4096;

/// R, G, B, A bytes, row after row. With `straight`, the colours are no longer multiplied by their alpha.
std::vector<unsigned char> Bytes(const Canvas& canvas, bool straight)
{
    const Size size = canvas.GetSize();
    std::vector<unsigned char> bytes(static_cast<size_t>(size.w) * static_cast<size_t>(size.h) * 4);
    auto out = bytes.begin();
    for (int y = 0; y < size.h; ++y)
    {
        const std::uint32_t* row = canvas.Row(y);
        for (int x = 0; x < size.w; ++x)
        {
            const unsigned alpha = row[x] >> 24;
            for (const int shift : {16, 8, 0})
            {
                // With `straight`, a stored 64 at alpha 128 becomes 64 * 255 / 128 = 127. Alpha 0
                // would divide by zero and alpha 255 changes nothing, so the remainder test leaves
                // both alone.
                const unsigned value = row[x] >> shift & 0xFF;
                *out++ = static_cast<unsigned char>(straight && alpha % 255 != 0 ? value * 255 / alpha : value);
            }
            *out++ = static_cast<unsigned char>(alpha);
        }
    }
    return bytes;
}

// Flushing gives out pages that are not yet full, so no packet is left waiting in the stream
// afterwards.
void AppendPages(ogg_stream_state& stream, std::string& file)
{
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0)
    {
        file.append(page.header, page.header + page.header_len);
        file.append(page.body, page.body + page.body_len);
    }
}

void EncodeBlocks(vorbis_dsp_state& encoder, vorbis_block& block, ogg_stream_state& stream)
{
    // Runs until the encoder needs more samples. The bitrate stage is drained after each block,
    // since it hands packets out separately.
    while (vorbis_analysis_blockout(&encoder, &block) == 1)
    {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        for (ogg_packet packet; vorbis_bitrate_flushpacket(&encoder, &packet) == 1;)
            ogg_stream_packetin(&stream, &packet);
    }
}
} // namespace

std::string EncodePng(const Canvas& canvas)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(canvas.GetSize().w);
    image.height = static_cast<png_uint_32>(canvas.GetSize().h);
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;

    // Goes in as the most that a PNG of these dimensions can need and comes out as the bytes used,
    // so the resize drops the tail.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string file(size, '\0');
    if (png_image_write_to_memory(&image, file.data(), &size, 0, Bytes(canvas, true).data(), 0, nullptr) == 0)
        throw std::runtime_error(std::string("cannot encode a PNG: ") + image.message);
    file.resize(size);
    return file;
}

std::string EncodeJpeg(const Canvas& canvas)
{
    // Keeping the colours multiplied by alpha amounts to laying the picture on black. JCS_EXT_RGBX
    // then ignores the fourth byte.
    auto bytes = Bytes(canvas, false);
    jpeg_error_mgr errors;
    jpeg_compress_struct jpeg;
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);

    // Being null, it makes jpeg_mem_dest allocate the memory, which the caller must free. Address
    // and size are final only after jpeg_finish_compress.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &buffer, &size);
    jpeg.image_width = static_cast<JDIMENSION>(canvas.GetSize().w);
    jpeg.image_height = static_cast<JDIMENSION>(canvas.GetSize().h);
    jpeg.input_components = 4;
    jpeg.in_color_space = JCS_EXT_RGBX;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, JPEG_QUALITY, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    while (jpeg.next_scanline < jpeg.image_height)
    {
        JSAMPROW row = &bytes[size_t{jpeg.next_scanline} * jpeg.image_width * 4];
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);

    std::string file(buffer, buffer + size);
    std::free(buffer);
    return file;
}

std::string EncodeOgg(const Sound& sound)
{
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, Sound::SAMPLE_RATE, OGG_QUALITY) != 0)
        throw std::runtime_error("cannot start the Vorbis encoder");
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state encoder;
    vorbis_analysis_init(&encoder, &info);
    vorbis_block block;
    vorbis_block_init(&encoder, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::string file;
    std::array<ogg_packet, 3> headers{};
    vorbis_analysis_headerout(&encoder, &comment, &headers[0], &headers[1], &headers[2]);
    for (auto& header : headers)
        ogg_stream_packetin(&stream, &header);
    // The headers get pages of their own, because Vorbis wants audio to start on a fresh page.
    AppendPages(stream, file);

    const auto& samples = sound.Samples();
    for (size_t done = 0; done < samples.size(); done += OGG_CHUNK)
    {
        // For 10000 samples the counts are 4096, 4096 and 1808.
        const int count = static_cast<int>(std::min(OGG_CHUNK, samples.size() - done));
        // The soft limit keeps loud chords from clipping.
        std::transform(&samples[done], &samples[done] + count, vorbis_analysis_buffer(&encoder, count)[0],
                       [](float sample) { return std::tanh(sample); });
        vorbis_analysis_wrote(&encoder, count);
        EncodeBlocks(encoder, block, stream);
        AppendPages(stream, file);
    }
    // Zero samples mark the end of the sound, which releases the blocks that the encoder still
    // held back.
    vorbis_analysis_wrote(&encoder, 0);
    EncodeBlocks(encoder, block, stream);
    AppendPages(stream, file);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&encoder);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return file;
}

std::string EscapeXml(std::string_view text)
{
    std::string escaped;
    // A single pass over the input, so the ampersand that an escape brings in is not escaped
    // again.
    for (const char c : text)
        escaped += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '"' ? "&quot;" : std::string(1, c);
    return escaped;
}

std::string PlistDocument(const std::string& entries)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" + entries +
           "</dict>\n</plist>\n";
}

std::string PlistString(std::string_view key, std::string_view value)
{
    return "<key>" + EscapeXml(key) + "</key><string>" + EscapeXml(value) + "</string>\n";
}

// Escapes only the key: `entries` is finished markup, whose tags would otherwise turn into text.
std::string PlistDictionary(std::string_view key, const std::string& entries)
{
    return "<key>" + EscapeXml(key) + "</key>\n<dict>\n" + entries + "</dict>\n";
}
} // namespace Art
