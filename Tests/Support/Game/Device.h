#pragma once

#include "Engine/Geometry.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"

#include <ostream>

namespace Testing
{

/// A language and a screen, as the parameter of a test that opens every screen of a feature.
struct Device
{
    const char* name;
    KxMobile::LANGUAGE_TYPE language;
    Engine::Size screen;
};

inline void PrintTo(const Device& device, std::ostream* out)
{
    *out << device.name;
}

} // namespace Testing
