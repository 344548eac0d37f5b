#pragma once

namespace KxMobile
{

/// Converts between text encodings into a caller's buffer, which is cleared first.
/// Each function answers 0 on success and -1 on failure; what was converted before a failure stays in the buffer.
class CodeConverter
{
public:
    static int Convert(const char* from, const char* to, const char* in, unsigned inLength, char* out,
                       unsigned outLength);

    static int Big5ToUtf16le(const char* in, unsigned inLength, char* out, unsigned outLength);
    static int Big5ToUtf8(const char* in, unsigned inLength, char* out, unsigned outLength);
    static int Utf32leToBig5(const char* in, unsigned inLength, char* out, unsigned outLength);
    static int Utf8ToBig5(const char* in, unsigned inLength, char* out, unsigned outLength);
};

} // namespace KxMobile
