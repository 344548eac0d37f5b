/*
 * Packs named pictures into one sheet, shelf by shelf. Pictures gather in a map under unique
 * names, and packing sorts them by height, places them from left to right and then stamps them all
 * onto one canvas.
 */
#include "Kit/Atlas.h"

#include <stdexcept>

namespace Art
{
namespace
{
/// Keeps a frame's neighbours from bleeding into it when it is drawn scaled.
constexpr int GAP = 2;
} // namespace

void Atlas::Add(const std::string& name, Canvas picture)
{
    if (!m_pictures.emplace(name, std::move(picture)).second)
        throw std::runtime_error(name + " is defined twice in one sheet");
}

Atlas::Packed Atlas::Pack() const
{
    std::vector<std::pair<std::string, Size>> tallestFirst;
    double area = 0;
    int width = 1;
    for (const auto& [name, picture] : m_pictures)
    {
        const Size size = picture.GetSize();
        tallestFirst.emplace_back(name, size);
        area += (size.w + GAP) * (size.h + GAP);
        width = std::max(width, size.w);
    }
    // Ten pictures of 98 by 98 take 100,000 pixels with their gaps, giving a width of 379. No
    // picture is wider than the sheet.
    width = std::max(width, static_cast<int>(std::sqrt(area) * 1.2));
    std::stable_sort(tallestFirst.begin(), tallestFirst.end(),
                     [](const auto& a, const auto& b) { return a.second.h > b.second.h; });

    std::map<std::string, Place> places;
    int x = 0;
    int shelf = 0;
    int height = 1;
    for (const auto& [name, size] : tallestFirst)
    {
        if (x + size.w > width)
        {
            x = 0;
            shelf = height + GAP;
        }
        places.emplace(name, Place{x, shelf, size});
        x += size.w + GAP;
        // Heights only fall, so a shelf's first picture sets its height.
        height = std::max(height, shelf + size.h);
    }

    Canvas sheet({width, height});
    for (const auto& [name, place] : places)
        sheet.Stamp(m_pictures.at(name), {place.x, place.y});
    return {std::move(sheet), places};
}
} // namespace Art
