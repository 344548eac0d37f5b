#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

/// A value of an XML property list: a dictionary, an array or a scalar, which is kept as its text. Asking a value for
/// what it is not gives an empty answer, so look-ups can be chained.
class Plist
{
public:
    /// The root value of a file looked up through Files; nothing, and one log line, when it is missing or malformed.
    [[nodiscard]] static std::optional<Plist> load(const std::string& file);

    /// The key under which a dictionary holds this value.
    [[nodiscard]] const std::string& key() const { return m_key; }
    /// The values of a dictionary or an array, in file order.
    [[nodiscard]] const std::vector<Plist>& items() const { return m_items; }
    [[nodiscard]] bool contains(std::string_view key) const;
    [[nodiscard]] const Plist& operator[](std::string_view key) const;

    [[nodiscard]] const std::string& asString() const { return m_text; }
    [[nodiscard]] int asInt() const;
    [[nodiscard]] float asFloat() const;
    [[nodiscard]] bool asBool() const { return m_text == "true"; }

private:
    class Builder;

    std::string m_key;
    std::string m_text;
    std::vector<Plist> m_items;
};

} // namespace Engine
