/*
 * Paints a tree of elements into an image with Cairo. `paint` checks the pixel size and puts `w`
 * and `h` in scope, then `Painter::run` sets up the units and has `draw` called for the children.
 * `draw` takes in style and transform, then paints either straight onto the current layer or
 * through `drawApart`, which uses the layer above and lays the result over this one. Containers
 * lead back into `draw`, so the layer depth and the inherited style must have their old values
 * again when an element is done.
 */
#include "art/Painter.h"

#include "art/Effects.h"
#include "art/Functions.h"
#include "art/Model.h"
#include "art/Noise.h"
#include "art/Recipe.h"
#include "art/Shapes.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace jade::art {
namespace {

// In pixels, after the density has been applied; exactly 8192 still passes.
constexpr double largestSide = 8192;

/// What an element takes over from the elements around it.
struct Style {
    Value fill = Color{0, 0, 0, 0}, stroke = Color{0, 0, 0, 0};
    double width = 1;
    bool squareEnds = false;
};

/// A canvas-sized picture that knows which part of it has been drawn on, so that effects cost no more than
/// the thing that they are applied to.
struct Layer {
    Layer(int width, int height) : image(width, height) {}

    Image image;
    // Built in this order and destroyed in reverse: the context needs its surface, and the surface
    // writes into the pixels of `image`.
    CairoPtr<cairo_surface_t> surface = surfaceOver(image);
    CairoPtr<cairo_t> cairo{cairo_create(surface.get())};
    // In pixels. `drawApart` lays down and then clears just this part, so a box too small would
    // cut the drawing off and leave remains for the next user of the layer.
    Box dirty;
};

cairo_operator_t blendNamed(const std::string& name) {
    constexpr std::pair<std::string_view, cairo_operator_t> blends[] = {
        {"over", CAIRO_OPERATOR_OVER},       {"add", CAIRO_OPERATOR_ADD},
        {"screen", CAIRO_OPERATOR_SCREEN},   {"multiply", CAIRO_OPERATOR_MULTIPLY},
        {"overlay", CAIRO_OPERATOR_OVERLAY}, {"erase", CAIRO_OPERATOR_DEST_OUT},
        {"atop", CAIRO_OPERATOR_ATOP},       {"behind", CAIRO_OPERATOR_DEST_OVER}};
    for (const auto& [candidate, blend] : blends)
        if (candidate == name) return blend;
    throw Error("unknown blend '" + name + "'");
}

// The gradient is laid out in a square from 0 to 1, and the pattern's matrix maps `box` onto that
// square.
CairoPtr<cairo_pattern_t> patternOf(const Gradient& gradient, const Area& box) {
    const double dx = std::cos(radians(gradient.angle)), dy = std::sin(radians(gradient.angle));
    // Half the length of the gradient line. At 0 degrees it is 0.5 and the line runs from (0, 0.5)
    // to (1, 0.5); at 45 degrees it is 0.707 and the line runs from corner to corner.
    const double reach = (std::abs(dx) + std::abs(dy)) / 2;
    CairoPtr<cairo_pattern_t> pattern(
        gradient.radial ? cairo_pattern_create_radial(gradient.focusX, gradient.focusY, 0, 0.5, 0.5, 0.5)
                        : cairo_pattern_create_linear(0.5 - dx * reach, 0.5 - dy * reach, 0.5 + dx * reach,
                                                      0.5 + dy * reach));
    for (const auto& [offset, color] : gradient.stops)
        cairo_pattern_add_color_stop_rgba(pattern.get(), offset, color.r, color.g, color.b, color.a);
    cairo_matrix_t toBox;
    // A level line has a box of no height. The floor of 0.01 keeps the matrix invertible, which
    // Cairo demands.
    cairo_matrix_init_scale(&toBox, 1 / std::max(box.w, 0.01), 1 / std::max(box.h, 0.01));
    cairo_matrix_translate(&toBox, -box.x, -box.y);
    cairo_pattern_set_matrix(pattern.get(), &toBox);
    return pattern;
}

class Painter {
public:
    Painter(int width, int height) { layers_.push_back(std::make_unique<Layer>(width, height)); }

    Image run(Element& element, const Canvas& canvas) {
        // Scaling comes first, so the origin is in units: with a density of 2 and an `originX` of
        // 10, the point 0 lands on pixel 20.
        cairo_scale(cairo(), canvas.density, canvas.density);
        cairo_translate(cairo(), canvas.originX, canvas.originY);
        drawChildren(element);
        // Brings pending drawing into the image before it is moved out. The painter cannot draw
        // after this, so it runs once.
        cairo_surface_finish(layer().surface.get());
        return std::move(layer().image);
    }

private:
    Layer& layer() { return *layers_[depth_]; }
    cairo_t* cairo() { return layer().cairo.get(); }

    void drawChildren(Element& element) {
        element.expand([this](Element& child) { draw(child); });
    }

    void draw(Element& element) {
        // `cairo_save` knows nothing of the style, so it is kept here.
        const Style outer = style_;
        cairo_save(cairo());
        readStyle(element);
        const bool hasSize = transform(element);
        // Made after `transform`, so that the scale handed over includes the element's own.
        const Effects effects(element, pixelsPerUnit());
        const double opacity = element.number("opacity", 1);
        const auto blend = blendNamed(element.text("blend", "over"));
        // Opacity, blend and effects must work on the finished element: two overlapping children
        // at opacity 0.5 would otherwise show through each other. An element without size goes
        // this way too, at opacity 0, so its contents are still run and their mistakes reported.
        if (effects.any() || opacity < 1 || blend != CAIRO_OPERATOR_OVER || !hasSize ||
            element.name() == "layer")
            drawApart(element, effects, hasSize ? opacity : 0, blend);
        else
            drawContent(element);
        cairo_restore(cairo());
        // A Cairo context keeps its error and ignores later calls, so one check here is enough.
        if (const auto status = cairo_status(cairo())) throw Error(cairo_status_to_string(status));
        style_ = outer;
    }

    void readStyle(Element& element) {
        if (auto fill = element.value("fill")) style_.fill = *fill;
        if (auto stroke = element.value("stroke")) style_.stroke = *stroke;
        style_.width = element.number("width", style_.width);
        style_.squareEnds = element.number("square", style_.squareEnds) != 0;
    }

    /// False when the element is scaled to nothing, which Cairo cannot express.
    bool transform(Element& element) {
        // Cairo applies the latest transform to a point first. A point is thus moved by minus the
        // pivot, scaled, skewed, rotated, moved back and shifted by `at`; another order of calls
        // gives another picture.
        if (const auto at = element.numbers("at", 2); !at.empty()) cairo_translate(cairo(), at[0], at[1]);
        auto pivot = element.numbers("about", 2);
        pivot.resize(2);
        cairo_translate(cairo(), pivot[0], pivot[1]);
        cairo_rotate(cairo(), radians(element.number("rotate", 0)));
        // x becomes x - tan(skew) * y. As y points down, a positive skew leans the top to the
        // right: at 45 degrees a point 10 above the pivot moves 10 to the right.
        const cairo_matrix_t skew{1, 0, -std::tan(radians(element.number("skew", 0))), 1, 0, 0};
        cairo_transform(cairo(), &skew);
        const auto scale = element.numbers("scale", 2);
        // The product is tested because one flat direction already makes the matrix singular.
        // Negative factors mirror the element and pass.
        const bool hasSize = scale.empty() || std::abs(scale[0] * scale[1]) > 1e-6;
        if (!scale.empty() && hasSize) cairo_scale(cairo(), scale[0], scale[1]);
        cairo_translate(cairo(), -pivot[0], -pivot[1]);
        return hasSize;
    }

    // The square root of the area that a square unit covers: scales of 2 and 8 give 4.
    double pixelsPerUnit() {
        cairo_matrix_t matrix;
        cairo_get_matrix(cairo(), &matrix);
        return std::sqrt(std::abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx));
    }

    /// Draws the element on a layer of its own, and lays that over what is there.
    void drawApart(Element& element, const Effects& effects, double opacity, cairo_operator_t blend) {
        cairo_matrix_t matrix;
        cairo_get_matrix(cairo(), &matrix);
        const Box whole = layer().image.box();
        // A layer is made when its depth is first reached, and reused afterwards.
        if (++depth_ == layers_.size()) layers_.push_back(std::make_unique<Layer>(whole.w, whole.h));
        // With the same matrix, things land on the same pixels as on the layer below. The clip is
        // not carried over; it takes effect when `composite` paints down there.
        cairo_set_matrix(cairo(), &matrix);
        drawContent(element);
        Layer& apart = layer();
        --depth_;

        // Resets `dirty` for the next user of the layer, and leaves room for effects that spill
        // over the edge of the drawing.
        const Box area = std::exchange(apart.dirty, {}).grown(effects.reach()).intersected(whole);
        if (area.empty()) return;
        cairo_surface_flush(apart.surface.get());
        effects.apply(apart.image, area);
        cairo_surface_mark_dirty(apart.surface.get());
        cairo_set_operator(cairo(), blend);
        composite(apart.surface.get(), area, opacity);
        // The next user expects a clear layer. Clearing the area is enough, as the drawing was
        // marked within it.
        for (int y = area.y; y < area.y + area.h; ++y)
            std::fill_n(&apart.image.at(area.x, y), area.w, Pixel{});
    }

    void composite(cairo_surface_t* source, const Box& area, double opacity) {
        cairo_save(cairo());
        // `area` and the source are in pixels, so the units must be out of the way.
        cairo_identity_matrix(cairo());
        cairo_rectangle(cairo(), area.x, area.y, area.w, area.h);
        cairo_clip(cairo());
        cairo_set_source_surface(cairo(), source, 0, 0);
        cairo_paint_with_alpha(cairo(), opacity);
        cairo_restore(cairo());
        layer().dirty = layer().dirty.united(area);
    }

    // Symbols come first, so a recipe's symbol takes the place of a built-in element with the same
    // name.
    void drawContent(Element& element) {
        const std::string_view name = element.name();
        if (element.isSymbolCall() || name == "g" || name == "layer") return drawChildren(element);
        if (name == "mirror") return drawMirrored(element);
        if (name == "around") return drawAround(element);
        if (name == "scatter") return drawScattered(element);
        if (name == "noise") return drawNoise(element);
        if (name == "model") return drawModel(element);
        if (!traceShape(cairo(), element)) element.rejectAsUnknown();
        drawShape(element);
    }

    /// Draws the children once more, after `place` has moved the origin and set variables.
    template <class Place>
    void drawCopy(Element& element, Place place) {
        const Scope::Block block(element.scope());
        cairo_save(cairo());
        place();
        drawChildren(element);
        cairo_restore(cairo());
    }

    void drawMirrored(Element& element) {
        // If both `x` and `y` are written, `x` stays unread and is reported as unknown.
        const bool upDown = element.source("y").has_value();
        const double axis = element.number(upDown ? "y" : "x", 0);
        for (const double side : {1.0, -1.0})
            drawCopy(element, [&] {
                element.scope().set("side", side);
                // For the second copy this maps x to 2 * axis - x: with the axis at 50, a point at
                // 30 lands on 70. For the first copy it changes nothing.
                cairo_translate(cairo(), upDown ? 0 : axis * (1 - side), upDown ? axis * (1 - side) : 0);
                cairo_scale(cairo(), upDown ? 1 : side, upDown ? side : 1);
            });
    }

    void drawAround(Element& element) {
        const double count = element.number("count");
        for (double index = 0; index < count; ++index)
            drawCopy(element, [&] {
                element.scope().set("i", index);
                // A count of 4 turns the copies by 0, 90, 180 and 270 degrees. A count of 0 never
                // gets here, so the division holds.
                cairo_rotate(cairo(), radians(360 * index / count));
            });
    }

    void drawScattered(Element& element) {
        const Area area = areaOf(element);
        const double count = element.number("count");
        // Going through `int64_t` lets a negative seed wrap round; converting it straight to an
        // unsigned type would be undefined.
        uint32_t key = scramble(uint32_t(int64_t(element.number("seed", 0))));
        for (double index = 0; index < count; ++index)
            drawCopy(element, [&] {
                // A copy uses up five keys in a fixed order, so raising `count` leaves the earlier
                // copies where they were. Another draw in here would shift the later copies of
                // existing pictures.
                const double x = area.x + area.w * unitRandom(key++), y = area.y + area.h * unitRandom(key++);
                cairo_translate(cairo(), x, y);
                element.scope().set("i", index);
                element.scope().set("px", x);
                element.scope().set("py", y);
                for (const char* name : {"r1", "r2", "r3"}) element.scope().set(name, unitRandom(key++));
            });
    }

    void drawModel(Element& element) {
        cairo_matrix_t matrix;
        cairo_get_matrix(cairo(), &matrix);
        const Mesh mesh = buildModel(element, matrix, pixelsPerUnit());
        const Box area = boundsOf(mesh).intersected(layer().image.box());
        if (area.empty()) return;
        Image image = render(mesh, area, float(pixelsPerUnit()));
        const auto surface = surfaceOver(image);
        // The image starts at the corner of `area`, but `composite` places its source at (0, 0).
        // The offset makes up the difference.
        cairo_surface_set_device_offset(surface.get(), -area.x, -area.y);
        composite(surface.get(), area, 1);
    }

    /// Paints the fill through a cloudy mask. The mask is computed coarsely and stretched, which is
    /// much cheaper than noise for every pixel and looks the same.
    void drawNoise(Element& element) {
        const Area area = areaOf(element);
        auto size = element.numbers("size", 2), range = element.numbers("range", 2);
        if (size.empty()) size = {32, 32};
        if (range.empty()) range = {0.3, 0.7};
        // Equal ends of `range` would divide by zero below. Reversed ends are allowed and invert
        // the mask.
        if (area.w <= 0 || area.h <= 0 || size[0] <= 0 || size[1] <= 0 || range[0] == range[1])
            throw Error("'box', 'size' and 'range' must not be empty");
        // A whole number of cells each way lets the box tile.
        const Noise noise{uint32_t(int64_t(element.number("seed", 0))), int(element.number("octaves", 4)),
                          std::max(1, int(area.w / size[0])), std::max(1, int(area.h / size[1]))};
        // With 4 octaves a cell gets 32 samples, unless the side covers fewer pixels. At one pixel
        // to a unit, a side of 256 with cells of 64 takes 4 * 32 = 128 samples.
        const auto samples = [&](int cells, double length) {
            return std::max(1, int(std::min(cells * std::exp2(noise.octaves + 1), length * pixelsPerUnit())));
        };
        Image mask(samples(noise.periodX, area.w), samples(noise.periodY, area.h));
        for (int y = 0; y < mask.height; ++y)
            for (int x = 0; x < mask.width; ++x) {
                const double level =
                    noise.at(1.0 * x * noise.periodX / mask.width, 1.0 * y * noise.periodY / mask.height);
                // With the default range, a level of 0.3 gives 0, 0.5 gives 127 and 0.7 gives 255.
                // `cairo_mask` looks at the alpha alone.
                mask.at(x, y).a =
                    uint8_t(255 * std::clamp((level - range[0]) / (range[1] - range[0]), 0.0, 1.0));
            }
        // Set before the matrix is changed for the mask, so that a gradient spans the box in the
        // element's units.
        setSource(style_.fill, area);
        cairo_rectangle(cairo(), area.x, area.y, area.w, area.h);
        // Has to come before `cairo_clip`, which uses up the path.
        markPathDirty(0);
        cairo_save(cairo());
        cairo_clip(cairo());
        cairo_translate(cairo(), area.x, area.y);
        cairo_scale(cairo(), area.w / mask.width, area.h / mask.height);
        const CairoPtr<cairo_pattern_t> pattern(cairo_pattern_create_for_surface(surfaceOver(mask).get()));
        // Lets smoothing at an edge draw on the samples of the opposite edge, so that tiles meet
        // without a seam.
        cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_REPEAT);
        cairo_pattern_set_filter(pattern.get(), CAIRO_FILTER_BILINEAR);
        cairo_mask(cairo(), pattern.get());
        cairo_restore(cairo());
    }

    /// Fills the current path, draws the element's children inside it, and strokes it.
    void drawShape(Element& element) {
        double left, top, right, bottom;
        cairo_path_extents(cairo(), &left, &top, &right, &bottom);
        const Area box{left, top, right - left, bottom - top};
        const double weight = element.number("weight", 0);
        const auto dashes = element.numbers("dash");
        cairo_set_dash(cairo(), dashes.data(), int(dashes.size()), 0);
        cairo_set_fill_rule(cairo(),
                            element.number("holes", 0) ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
        cairo_set_line_cap(cairo(), style_.squareEnds ? CAIRO_LINE_CAP_SQUARE : CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cairo(), style_.squareEnds ? CAIRO_LINE_JOIN_MITER : CAIRO_LINE_JOIN_ROUND);
        // Corners sharper than about 39 degrees are cut off. A spike then reaches at most 1.5
        // widths from the path, which is the margin marked below.
        cairo_set_miter_limit(cairo(), 3);
        markPathDirty(1.5 * (weight + (style_.stroke.truth() ? style_.width : 0)));

        // The inner half of a stroke would clog the thin parts of a letter, so there it goes underneath.
        const bool strokeFirst = element.name() == "text";
        // With a width of 2 and a weight of 4 this stroke reaches 3 outwards. The fill then covers
        // 2 of that, and 1 stays visible.
        if (strokeFirst) strokePath(style_.stroke, style_.width + weight, box);
        strokePath(style_.fill, weight, box);
        if (setSource(style_.fill, box)) cairo_fill_preserve(cairo());
        if (element.hasChildren()) drawInside(element);
        if (!strokeFirst) strokePath(style_.stroke, style_.width, box);
        cairo_new_path(cairo());
    }

    void drawInside(Element& element) {
        // Clipping uses up the path and the children trace their own, but the shape's stroke still
        // needs it.
        const CairoPtr<cairo_path_t> path(cairo_copy_path(cairo()));
        const Style own = std::exchange(style_, {});
        // The children are clipped to the shape, which is marked already, so what they mark is
        // dropped.
        const Box dirty = layer().dirty;
        drawCopy(element, [this] { cairo_clip(cairo()); });
        layer().dirty = dirty;
        style_ = own;
        cairo_append_path(cairo(), path.get());
    }

    void strokePath(const Value& paint, double width, const Area& box) {
        if (width <= 0) return;
        // A gradient spans the outer edge of the stroke, half a width beyond the path.
        if (!setSource(paint, {box.x - width / 2, box.y - width / 2, box.w + width, box.h + width})) return;
        cairo_set_line_width(cairo(), width);
        cairo_stroke_preserve(cairo());
    }

    /// False when there is nothing to paint with.
    bool setSource(const Value& paint, const Area& box) {
        if (const auto* gradient = paint.as<Gradient>()) {
            cairo_set_source(cairo(), patternOf(*gradient, box).get());
        } else {
            const Color color = paint.color();
            cairo_set_source_rgba(cairo(), color.r, color.g, color.b, color.a);
        }
        return paint.truth();
    }

    void markPathDirty(double margin) {
        cairo_matrix_t matrix;
        cairo_get_matrix(cairo(), &matrix);
        // The farthest that a unit reaches across or down: scales of 2 and 8 give 8, where the
        // mean from `pixelsPerUnit` would make the margin too small.
        const double stretch = std::max(std::hypot(matrix.xx, matrix.xy), std::hypot(matrix.yx, matrix.yy));
        double left, top, right, bottom;
        // Extents come in the units of the current matrix, so the identity turns them into pixels.
        cairo_identity_matrix(cairo());
        cairo_path_extents(cairo(), &left, &top, &right, &bottom);
        cairo_set_matrix(cairo(), &matrix);
        // Truncating can lose a pixel: 10.6 to 20.2 becomes pixels 10 to 19. The 2 added below
        // make up for that and for soft edges.
        const Box box{int(left), int(top), int(right - left) + 1, int(bottom - top) + 1};
        layer().dirty = layer().dirty.united(box.grown(int(margin * stretch) + 2));
    }

    /// Layers past `depth_` are clear, and kept for the next element that needs one.
    std::vector<std::unique_ptr<Layer>> layers_;
    size_t depth_ = 0;
    Style style_;
};

} // namespace

Image paint(Element& element, const Canvas& canvas) {
    const double width = std::round(canvas.width * canvas.density);
    const double height = std::round(canvas.height * canvas.density);
    if (std::min(width, height) < 1 || std::max(width, height) > largestSide)
        throw Error("the size is out of range");
    const Scope::Block block(element.scope());
    element.scope().set("w", canvas.width);
    element.scope().set("h", canvas.height);
    return Painter(int(width), int(height)).run(element, canvas);
}

} // namespace jade::art
