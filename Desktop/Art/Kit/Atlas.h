#pragma once

#include "Kit/Catalog.h"

namespace Art
{
/// Collects pictures and packs them into one.
class Atlas : public Gallery
{
public:
    struct Place
    {
        int x;
        int y;
        Size size;
    };

    struct Packed
    {
        Canvas picture;
        std::map<std::string, Place> places;
    };

    [[nodiscard]] Packed Pack() const;

private:
    void Add(const std::string& name, Canvas picture) override;

    std::map<std::string, Canvas> m_pictures;
};
} // namespace Art
