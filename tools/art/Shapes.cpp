/*
 * Turns shape elements into Cairo paths and leaves the painting to the caller. `traceShape` finds
 * the tracer by the element's name, clears the old path, lets the tracer add its points and, if
 * `taper` is given, swaps the result for the outline of a stroke of changing width. Tracers work
 * in the element's units around its origin and read their attributes as they go.
 */
#include "art/Shapes.h"

#include "art/Expression.h"
#include "art/Functions.h"
#include "art/Recipe.h"

#include <algorithm>
#include <complex>

namespace jade::art {
namespace {

using Point = std::complex<double>;

void lineTo(cairo_t* cairo, Point point) {
    cairo_line_to(cairo, point.real(), point.imag());
}

/// Corners are rounded by `r`, cut straight by `cut`, or scooped out by `notch`.
void traceRect(cairo_t* cairo, Element& element) {
    const auto [x, y, w, h] = areaOf(element);
    const double cut = element.number("cut", 0), notch = element.number("notch", 0);
    auto radii = element.numbers("r", 4);
    radii.resize(4);
    // Comes after the attributes are read, so that an empty box is not reported as having unknown
    // ones.
    if (w <= 0 || h <= 0) return;
    const Point corners[] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    // The direction of travel as a complex number; multiplying by i gives a quarter turn clockwise
    // on screen. It points to the next corner and `back` to the one before: at the top left these
    // are right and down.
    Point onward = 1;
    for (int index = 0; index < 4; ++index, onward *= Point(0, 1)) {
        const Point corner = corners[index], back = onward * Point(0, 1);
        // Kept to half the shorter side, so that two corners cannot overlap: 30 on a box of 100 by
        // 40 becomes 20.
        const double radius = std::min({radii[index], w / 2, h / 2});
        if (notch > 0) {
            // Centred on the corner itself and run backwards, so that it bends into the box. Cairo
            // joins the arcs with straight lines, which are the sides.
            cairo_arc_negative(cairo, corner.real(), corner.imag(), notch, arg(back),
                               arg(back) - radians(90));
        } else if (radius > 0) {
            const Point centre = corner + (onward + back) * radius;
            cairo_arc(cairo, centre.real(), centre.imag(), radius, arg(-onward), arg(-onward) + radians(90));
        } else {
            // With no cut both points fall on the corner, which stays sharp.
            lineTo(cairo, corner + back * cut);
            lineTo(cairo, corner + onward * cut);
        }
    }
    cairo_close_path(cairo);
}

std::vector<double> radiiOf(Element& element) {
    // Makes a missing radius an error; `numbers` alone would return an empty list.
    element.required("r");
    return element.numbers("r", 2);
}

void traceCircle(cairo_t* cairo, Element& element) {
    const auto radii = radiiOf(element), angles = element.numbers("arc", 2);
    // Scaling by 0 would break Cairo's matrix, so a vanishing circle leaves the path empty.
    if (radii.at(0) < 1e-3 || radii.at(1) < 1e-3) return;
    cairo_save(cairo);
    // A unit circle is stretched to the radii. The scale is taken off again afterwards, so a later
    // stroke has an even width.
    cairo_scale(cairo, radii[0], radii[1]);
    cairo_arc(cairo, 0, 0, 1, angles.empty() ? 0 : radians(angles[0]),
              radians(angles.empty() ? 360 : angles[1]));
    // A given arc stays open, so its stroke has two ends.
    if (angles.empty()) cairo_close_path(cairo);
    cairo_restore(cairo);
}

void traceLine(cairo_t* cairo, Element& element) {
    const auto points = element.numbers("points");
    if (points.size() < 4 || points.size() % 2) throw Error("'points' needs pairs of numbers");
    // Without a current point, the first `cairo_line_to` acts as a move.
    for (size_t index = 0; index < points.size(); index += 2)
        cairo_line_to(cairo, points[index], points[index + 1]);
}

void tracePolygon(cairo_t* cairo, Element& element) {
    traceLine(cairo, element);
    cairo_close_path(cairo);
}

/// With one radius it is a regular polygon. The first point is at the top.
void traceStar(cairo_t* cairo, Element& element) {
    const auto radii = radiiOf(element);
    // Two different radii alternate: a count of 5 with "10 4" gives 10 points, at 10, 4, 10 and so
    // on.
    const int corners = int(element.number("count", 5)) * (radii.at(0) == radii.at(1) ? 1 : 2);
    for (int index = 0; index < corners; ++index)
        lineTo(cairo, radii[index % 2] * std::polar(1.0, radians(360.0 * index / corners - 90)));
    cairo_close_path(cairo);
}

void tracePath(cairo_t* cairo, Element& element) {
    traceSvgPath(cairo, element.text("d"));
}

void tracePlot(cairo_t* cairo, Element& element) {
    const int steps = std::max(1, int(element.number("steps", 48)));
    // Both ends are included, so 48 steps give 49 points, with `u` running from 0 to 1.
    for (int step = 0; step <= steps; ++step) {
        const Scope::Block block(element.scope());
        element.scope().set("u", double(step) / steps);
        cairo_line_to(cairo, element.number("x"), element.number("y"));
    }
    traceSvgPath(cairo, element.text("then", ""));
}

void selectFont(cairo_t* cairo, const std::string& font) {
    if (font != "kai" && font != "hei") throw Error("the fonts are 'kai' and 'hei'");
    cairo_select_font_face(cairo, font == "kai" ? "LXGW WenKai" : "WenQuanYi Micro Hei",
                           CAIRO_FONT_SLANT_NORMAL,
                           font == "kai" ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_font_options_t* options = cairo_font_options_create();
    // Without hinting, letters and their advances are not snapped to the pixel grid, so the layout
    // keeps its proportions at different scales.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cairo, options);
    cairo_font_options_destroy(options);
}

/// One line whose middle is at the origin, squeezed when it is wider than `fit`.
void traceText(cairo_t* cairo, Element& element) {
    constexpr double baselineBelowMiddle = 0.36;
    const double size = element.number("size"), spacing = element.number("spacing", 0);
    selectFont(cairo, element.text("font", "kai"));
    cairo_set_font_size(cairo, size);
    const auto letters = characters(element.text("text"));
    // Holds one entry more than there are letters; the last is the end of the line. Advances of 10
    // with a spacing of 2 give 0, 12, 24 and 36 for three letters, and a width of 34 without the
    // trailing space.
    std::vector<double> starts{0};
    for (const std::string& letter : letters) {
        cairo_text_extents_t extents;
        cairo_text_extents(cairo, letter.c_str(), &extents);
        starts.push_back(starts.back() + extents.x_advance + spacing);
    }
    const double width = starts.back() - spacing, fit = element.number("fit", width);
    const std::string align = element.text("align", "center");
    const double left = align == "left" ? 0 : align == "right" ? -width : -width / 2;
    cairo_save(cairo);
    if (fit > 0 && width > fit) cairo_scale(cairo, fit / width, 1);
    for (size_t index = 0; index < letters.size(); ++index) {
        cairo_move_to(cairo, left + starts[index], size * baselineBelowMiddle);
        cairo_text_path(cairo, letters[index].c_str());
    }
    cairo_restore(cairo);
}

/// The current path as runs of points, close enough together for a width to vary along them.
std::vector<std::vector<Point>> flatten(cairo_t* cairo) {
    constexpr double longestStep = 3;
    std::vector<std::vector<Point>> runs;
    const CairoPtr<cairo_path_t> path(cairo_copy_path_flat(cairo));
    for (int index = 0; index < path->num_data; index += path->data[index].header.length) {
        const auto type = path->data[index].header.type;
        // The flat copy holds moves, lines and closes; a close has no point to read.
        if (type == CAIRO_PATH_CLOSE_PATH) continue;
        const Point point(path->data[index + 1].point.x, path->data[index + 1].point.y);
        if (type == CAIRO_PATH_MOVE_TO) runs.push_back({point});
        const Point from = runs.back().back();
        // A line of 10 units is split into 4 pieces of 2.5. For a move the distance is 0, and no
        // point is added twice.
        const double steps = std::ceil(abs(point - from) / longestStep);
        for (double step = 1; step <= steps; ++step)
            runs.back().push_back(from + (point - from) * (step / steps));
    }
    return runs;
}

/// Replaces the current path by the outline of a brush stroke along it.
void taper(cairo_t* cairo, const std::vector<double>& widths) {
    const auto runs = flatten(cairo);
    cairo_new_path(cairo);
    for (const auto& run : runs) {
        // Cairo puts a move after a close, which leaves a run of a single point. Longer runs have
        // a length above 0, so the division by it below holds.
        if (run.size() < 2) continue;
        std::vector<double> distances{0};
        for (size_t index = 1; index < run.size(); ++index)
            distances.push_back(distances.back() + abs(run[index] - run[index - 1]));
        const auto side = [&](size_t index) {
            // Taken from the point before to the point after, which smooths the direction at
            // bends; the two ends use themselves.
            const Point heading = run[std::min(index + 1, run.size() - 1)] - run[index ? index - 1 : 0];
            const double width = interpolateKeys(widths, distances[index] / distances.back());
            return width / 2 * std::polar(1.0, arg(heading) + radians(90));
        };
        cairo_new_sub_path(cairo);
        for (size_t index = 0; index < run.size(); ++index) lineTo(cairo, run[index] + side(index));
        // Goes along one side and back along the other, so the outline closes round the run.
        // Testing before the decrement keeps the unsigned index from wrapping.
        for (size_t index = run.size(); index-- > 0;) lineTo(cairo, run[index] - side(index));
        cairo_close_path(cairo);
    }
}

struct Shape {
    std::string_view name;
    void (*trace)(cairo_t*, Element&);
};

constexpr Shape shapes[] = {{"rect", traceRect},    {"circle", traceCircle}, {"line", traceLine},
                            {"poly", tracePolygon}, {"star", traceStar},     {"path", tracePath},
                            {"plot", tracePlot},    {"text", traceText}};

} // namespace

// When the name is not a shape, the current path is left as it was.
bool traceShape(cairo_t* cairo, Element& element) {
    const auto shape = std::ranges::find(shapes, element.name(), &Shape::name);
    if (shape == std::end(shapes)) return false;
    cairo_new_path(cairo);
    shape->trace(cairo, element);
    if (const auto widths = element.numbers("taper"); !widths.empty()) taper(cairo, widths);
    return true;
}

Area areaOf(Element& element) {
    auto box = element.numbers("box", 4), inset = element.numbers("inset", 2);
    // `w` and `h` start as the canvas's size, but a variable of that name set further in takes
    // their place.
    if (box.empty()) box = {0, 0, element.scope().get("w").number(), element.scope().get("h").number()};
    inset.resize(2);
    // The inset is taken off both sides: 10 on a box of 100 by 60 at (0, 0) gives 80 by 40 at (10,
    // 10). One that is too large gives a negative size, which callers have to expect.
    return {box[0] + inset[0], box[1] + inset[1], box[2] - 2 * inset[0], box[3] - 2 * inset[1]};
}

} // namespace jade::art
