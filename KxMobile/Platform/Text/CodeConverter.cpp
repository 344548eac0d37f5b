/*
 * Runs each conversion as a single iconv call on a newly opened converter, so nothing carries over
 * from one call to the next.
 */
#include "KxMobile/Platform/Text/CodeConverter.h"

#include <iconv.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace KxMobile
{

int CodeConverter::Convert(const char* from, const char* to, const char* in, unsigned inLength, char* out,
                           unsigned outLength)
{
    // The zeros end the text for callers that read up to the first zero byte. Output that fills
    // all outLength bytes has no such end.
    std::fill_n(out, outLength, '\0');
    iconv_t converter = iconv_open(to, from);
    if (reinterpret_cast<std::intptr_t>(converter) == -1)
        return -1;

    // iconv wants a pointer to writable input, so it walks over a copy.
    std::string input(in, inLength);
    char* next = input.data();
    std::size_t inLeft = inLength;
    std::size_t outLeft = outLength;
    // On success iconv may return a positive count of inexact conversions, so only -1 means
    // failure. Too small a buffer is such a failure.
    const bool failed = iconv(converter, &next, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1);
    iconv_close(converter);
    return failed ? -1 : 0;
}

int CodeConverter::Big5ToUtf16le(const char* in, unsigned inLength, char* out, unsigned outLength)
{
    return Convert("big5", "utf-16le", in, inLength, out, outLength);
}

int CodeConverter::Big5ToUtf8(const char* in, unsigned inLength, char* out, unsigned outLength)
{
    return Convert("big5", "utf-8", in, inLength, out, outLength);
}

int CodeConverter::Utf32leToBig5(const char* in, unsigned inLength, char* out, unsigned outLength)
{
    return Convert("utf-32le", "big5", in, inLength, out, outLength);
}

int CodeConverter::Utf8ToBig5(const char* in, unsigned inLength, char* out, unsigned outLength)
{
    return Convert("utf-8", "big5", in, inLength, out, outLength);
}

} // namespace KxMobile
