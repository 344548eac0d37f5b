/*
 * Turns XML text into a tree of XmlElement. The reader reports starts, ends and texts to a
 * delegate, which keeps the open elements on a stack and hangs each finished one on its parent.
 * The tree is handed out only if the reader accepts the document.
 */
#include "KxMobile/Common/Config/XmlElement.h"

#include "Engine/Services/XmlReader.h"

namespace KxMobile
{
namespace
{

class TreeBuilder : public Engine::XmlDelegate
{
public:
    XmlElement TakeDocument() { return std::move(m_open.front()); }

    void startElement(const std::string& name, const Engine::XmlAttributes& attributes) override
    {
        m_open.push_back({name, attributes, {}, {}, {}});
    }

    void endElement(const std::string& /*name*/) override
    {
        // Moved out before the pop destroys it; the element that is then at the back is its
        // parent.
        XmlElement element = std::move(m_open.back());
        m_open.pop_back();
        m_open.back().children.push_back(std::move(element));
    }

    void text(const std::string& text) override { m_open.back().text += text; }
    void blankText(const std::string& text) override { m_open.back().blank = text; }

private:
    // Starts with the nameless element, so a top-level element also finds a parent when it ends.
    // After a balanced document it is the only one left, and TakeDocument moves it out.
    std::vector<XmlElement> m_open{XmlElement{}};
};

} // namespace

std::optional<XmlElement> XmlElement::Parse(std::string document)
{
    TreeBuilder builder;
    if (!Engine::XmlReader::parse(std::move(document), builder, "a web answer"))
        return std::nullopt;
    return builder.TakeDocument();
}

} // namespace KxMobile
