#include "Engine/Services/XmlReader.h"

#include "Engine/Services/Files.h"
#include "Engine/Services/Log.h"

#include <rapidxml/rapidxml.hpp>

#include <memory>
#include <optional>
#include <string_view>

namespace Engine::XmlReader
{
namespace
{

/// The parser calls itself once for each level, so a document off the network could otherwise exhaust the stack.
constexpr int MAX_DEPTH = 200;
constexpr std::string_view WHITE_SPACE = " \t\r\n";

/// Drops all up to and including `end`.
void skipPast(std::string_view& text, std::string_view end)
{
    const std::size_t found = text.find(end);
    text.remove_prefix(found == std::string_view::npos ? text.size() : found + end.size());
}

/// Drops the rest of a start tag; answers whether it leaves the element open.
bool skipStartTag(std::string_view& text)
{
    char last = 0;
    while (!text.empty())
    {
        const char next = text.front();
        text.remove_prefix(1);
        if (next == '>')
            break;
        if (last == '=' && (next == '"' || next == '\''))
            skipPast(text, {&next, 1});
        if (WHITE_SPACE.find(next) == std::string_view::npos)
            last = next;
    }
    return last != '/';
}

bool nestsTooDeeply(std::string_view text)
{
    int depth = 0;
    for (skipPast(text, "<"); !text.empty() && depth <= MAX_DEPTH; skipPast(text, "<"))
    {
        if (text.starts_with("!--"))
            skipPast(text = text.substr(3), "-->");
        else if (text.starts_with("![CDATA["))
            skipPast(text, "]]>");
        else if (text.starts_with('?'))
            skipPast(text = text.substr(1), "?>");
        else if (text.starts_with('!'))
            skipPast(text, ">");
        else if (text.starts_with('/'))
            depth -= depth > 0 ? 1 : 0;
        else if (skipStartTag(text))
            ++depth;
    }
    return depth > MAX_DEPTH;
}

bool isBlank(std::string_view text)
{
    return text.find_first_not_of(WHITE_SPACE) == std::string_view::npos;
}

/// The document as it was before the parser wrote into it, where the white space that the parser skips can be found.
struct Source
{
    const char* parsed;
    std::string_view original;

    /// The white space that an element holds up to its first markup, with character references decoded, when the
    /// element holds nothing but white space; nothing for `<a/>` and `<a></a>`.
    [[nodiscard]] std::optional<std::string> BlankContent(const rapidxml::xml_node<>& element) const
    {
        for (const rapidxml::xml_node<>* node = element.first_node(); node; node = node->next_sibling())
        {
            if (node->type() != rapidxml::node_data || !isBlank({node->value(), node->value_size()}))
                return std::nullopt;
        }
        // The parser writes in place and only ever shortens a run where it stands, so a name or a text begins at the
        // same offset in both.
        std::string_view rest = original.substr(offsetOf(element.name()) + element.name_size());
        if (!skipStartTag(rest))
            return std::nullopt;
        const std::string_view run = rest.substr(0, rest.find('<'));
        if (run.empty())
            return std::nullopt;
        // Plain white space makes no node; a run with a character reference in it (`&#10;`) makes one, decoded.
        const rapidxml::xml_node<>* first = element.first_node();
        if (first && offsetOf(first->value()) == static_cast<std::size_t>(run.data() - original.data()))
            return std::string(first->value(), first->value_size());
        return std::string(run);
    }

    [[nodiscard]] std::size_t offsetOf(const char* inParsed) const
    {
        return static_cast<std::size_t>(inParsed - parsed);
    }
};

void reportChildren(const rapidxml::xml_node<>& parent, const Source& source, XmlDelegate& delegate)
{
    for (const rapidxml::xml_node<>* node = parent.first_node(); node; node = node->next_sibling())
    {
        if (node->type() != rapidxml::node_element)
        {
            const std::string text(node->value(), node->value_size());
            if (!isBlank(text))
                delegate.text(text);
            continue;
        }
        XmlAttributes attributes;
        for (const auto* attribute = node->first_attribute(); attribute; attribute = attribute->next_attribute())
            attributes.emplace(attribute->name(), attribute->value());
        delegate.startElement(node->name(), attributes);
        if (const std::optional<std::string> blank = source.BlankContent(*node))
            delegate.blankText(*blank);
        reportChildren(*node, source, delegate);
        delegate.endElement(node->name());
    }
}

bool refuse(const std::string& origin, const char* reason)
{
    log("Cannot read XML from %s: %s", origin.c_str(), reason);
    return false;
}

} // namespace

bool parseFile(const std::string& file, XmlDelegate& delegate)
{
    std::optional<std::string> document = Files::read(file);
    return document ? parse(std::move(*document), delegate, file) : refuse(file, "no such readable file");
}

bool parse(std::string document, XmlDelegate& delegate, const std::string& origin)
{
    if (nestsTooDeeply(document))
        return refuse(origin, "elements nest too deeply");

    const std::string original = document;
    const auto tree = std::make_unique<rapidxml::xml_document<>>();
    try
    {
        tree->parse<rapidxml::parse_validate_closing_tags>(document.data());
    }
    catch (const rapidxml::parse_error& error)
    {
        return refuse(origin, error.what());
    }
    if (!tree->first_node())
        return refuse(origin, "no element");

    reportChildren(*tree, {document.data(), original}, delegate);
    return true;
}

} // namespace Engine::XmlReader
