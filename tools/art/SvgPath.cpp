/*
 * Reads SVG path data and sends it to cairo as it goes, without storing the path. A loop picks up
 * command letters, and the matching helper takes its numbers off the front of the remaining text,
 * draws, and moves the pen. Relative coordinates and the smooth curve commands depend on the pen
 * and control point left by the command before, so each helper must leave both up to date.
 */
#include "art/Functions.h"
#include "art/Shapes.h"

#include <charconv>
#include <complex>

namespace jade::art {
namespace {

using Point = std::complex<double>;

class PathReader {
public:
    PathReader(cairo_t* cairo, std::string_view data) : cairo_(cairo), rest_(data) {
        double x = 0, y = 0;
        // Data that begins with a relative command continues from the path already there, or from
        // the origin if there is none.
        cairo_get_current_point(cairo, &x, &y);
        pen_ = start_ = control_ = {x, y};
    }

    void run() {
        char command = 0;
        while (skipSeparators()) {
            if (std::isalpha(static_cast<unsigned char>(rest_.front()))) {
                // Lower-case letters follow the upper-case ones in ASCII and mark relative
                // coordinates.
                relative_ = rest_.front() >= 'a';
                command = char(std::toupper(rest_.front()));
                rest_.remove_prefix(1);
            }
            trace(command);
            // Further numbers repeat the command, except that those after a move are lines.
            if (command == 'M') command = 'L';
            // A close takes no numbers, so repeating it would never use up the text. With 0, a
            // stray number after it ends in the error of `trace`.
            if (command == 'Z') command = 0;
        }
    }

private:
    void trace(char command) {
        switch (command) {
        case 'M': pen_ = start_ = control_ = point(); return cairo_move_to(cairo_, pen_.real(), pen_.imag());
        case 'L': return line(point());
        case 'H': return line({number() + (relative_ ? pen_.real() : 0), pen_.imag()});
        case 'V': return line({pen_.real(), number() + (relative_ ? pen_.imag() : 0)});
        case 'C': return cubic(point());
        // Mirrors the last control point in the pen: pen (10, 0) and control (8, 3) give (12, -3).
        // Moves, lines, arcs and closes set the control to the pen, so the mirror image is then
        // the pen itself.
        case 'S': return cubic(2.0 * pen_ - control_);
        case 'Q': return quadratic(point());
        case 'T': return quadratic(2.0 * pen_ - control_);
        case 'A': return arc();
        case 'Z': pen_ = control_ = start_; return cairo_close_path(cairo_);
        default: throw Error("bad path command before '" + std::string(rest_.substr(0, 20)) + "'");
        }
    }

    void line(Point end) {
        cairo_line_to(cairo_, end.real(), end.imag());
        pen_ = control_ = end;
    }

    void cubic(Point first) {
        // The points of a relative curve all count from its start, so the pen must not move until
        // `curve` has drawn.
        control_ = point();
        curve(first, control_, point());
    }

    void quadratic(Point control) {
        const Point end = point();
        control_ = control;
        // Cairo draws only cubic curves, so the control point is split in two: from (0, 0) by (3,
        // 6) to (6, 0) gives (2, 4) and (4, 4). `control_` keeps the undivided point for a
        // following T.
        curve((pen_ + 2.0 * control) / 3.0, (end + 2.0 * control) / 3.0, end);
    }

    void curve(Point first, Point second, Point end) {
        cairo_curve_to(cairo_, first.real(), first.imag(), second.real(), second.imag(), end.real(),
                       end.imag());
        pen_ = end;
    }

    /// Solved in the space where the ellipse is a circle and the pen is at the origin.
    void arc() {
        const double radiusX = number(), radiusY = number(), tilt = radians(number());
        const bool large = number() != 0, clockwise = number() != 0;
        const Point end = point();
        // Without a usable radius or any distance there is no ellipse to solve, and the chord's
        // length is a divisor below.
        if (radiusX <= 0 || radiusY <= 0 || end == pen_) return line(end);
        const Point untilted = (end - pen_) * std::polar(1.0, -tilt);
        const Point chord(untilted.real() / radiusX, untilted.imag() / radiusY);
        // If the ends are too far apart, the circle grows until they fit: radii of 5 and a
        // distance of 20 give a half chord of 2, so radius 2 in place of 1.
        const double half = abs(chord) / 2, radius = std::max(1.0, half);
        const double rise = std::sqrt(radius * radius - half * half) * (large == clockwise ? -1 : 1);
        // The centre lies off the chord's middle, at right angles to it. With radii 10 and an end
        // 10 right and 10 down, the small clockwise arc has chord (1, 1) and centre (0, 1).
        const Point centre = chord / 2.0 + chord / abs(chord) * Point(0, rise);
        // The transform turns the circle back into the tilted ellipse while the arc is added.
        // Restoring it leaves the path intact, since cairo does not keep the path in its saved
        // state.
        cairo_save(cairo_);
        cairo_translate(cairo_, pen_.real(), pen_.imag());
        cairo_rotate(cairo_, tilt);
        cairo_scale(cairo_, radiusX, radiusY);
        (clockwise ? cairo_arc : cairo_arc_negative)(cairo_, centre.real(), centre.imag(), radius,
                                                     arg(-centre), arg(chord - centre));
        cairo_restore(cairo_);
        pen_ = control_ = end;
    }

    Point point() {
        const Point given{number(), number()};
        return relative_ ? pen_ + given : given;
    }

    double number() {
        skipSeparators();
        double value = 0;
        // Stops at the first character that cannot continue the number, so "10-5" reads as 10 and
        // then -5 without a separator.
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc())
            throw Error("the path needs a number before '" + std::string(rest_.substr(0, 20)) + "'");
        rest_.remove_prefix(end - rest_.data());
        return value;
    }

    bool skipSeparators() {
        // When only separators are left the search finds nothing, and the clamp then removes the
        // whole rest.
        rest_.remove_prefix(std::min(rest_.find_first_not_of(" ,\n\t"), rest_.size()));
        return !rest_.empty();
    }

    cairo_t* cairo_;
    std::string_view rest_;
    bool relative_ = false;
    Point pen_, start_, control_;
};

} // namespace

void traceSvgPath(cairo_t* cairo, std::string_view data) {
    PathReader(cairo, data).run();
}

} // namespace jade::art
