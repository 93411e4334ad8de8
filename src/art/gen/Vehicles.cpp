// Traffic seen from above, facing up: a body sprite (wheels, glass, lights, trim) and a paint layer over it
// with holes where the glass is, in three skins and seven colours.
#include <cmath>
#include <string>

#include "Paint.h"
#include "World.h"
#include "art/SpriteNames.h"

namespace gen {
namespace {

// A rounded rectangle given by its centre, size and corner radius. The origin is the middle of the
// vehicle and y grows towards its front.
struct Box {
    double cx, cy, w, h, r;
};
// The order matters: skinName() uses the value as an index into art::names::kVehicleSkins, so the
// two lists must stay in step.
enum class Skin { Regular, Jelly, Paper };

// One kind of vehicle: its footprint, the painted panels, the glass and an unpainted cargo part.
struct Kind {
    // Becomes part of the sprite names, and drawBody() and drawPaint() compare it to pick out
    // Cisterna, Camiao and Bus, so a rename has to reach those places too.
    std::string_view name;
    double w, len;
    // An initializer_list only points at its boxes. Here the arrays live as long as the static
    // table kKinds; a Kind copied out of a local one would be left pointing at nothing.
    std::initializer_list<Box> paint;
    std::initializer_list<Box> glass;
    Box cargo;  // zero width: none
    uint32_t cargoColour;
};

const Kind kKinds[] = {
    {"Pickup",
     0.8,
     1.45,
     {{0, 0.3, 0.76, 0.8, 0.14}, {0, -0.35, 0.76, 0.7, 0.08}},
     {{0, 0.42, 0.6, 0.2, 0.05}, {0, 0.05, 0.6, 0.1, 0.03}},
     {0, -0.35, 0.58, 0.56, 0.04},
     0x4a4a50},
    {"Carro",
     0.76,
     1.3,
     {{0, 0, 0.76, 1.3, 0.26}},
     {{0, 0.22, 0.58, 0.22, 0.07}, {0, -0.3, 0.56, 0.16, 0.06}},
     {0, 0, 0, 0, 0},
     0},
    {"Jeep",
     0.84,
     1.4,
     {{0, 0, 0.84, 1.4, 0.14}},
     {{0, 0.3, 0.66, 0.2, 0.04}, {0, -0.45, 0.62, 0.12, 0.03}},
     {0, -0.05, 0.6, 0.5, 0.03},
     0x3a3a3e},
    {"Carrinha",
     0.84,
     1.5,
     {{0, 0, 0.84, 1.5, 0.16}},
     {{0, 0.5, 0.68, 0.2, 0.06}},
     {0, -0.15, 0.66, 0.9, 0.06},
     0xf0f0f0},
    {"Bus",
     0.94,
     3.0,
     {{0, 0, 0.94, 3.0, 0.16}},
     {{0, 1.3, 0.8, 0.22, 0.06}, {0, -1.38, 0.76, 0.12, 0.04}},
     {0, -0.05, 0.7, 2.3, 0.05},
     0xe8e8e8},
    {"Cisterna",
     0.9,
     3.0,
     {{0, 1.08, 0.88, 0.8, 0.16}},
     {{0, 1.25, 0.7, 0.2, 0.05}},
     {0, -0.38, 0.86, 2.1, 0.42},
     0xc8ccd4},
    {"Camiao",
     0.94,
     3.0,
     {{0, 1.08, 0.9, 0.8, 0.14}, {0, -0.38, 0.94, 2.14, 0.06}},
     {{0, 1.25, 0.72, 0.2, 0.05}},
     {0, 0.6, 0.8, 0.1, 0.02},
     0x404048},
};

// A colour's place here gives its sprite number, counted from 1: the first is Paint1. Reordering
// the list recolours existing sprite names.
const uint32_t kPaints[art::names::kPaintColours] = {0xe53935, 0x1e88e5, 0xfdd835, 0x43a047,
                                                     0x8e24aa, 0xfb8c00, 0x00acc1};

void boxPath(cairo_t* cr, const Box& b) { roundRect(cr, b.cx, b.cy, b.w, b.h, b.r); }

double line(Skin s) { return s == Skin::Paper ? 0.025 : kLine; }

// Draws from the ground up, so each layer covers the one before: shadow, wheels, chassis, cargo,
// glass, lights. The colour is left to drawPaint(), whose sprite is laid over this one.
void drawBody(cairo_t* cr, const Kind& k, Skin s) {
    // Shadow, wheels, chassis.
    roundRect(cr, 0.05, -0.05, k.w, k.len, 0.2);
    fillFlat(cr, Rgb(0x000000, s == Skin::Jelly ? 0.15 : 0.25));
    // Axles are spread evenly between points 0.3 from either end. A Bus, 3.0 long, has them at
    // 1.2, 0 and -1.2; a Carro, 1.3 long, at 0.35 and -0.35.
    const int axles = k.len > 2 ? 3 : 2;
    for (int a = 0; a < axles; ++a) {
        const double y = k.len / 2 - 0.3 - a * (k.len - 0.6) / (axles - 1);
        for (double x : {-1.0, 1.0}) {
            roundRect(cr, x * (k.w / 2 - 0.02), y, 0.12, 0.24, 0.04);
            fillOutlined(cr,
                         s == Skin::Paper   ? Rgb(0x606060)
                         : s == Skin::Jelly ? Rgb(0x30a040, 0.8)
                                            : Rgb(0x1e1e22),
                         0.02);
        }
    }
    // Drawn after the wheels to hide their inner part; they stick out 0.04 beyond the vehicle's
    // width on either side.
    roundRect(cr, 0, 0, k.w - 0.04, k.len - 0.02, 0.16);
    fillOutlined(cr, s == Skin::Paper ? Rgb(0xf4f2ec) : s == Skin::Jelly ? Rgb(0xd8ffe0, 0.7) : Rgb(0x55585f), line(s));
    if (k.cargo.w > 0) {
        boxPath(cr, k.cargo);
        fillOutlined(cr, s == Skin::Paper ? Rgb(0xe8e6e0) : Rgb(k.cargoColour, s == Skin::Jelly ? 0.75 : 1), line(s));
        // Three lids along the tank, 0.7 apart and centred on it: at -1.08, -0.38 and 0.32.
        if (k.name == "Cisterna") {
            for (int i = 0; i < 3; ++i) {
                circle(cr, 0, k.cargo.cy - 0.7 + i * 0.7, 0.1);
                fillOutlined(cr, Rgb(0x9098a0), 0.02);
            }
        }
    }
    for (const Box& g : k.glass) {
        boxPath(cr, g);
        fillOutlined(cr, s == Skin::Paper ? Rgb(0xc8dcf0) : Rgb(0x3a5a7a, s == Skin::Jelly ? 0.7 : 1), 0.02);
        roundRect(cr, g.cx - g.w * 0.25, g.cy + g.h * 0.15, g.w * 0.3, g.h * 0.25, 0.02);
        fillFlat(cr, Rgb(0xffffff, 0.45));
    }
    // Pale lights at the front, red ones at the back, mirrored left and right by the sign of x.
    for (double x : {-1.0, 1.0}) {
        circle(cr, x * (k.w / 2 - 0.12), k.len / 2 - 0.05, 0.055);
        fillFlat(cr, Rgb(0xfff6c0));
        roundRect(cr, x * (k.w / 2 - 0.12), -k.len / 2 + 0.04, 0.12, 0.05, 0.02);
        fillFlat(cr, Rgb(0xe02020));
    }
}

void drawPaint(cairo_t* cr, const Kind& k, Skin s, const Rgb& colour) {
    cairo_save(cr);
    // The glass and the cargo show through the paint.
    cairo_new_path(cr);
    // Panels and holes go into one path, and the even-odd rule keeps points covered an odd number
    // of times. On the Carro the middle (0, 0) lies in the panel alone and is painted, while (0,
    // 0.22) lies in the panel and the front glass, counts twice and stays open.
    for (const Box& p : k.paint) boxPath(cr, p);
    // The hole is 0.01 larger than the glass on each side, so the paint does not cover the pane's
    // rim.
    for (const Box& g : k.glass) boxPath(cr, {g.cx, g.cy, g.w + 0.02, g.h + 0.02, g.r});
    // Camiao and Bus get no hole here, so the paint covers their cargo box.
    if (k.cargo.w > 0 && k.name != "Camiao" && k.name != "Bus")
        boxPath(cr, {k.cargo.cx, k.cargo.cy, k.cargo.w + 0.02, k.cargo.h + 0.02, k.cargo.r});
    // The rule must be set before the clip, which reads it. Both belong to the saved state and end
    // with the restore below.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    for (const Box& p : k.paint) {
        boxPath(cr, p);
        fillOutlined(cr, s == Skin::Jelly ? colour.shade(1.15).withAlpha(0.72) : colour, line(s));
    }
    if (s == Skin::Jelly) {
        for (const Box& p : k.paint) {
            roundRect(cr, p.cx - p.w * 0.22, p.cy + p.h * 0.1, p.w * 0.18, p.h * 0.6, p.w * 0.09);
            fillFlat(cr, Rgb(0xffffff, 0.5));
        }
    } else if (s == Skin::Paper) {
        // Crayon strokes across the panels.
        for (const Box& p : k.paint)
            for (double y = p.cy - p.h / 2 + 0.06; y < p.cy + p.h / 2; y += 0.09) {
                // Strokes slant by 0.05 over the panel's width and may run past its top edge or
                // over the glass; the clip trims them.
                cairo_move_to(cr, p.cx - p.w / 2, y);
                cairo_line_to(cr, p.cx + p.w / 2, y + 0.05);
                strokeLine(cr, colour.shade(0.8).withAlpha(0.5), 0.02);
            }
    } else {
        // A racing stripe down the middle of each panel.
        for (const Box& p : k.paint) {
            cairo_rectangle(cr, p.cx - 0.05, p.cy - p.h / 2, 0.1, p.h);
            fillFlat(cr, Rgb(0xffffff, 0.3));
        }
    }
    cairo_restore(cr);
}

std::string skinName(Skin s) { return std::string(art::names::kVehicleSkins[static_cast<int>(s)]); }

// A null paint draws the whole rock with its craters. With a paint only three stars are drawn, on
// a clear ground, to lie over the rock. The nine radii are fixed, one per corner, so the outline
// is the same each time.
void drawAsteroid(cairo_t* cr, const Rgb* paint) {
    const double r[] = {0.42, 0.36, 0.44, 0.38, 0.46, 0.34, 0.4, 0.43, 0.37};
    cairo_new_path(cr);
    for (int i = 0; i < 9; ++i) {
        const double a = 2 * M_PI * i / 9;
        cairo_line_to(cr, r[i] * std::cos(a), r[i] * 1.3 * std::sin(a));
    }
    cairo_close_path(cr);
    if (!paint) {
        fillOutlined(cr, Rgb(0x7a6a5e));
        for (auto [x, y, s] : {std::tuple{-0.12, 0.2, 0.09}, {0.15, -0.1, 0.07}, {-0.05, -0.3, 0.06}}) {
            circle(cr, x, y, s);
            fillOutlined(cr, Rgb(0x5a4a40), 0.02);
        }
        return;
    }
    cairo_new_path(cr);
    for (auto [x, y] : {std::pair{0.18, 0.25}, {-0.2, -0.05}, {0.1, -0.35}}) {
        star(cr, x, y, 0.1, 0.04, 5);
        fillOutlined(cr, paint->withAlpha(0.95), 0.015);
    }
}

// Draws the car on a 12 by 20 image without antialiasing, then enlarges it with the nearest filter
// so the pixels stay hard squares. A null paint gives the body, otherwise the paint layer. The
// pointer is kept, not the colour, so it must stay valid until the drawing has run.
void addPixelCar(Atlas& atlas, const std::string& name, const Rgb* paint) {
    atlas.add(name, 0.9f, 1.5f, [paint](cairo_t* cr) {
        constexpr int w = 12, h = 20;
        cairo_surface_t* small = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* sc = cairo_create(small);
        cairo_set_antialias(sc, CAIRO_ANTIALIAS_NONE);
        auto px = [&](int x, int y, int cw, int ch, const Rgb& c) {
            cairo_rectangle(sc, x, y, cw, ch);
            setColor(sc, c);
            cairo_fill(sc);
        };
        if (!paint) {
            for (int y : {3, 14}) {
                px(0, y, 2, 4, Rgb(0x101010));
                px(10, y, 2, 4, Rgb(0x101010));
            }
            px(1, 1, 10, 18, Rgb(0x303030));
            px(3, 4, 6, 3, Rgb(0x60c0ff));
            px(3, 13, 6, 2, Rgb(0x60c0ff));
            px(2, 1, 2, 1, Rgb(0xffff80));
            px(8, 1, 2, 1, Rgb(0xffff80));
        } else {
            // Rows 2-3, 7-12 and 15-17 are painted. Rows 4-6 and 13-14 stay clear for the windows
            // of the body sprite, and row 1 for its lights.
            px(2, 2, 8, 2, *paint);
            px(2, 7, 8, 6, *paint);
            px(2, 15, 8, 3, *paint);
        }
        cairo_destroy(sc);
        cairo_save(cr);
        // Both scales come to 0.075, so pixels are square. The minus sign flips the image, whose
        // rows count downwards, so row 1 with the lights lands at the front.
        cairo_scale(cr, 0.9 / w, -1.5 / h);
        cairo_set_source_surface(cr, small, -w / 2.0, -h / 2.0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(small);
    });
}

}  // namespace

// Adds one body per skin and kind and one paint layer per colour. worldContactRows() spells the
// same names, so a change to the scheme must be made there too.
void addVehicles(Atlas& atlas) {
    for (Skin s : {Skin::Regular, Skin::Jelly, Skin::Paper})
        for (const Kind& k : kKinds) {
            const std::string look = skinName(s) + std::string(k.name);
            // Body and paint share one size so that they line up when stacked. The margin of 0.06
            // on each side holds the shadow, which reaches 0.05 past the vehicle, and the wheels.
            const float w = static_cast<float>(k.w + 0.12), h = static_cast<float>(k.len + 0.12);
            // The lambda refers to the loop's own variables, so atlas.add has to be done with it
            // before the pass ends.
            atlas.add(look, w, h, [&](cairo_t* cr) { drawBody(cr, k, s); });
            for (int c = 0; c < art::names::kPaintColours; ++c)
                atlas.add(look + "Paint" + std::to_string(c + 1), w, h,
                          [&](cairo_t* cr) { drawPaint(cr, k, s, Rgb(kPaints[c])); });
        }
    atlas.add("Asteroid", 1.0f, 1.25f, [](cairo_t* cr) { drawAsteroid(cr, nullptr); });
    addPixelCar(atlas, "Car16Bit", nullptr);
    for (int c = 0; c < art::names::kPaintColours; ++c) {
        const Rgb colour(kPaints[c]);
        const std::string n = std::to_string(c + 1);
        atlas.add("AsteroidPaint" + n, 1.0f, 1.25f, [colour](cairo_t* cr) { drawAsteroid(cr, &colour); });
        addPixelCar(atlas, "Car16BitPaint" + n, &colour);
    }
}

}  // namespace gen
