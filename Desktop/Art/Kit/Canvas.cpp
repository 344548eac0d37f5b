/*
 * Draws shapes, gradients and text with cairo and Pango onto an in-memory image. A shape is first
 * traced as cairo's current path, then its paint is stretched over the path's bounds, and filling
 * or stroking uses the path up. Text goes the same way, with each laid-out line turned into a
 * path. Clipping, fading, rotating and scaling run a callback with the drawing context changed and
 * put it back afterwards. Finished pixels are read one row at a time, and that is where drawing
 * errors surface.
 */
#include "Kit/Canvas.h"

#include <pango/pangocairo.h>

#include <stdexcept>

namespace Art
{
namespace
{
constexpr double LINE_HEIGHT = 1.22;    // in font sizes
constexpr double BASELINE_DROP = 0.375; // from a line's middle, in font sizes
constexpr double SHRINK_STEP = 0.96;
constexpr double SMALLEST_FONT = 4;
constexpr int GLOW_LAYERS = 10;

using Layout = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;

void Trace(cairo_t* cairo, const Shape& shape)
{
    cairo_new_path(cairo);
    for (const auto& [kind, to, control1, control2] : shape.Steps())
    {
        switch (kind)
        {
        case Shape::Step::Kind::MOVE:
            cairo_move_to(cairo, to.x, to.y);
            break;
        case Shape::Step::Kind::LINE:
            cairo_line_to(cairo, to.x, to.y);
            break;
        case Shape::Step::Kind::CURVE:
            // Cairo wants both control points before the end point, while a step stores its end
            // point first.
            cairo_curve_to(cairo, control1.x, control1.y, control2.x, control2.y, to.x, to.y);
            break;
        case Shape::Step::Kind::CLOSE:
            cairo_close_path(cairo);
            break;
        }
    }
}

Rect PathBounds(cairo_t* cairo)
{
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_path_extents(cairo, &left, &top, &right, &bottom);
    // A straight horizontal or vertical line has no height or width. The tiny minimum keeps
    // UsePaint from dividing by zero.
    return {left, top, std::max(right - left, 1e-3), std::max(bottom - top, 1e-3)};
}

void UseColour(cairo_t* cairo, Colour colour)
{
    cairo_set_source_rgba(cairo, colour.r, colour.g, colour.b, colour.a);
}

void UsePaint(cairo_t* cairo, const Paint& paint, Rect over)
{
    // A single colour needs no gradient, and the stop spacing below would divide by zero.
    if (paint.stops.size() == 1)
        return UseColour(cairo, paint.stops.front());

    cairo_pattern_t* pattern = paint.kind == Paint::Kind::RADIAL
                                   ? cairo_pattern_create_radial(0.5, 0.5, 0, 0.5, 0.5, 0.5)
                               : paint.kind == Paint::Kind::VERTICAL ? cairo_pattern_create_linear(0, 0, 0, 1)
                                                                     : cairo_pattern_create_linear(0, 0, 1, 0);
    for (size_t i = 0; i < paint.stops.size(); ++i)
    {
        const Colour stop = paint.stops[i];
        const double place = static_cast<double>(i) / static_cast<double>(paint.stops.size() - 1);
        cairo_pattern_add_color_stop_rgba(pattern, place, stop.r, stop.g, stop.b, stop.a);
    }
    cairo_matrix_t toUnitSquare;
    // Gradients are defined on a unit square, and this matrix maps drawing coordinates into it.
    // The translation, though added second, acts first: with x = 100 and w = 200, a point at 200
    // becomes (200 - 100) / 200 = 0.5, the middle.
    cairo_matrix_init_scale(&toUnitSquare, 1 / over.w, 1 / over.h);
    cairo_matrix_translate(&toUnitSquare, -over.x, -over.y);
    cairo_pattern_set_matrix(pattern, &toUnitSquare);
    cairo_set_source(cairo, pattern);
    // The context holds its own reference to the pattern, so this gives up only ours.
    cairo_pattern_destroy(pattern);
}

/// Lays the text out unhinted, so that it keeps its proportions at any size. A width of 0 does not wrap.
Layout LayOut(const std::string& text, Language language, Typeface face, double size, double wrapWidth)
{
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, FALSE);
    Layout layout(pango_layout_new(context), g_object_unref);
    // The layout keeps the context alive from here on.
    g_object_unref(context);

    const std::string family = std::string(face == Typeface::SERIF ? "Noto Serif CJK " : "Noto Sans CJK ") +
                               (language == Language::CHS ? "SC" : "TC");
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, family.c_str());
    pango_font_description_set_weight(font, face == Typeface::REGULAR ? PANGO_WEIGHT_NORMAL : PANGO_WEIGHT_BOLD);
    // An absolute size is in pixels rather than points, so the screen resolution has no effect on
    // it.
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);

    if (wrapWidth > 0)
        pango_layout_set_width(layout.get(), pango_units_from_double(wrapWidth));
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    return layout;
}

double WidthOf(const Layout& layout)
{
    int width = 0;
    pango_layout_get_size(layout.get(), &width, nullptr);
    return pango_units_to_double(width);
}

double HeightOf(const Layout& layout, double size)
{
    // The first line counts as one font size and each further line adds 1.22. Three lines at size
    // 20 take 20 * (1 + 2.44) = 68.8.
    return size * (1 + LINE_HEIGHT * (pango_layout_get_line_count(layout.get()) - 1));
}

void TraceLine(cairo_t* cairo, PangoLayoutLine* line, Rect box, Align align, double baseline)
{
    PangoRectangle extents;
    pango_layout_line_get_extents(line, nullptr, &extents);
    // Slack turns negative when text is still too wide at the smallest size. Centred text then
    // sticks out equally on both sides.
    const double slack = box.w - pango_units_to_double(extents.width);
    cairo_new_path(cairo);
    cairo_move_to(cairo, box.x + (align == Align::LEFT ? 0 : align == Align::CENTRE ? slack / 2 : slack), baseline);
    pango_cairo_layout_line_path(cairo, line);
}
} // namespace

// Owns the cairo image and the context that draws on it. Copying is deleted because two owners
// would release the same pair twice.
struct Canvas::Surface
{
    explicit Surface(Size size)
        : image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.w, size.h)), cairo(cairo_create(image))
    {
        cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface()
    {
        cairo_destroy(cairo);
        cairo_surface_destroy(image);
    }

    // The image must stay declared before the context: members are initialised in this order, and
    // the context is created from the image.
    cairo_surface_t* image;
    cairo_t* cairo;
};

Canvas::Canvas(Size size, Language language)
    : m_size(size), m_language(language), m_surface(std::make_unique<Surface>(size))
{
    // Both sides must be at least 1. The surface already exists here, and throwing releases it
    // through m_surface.
    if (size.w <= 0 || size.h <= 0)
        throw std::invalid_argument("a picture has no size");
}

// These are defaulted here because unique_ptr needs the complete Surface to destroy it, and the
// header only declares it. A moved-from canvas has no surface and must not be drawn on.
Canvas::Canvas(Canvas&&) noexcept = default;
Canvas::~Canvas() = default;

void Canvas::Fill(const Shape& shape, const Paint& paint)
{
    cairo_t* cairo = m_surface->cairo;
    Trace(cairo, shape);
    UsePaint(cairo, paint, PathBounds(cairo));
    cairo_fill(cairo);
}

void Canvas::Stroke(const Shape& shape, const Paint& paint, double width)
{
    cairo_t* cairo = m_surface->cairo;
    Trace(cairo, shape);
    // Half the line lies outside the path, so the bounds grow by half its width to let the
    // gradient span the whole line.
    UsePaint(cairo, paint, PathBounds(cairo).Inset(-width / 2));
    cairo_set_line_width(cairo, width);
    cairo_stroke(cairo);
}

void Canvas::Glow(const Shape& shape, Colour colour, double spread)
{
    // The strokes and the fill overlap, so they are drawn as one group and the colour's opacity is
    // applied once to the result.
    Faded(colour.a, [&] {
        for (int layer = 1; layer <= GLOW_LAYERS; ++layer)
        {
            const double nearness = static_cast<double>(layer) / GLOW_LAYERS;
            // Strokes go from wide and faint to narrow and stronger. With a spread of 12, the
            // widths fall from 22.8 to 1.2, and they pile up towards the shape's edge, where the
            // halo is densest.
            Stroke(shape, colour.Alpha(0.22 * nearness), 2 * spread * (1 - nearness) + spread / GLOW_LAYERS);
        }
        Fill(shape, colour.Alpha(0.85));
    });
}

void Canvas::Erase(const Shape& shape)
{
    // CLEAR ignores the source colour, so black is only a placeholder. OVER has to come back
    // afterwards because the other drawing methods rely on it.
    cairo_set_operator(m_surface->cairo, CAIRO_OPERATOR_CLEAR);
    Fill(shape, BLACK);
    cairo_set_operator(m_surface->cairo, CAIRO_OPERATOR_OVER);
}

void Canvas::Stamp(const Canvas& picture, Point topLeft)
{
    // Outside the picture this source is transparent, so painting everywhere changes only the
    // picture's own rectangle.
    cairo_set_source_surface(m_surface->cairo, picture.m_surface->image, topLeft.x, topLeft.y);
    cairo_paint(m_surface->cairo);
}

void Canvas::Text(const Words& words, Rect box, const TextStyle& style)
{
    // The outline reaches this far beyond the letters, so it is kept inside the box too.
    box = box.Inset(style.outline);
    const auto layOut = [&](double size) {
        return LayOut(words.In(m_language), m_language, style.face, size, style.wrap ? box.w : 0);
    };
    double size = std::max(std::min(style.size, box.h), SMALLEST_FONT);
    Layout layout = layOut(size);
    // Each try lays the text out afresh, since wrapping changes with the size: 28, 26.88, 25.8 and
    // so on. The loop gives up at about 4 even if the text still does not fit, and the last step
    // may land slightly below 4.
    while (size > SMALLEST_FONT && (WidthOf(layout) > box.w || HeightOf(layout, size) > box.h))
    {
        size *= SHRINK_STEP;
        layout = layOut(size);
    }

    cairo_t* cairo = m_surface->cairo;
    const int lines = pango_layout_get_line_count(layout.get());
    for (int i = 0; i < lines; ++i)
    {
        // Lines spread evenly about the box's middle. Three lines at size 20 sit at -24.4, 0 and
        // +24.4; two sit at -12.2 and +12.2.
        const double middle = box.Centre().y + (i - (lines - 1) / 2.0) * size * LINE_HEIGHT;
        TraceLine(cairo, pango_layout_get_line_readonly(layout.get(), i), box, style.align,
                  middle + size * BASELINE_DROP);
        if (style.outline > 0)
        {
            UseColour(cairo, style.outlineColour);
            // Half of the stroke falls inside the letters, where the fill then covers it, so it is
            // drawn twice as wide. The path is preserved for that fill.
            cairo_set_line_width(cairo, style.outline * 2);
            cairo_stroke_preserve(cairo);
        }
        // The paint spans one line's height, so a gradient starts anew on each line.
        UsePaint(cairo, style.fill, {box.x, middle - size / 2, std::max(box.w, 1.0), size});
        cairo_fill(cairo);
    }
}

double Canvas::TextWidth(const Words& words, const TextStyle& style) const
{
    // This measures at the full size, without shrinking or wrapping, and adds the outline that
    // Text takes off both sides.
    return WidthOf(LayOut(words.In(m_language), m_language, style.face, style.size, 0)) + 2 * style.outline;
}

void Canvas::Clipped(const Shape& shape, const Steps& steps)
{
    cairo_save(m_surface->cairo);
    Trace(m_surface->cairo, shape);
    cairo_clip(m_surface->cairo);
    steps();
    cairo_restore(m_surface->cairo);
}

void Canvas::Faded(double opacity, const Steps& steps)
{
    // The steps draw onto a separate transparent layer, so shapes that overlap there do not show
    // through one another when faded.
    cairo_push_group(m_surface->cairo);
    steps();
    cairo_pop_group_to_source(m_surface->cairo);
    cairo_paint_with_alpha(m_surface->cairo, opacity);
}

void Canvas::Rotated(Point pivot, double degrees, const Steps& steps)
{
    cairo_t* cairo = m_surface->cairo;
    cairo_save(cairo);
    // The last call acts on points first: the pivot moves to the origin, the turn happens, and the
    // pivot moves back.
    cairo_translate(cairo, pivot.x, pivot.y);
    cairo_rotate(cairo, Radians(degrees));
    cairo_translate(cairo, -pivot.x, -pivot.y);
    steps();
    cairo_restore(cairo);
}

void Canvas::Scaled(Point pivot, double factorX, double factorY, const Steps& steps)
{
    // A zero factor cannot be inverted and would put cairo into a lasting error state. Nothing
    // would be visible at that size anyway.
    if (factorX == 0 || factorY == 0)
        return;
    cairo_t* cairo = m_surface->cairo;
    cairo_save(cairo);
    cairo_translate(cairo, pivot.x, pivot.y);
    cairo_scale(cairo, factorX, factorY);
    cairo_translate(cairo, -pivot.x, -pivot.y);
    steps();
    cairo_restore(cairo);
}

const std::uint32_t* Canvas::Row(int y) const
{
    // Cairo remembers the first error and ignores later drawing, so one check here covers
    // everything drawn before.
    if (const cairo_status_t status = cairo_status(m_surface->cairo); status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(std::string("drawing failed: ") + cairo_status_to_string(status));
    cairo_surface_flush(m_surface->image);
    // The stride is in bytes and may include padding, so it is applied before the cast. y must lie
    // between 0 and the height minus 1, and the pointer is good only while the canvas lives.
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(m_surface->image);
    return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(m_surface->image) + y * stride);
}
} // namespace Art
