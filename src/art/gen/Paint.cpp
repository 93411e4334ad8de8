/*
 * Small drawing vocabulary on top of cairo, in two stages. The shape functions add outlines to the
 * context's current path and paint nothing; a fill or stroke function then paints that path and
 * leaves it empty for the next shape. Several shapes can be gathered before one paint call and are
 * then treated as a single area. The glow and the eyes do both stages themselves and so expect an
 * empty path on entry. Source colour and line width stay changed in the context afterwards.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>

namespace gen {

// Below 1 the factor darkens by multiplying; above 1 it moves each channel towards white. For a
// channel of 0.5, 0.85 gives 0.425 and 1.18 gives 0.5 + 0.5 * 0.18 = 0.59. Alpha is unchanged.
Rgb Rgb::shade(double k) const {
    Rgb c = *this;
    auto f = [k](double v) { return k < 1 ? v * k : v + (1 - v) * (k - 1); };
    c.r = std::clamp(f(r), 0.0, 1.0);
    c.g = std::clamp(f(g), 0.0, 1.0);
    c.b = std::clamp(f(b), 0.0, 1.0);
    return c;
}

void setColor(cairo_t* cr, const Rgb& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// Draws a unit circle under a stretched transform. Restoring before the stroke keeps the outline
// evenly thick, while the path keeps its stretched shape. Neither radius may be zero, since cairo
// rejects such a scale and the context stays in an error state.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
    // Stops cairo from joining the arc to the current point with a straight line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
}

void roundRect(cairo_t* cr, double cx, double cy, double w, double h, double r) {
    // A larger radius would make the corners cross. With w 0.2, h 0.04 and r 0.05 it becomes 0.02,
    // which gives half-round ends.
    r = std::min({r, w / 2, h / 2});
    const double x0 = cx - w / 2, x1 = cx + w / 2, y0 = cy - h / 2, y1 = cy + h / 2;
    cairo_new_sub_path(cr);
    // Only the corners are drawn; cairo links each arc to the end of the one before with a
    // straight edge.
    cairo_arc(cr, x1 - r, y0 + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x1 - r, y1 - r, r, 0, M_PI / 2);
    cairo_arc(cr, x0 + r, y1 - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x0 + r, y0 + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> pts) {
    bool first = true;
    for (auto [x, y] : pts) {
        if (first) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
        first = false;
    }
    cairo_close_path(cr);
}

// Walks round an ellipse and replaces each slice with an outward curve, giving a woolly edge. The
// phase is counted in bumps, so 0.5 turns the outline by half a bump and 1 gives the same outline
// again.
void fluffy(cairo_t* cr, double cx, double cy, double rx, double ry, int bumps, double bump, double phase) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < bumps; ++i) {
        const double a0 = 2 * M_PI * (i + phase) / bumps, a1 = 2 * M_PI * (i + 1 + phase) / bumps;
        const double x0 = cx + rx * std::cos(a0), y0 = cy + ry * std::sin(a0);
        const double x1 = cx + rx * std::cos(a1), y1 = cy + ry * std::sin(a1);
        const double am = (a0 + a1) / 2;
        // A point beyond the middle of the slice. It sets the direction and strength of the
        // curve's handles; the outline itself does not reach it.
        const double bx = cx + (rx + bump * 1.6) * std::cos(am), by = cy + (ry + bump * 1.6) * std::sin(am);
        if (i == 0) cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, x0 + (bx - cx) * 0.35, y0 + (by - cy) * 0.35, x1 + (bx - cx) * 0.35, y1 + (by - cy) * 0.35,
                       x1, y1);
    }
    cairo_close_path(cr);
}

// Alternates outer and inner corners, starting with an outer one at the top when turn is 0. Five
// points give ten corners, 36 degrees apart.
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        const double a = M_PI / 2 + turn + M_PI * i / points;
        const double r = i % 2 ? inner : outer;
        if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void heart(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_sub_path(cr);
    // Starts at the lower tip; the two curves mirror each other and meet in the notch at cy + 0.45
    // * s.
    cairo_move_to(cr, cx, cy - s);
    cairo_curve_to(cr, cx - s * 1.4, cy - s * 0.1, cx - s * 0.9, cy + s * 1.1, cx, cy + s * 0.45);
    cairo_curve_to(cr, cx + s * 0.9, cy + s * 1.1, cx + s * 1.4, cy - s * 0.1, cx, cy - s);
    cairo_close_path(cr);
}

void fillOutlined(cairo_t* cr, const Rgb& c, double line) {
    double x0, y0, x1, y1;
    // Measured before painting, because the gradient has to span the path's full height. Shapes
    // gathered in one path therefore share one run from light top to dark bottom.
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y1, 0, y0);
    const Rgb top = c.shade(1.18), bottom = c.shade(0.85);
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, c.a);
    cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, c.a);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    if (line > 0) {
        // The outline is a darker, more solid version of the fill: alpha 0.7 becomes 0.9, capped
        // at 1.
        setColor(cr, c.shade(0.45).withAlpha(std::min(1.0, c.a + 0.2)));
        cairo_set_line_width(cr, line);
        cairo_stroke(cr);
    } else {
        // The preserving fill leaves the path in place, so without a stroke it must be cleared or
        // it would join the next shape.
        cairo_new_path(cr);
    }
}

void fillFlat(cairo_t* cr, const Rgb& c) {
    setColor(cr, c);
    cairo_fill(cr);
}

void strokeLine(cairo_t* cr, const Rgb& c, double width) {
    setColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void glow(cairo_t* cr, double cx, double cy, double r, const Rgb& c) {
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, c.a);
    // Same colour with zero alpha, so the light fades out without turning dark at the edge.
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    circle(cr, cx, cy, r);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// The gap is measured between the eye centres, so 0.18 places them 0.09 to either side of cx.
// Closed eyes become crosses and ignore the iris colour.
void eyes(cairo_t* cr, double cx, double cy, double gap, double r, bool closed, const Rgb& iris) {
    for (double s : {-1.0, 1.0}) {
        const double x = cx + s * gap / 2;
        if (closed) {
            cairo_move_to(cr, x - r, cy - r);
            cairo_line_to(cr, x + r, cy + r);
            cairo_move_to(cr, x - r, cy + r);
            cairo_line_to(cr, x + r, cy - r);
            strokeLine(cr, Rgb(0x202020), r * 0.55);
            continue;
        }
        circle(cr, x, cy, r);
        fillFlat(cr, Rgb(0xffffff));
        // The iris sits slightly low: its lower edge is at 0.15 + 0.6 = 0.75 of the radius, still
        // inside the white. The highlight goes on last, up and to the right.
        circle(cr, x, cy - r * 0.15, r * 0.6);
        fillFlat(cr, iris);
        circle(cr, x + r * 0.25, cy + r * 0.2, r * 0.22);
        fillFlat(cr, Rgb(0xffffff));
    }
}

}  // namespace gen
