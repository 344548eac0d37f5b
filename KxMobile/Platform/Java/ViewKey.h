#pragma once

#include <cstdint>

namespace KxMobile::Java
{

/// Names a text field or web view towards the shell, which keeps its views in a table under it.
using ViewKey = std::int32_t;

/// A key that no other view has had.
ViewKey NewViewKey();

} // namespace KxMobile::Java
