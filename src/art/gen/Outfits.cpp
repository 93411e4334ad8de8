// What goes around a body plan: the drawing of a whole figure with its see-through, pixel and enclosing looks
// (space helmet, ice cube, tea cup, fairy wings, ghostly sheet).
#include <cmath>

#include "FigureParts.h"

namespace gen {
namespace {
using namespace parts;

// Indexed by the numeric value of Recipe's base in drawBody without a range check, so the order
// here must match that enum and each of its values needs an entry.
constexpr BaseFn kBases[] = {drawSheep, drawHuman, drawBall,      drawPenguin, drawBeast, drawBird,  drawBug,
                             drawPlane, drawPhone, drawPaperClip, drawKnight,  drawCar,   drawStick, drawCube};

void behind(cairo_t* cr, const Recipe& r, View v, int step) {
    if (has(r, kFairyWings)) {
        const double flap = step ? 0.7 : 1.0;
        for (double s : {-1.0, 1.0}) {
            // The side view faces right, so only the wing on the left, behind the back, is drawn.
            if (v == View::Side && s > 0) continue;
            cairo_save(cr);
            cairo_translate(cr, 0, 0.0);
            // Scaling x about the centre line folds the wings: at 0.7 the upper wing's centre
            // moves from 0.25 to 0.175. The restore below keeps this squeeze away from the body.
            cairo_scale(cr, v == View::Side ? 0.55 : flap, 1);
            ellipse(cr, s * 0.25, 0.12, 0.2, 0.13);
            ellipse(cr, s * 0.2, -0.08, 0.13, 0.09);
            fillOutlined(cr, Rgb(0xbff0ff, 0.7), 0.02);
            cairo_restore(cr);
        }
    }
}

void around(cairo_t* cr, const Recipe& r, View v, int step) {
    const double bob = step ? 0.015 : 0;
    if (has(r, kSpaceHelmet)) {
        // The glass follows the head, which sits at x = 0.24 from the side, and rises with the bob
        // on either stride. Its low opacity keeps the face visible.
        circle(cr, v == View::Side ? 0.24 : 0, (v == View::Back ? 0.16 : 0.1) + bob, 0.26);
        setColor(cr, Rgb(0xc8f0ff, 0.28));
        cairo_fill_preserve(cr);
        strokeLine(cr, Rgb(0xe8eef4), 0.04);
        ellipse(cr, (v == View::Side ? 0.24 : 0) - 0.1, 0.22 + bob, 0.06, 0.1);
        fillFlat(cr, Rgb(0xffffff, 0.6));
    }
    if (has(r, kMotoHelmet)) {
        const double hx = v == View::Side ? 0.24 : 0, hy = (v == View::Back ? 0.16 : 0.1) + bob;
        // Without a new sub path the arc would be joined by a line to any point left over from
        // earlier drawing.
        cairo_new_sub_path(cr);
        // Slightly more than a half circle, closed by a straight lower edge about 0.03 below the
        // centre, since 0.2 * sin(0.15) is roughly 0.03.
        cairo_arc(cr, hx, hy, 0.2, -0.15, M_PI + 0.15);
        cairo_close_path(cr);
        fillOutlined(cr, r.accent);
        if (v != View::Back) {
            roundRect(cr, hx + (v == View::Side ? 0.08 : 0), hy + 0.02, v == View::Side ? 0.14 : 0.26, 0.08, 0.03);
            fillFlat(cr, Rgb(0x203040, 0.85));
        }
        roundRect(cr, hx, hy + 0.15, 0.06, 0.08, 0.02);
        fillFlat(cr, kWhite);
    }
    if (has(r, kCup)) {
        // The cup is painted over the finished body, so the figure seems to sit in it with its
        // lower part hidden.
        cairo_move_to(cr, -0.3, -0.02);
        cairo_line_to(cr, 0.3, -0.02);
        cairo_line_to(cr, 0.24, -0.42);
        cairo_line_to(cr, -0.24, -0.42);
        cairo_close_path(cr);
        fillOutlined(cr, r.accent);
        ellipse(cr, 0.33, -0.18, 0.08, 0.1);
        strokeLine(cr, r.accent.shade(0.6), 0.04);
        roundRect(cr, 0, -0.2, 0.5, 0.06, 0.02);
        fillFlat(cr, Rgb(0x8ac0e8));
        ellipse(cr, 0, -0.44, 0.36, 0.05);
        fillOutlined(cr, r.accent.shade(0.92));
    }
    if (has(r, kIceCube)) {
        // Last of the looks, so the ice also covers a helmet or cup worn with it.
        roundRect(cr, 0, -0.02, 0.86, 0.9, 0.08);
        setColor(cr, Rgb(0xa8e4ff, 0.35));
        cairo_fill_preserve(cr);
        strokeLine(cr, Rgb(0xe8fbff, 0.95), 0.03);
        polygon(cr, {{-0.34, 0.38}, {-0.2, 0.38}, {-0.34, 0.2}});
        fillFlat(cr, Rgb(0xffffff, 0.8));
    }
}

void drawBody(cairo_t* cr, const Recipe& r, View v, int step, bool dead) {
    cairo_save(cr);
    cairo_scale(cr, r.scale, r.scale);
    // Keeps the feet line y = -0.46 in place at any scale. At scale 0.5 the shift is -0.46, and
    // 0.5 * (-0.46 - 0.46) is again -0.46. The scale must not be zero.
    cairo_translate(cr, 0, -0.46 * (1 - r.scale) / r.scale);
    behind(cr, r, v, step);
    kBases[static_cast<int>(r.base)](cr, r, v, step, dead);
    around(cr, r, v, step);
    cairo_restore(cr);
}

}  // namespace

void drawFigure(cairo_t* cr, const Recipe& r, View view, int step, bool dead) {
    // A soft shadow under every figure grounds it on the road.
    ellipse(cr, 0, -0.45, 0.3 * r.scale, 0.07);
    fillFlat(cr, Rgb(0x000000, 0.22));
    // This branch returns early, so the pixel look takes precedence over the sheet, sparkle and
    // tilt looks. The shadow above stays smooth because it is already on the target.
    if (has(r, kPixel)) {
        // Drawn small and blown up without smoothing: a figure from an old console.
        const int px = 22;
        cairo_surface_t* small = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, px, px);
        cairo_t* sc = cairo_create(small);
        cairo_translate(sc, px / 2.0, px / 2.0);
        // The 22 pixels span 1.125 units, about 0.05 units each. The negative y scale turns the
        // image's downward axis into the upward one the figures use, and the scale at the blow-up
        // below flips it back.
        cairo_scale(sc, px / 1.125, -px / 1.125);
        cairo_set_antialias(sc, CAIRO_ANTIALIAS_NONE);
        drawBody(sc, r, view, step, dead);
        cairo_destroy(sc);
        cairo_save(cr);
        cairo_scale(cr, 1.125 / px, -1.125 / px);
        cairo_set_source_surface(cr, small, -px / 2.0, -px / 2.0);
        // The filter belongs to the current source pattern, so it has to be set after the surface
        // becomes the source.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(small);
        return;
    }
    if (has(r, kSheet)) {
        // It floats, glows and lets the road show through.
        const double lift = dead ? 0 : 0.05 + (step ? 0.03 : 0);
        glow(cr, 0, lift, 0.52, r.accent.withAlpha(0.55));
        // The group flattens the ghost first and then fades it as a whole, so its overlapping
        // parts do not show through each other. Popping the group also undoes the translate.
        cairo_push_group(cr);
        cairo_translate(cr, 0, lift);
        ghost(cr, r, view, step, dead);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 0.85);
        return;
    }
    // No return here: the glow lies behind the body and stays upright even when the figure tilts.
    if (has(r, kSparkle) && !dead) glow(cr, 0, -0.02, 0.55, Rgb(0xffe070, 0.6));
    if (has(r, kTilt) && !dead) {
        // Reeling: leaning one way, then the other, from the feet.
        cairo_save(cr);
        // Moves the pivot to the feet. Turning about the origin would swing them off the shadow.
        cairo_translate(cr, 0, -0.45);
        cairo_rotate(cr, step > 0 ? -0.2 : step < 0 ? 0.14 : 0.1);
        cairo_translate(cr, 0, 0.45);
        drawBody(cr, r, view, step, dead);
        cairo_restore(cr);
        return;
    }
    drawBody(cr, r, view, step, dead);
}

}  // namespace gen
