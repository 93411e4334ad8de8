#pragma once
#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <utility>

// Small drawing vocabulary shared by every kind of art: colours, shapes, and the outlined cartoon fill.
namespace gen {

struct Rgb {
    double r = 0, g = 0, b = 0, a = 1;
    constexpr Rgb() = default;
    constexpr Rgb(uint32_t hex, double alpha = 1)
        : r(((hex >> 16) & 255) / 255.0), g(((hex >> 8) & 255) / 255.0), b((hex & 255) / 255.0), a(alpha) {}
    Rgb shade(double k) const;  // k < 1 darker, k > 1 lighter
    Rgb withAlpha(double alpha) const {
        Rgb c = *this;
        c.a = alpha;
        return c;
    }
};

inline constexpr double kLine = 0.035;  // outline width in world units

void setColor(cairo_t* cr, const Rgb& c);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void circle(cairo_t* cr, double cx, double cy, double r);
void roundRect(cairo_t* cr, double cx, double cy, double w, double h, double r);
void polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> pts);
// A wool cloud: bumps of radius `bump` around an ellipse.
void fluffy(cairo_t* cr, double cx, double cy, double rx, double ry, int bumps, double bump, double phase = 0);
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn = 0);
void heart(cairo_t* cr, double cx, double cy, double size);

// Fills the current path with a top-lit vertical gradient of `c` and outlines it in a darker shade.
void fillOutlined(cairo_t* cr, const Rgb& c, double line = kLine);
void fillFlat(cairo_t* cr, const Rgb& c);
void strokeLine(cairo_t* cr, const Rgb& c, double width);
// A soft round glow, bright at the centre.
void glow(cairo_t* cr, double cx, double cy, double r, const Rgb& c);
// Two eyes looking at the viewer; `closed` draws them as crosses (run over).
void eyes(cairo_t* cr, double cx, double cy, double gap, double r, bool closed, const Rgb& iris = Rgb(0x202020));

}  // namespace gen
