#pragma once

/// Everything a feature needs to describe its art.
///
/// Sizes are in art pixels, with y growing downward. One art pixel is one design point on a 3:2 screen. On other shapes
/// the game divides every picture's size by the content scale factor, so the screen shows more art pixels: 960 x 640 at
/// 3:2, 960 x 720 at 4:3, 1138 x 640 at 16:9. A centred picture of size BACKDROP covers all of them.

#include "Kit/Catalog.h"
#include "Kit/Feature.h"
#include "Kit/Icons.h"
#include "Kit/Palette.h"
#include "Kit/Widgets.h"
