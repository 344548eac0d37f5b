#include "Vaskor/Text/TextEncoding.h"

#include "Vaskor/Exception.h"
#include "Vaskor/Text/Escape.h"
#include "Vaskor/Trace.h"

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iconv.h>

namespace Vaskor
{
namespace
{

static_assert(sizeof(wchar_t) == 4 && std::endian::native == std::endian::little, "Wide text is taken to be UTF-32LE");

constexpr std::size_t MAX_BYTES_PER_CHARACTER = 4;

// The C library loads and unloads its conversion modules as converters open and close.
constinit std::mutex moduleMutex;

iconv_t Open(const char* toCode, const char* fromCode)
{
    const std::lock_guard lock(moduleMutex);
    return iconv_open(toCode, fromCode);
}

bool Close(iconv_t descriptor)
{
    const std::lock_guard lock(moduleMutex);
    return iconv_close(descriptor) == 0;
}

std::string DescribeErrno()
{
    const int error = errno;
    return Sprintf("  errno: %d", error);
}

} // namespace

const char* GetCodeName(TextEncodingType type)
{
    switch (type)
    {
    case TextEncodingType::SHIFT_JIS:
        return "shift_jis";
    case TextEncodingType::GBK:
        return "gbk";
    case TextEncodingType::BIG5:
        return "cp950";
    case TextEncodingType::UTF16LE:
        return "utf-16le";
    case TextEncodingType::UTF32LE:
        return "utf-32le";
    case TextEncodingType::ASCII:
        return "ascii";
    case TextEncodingType::UTF8:
        return "utf-8";
    }
    Trace::Warn("GetCodeName", "Invalid text encoding type", {Sprintf("  type: %u", type)});
    VASKOR_THROW(Exception::INVALID_ARGUMENT);
}

std::string NarrowString(std::wstring_view text, TextEncodingType type)
{
    return TextEncoder(type).Convert(text);
}

std::wstring WidenString(std::string_view bytes, TextEncodingType type)
{
    return TextDecoder(type).Convert(bytes);
}

std::string ConvertString(std::string_view bytes, TextEncodingType to, TextEncodingType from)
{
    return TextConverter(GetCodeName(to), GetCodeName(from)).Apply(bytes);
}

TextConverter::TextConverter(const char* toCode, const char* fromCode)
    : m_toCode(toCode), m_fromCode(fromCode), m_descriptor(Open(toCode, fromCode))
{
    if (reinterpret_cast<std::intptr_t>(m_descriptor) == -1)
    {
        const std::string error = DescribeErrno();
        Trace::Fail("TextConverter", "Open iconv failed", {error, DescribeCodes()});
        VASKOR_THROW(Exception::INVALID_OPERATION);
    }
}

TextConverter::~TextConverter()
{
    if (!Close(m_descriptor))
    {
        const std::string error = DescribeErrno();
        Trace::Warn("~TextConverter", "Close iconv failed", {error});
    }
}

std::string TextConverter::Apply(std::string_view input)
{
    if (input.empty())
        return {};
    iconv(m_descriptor, nullptr, nullptr, nullptr, nullptr);

    std::string output((input.size() + 1) * MAX_BYTES_PER_CHARACTER, '\0');
    char* in = const_cast<char*>(input.data());
    char* out = output.data();
    std::size_t inLeft = input.size();
    std::size_t outLeft = output.size();
    if (iconv(m_descriptor, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1))
    {
        const std::string error = DescribeErrno();
        Trace::Fail("Apply", "iconv convert failed", {error, DescribeCodes(), Sprintf("  input: %s", ToHex(input))});
        VASKOR_THROW(Exception::INVALID_OPERATION);
    }
    output.resize(output.size() - outLeft);
    return output;
}

std::string TextConverter::DescribeCodes() const
{
    return Sprintf("  toCode: %s, fromCode: %s", m_toCode, m_fromCode);
}

TextEncoder::TextEncoder(TextEncodingType type)
    : m_type(type), m_converter(GetCodeName(type), GetCodeName(TextEncodingType::UTF32LE))
{
}

std::string TextEncoder::Convert(std::wstring_view text)
{
    return m_converter.Apply({reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t)});
}

TextDecoder::TextDecoder(TextEncodingType type)
    : m_type(type), m_converter(GetCodeName(TextEncodingType::UTF32LE), GetCodeName(type))
{
}

std::wstring TextDecoder::Convert(std::string_view bytes)
{
    const std::string converted = m_converter.Apply(bytes);
    std::wstring text(converted.size() / sizeof(wchar_t), L'\0');
    std::memcpy(text.data(), converted.data(), converted.size());
    return text;
}

} // namespace Vaskor
