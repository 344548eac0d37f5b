/*
 * Replays a recorded draw list through plain OpenGL ES calls. The constructor builds what all
 * frames share: the program, a one-pixel texture and the index buffer. Draw then sets the
 * projection and walks the batches in order, while a single pointer advances through the vertices,
 * so the batches' quads must lie in the list one after another. TextureLike supplies each batch's
 * texture, making it on first use and keeping it until destruction.
 */
#include "BareDrawing.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Benchmarks
{
namespace
{

/// Quads come as four corners each, and are drawn as two triangles through 16-bit indices.
constexpr std::size_t QUADS_PER_CALL = (1U << 16U) / Engine::DrawList::CORNERS;
constexpr std::size_t INDICES_PER_QUAD = 6;

// The values serve as the attribute locations: the constructor binds them to the shader's names,
// and Draw enables and fills them by the same numbers.
enum Attribute : GLuint
{
    POSITION,
    TEXTURE_COORDINATE,
    COLOR
};

// The projection holds the scale in xy and the offset in zw, so no matrix is needed.
const char* const VERTEX_SOURCE = R"(
uniform vec4 projection;
attribute vec2 position;
attribute vec2 textureCoordinate;
attribute vec4 color;
varying vec2 coordinate;
varying lowp vec4 shade;
void main()
{
    gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
    coordinate = textureCoordinate;
    shade = color;
}
)";

const char* const FRAGMENT_SOURCE = R"(
precision mediump float;
uniform sampler2D sampler;
varying vec2 coordinate;
varying lowp vec4 shade;
void main()
{
    gl_FragColor = texture2D(sampler, coordinate) * shade;
}
)";

// Returns the shader's name, or throws if the driver rejects the source.
GLuint Compile(GLenum kind, const char* source)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE)
        throw std::runtime_error("The bare shader does not compile");
    return shader;
}

// Makes a texture of one grey, four bytes a pixel, and leaves it bound. No mipmaps are uploaded,
// so the minifying filter must be one that needs none. Clamping is what OpenGL ES 2 asks for when
// a side is not a power of two; otherwise the texture would sample as black.
GLuint MakeTexture(int width, int height)
{
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const std::vector<std::uint8_t> grey(static_cast<std::size_t>(width) * height * 4, 0x80);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, grey.data());
    return name;
}

} // namespace

BareDrawing::BareDrawing()
{
    m_program = glCreateProgram();
    glAttachShader(m_program, Compile(GL_VERTEX_SHADER, VERTEX_SOURCE));
    glAttachShader(m_program, Compile(GL_FRAGMENT_SHADER, FRAGMENT_SOURCE));
    // Locations take effect at the next link, so they must be bound before glLinkProgram.
    glBindAttribLocation(m_program, POSITION, "position");
    glBindAttribLocation(m_program, TEXTURE_COORDINATE, "textureCoordinate");
    glBindAttribLocation(m_program, COLOR, "color");
    glLinkProgram(m_program);
    m_projection = glGetUniformLocation(m_program, "projection");
    // Stands in where a batch has no texture. It holds the same grey as the others.
    m_white = MakeTexture(1, 1);

    std::vector<GLushort> indices;
    indices.reserve(QUADS_PER_CALL * INDICES_PER_QUAD);
    for (std::size_t quad = 0; quad < QUADS_PER_CALL; ++quad)
    {
        // The last quad starts at 16383 * 4 = 65532, so its last corner is 65535, the highest that
        // a 16-bit index reaches.
        const auto first = static_cast<GLushort>(quad * Engine::DrawList::CORNERS);
        // The two triangles share the diagonal from corner 0 to corner 2. Quad 1 gives 4, 5, 6 and
        // 4, 6, 7.
        for (const int corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<GLushort>(first + corner));
    }
    glGenBuffers(1, &m_quadIndices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_quadIndices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
}

BareDrawing::~BareDrawing()
{
    for (const auto& entry : m_textures)
        glDeleteTextures(1, &entry.second.second);
    glDeleteTextures(1, &m_white);
    glDeleteBuffers(1, &m_quadIndices);
    glDeleteProgram(m_program);
}

// A texture is made and uploaded only the first time it is met, so that cost falls on the first
// frame that uses it.
unsigned BareDrawing::TextureLike(Engine::Texture* texture)
{
    if (!texture)
        return m_white;
    auto found = m_textures.find(texture);
    if (found == m_textures.end())
        found =
            m_textures
                .emplace(texture, std::pair(texture, MakeTexture(texture->getPixelsWide(), texture->getPixelsHigh())))
                .first;
    return found->second.second;
}

void BareDrawing::Draw(const Engine::DrawList& list, const Engine::Rect& world, Engine::Size pixels)
{
    glViewport(0, 0, static_cast<GLsizei>(pixels.width), static_cast<GLsizei>(pixels.height));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (list.getBatches().empty())
        return;

    glUseProgram(m_program);
    // Maps the world rectangle to the range from -1 to 1. With an origin of 0 and a width of 960,
    // x = 0 gives -1, 480 gives 0 and 960 gives 1.
    const float scaleX = 2 / world.size.width;
    const float scaleY = 2 / world.size.height;
    glUniform4f(m_projection, scaleX, scaleY, -1 - world.origin.x * scaleX, -1 - world.origin.y * scaleY);

    // With no array buffer bound, the attribute pointers below are taken as addresses in the
    // client's memory.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_quadIndices);
    for (const GLuint attribute : {POSITION, TEXTURE_COORDINATE, COLOR})
        glEnableVertexAttribArray(attribute);
    glEnable(GL_BLEND);

    // Taken from the width alone and used for both axes, so world and pixels are expected to have
    // the same proportions.
    const float pixelsPerPoint = pixels.width / world.size.width;
    const Engine::Vertex* corners = list.getVertices().data();
    for (const Engine::DrawList::Batch& batch : list.getBatches())
    {
        if (batch.clip)
        {
            glEnable(GL_SCISSOR_TEST);
            // The scissor box is in pixels, the clip in world units. At 1920 pixels for a width of
            // 960, a clip 100 to the right of the origin starts at pixel 200.
            glScissor(static_cast<GLint>((batch.clip->origin.x - world.origin.x) * pixelsPerPoint),
                      static_cast<GLint>((batch.clip->origin.y - world.origin.y) * pixelsPerPoint),
                      static_cast<GLsizei>(batch.clip->size.width * pixelsPerPoint),
                      static_cast<GLsizei>(batch.clip->size.height * pixelsPerPoint));
        }
        else
        {
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, TextureLike(batch.texture));
        glBlendFunc(static_cast<GLenum>(batch.blend.source), static_cast<GLenum>(batch.blend.destination));
        // A batch beyond the reach of the indices is split: 40000 quads go out as 16384, 16384 and
        // 7232.
        for (std::size_t left = batch.quadCount; left > 0;)
        {
            const std::size_t quads = std::min(left, QUADS_PER_CALL);
            // The indices start from zero in each call, so the pointers are set anew to where the
            // remaining corners begin.
            glVertexAttribPointer(POSITION, 2, GL_FLOAT, GL_FALSE, sizeof(Engine::Vertex), &corners->position);
            glVertexAttribPointer(TEXTURE_COORDINATE, 2, GL_FLOAT, GL_FALSE, sizeof(Engine::Vertex),
                                  &corners->textureCoordinate);
            // Normalised, so that a byte of 255 reaches the shader as 1.0.
            glVertexAttribPointer(COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Engine::Vertex), &corners->color);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * INDICES_PER_QUAD), GL_UNSIGNED_SHORT, nullptr);
            corners += quads * Engine::DrawList::CORNERS;
            left -= quads;
        }
    }
    // glClear obeys the scissor test, so a clip left on would confine the next frame's clear to
    // its box.
    glDisable(GL_SCISSOR_TEST);
}

} // namespace Benchmarks
