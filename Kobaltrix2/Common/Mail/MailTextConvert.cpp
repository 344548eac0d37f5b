/*
 * Converts mail text between Big5 and UTF-8, handing the input back unchanged when it cannot be
 * converted.
 */
#include "Kobaltrix2/Common/Mail/MailTextConvert.h"

#include "Vaskor/Exception.h"
#include "Vaskor/Text/TextEncoding.h"

namespace KxMobile
{

namespace
{

using Vaskor::TextEncodingType;

// Callers get no sign of a failed conversion, so the result may still be in the source encoding.
// The target encoding comes before the source.
std::string ConvertOrKeep(const std::string& text, TextEncodingType to, TextEncodingType from)
{
    try
    {
        return Vaskor::ConvertString(text, to, from);
    }
    catch (const Vaskor::Exception&)
    {
        return text;
    }
}

} // namespace

std::string MailTextConvert::ConvertBig5ToUTF8(const std::string& text)
{
    return ConvertOrKeep(text, TextEncodingType::UTF8, TextEncodingType::BIG5);
}

std::string MailTextConvert::ConvertUTF8ToBig5(const std::string& text)
{
    return ConvertOrKeep(text, TextEncodingType::BIG5, TextEncodingType::UTF8);
}

} // namespace KxMobile
