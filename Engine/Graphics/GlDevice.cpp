/*
 * Replays recorded draw lists through OpenGL ES 2, onto the screen or into textures. Drawing first
 * runs prepare, which sets up the shared program, buffers and framebuffer once, then realises the
 * textures that the list uses, and only then rasterises. Realising may recurse, since a texture
 * can itself hold a list that draws other textures. Colours are premultiplied on upload and
 * divided by alpha again when pixels are read back.
 */
#include "Engine/Graphics/GlDevice.h"

#include "Engine/Services/Log.h"

#include <GLES2/gl2.h>
#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{
/// Indices are of 16 bits, so a draw call reaches this many quads at most.
constexpr std::size_t QUADS_PER_CALL = (1U << 16U) / DrawList::CORNERS;
constexpr std::size_t INDICES_PER_QUAD = 6;

// The values are the attribute slots: buildProgram ties the shader's names to them, and rasterise
// feeds the vertices by the same numbers.
enum Attribute : GLuint
{
    POSITION,
    TEXTURE_COORDINATE,
    COLOR
};

// The projection holds the scale in xy and the offset in zw. That is enough, as the maps from
// world to target never turn or shear.
const char* const VERTEX_SHADER = R"(
uniform vec4 projection;
attribute vec2 position;
attribute vec2 textureCoordinate;
attribute vec4 color;
varying vec2 texel;
varying lowp vec4 tint;
void main()
{
    gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
    texel = textureCoordinate;
    tint = color;
})";

// Medium precision can be too coarse to tell the texels of a large texture apart, so high
// precision is used where the fragment stage offers it.
const char* const FRAGMENT_SHADER = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
varying vec2 texel;
varying lowp vec4 tint;
void main()
{
    gl_FragColor = texture2D(picture, texel) * tint;
})";

GLuint buildProgram()
{
    const GLuint program = glCreateProgram();
    const auto attach = [program](GLenum kind, const char* source) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // Only marks the shader for deletion; it lives on while it is attached to the program.
        glDeleteShader(shader);
    };
    attach(GL_VERTEX_SHADER, VERTEX_SHADER);
    attach(GL_FRAGMENT_SHADER, FRAGMENT_SHADER);
    // Slots take effect at linking, so they must be bound before it.
    glBindAttribLocation(program, POSITION, "position");
    glBindAttribLocation(program, TEXTURE_COORDINATE, "textureCoordinate");
    glBindAttribLocation(program, COLOR, "color");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE)
        log("Cannot build the drawing program: is an OpenGL ES 2 context current?");
    return program;
}

GLuint createTexture(int width, int height, const void* pixels)
{
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // The default minifying filter wants mipmaps, which are never made here. Clamping is what ES 2
    // demands of textures whose sides are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Null pixels only reserve the storage. Rows of four-byte pixels meet the default alignment of
    // 4 at any width.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return name;
}

/// Gives each colour channel of the pixels that are not opaque the value `convert(channel, alpha)`.
template <typename Convert>
void convertTranslucentPixels(Image& image, Convert convert)
{
    std::uint8_t* const end = image.getData().data() + image.getData().size();
    for (std::uint8_t* pixel = image.getData().data(); pixel != end; pixel += Image::BYTES_PER_PIXEL)
    {
        const int alpha = pixel[3];
        // Opaque pixels are the same with and without premultiplying.
        if (alpha == OPAQUE)
            continue;
        // Zero alpha is kept from `convert`, which may divide by it.
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = alpha == 0 ? 0 : static_cast<std::uint8_t>(convert(pixel[channel], alpha));
    }
}

/// Sends drawing and reading to a texture for as long as it lives.
class TextureBinding
{
public:
    TextureBinding(GLuint framebuffer, GLuint texture)
    {
        // Remembered rather than assumed to be 0, because the platform may show its screen through
        // a framebuffer of its own.
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_previous);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    }
    TextureBinding(const TextureBinding&) = delete;
    TextureBinding& operator=(const TextureBinding&) = delete;
    ~TextureBinding()
    {
        // Acts on the bound framebuffer, so it must come before the previous one is bound again.
        // The shared framebuffer is then left holding no texture.
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(m_previous));
    }

private:
    GLint m_previous = 0;
};
} // namespace

// Where a list is rasterised to: the rectangle of the world that is shown, the pixels it covers,
// and which row comes first. Projection and clipping both go through worldToPixels, so they agree
// on where an edge lies.
struct GlDevice::Target
{
    Rect world;
    Size pixels;
    /// Textures hold their top row first, the screen its bottom row.
    bool topFirst;

    [[nodiscard]] Transform worldToPixels() const
    {
        const float scaleX = pixels.width / world.size.width;
        // A negative scale turns the picture over. With a world 100 high on 200 pixels, topFirst
        // gives scale -2 and offset 200, so y = 100 lands in row 0 and y = 0 at 200.
        const float scaleY = (topFirst ? -pixels.height : pixels.height) / world.size.height;
        return {
            scaleX, 0, 0, scaleY, -world.getMinX() * scaleX, -(topFirst ? world.getMaxY() : world.getMinY()) * scaleY};
    }

    void setClip(const std::optional<Rect>& clip) const
    {
        if (!clip)
        {
            glDisable(GL_SCISSOR_TEST);
            return;
        }
        // Mapping a rectangle yields its bounding box, so the sizes stay positive even when the
        // target is turned over.
        const Rect box = worldToPixels().apply(*clip);
        const auto whole = [](float value) { return static_cast<GLint>(std::lround(value)); };
        glEnable(GL_SCISSOR_TEST);
        // Edges are rounded, not sizes, so that clips which share an edge neither overlap nor
        // leave a gap. From 10.4 to 20.6 becomes 10 to 21, a width of 11.
        glScissor(whole(box.getMinX()), whole(box.getMinY()), whole(box.getMaxX()) - whole(box.getMinX()),
                  whole(box.getMaxY()) - whole(box.getMinY()));
    }
};

GlDevice& GlDevice::getInstance()
{
    // Never deleted, so it remains usable while static objects are destroyed at exit.
    static auto* const device = new GlDevice;
    return *device;
}

void GlDevice::drawToScreen(const DrawList& list, const Rect& world, Size pixels)
{
    prepare();
    // Comes before rasterising, which reads the textures' names and sets the viewport that
    // realising a texture would change.
    realiseTextures(list);
    rasterise(list, {world, pixels, false});
}

void GlDevice::realise(Texture& texture)
{
    // A name of 0 means that the texture has no storage in OpenGL yet.
    if (texture.m_glName == 0)
        upload(texture);
    if (!texture.m_pending || (!texture.m_pending->getClearColor() && texture.m_pending->getBatches().empty()))
        return;

    // Taken out before the recursion below, so that a texture that turns up in its own list,
    // directly or through others, finds nothing pending and the recursion ends.
    const DrawList list = std::exchange(*texture.m_pending, {});
    // Must be done before this texture is bound: there is one framebuffer for all, and an inner
    // binding would detach this texture from it on leaving.
    realiseTextures(list);
    const TextureBinding binding(m_framebuffer, texture.m_glName);
    // Lists for a texture are in points from its bottom left corner; the two sizes give the scale
    // to pixels.
    rasterise(list, {{{}, texture.getContentSize()}, texture.getContentSizeInPixels(), true});
}

Image GlDevice::readPixels(Texture& texture)
{
    realise(texture);
    Image image(texture.m_pixelsWide, texture.m_pixelsHigh);
    const TextureBinding binding(m_framebuffer, texture.m_glName);
    // Row 0 of a texture is its top row, as in an image, so nothing has to be turned over.
    glReadPixels(0, 0, image.getWidth(), image.getHeight(), GL_RGBA, GL_UNSIGNED_BYTE, image.getData().data());
    // Undoes the premultiplying, rounded to nearest: with OPAQUE at 255, channel 64 at alpha 128
    // gives (16320 + 64) / 128 = 128. The cap is for blending that leaves a channel above its
    // alpha.
    convertTranslucentPixels(
        image, [](int channel, int alpha) { return std::min<int>((channel * OPAQUE + alpha / 2) / alpha, OPAQUE); });
    return image;
}

void GlDevice::prepare()
{
    if (!m_discarded.empty())
        glDeleteTextures(static_cast<GLsizei>(m_discarded.size()), m_discarded.data());
    m_discarded.clear();
    // The program's name doubles as the sign that the setup below has been done.
    if (m_program != 0)
        return;

    if (m_contextMaker)
        m_contextMaker();
    constexpr Color4 WHITE = withAlpha(Colors::WHITE, OPAQUE);
    m_program = buildProgram();
    m_projectionUniform = glGetUniformLocation(m_program, "projection");
    // Stands in for the texture of plain-coloured quads: white times the tint is the tint, so one
    // program serves both kinds.
    m_white = createTexture(1, 1, &WHITE);
    glGenFramebuffers(1, &m_framebuffer);
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, m_maxViewport.data());

    std::vector<GLushort> indices;
    indices.reserve(QUADS_PER_CALL * INDICES_PER_QUAD);
    for (std::size_t quad = 0; quad < QUADS_PER_CALL; ++quad)
    {
        // The last quad starts at 16383 * 4 = 65532 and ends at 65535, the highest index that 16
        // bits hold.
        const auto first = static_cast<GLushort>(quad * DrawList::CORNERS);
        for (const int corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<GLushort>(first + corner));
    }
    glGenBuffers(1, &m_quadIndices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_quadIndices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
}

void GlDevice::upload(Texture& texture)
{
    prepare();
    // Without a painter there are no pixels to send, only storage to be drawn into, so this does
    // not count as an upload.
    if (!texture.m_painter)
    {
        texture.m_glName = createTexture(texture.m_pixelsWide, texture.m_pixelsHigh, nullptr);
        return;
    }
    // Premultiplied, so that filtering does not mix the colour of invisible pixels into the edges.
    Image image = std::exchange(texture.m_painter, nullptr)();
    // Adding half of OPAQUE rounds to nearest. The painter has been taken out of the texture by
    // now, so it runs only once.
    convertTranslucentPixels(image, [](int channel, int alpha) { return (channel * alpha + OPAQUE / 2) / OPAQUE; });
    texture.m_glName = createTexture(image.getWidth(), image.getHeight(), image.getData().data());
    ++m_statistics.textureUploads;
}

void GlDevice::realiseTextures(const DrawList& list)
{
    for (const DrawList::Batch& batch : list.getBatches())
    {
        if (batch.texture)
            realise(*batch.texture);
    }
}

int GlDevice::getViewportSpread(Size pixels) const
{
    const auto width = static_cast<GLint>(pixels.width);
    const auto height = static_cast<GLint>(pixels.height);
    // The overhang on each side is (spread - 1) * size / 2, which for an odd size would not be a
    // whole number of pixels.
    if (width % 2 != 0 || height % 2 != 0)
        return 1;
    // The widest that fits wins: with a limit of 4096, a 1920 x 1080 target is refused 7680 but
    // gets 3840, a spread of 2.
    for (const GLint spread : {4, 2})
    {
        if (width * spread <= m_maxViewport[0] && height * spread <= m_maxViewport[1])
            return spread;
    }
    return 1;
}

void GlDevice::rasterise(const DrawList& list, const Target& target)
{
    // The viewport reaches past the target on every side, so that shapes that cross its edges need not be cut up before
    // rasterising, which costs drivers dearly; the pixels beyond the edges fall away by themselves. The target stays
    // in the middle, scaled by a power of two, so every corner lands on the very same pixel coordinates as it would
    // with a viewport of just the target.
    const int spread = getViewportSpread(target.pixels);
    const auto width = static_cast<GLsizei>(target.pixels.width);
    const auto height = static_cast<GLsizei>(target.pixels.height);
    // With a spread of 4, a target 100 wide gets a viewport from -150 to 250, which has pixels 0
    // to 100 in its middle.
    glViewport(-(spread - 1) * width / 2, -(spread - 1) * height / 2, spread * width, spread * height);
    if (const auto& color = list.getClearColor())
    {
        constexpr float FULL = OPAQUE;
        glClearColor(color->r / FULL, color->g / FULL, color->b / FULL, color->a / FULL);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    if (list.getBatches().empty())
        return;

    // The second map takes pixels 0 to width onto -1 to 1, the range that spans the viewport.
    const Transform projection =
        target.worldToPixels().then({2 / target.pixels.width, 0, 0, 2 / target.pixels.height, -1, -1});
    glUseProgram(m_program);
    const auto shrink = static_cast<float>(spread);
    // Shrinks that range to match the wider viewport: at a spread of 4 the target's edges lie at
    // -0.25 and 0.25.
    glUniform4f(m_projectionUniform, projection.a / shrink, projection.d / shrink, projection.tx / shrink,
                projection.ty / shrink);

    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_quadIndices);
    for (const GLuint attribute : {POSITION, TEXTURE_COORDINATE, COLOR})
        glEnableVertexAttribArray(attribute);
    glEnable(GL_BLEND);

    // Runs on through all batches without being reset, because the vertices lie in the order of
    // the batches.
    const Vertex* corners = list.getVertices().data();
    for (const DrawList::Batch& batch : list.getBatches())
    {
        target.setClip(batch.clip);
        glBindTexture(GL_TEXTURE_2D, batch.texture ? batch.texture->m_glName : m_white);
        glBlendFunc(static_cast<GLenum>(batch.blend.source), static_cast<GLenum>(batch.blend.destination));
        // The index list covers only QUADS_PER_CALL quads, so a longer batch is split and the
        // vertex pointers move on instead: 20000 quads are drawn as 16384 and 3616.
        for (std::size_t left = batch.quadCount; left > 0;)
        {
            const std::size_t quads = std::min(left, QUADS_PER_CALL);
            // These point into the list's own memory, which is read during the draw call, so no
            // buffer may be bound to GL_ARRAY_BUFFER. The null given for the indices is an offset
            // into the bound element buffer.
            glVertexAttribPointer(POSITION, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &corners->position);
            glVertexAttribPointer(TEXTURE_COORDINATE, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                                  &corners->textureCoordinate);
            // Normalised, so that bytes reach the shader as 0 to 1.
            glVertexAttribPointer(COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &corners->color);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * INDICES_PER_QUAD), GL_UNSIGNED_SHORT, nullptr);
            corners += quads * DrawList::CORNERS;
            left -= quads;
            ++m_statistics.drawCalls;
        }
    }
    // Leaves the scissor test off, as glClear obeys it and the next target is cleared before any
    // clip is set.
    target.setClip(std::nullopt);
}

} // namespace Engine
