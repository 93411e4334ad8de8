// Animal body plans: penguin, four-legged beasts (wolf, dinosaur, dragon), the rooster and the butterfly.
#include <cmath>

#include "FigureParts.h"

namespace gen::parts {

// step is -1, 0 or 1: the sign picks the raised foot, and any nonzero step lifts the body by
// 0.015. The feet are painted before the rotation below, so they stay on the ground while the
// body, flippers, face and hat rock together.
void drawPenguin(cairo_t* cr, const Recipe& r, View v, int step, bool dead) {
    const double bob = step ? 0.015 : 0, sway = step * 0.04;
    for (int s : {-1, 1}) {
        ellipse(cr, s * 0.1 + (v == View::Side ? 0.06 : 0), -0.43 + (step == s ? 0.03 : 0), 0.09, 0.04);
        fillOutlined(cr, r.limbs);
    }
    cairo_save(cr);
    cairo_rotate(cr, sway * 0.5);
    ellipse(cr, 0, -0.04 + bob, 0.25, 0.38);
    fillOutlined(cr, r.body);
    if (v != View::Back) {
        ellipse(cr, v == View::Side ? 0.1 : 0, -0.1 + bob, v == View::Side ? 0.13 : 0.18, 0.28);
        fillFlat(cr, r.face);
    }
    for (double s : {-1.0, 1.0}) {
        // In profile only the flipper with s = 1 is painted, close to the middle of the body.
        if (v == View::Side && s < 0) continue;
        cairo_save(cr);
        cairo_translate(cr, v == View::Side ? -0.02 : s * 0.24, -0.02 + bob);
        // As s × s is 1, the angle comes to s × 0.35 + step × 0.2, so both flippers swing the same
        // way. With step 1 they stand at 0.55 and -0.15 radians.
        cairo_rotate(cr, s * (0.35 + step * s * 0.2));
        ellipse(cr, 0, -0.05, 0.06, 0.18);
        fillOutlined(cr, r.body.shade(0.85));
        cairo_restore(cr);
    }
    if (v != View::Back) {
        face(cr, r, v == View::Side ? 0.06 : 0, 0.17 + bob, 0.12, v, dead);
        polygon(cr, {{v == View::Side ? 0.16 : -0.05, 0.1 + bob},
                     {v == View::Side ? 0.16 : 0.05, 0.1 + bob},
                     {v == View::Side ? 0.28 : 0, v == View::Side ? 0.07 + bob : 0.03 + bob}});
        fillOutlined(cr, r.limbs, 0.015);
    }
    hat(cr, r, 0, 0.2 + bob, 0.14, v);
    cairo_restore(cr);
}

// Four legs, a long body and a head with a snout; the dinosaur and dragon get spines, the dragon wings.
void drawBeast(cairo_t* cr, const Recipe& r, View v, int step, bool dead) {
    // Painting runs from back to front: tail, wings and legs go first so that the body hides where
    // they join, then the spines, and the head last.
    const double bob = step ? 0.015 : 0;
    if (has(r, kTail)) {
        if (v == View::Side) {
            // Only the tip follows the step, up or down by 0.03, while the root rides with the
            // body. From the front or back the tail shifts sideways instead.
            polygon(cr, {{-0.2, 0.0 + bob}, {-0.46, -0.05 + step * 0.03}, {-0.2, -0.2 + bob}});
        } else {
            ellipse(cr, step * 0.04, -0.28, 0.07, 0.12);
        }
        fillOutlined(cr, r.body);
    }
    if (has(r, kWings)) {
        for (double s : {-1.0, 1.0}) {
            // The profile faces +x, so the one wing kept is s = -1, swept back from x = -0.05.
            if (v == View::Side && s > 0) continue;
            const double wx = v == View::Side ? -0.05 : s * 0.2;
            polygon(cr, {{wx, 0.02 + bob},
                         {wx + (v == View::Side ? -0.15 : s * 0.25), 0.32 + bob},
                         {wx + (v == View::Side ? -0.25 : s * 0.3), 0.05 + bob}});
            fillOutlined(cr, r.accent);
        }
    }
    legs(cr, r, v, step, -0.18, 0.1, v == View::Side ? 4 : 2);
    const double bx = v == View::Side ? -0.04 : 0;
    ellipse(cr, bx, -0.1 + bob, v == View::Side ? 0.27 : 0.22, 0.2);
    fillOutlined(cr, r.body);
    if (v != View::Back) {
        ellipse(cr, v == View::Side ? 0.02 : 0, -0.14 + bob, v == View::Side ? 0.16 : 0.13, 0.13);
        fillFlat(cr, r.face);
    }
    if (has(r, kSpines)) {
        for (int i = 0; i < 3; ++i) {
            // In profile the spines run along the back at x = -0.2, -0.08 and 0.04; otherwise they
            // are stacked down the middle at 0.1, -0.02 and -0.14, plus the bob.
            const double x = v == View::Side ? -0.2 + i * 0.12 : 0;
            const double y = v == View::Side ? 0.1 + bob : 0.1 - i * 0.12 + bob;
            polygon(cr, {{x - 0.05, y - 0.02}, {x, y + 0.08}, {x + 0.05, y - 0.02}});
            if (v == View::Front && i > 0) {
                // From the front only the topmost spine shows. Cairo keeps a path until it is
                // painted or cleared, so without this the skipped triangle would be filled along
                // with the next shape.
                cairo_new_path(cr);
                continue;
            }
            fillOutlined(cr, r.accent);
        }
    }
    const double hx = v == View::Side ? 0.2 : 0, hy = 0.16 + bob, hr = 0.17;
    // Headwear goes down before the head, which then covers its lower part.
    hat(cr, r, hx, hy, hr, v);
    ellipse(cr, hx, hy, hr, hr * 0.95);
    fillOutlined(cr, r.body);
    if (v != View::Back) {
        const double sx = v == View::Side ? hx + 0.12 : hx;
        ellipse(cr, sx, hy - 0.07, v == View::Side ? 0.12 : 0.1, 0.07);
        fillOutlined(cr, r.face);
        ellipse(cr, sx + (v == View::Side ? 0.08 : 0), hy - 0.04, 0.03, 0.02);
        fillFlat(cr, kInk);
        face(cr, r, hx, hy + 0.05, 0.13, v, dead);
        // Teeth depend on the colour and not on a flag: no horns, and an accent with red and green
        // both above 0.9. The wolf's white passes, the dinosaur's 0xf0a030 fails on green (about
        // 0.63), and the dragon is ruled out by its horns. Giving another hornless beast a pale
        // accent would give it teeth as well.
        if (has(r, kHorns) == false && r.accent.r > 0.9 && r.accent.g > 0.9 && !dead) {
            for (double s : {-0.03, 0.03}) {
                polygon(cr, {{sx + s - 0.015, hy - 0.1}, {sx + s + 0.015, hy - 0.1}, {sx + s, hy - 0.15}});
                fillFlat(cr, kWhite);
            }
        }
    }
}

void drawBird(cairo_t* cr, const Recipe& r, View v, int step, bool dead) {
    const double bob = step ? 0.015 : 0;
    for (int s : {-1, 1}) {
        const double x = s * 0.08 + (v == View::Side ? 0.02 : 0);
        // Hip, ankle and toe form one open line. The hip stays at -0.2, so raising a foot by 0.04
        // shortens the leg.
        cairo_move_to(cr, x, -0.2);
        cairo_line_to(cr, x, -0.44 + (step == s ? 0.04 : 0));
        cairo_line_to(cr, x + 0.07, -0.45 + (step == s ? 0.04 : 0));
        strokeLine(cr, r.limbs, 0.035);
    }
    // Tail feathers in the accent colours.
    if (v != View::Front) {
        for (int i = 0; i < 3; ++i) {
            cairo_save(cr);
            cairo_translate(cr, v == View::Side ? -0.18 : 0, -0.02 + bob);
            // Each feather turns about its root, because the ellipse is centred 0.16 above the
            // moved origin. The three fan out at -0.45, 0 and 0.45 radians, and the added 0.6
            // leans the fan backwards in profile.
            cairo_rotate(cr, (v == View::Side ? 0.6 : 0) + (i - 1) * 0.45);
            ellipse(cr, 0, 0.16, 0.06, 0.17);
            fillOutlined(cr, i == 1 ? r.accent : r.face);
            cairo_restore(cr);
        }
    }
    ellipse(cr, 0, -0.08 + bob, 0.23, 0.2);
    fillOutlined(cr, r.body);
    // Painted hearts and flowers on the body.
    struct Dab {
        double x, y;
        uint32_t c;
    };
    // These colours are fixed, so the dabs stay the same whatever the recipe, and they show in
    // each view.
    for (const Dab& d : {Dab{-0.08, -0.06, 0xe83030u}, Dab{0.09, -0.12, 0xf0c020u}, Dab{0.0, -0.18, 0x30a0e0u}}) {
        heart(cr, d.x, d.y + bob, 0.05);
        fillFlat(cr, Rgb(d.c));
    }
    const double hx = v == View::Side ? 0.14 : 0, hy = 0.17 + bob;
    hat(cr, r, hx, hy, 0.13, v);
    circle(cr, hx, hy, 0.13);
    fillOutlined(cr, r.body);
    if (v != View::Back) {
        face(cr, r, hx, hy + 0.02, 0.1, v, dead);
        const double bx = v == View::Side ? hx + 0.12 : hx;
        polygon(cr, {{bx - 0.04, hy - 0.02}, {bx + 0.04, hy - 0.02}, {bx + (v == View::Side ? 0.1 : 0), hy - 0.07}});
        fillOutlined(cr, Rgb(0xf0b020), 0.015);
        ellipse(cr, bx - (v == View::Side ? 0.03 : 0), hy - 0.11, 0.03, 0.05);
        fillFlat(cr, Rgb(0xe02020));
    }
}

void drawBug(cairo_t* cr, const Recipe& r, View v, int step, bool dead) {
    // Only whether step is zero counts here: -1 and 1 both narrow the wings to three quarters.
    const double flap = step ? 0.75 : 1.0, bob = step ? 0.02 : 0;
    for (double s : {-1.0, 1.0}) {
        if (v == View::Side && s < 0) continue;
        cairo_save(cr);
        cairo_translate(cr, 0, 0.0 + bob);
        // Scaling about x = 0 folds the wings towards the body: the outer edge at 0.46 comes in to
        // 0.345 with a flap of 0.75. In profile the half width replaces the flap.
        cairo_scale(cr, v == View::Side ? 0.5 : flap, 1);
        ellipse(cr, s * 0.24, 0.1, 0.22, 0.2);
        fillOutlined(cr, r.accent);
        ellipse(cr, s * 0.2, -0.16, 0.15, 0.13);
        fillOutlined(cr, r.accent.shade(0.85));
        circle(cr, s * 0.26, 0.12, 0.07);
        fillFlat(cr, r.face.withAlpha(0.9));
        cairo_restore(cr);
    }
    ellipse(cr, 0, -0.05 + bob, 0.06, 0.25);
    fillOutlined(cr, r.body);
    circle(cr, 0, 0.24 + bob, 0.09);
    fillOutlined(cr, r.body);
    for (double s : {-1.0, 1.0}) {
        cairo_move_to(cr, s * 0.03, 0.3 + bob);
        // The curve's far points leave out the bob, so the tips hold still while the roots move
        // with the head.
        cairo_curve_to(cr, s * 0.06, 0.4, s * 0.12, 0.44, s * 0.14, 0.42);
        strokeLine(cr, r.body.shade(0.5), 0.018);
    }
    if (v != View::Back) eyes(cr, 0, 0.25 + bob, 0.08, 0.03, dead);
}

}  // namespace gen::parts
