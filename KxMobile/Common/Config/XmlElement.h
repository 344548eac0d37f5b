#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace KxMobile
{

/// A small XML document held whole, as the portal's web services answer.
struct XmlElement
{
    std::string name;
    std::map<std::string, std::string> attributes;
    /// Empty when the element holds only white space.
    std::string text;
    /// That white space, untrimmed and with character references decoded, when an element without child elements
    /// holds nothing else.
    std::string blank;
    std::vector<XmlElement> children;

    /// A nameless element whose children are the document's top-level elements; nothing when it is malformed.
    [[nodiscard]] static std::optional<XmlElement> Parse(std::string document);
};

} // namespace KxMobile
