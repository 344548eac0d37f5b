#pragma once

#include <string>
#include <string_view>

namespace Vaskor
{

/// Character sets, by code page.
enum class TextEncodingType : unsigned
{
    SHIFT_JIS = 932,
    GBK = 936,
    BIG5 = 950,
    UTF16LE = 1200,
    UTF32LE = 12000,
    ASCII = 20127,
    UTF8 = 65001
};

const char* GetCodeName(TextEncodingType type);

// Conversions are all or nothing: a sequence that is invalid, incomplete or missing from the target throws.

std::string NarrowString(std::wstring_view text, TextEncodingType type = TextEncodingType::UTF8);
std::wstring WidenString(std::string_view bytes, TextEncodingType type = TextEncodingType::UTF8);
/// The target comes first.
std::string ConvertString(std::string_view bytes, TextEncodingType to, TextEncodingType from);

/// An open conversion between two character sets. One thread at a time may use it.
class TextConverter
{
public:
    TextConverter(const char* toCode, const char* fromCode);
    TextConverter(const TextConverter&) = delete;
    TextConverter& operator=(const TextConverter&) = delete;
    ~TextConverter();

    std::string Apply(std::string_view input);

private:
    [[nodiscard]] std::string DescribeCodes() const;

    std::string m_toCode;
    std::string m_fromCode;
    void* m_descriptor;
};

/// Wide text to bytes, with a kept converter.
class TextEncoder
{
public:
    explicit TextEncoder(TextEncodingType type = TextEncodingType::UTF8);
    [[nodiscard]] TextEncodingType GetType() const { return m_type; }
    std::string Convert(std::wstring_view text);

private:
    TextEncodingType m_type;
    TextConverter m_converter;
};

/// Bytes to wide text, with a kept converter.
class TextDecoder
{
public:
    explicit TextDecoder(TextEncodingType type = TextEncodingType::UTF8);
    [[nodiscard]] TextEncodingType GetType() const { return m_type; }
    std::wstring Convert(std::string_view bytes);

private:
    TextEncodingType m_type;
    TextConverter m_converter;
};

} // namespace Vaskor
