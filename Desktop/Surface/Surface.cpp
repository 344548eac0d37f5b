#include "Desktop/Surface/Surface.h"

#include <bit>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

namespace Desktop
{
namespace
{
constexpr std::size_t BYTES_PER_PIXEL = 4;

void require(bool succeeded, const std::string& what)
{
    if (!succeeded)
        throw std::runtime_error("Off-screen drawing: cannot " + what + " (EGL error " + std::to_string(eglGetError()) +
                                 ")");
}

void readTopFirst(int width, int height, GLenum format, std::span<std::byte> pixels)
{
    const std::size_t rowBytes = static_cast<std::size_t>(width) * BYTES_PER_PIXEL;
    if (pixels.size() < rowBytes * static_cast<std::size_t>(height))
        throw std::invalid_argument("Off-screen drawing: the buffer is too small for the picture");
    glReadPixels(0, 0, width, height, format, GL_UNSIGNED_BYTE, pixels.data());

    std::vector<std::byte> spare(rowBytes);
    std::byte* bottom = pixels.data() + rowBytes * static_cast<std::size_t>(height - 1);
    for (std::byte* top = pixels.data(); top < bottom; top += rowBytes, bottom -= rowBytes)
    {
        std::memcpy(spare.data(), top, rowBytes);
        std::memcpy(top, bottom, rowBytes);
        std::memcpy(bottom, spare.data(), rowBytes);
    }
}
} // namespace

struct Surface::Context
{
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    GLuint framebuffer = 0;
    GLuint colorBuffer = 0;

    ~Context()
    {
        if (context == EGL_NO_CONTEXT)
            return;
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display, context);
    }
};

Surface::Surface(int width, int height) : m_context(std::make_unique<Context>())
{
    Context& own = *m_context;
    own.display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    require(own.display != EGL_NO_DISPLAY && eglInitialize(own.display, nullptr, nullptr),
            "open the surfaceless display");

    const EGLint attributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    eglBindAPI(EGL_OPENGL_ES_API);
    own.context = eglCreateContext(own.display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    require(own.context != EGL_NO_CONTEXT, "create an OpenGL ES 2 context");
    require(eglMakeCurrent(own.display, EGL_NO_SURFACE, EGL_NO_SURFACE, own.context), "make the context current");

    glGenFramebuffers(1, &own.framebuffer);
    glGenRenderbuffers(1, &own.colorBuffer);
    resize(width, height);
}

Surface::~Surface() = default;

void Surface::resize(int width, int height)
{
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxSide);
    const std::string what = "make a framebuffer of " + std::to_string(width) + " x " + std::to_string(height);
    require(width > 0 && height > 0 && width <= maxSide && height <= maxSide, what);

    glBindRenderbuffer(GL_RENDERBUFFER, m_context->colorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8_OES, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, m_context->framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_context->colorBuffer);
    require(glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE, what);
    m_width = width;
    m_height = height;
}

void Surface::readRgba(std::span<std::uint8_t> pixels) const
{
    readTopFirst(m_width, m_height, GL_RGBA, std::as_writable_bytes(pixels));
}

void Surface::readArgb(std::span<std::uint32_t> pixels) const
{
    static_assert(std::endian::native == std::endian::little);
    readTopFirst(m_width, m_height, GL_BGRA_EXT, std::as_writable_bytes(pixels));
}

} // namespace Desktop
