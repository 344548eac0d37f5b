#include "Vaskor/Text/Sprintf.h"

#include "Vaskor/Singleton.h"
#include "Vaskor/Trace.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <cwchar>

namespace Vaskor
{
namespace
{

constexpr std::size_t TEXT_BUFFER_SIZE = 4032;
constexpr std::size_t TEXT_BUFFER_COUNT = 256;

struct TextBuffer
{
    Mutex mutex;
    std::atomic<bool> inUse{false};
    std::array<char, TEXT_BUFFER_SIZE> text;
};

/// A ring of buffers, so that threads format side by side without allocating.
class TextBufferManager : public Singleton<TextBufferManager, Longevity::TEXT_BUFFERS>
{
public:
    /// A free buffer; if there is none, one to wait for.
    TextBuffer& Take()
    {
        TextBuffer* buffer = &Next();
        for (std::size_t i = 0; buffer->inUse.exchange(true) && i < TEXT_BUFFER_COUNT; ++i)
            buffer = &Next();
        return *buffer;
    }

private:
    TextBuffer& Next() { return m_ring[++m_counter % TEXT_BUFFER_COUNT]; }

    std::array<TextBuffer, TEXT_BUFFER_COUNT> m_ring;
    std::atomic<std::size_t> m_counter{0};
};

std::string Format(TextBuffer& buffer, const char* format, va_list args)
{
    Mutex::DeferLock lock(buffer.mutex);
    if (!lock.TryLock())
    {
        if (Trace::TestOnce(__FILE__, __LINE__))
            Trace::Write(Trace::Level::WARNING, "WARNING: Vaskor::SprintfImpl() out of text buffers");
        lock.Lock();
    }
    buffer.text.front() = '\0';
    const int length = std::vsnprintf(buffer.text.data(), buffer.text.size(), format, args);
    buffer.text.back() = '\0';
    std::string text = buffer.text.data();
    lock.Unlock();
    buffer.inUse = false;

    if (length == -1)
        Trace::Write(Trace::Level::WARNING, "WARNING: Vaskor::SprintfImpl() - _vsnprintf() out of buffer length");
    else if (length < 0)
    {
        Trace::Write(Trace::Level::WARNING, "WARNING: Vaskor::SprintfImpl() - _vsnprintf() failed");
        text.clear();
    }
    return text;
}

} // namespace

std::string Detail::SprintfImpl(const char* format, ...)
{
    // For static objects that end after the ring.
    static TextBuffer lastResort;
    auto* manager = TextBufferManager::Instance();

    va_list args;
    va_start(args, format);
    std::string text = Format(manager ? manager->Take() : lastResort, format, args);
    va_end(args);
    return text;
}

std::wstring Detail::SwprintfImpl(const wchar_t* format, ...)
{
    std::array<wchar_t, TEXT_BUFFER_SIZE> text{};
    va_list args;
    va_start(args, format);
    std::vswprintf(text.data(), text.size(), format, args);
    va_end(args);
    text.back() = L'\0';
    return text.data();
}

} // namespace Vaskor
