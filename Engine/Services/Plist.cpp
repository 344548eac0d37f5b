/*
 * Builds a tree of Plist values from XML events and answers look-ups in it. The reader drives the
 * Builder, which keeps a stack of open elements: a start pushes a value, text goes to the top one,
 * and an end pops it into its parent's items. A key element adds no item but names the next
 * element to start.
 */
#include "Engine/Services/Plist.h"

#include "Engine/Services/Log.h"
#include "Engine/Services/NumberText.h"
#include "Engine/Services/XmlReader.h"

#include <algorithm>
#include <utility>

namespace Engine
{

class Plist::Builder : public XmlDelegate
{
public:
    /// What the outermost element holds, if that is a property list.
    std::optional<Plist> takeRoot()
    {
        // The document's first item is the outermost element, and that element's first item is the
        // root value.
        Plist& outermost = m_open.front();
        if (!m_isPlist || outermost.m_items.empty() || outermost.m_items.front().m_items.empty())
            return std::nullopt;
        return std::move(outermost.m_items.front().m_items.front());
    }

    void startElement(const std::string& name, const XmlAttributes& /*attributes*/) override
    {
        if (m_open.size() == 1)
            m_isPlist = name == "plist";
        m_open.emplace_back().m_key = std::exchange(m_nextKey, {});
    }

    void text(const std::string& text) override { m_open.back().m_text += text; }

    void endElement(const std::string& name) override
    {
        Plist value = std::move(m_open.back());
        m_open.pop_back();
        if (name == "key")
        {
            m_nextKey = std::move(value.m_text);
            return;
        }
        // These elements carry their value in the name, and asBool() compares the text.
        if (name == "true" || name == "false")
            value.m_text = name;
        m_open.back().m_items.push_back(std::move(value));
    }

private:
    /// The document, then each element that has started and not ended.
    std::vector<Plist> m_open{1};
    std::string m_nextKey;
    bool m_isPlist = false;
};

std::optional<Plist> Plist::load(const std::string& file)
{
    Builder builder;
    if (!XmlReader::parseFile(file, builder))
        return std::nullopt;
    std::optional<Plist> root = builder.takeRoot();
    if (!root)
        log("%s holds no property list", file.c_str());
    return root;
}

bool Plist::contains(std::string_view key) const
{
    return std::any_of(m_items.begin(), m_items.end(), [key](const Plist& item) { return item.m_key == key; });
}

const Plist& Plist::operator[](std::string_view key) const
{
    // Static, so the reference stays valid and a further look-up in it finds nothing again. With
    // duplicate keys the first one wins.
    static const Plist NOTHING;
    const auto found =
        std::find_if(m_items.begin(), m_items.end(), [key](const Plist& item) { return item.m_key == key; });
    return found == m_items.end() ? NOTHING : *found;
}

int Plist::asInt() const
{
    // The whole text must be an int, so "1.5" gives 0 here.
    return parseNumber<int>(m_text).value_or(0);
}

float Plist::asFloat() const
{
    return parseNumber<float>(m_text).value_or(0);
}

} // namespace Engine
