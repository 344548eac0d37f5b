#include "Kit/Catalog.h"
#include "Kit/Feature.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>

namespace
{
std::vector<Art::Feature> ChooseFeatures(const std::vector<std::string>& names)
{
    const auto& all = Art::Feature::All();
    if (names.empty())
        return all;

    std::vector<Art::Feature> chosen;
    for (const auto& name : names)
    {
        const auto found = std::find_if(all.begin(), all.end(), [&](const auto& each) { return each.Name() == name; });
        if (found == all.end())
            throw std::runtime_error("there is no feature named " + name);
        chosen.push_back(*found);
    }
    return chosen;
}

void Generate(const std::string& folder, const std::vector<Art::Feature>& features)
{
    Art::Output output(folder);
    // One feature after another: the font libraries' caches are not safe to share between threads, and an abort in
    // them would fail the build now and then.
    for (const auto& feature : features)
    {
        Art::Catalog catalog(output, feature.Name());
        feature.AddTo(catalog);
    }
    output.WriteStringTables();
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
    {
        std::cerr << "Usage: ArtGenerator FOLDER [FEATURE...]\n";
        return 2;
    }
    try
    {
        Generate(argv[1], ChooseFeatures({argv + 2, argv + argc}));
        return 0;
    }
    catch (const std::exception& error)
    {
        std::cerr << "ArtGenerator: " << error.what() << '\n';
        return 1;
    }
}
