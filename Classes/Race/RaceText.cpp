/*
 * Looks up an element's direct children by name. Both other readers go through TextOf, so the
 * first child of a name counts and deeper ones are not seen.
 */
#include "Classes/Race/RaceText.h"

#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "Vaskor/Text/Lexical.h"

using KxMobile::XmlElement;

std::string TextOf(const XmlElement& parent, const std::string& child)
{
    for (const XmlElement& element : parent.children)
        if (element.name == child)
            return element.text;
    return {};
}

// Text that is no integer also gives 0, so a caller can't tell it from a real 0.
int NumberOf(const XmlElement& parent, const std::string& child)
{
    return Vaskor::Lexical::ParseInteger<int>(TextOf(parent, child)).value_or(0);
}

std::string LocalTextOf(const XmlElement& parent, const std::string& child)
{
    KxMobile::MultiLanguage& language = KxMobile::MultiLanguage::Instance();
    std::string text = TextOf(parent, child);
    language.TranslateCoinUnit(text);

    const std::vector<std::string> parts = Vaskor::Lexical::Split(text, '$');
    // For a player who does not use Chinese, "A$B" gives "B", while "A" and "A$" fall back to "A".
    return parts.size() > 1 && !parts[1].empty() && !language.IsChineseLanguage() ? parts[1] : parts[0];
}
