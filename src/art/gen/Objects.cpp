// Characters that are things: the paper plane, the old phone, the paper clip, the chess knight, the time-travel
// car, the stick figure and the blocky sheep.
#include <cmath>

#include "FigureParts.h"

namespace gen::parts {
namespace {

// Things seen from above point where they go: up, down or right.
double heading(View v) { return v == View::Back ? 0 : v == View::Front ? M_PI : -M_PI / 2; }

}  // namespace

void drawPlane(cairo_t* cr, const Recipe& r, View v, int step, bool dead) {
    cairo_save(cr);
    // The nose is drawn at (0, 0.45), pointing up. For the side view the turn of -90 degrees
    // carries it to (0.45, 0), pointing right.
    cairo_rotate(cr, heading(v));
    cairo_rotate(cr, step * 0.06);
    polygon(cr, {{0, 0.45}, {-0.36, -0.35}, {0, -0.2}});
    fillOutlined(cr, r.body);
    // The second wing shares the centre line from (0, 0.45) to (0, -0.2) with the first, and its
    // darker shade sets the two halves apart. The narrow fold drawn next covers that seam, so it
    // has to come after both wings.
    polygon(cr, {{0, 0.45}, {0.36, -0.35}, {0, -0.2}});
    fillOutlined(cr, r.body.shade(0.88));
    polygon(cr, {{0, 0.45}, {-0.06, -0.3}, {0, -0.2}, {0.06, -0.3}});
    fillOutlined(cr, r.face);
    cairo_move_to(cr, -0.18, -0.05);
    cairo_line_to(cr, -0.05, 0.2);
    strokeLine(cr, Rgb(0xb8c4d8), 0.012);
    cairo_restore(cr);
    // Drawn after the restore, so the crosses stay upright whatever the heading. A live plane has
    // no eyes.
    if (dead) eyes(cr, 0, 0, 0.14, 0.04, true);
}

void drawPhone(cairo_t* cr, const Recipe& r, View v, int step, bool dead) {
    cairo_save(cr);
    cairo_rotate(cr, step * 0.07);
    roundRect(cr, 0, -0.02, 0.42, 0.84, 0.14);
    fillOutlined(cr, r.body);
    // From behind there is only a back plate. This early exit needs its own restore to balance the
    // save above.
    if (v == View::Back) {
        roundRect(cr, 0, -0.05, 0.3, 0.5, 0.06);
        fillOutlined(cr, r.body.shade(0.8));
        cairo_restore(cr);
        return;
    }
    roundRect(cr, 0, 0.16, 0.28, 0.24, 0.04);
    fillOutlined(cr, r.face);
    // The phone body has no side drawing, so the side view shows the same screen and asks for the
    // front face to match it.
    face(cr, r, 0, 0.17, 0.08, v == View::Side ? View::Front : v, dead);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // Keys sit 0.1 apart and are 0.075 wide, which leaves gaps of 0.025. Rows run
            // downwards from y = -0.1 to -0.27.
            roundRect(cr, -0.1 + col * 0.1, -0.1 - row * 0.085, 0.075, 0.055, 0.02);
            fillOutlined(cr, r.accent, 0.01);
        }
    // This bar fills the space between screen and keys: it spans -0.04 to 0, while the screen ends
    // at 0.04 and the top keys at about -0.07.
    roundRect(cr, 0, -0.02, 0.2, 0.04, 0.02);
    fillFlat(cr, r.limbs);
    cairo_restore(cr);
}

void drawPaperClip(cairo_t* cr, const Recipe& r, View v, int step, bool dead) {
    cairo_save(cr);
    cairo_rotate(cr, step * 0.08);
    // A wire bent in three loops.
    cairo_move_to(cr, 0.06, -0.25);
    cairo_line_to(cr, 0.06, 0.22);
    // Cairo joins the current point to the start of an arc with a straight line, so centre and
    // radius must agree with the wire on both sides: -0.02 + 0.08 = 0.06 and -0.02 - 0.08 = -0.1.
    // Moving one number alone puts a kink in the wire.
    cairo_arc(cr, -0.02, 0.22, 0.08, 0, M_PI);
    cairo_line_to(cr, -0.1, -0.32);
    cairo_arc_negative(cr, 0.0, -0.32, 0.1, M_PI, 0);
    cairo_line_to(cr, 0.1, 0.3);
    cairo_arc(cr, -0.03, 0.3, 0.13, 0, M_PI);
    cairo_line_to(cr, -0.16, -0.1);
    cairo_set_line_width(cr, 0.07);
    setColor(cr, r.body.shade(0.5));
    // The path is kept and stroked again, narrower and lighter, on top. That leaves a dark rim of
    // (0.07 - 0.045) / 2 = 0.0125 on each side.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 0.045);
    setColor(cr, r.body);
    cairo_stroke(cr);
    if (v != View::Back) {
        for (double s : {-1.0, 1.0}) {
            circle(cr, s * 0.09, 0.08, 0.07);
            fillOutlined(cr, kWhite, 0.015);
        }
        eyes(cr, 0, 0.08, 0.18, 0.045, dead);
        // The brows fall from 0.19 at the outer ends to 0.16 near the middle, and both go into one
        // path for a single stroke.
        cairo_move_to(cr, -0.15, 0.19);
        cairo_line_to(cr, -0.03, 0.16);
        cairo_move_to(cr, 0.15, 0.19);
        cairo_line_to(cr, 0.03, 0.16);
        strokeLine(cr, kInk, 0.02);
    }
    cairo_restore(cr);
}

void drawKnight(cairo_t* cr, const Recipe& r, View v, int step, bool dead) {
    cairo_save(cr);
    // Both strides lift the piece by the same 0.03, so it hops instead of swaying.
    cairo_translate(cr, 0, step ? 0.03 : 0);
    // The head faces right, or left when seen from behind. The neck still starts and ends at x =
    // -0.16 and 0.16, so it stays on the 0.4 wide plinth either way.
    const double dir = v == View::Back ? -1 : 1;
    roundRect(cr, 0, -0.4, 0.5, 0.1, 0.03);
    fillOutlined(cr, r.body);
    roundRect(cr, 0, -0.31, 0.4, 0.09, 0.03);
    fillOutlined(cr, r.body);
    cairo_move_to(cr, -0.16, -0.27);
    cairo_curve_to(cr, -0.2, 0.0, -0.12, 0.2, -0.06 * dir, 0.38);
    cairo_line_to(cr, 0.02 * dir, 0.44);
    cairo_curve_to(cr, 0.15 * dir, 0.35, 0.28 * dir, 0.18, 0.28 * dir, 0.05);
    cairo_line_to(cr, 0.2 * dir, -0.02);
    cairo_curve_to(cr, 0.1 * dir, 0.02, 0.05 * dir, -0.02, 0.16, -0.27);
    cairo_close_path(cr);
    fillOutlined(cr, r.body);
    for (int i = 0; i < 4; ++i) {
        ellipse(cr, -0.12 * dir, 0.3 - i * 0.1, 0.05, 0.06);
        fillOutlined(cr, r.accent, 0.015);
    }
    // With almost no gap the two eyes fall on one spot and read as the single eye of a profile.
    if (v != View::Back) eyes(cr, 0.1, 0.22, 0.0001, 0.045, dead);
    cairo_restore(cr);
}

void drawCar(cairo_t* cr, const Recipe& r, View v, int step, bool dead) {
    cairo_save(cr);
    cairo_rotate(cr, heading(v));
    // The shift comes after the turn, so the car shakes across its own direction of travel, which
    // is up and down on screen when it drives right.
    cairo_translate(cr, step * 0.01, 0);
    for (double sx : {-1.0, 1.0})
        for (double sy : {-1.0, 1.0}) {
            // Wheels go under the body: their centres lie on its edge at 0.25, so half of each
            // 0.09 width sticks out.
            roundRect(cr, sx * 0.25, sy * 0.26, 0.09, 0.17, 0.03);
            fillFlat(cr, kInk);
        }
    roundRect(cr, 0, 0, 0.5, 0.86, 0.12);
    fillOutlined(cr, r.body);
    polygon(cr, {{-0.18, 0.2}, {0.18, 0.2}, {0.15, 0.05}, {-0.15, 0.05}});
    fillOutlined(cr, Rgb(0x203040), 0.012);
    roundRect(cr, 0, -0.12, 0.3, 0.26, 0.04);
    fillOutlined(cr, r.body.shade(0.9), 0.012);
    // Glowing coils at the back and flame trails.
    for (double s : {-1.0, 1.0}) {
        roundRect(cr, s * 0.12, -0.38, 0.1, 0.06, 0.02);
        fillFlat(cr, Rgb(0x40c0ff));
        cairo_move_to(cr, s * 0.12, -0.42);
        // The flame flickers with the step, ending at -0.54 for step 1 and at -0.5 for step -1.
        cairo_line_to(cr, s * 0.12, -0.52 - step * 0.02);
        strokeLine(cr, Rgb(0xff8020, 0.8), 0.04);
    }
    for (double s : {-1.0, 1.0}) {
        circle(cr, s * 0.16, 0.38, 0.045);
        fillFlat(cr, Rgb(0xfff4b0));
    }
    cairo_restore(cr);
    if (dead) eyes(cr, 0, 0, 0.16, 0.045, true);
}

void drawStick(cairo_t* cr, const Recipe& r, View v, int step, bool dead) {
    const double lift = step * 0.08;
    cairo_move_to(cr, 0, -0.12);
    cairo_line_to(cr, -0.12 - lift, -0.45);
    cairo_move_to(cr, 0, -0.12);
    cairo_line_to(cr, 0.12 - lift, -0.45);
    cairo_move_to(cr, 0, -0.12);
    cairo_line_to(cr, 0, 0.14);
    // The hands move in opposite directions by half the lift: at step 1 the left one rises to
    // -0.01 and the right one sinks to -0.09.
    cairo_move_to(cr, -0.18, -0.05 + lift * 0.5);
    cairo_line_to(cr, 0, 0.08);
    cairo_line_to(cr, 0.18, -0.05 - lift * 0.5);
    strokeLine(cr, r.body, 0.045);
    circle(cr, 0, 0.27, 0.13);
    setColor(cr, kWhite);
    cairo_fill_preserve(cr);
    strokeLine(cr, r.body, 0.04);
    // In profile the eyes shift forward and merge into one.
    if (v != View::Back) eyes(cr, v == View::Side ? 0.05 : 0, 0.29, v == View::Side ? 0.0001 : 0.09, 0.03, dead);
}

void drawCube(cairo_t* cr, const Recipe& r, View v, int step, bool dead) {
    const double bob = step ? 0.02 : 0;
    for (int s : {-1, 1}) {
        // A leg lifts only when step equals its side, -1 or 1. The legs reach up to -0.28, exactly
        // where the body's lower edge lies when it bobs, so no gap opens.
        cairo_rectangle(cr, s * 0.13 - 0.06, -0.46 + (step == s ? 0.04 : 0), 0.12, 0.18);
        fillOutlined(cr, r.limbs);
    }
    const double w = v == View::Side ? 0.62 : 0.5;
    // From the side the body spans -0.37 to 0.25 and the head below reaches 0.37, which keeps the
    // whole figure centred.
    cairo_rectangle(cr, -w / 2 - (v == View::Side ? 0.06 : 0), -0.3 + bob, w, 0.4);
    fillOutlined(cr, r.body);
    // Wool pixels.
    for (int i = 0; i < 6; ++i) {
        cairo_rectangle(cr, -w / 2 + 0.04 + (i % 3) * w / 3.2 - (v == View::Side ? 0.06 : 0),
                        -0.26 + (i / 3) * 0.18 + bob, 0.08, 0.08);
        fillFlat(cr, r.body.shade(0.88));
    }
    const double hx = v == View::Side ? 0.2 : 0, hy = 0.2 + bob;
    cairo_rectangle(cr, hx - 0.17, hy - 0.15, 0.34, 0.3);
    fillOutlined(cr, r.face);
    if (v != View::Back) {
        for (double s : {-1.0, 1.0}) {
            if (v == View::Side && s < 0) continue;
            const double ex = hx + (v == View::Side ? 0.1 : s * 0.08);
            cairo_rectangle(cr, ex - 0.04, hy - 0.01, 0.08, 0.06);
            fillFlat(cr, kWhite);
            // A live pupil fills the right half of the white. A dead one becomes a flat line, 0.08
            // wide and 0.02 high.
            cairo_rectangle(cr, ex - (dead ? 0.04 : 0), hy - 0.01, dead ? 0.08 : 0.04, dead ? 0.02 : 0.06);
            fillFlat(cr, Rgb(0x202020));
        }
        cairo_rectangle(cr, hx - 0.05 + (v == View::Side ? 0.1 : 0), hy - 0.12, 0.1, 0.06);
        fillFlat(cr, Rgb(0xe0a0a0));
    }
}

}  // namespace gen::parts
