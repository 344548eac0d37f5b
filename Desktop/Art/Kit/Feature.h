#pragma once

#include <string>
#include <vector>

namespace Art
{
class Catalog;

/// One file's worth of art. Defining a Feature at namespace scope is all it takes to have it generated.
/// Features run one after another.
class Feature
{
public:
    using Describe = void (*)(Catalog&);

    Feature(const char* name, Describe describe) : m_name(name), m_describe(describe) { Registry().push_back(*this); }

    [[nodiscard]] static const std::vector<Feature>& All() { return Registry(); }
    [[nodiscard]] std::string Name() const { return m_name; }
    void AddTo(Catalog& catalog) const { m_describe(catalog); }

private:
    static std::vector<Feature>& Registry()
    {
        static std::vector<Feature> features;
        return features;
    }

    const char* m_name;
    Describe m_describe;
};
} // namespace Art
