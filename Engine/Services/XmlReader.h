#pragma once

#include <map>
#include <string>

namespace Engine
{

using XmlAttributes = std::map<std::string, std::string>;

/// Hears of a document's elements and texts in document order.
class XmlDelegate
{
public:
    virtual ~XmlDelegate() = default;

    virtual void startElement(const std::string& name, const XmlAttributes& attributes) = 0;
    virtual void endElement(const std::string& name) = 0;
    /// A run of text or a CDATA section, with entities resolved. Text that is only white space is not reported.
    virtual void text(const std::string& text) = 0;
    /// What an element without child elements holds when that is only white space, untrimmed and with character
    /// references decoded: `<a>&#10;</a>` holds a line break as `<a>\n</a>` does. Most readers have no use for it.
    virtual void blankText(const std::string& /*text*/) {}
};

/// The event-driven reader of UTF-8 XML. A document is checked whole first, so a malformed one reports no event at
/// all: the answer is false and one line is logged.
namespace XmlReader
{

/// `file` is looked up through Files.
bool parseFile(const std::string& file, XmlDelegate& delegate);
/// `origin` names the document in the log.
bool parse(std::string document, XmlDelegate& delegate, const std::string& origin = "text");

} // namespace XmlReader
} // namespace Engine
