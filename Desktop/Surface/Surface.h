#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace Desktop
{

/// An OpenGL ES 2 context with an off-screen framebuffer; it needs no display. The constructor makes it current on the
/// calling thread, and only that thread may use it.
class Surface
{
public:
    /// Throws std::runtime_error, saying what failed, when no context can be had.
    Surface(int width, int height);
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface();

    /// Keeps the context, and with it every texture.
    void resize(int width, int height);
    [[nodiscard]] int getWidth() const { return m_width; }
    [[nodiscard]] int getHeight() const { return m_height; }

    /// Copies the picture, rows from the top, as bytes in the order red, green, blue, alpha.
    /// Throws std::invalid_argument unless there is room for width x height pixels.
    void readRgba(std::span<std::uint8_t> pixels) const;
    /// The same as one 0xAARRGGBB number a pixel, which is what a Java image holds.
    void readArgb(std::span<std::uint32_t> pixels) const;

private:
    struct Context;

    std::unique_ptr<Context> m_context;
    int m_width = 0;
    int m_height = 0;
};

} // namespace Desktop
