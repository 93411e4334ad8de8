// The parts that set one sheep apart from the flock at a glance: body shapes other than the wool cloud, and
// the props and costumes that change a silhouette (a waving hoof, a lampshade, a cape, a collar, a coin...).
#include <cmath>

#include "FigureParts.h"

namespace gen::parts {

// Leaves a closed wavy outline as the current path and paints nothing; the caller fills or strokes
// it. The 72 chords span 5 degrees each. waves is an integer so that the sine is back at its
// starting value after a full turn and the last point lands on the first.
void blob(cairo_t* cr, double cx, double cy, double rx, double ry, int waves, double amp, double phase) {
    cairo_new_sub_path(cr);
    const int n = 72;
    for (int i = 0; i <= n; ++i) {
        const double a = 2 * M_PI * i / n;
        // Scales both radii alike: with amp 0.1 and rx 0.3 the horizontal reach varies between
        // 0.27 and 0.33. An amp below 1 keeps the factor positive, so the outline can't fold
        // through its centre.
        const double k = 1 + amp * std::sin(waves * a + phase);
        const double x = cx + rx * k * std::cos(a), y = cy + ry * k * std::sin(a);
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

// Adds the text's outlines to the path, centred on (x, y), and leaves the painting to the caller,
// as speechBubble and raceNumber do with fillFlat. cairo_save does not cover the path, so the
// glyphs survive the restore and stay upright.
void label(cairo_t* cr, double x, double y, double size, const char* text) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_save(cr);
    cairo_scale(cr, 1, -1);  // figures are drawn y-up, text y-down
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    // Bearings are measured y-down from the baseline, so y_bearing is negative for text standing
    // on it. With y = 0.2, height 0.1 and y_bearing -0.1 the baseline goes to -0.15 and the box
    // spans -0.25 to -0.15, which is centred on 0.2 once flipped back.
    cairo_move_to(cr, x - e.width / 2 - e.x_bearing, -y - e.height / 2 - e.y_bearing);
    cairo_text_path(cr, text);
    cairo_restore(cr);
}

void coin(cairo_t* cr, double x, double y, double r) {
    circle(cr, x, y, r);
    fillOutlined(cr, Rgb(0xffd23c), 0.02);
    circle(cr, x, y, r * 0.62);
    strokeLine(cr, Rgb(0xc89018), 0.014);
}

// Works out where the body and head go, so that sheepBody and whatever is hung on the figure can
// share one set of numbers. bob is added to the body's and the head's height alike, which keeps
// them together as the figure bounces. The braces fill the fields by position, so their order must
// match SheepShape's.
SheepShape sheepShape(const Recipe& r, View v, double bob) {
    SheepShape s{v == View::Side ? 0.31 : 0.28, 0.23, -0.06 + bob, v == View::Side ? 0.24 : 0.0,
                 (v == View::Back ? 0.16 : 0.1) + bob};
    // From the front, rx grows from 0.28 to about 0.358 and ry from 0.23 to about 0.327. Raising
    // the centre by 0.07 makes up for most of the extra 0.097 below it, so the ball's underside
    // sinks by less than 0.03 towards the feet.
    if (has(r, kRound)) {
        // A ball of wool with the head sunk into its top.
        s.rx *= 1.28, s.ry *= 1.42, s.by += 0.07;
        s.hy += 0.1;
        if (v == View::Side) s.hx += 0.06;
    }
    // Applied after the round case, so a recipe with both flags gets both factors on ry.
    if (has(r, kBoxy)) s.ry *= 0.92;
    return s;
}

// Paints the body in one of five ways. The order of the tests decides when several flags are set:
// pixel, then boxy, folds, shorn, and wool if none of them applies. The boxy, folds and shorn
// branches return at once, so the round belly patch and the gloss at the end reach just the pixel
// and wool bodies.
void sheepBody(cairo_t* cr, const Recipe& r, View v, int step, const SheepShape& s) {
    const double bx = v == View::Side ? -0.04 : 0;
    if (has(r, kPixel)) {
        roundRect(cr, 0, s.by, s.rx * 2, s.ry * 2, 0.0);
        fillOutlined(cr, r.body);
    } else if (has(r, kBoxy)) {
        roundRect(cr, bx, s.by, s.rx * 2, s.ry * 2, 0.05);
        fillOutlined(cr, r.body);
        // Rivets at the corners and a panel of lights on the chest.
        for (double x : {-1.0, 1.0})
            for (double y : {-1.0, 1.0}) {
                circle(cr, bx + x * (s.rx - 0.05), s.by + y * (s.ry - 0.05), 0.018);
                fillFlat(cr, r.body.shade(0.6));
            }
        if (v != View::Back) {
            roundRect(cr, bx + (v == View::Side ? 0.05 : 0), s.by - 0.04, 0.22, 0.12, 0.02);
            fillOutlined(cr, Rgb(0x2a3038), 0.015);
            const uint32_t lights[3] = {0xff4040, 0x40ff80, 0x40c0ff};
            for (int i = 0; i < 3; ++i) {
                circle(cr, bx + (v == View::Side ? 0.05 : 0) - 0.065 + i * 0.065, s.by - 0.04, 0.022);
                // The colours move along by one lamp when step is 1, so the panel blinks during
                // the walk: the last lamp then takes index 3 % 3 = 0, red. Steps 0 and -1 share
                // the other arrangement.
                fillFlat(cr, Rgb(lights[(i + (step > 0)) % 3]));
            }
        }
        return;
    } else if (has(r, kFolds)) {
        // A cut-out of ruled notebook paper: straight scissor cuts, blue lines, a red margin, a dog-ear.
        cairo_new_sub_path(cr);
        const int n = 10;
        for (int i = 0; i < n; ++i) {
            // Ten corners, turned by half a corner's angle and set alternately at 0.9 and 1.08 of
            // the radii, give an uneven, hand-cut edge.
            const double a = 2 * M_PI * (i + 0.5) / n, k = i % 2 ? 1.08 : 0.9;
            const double x = bx + s.rx * k * std::cos(a), y = s.by + s.ry * k * std::sin(a);
            if (i == 0) cairo_move_to(cr, x, y);
            else cairo_line_to(cr, x, y);
        }
        cairo_close_path(cr);
        cairo_save(cr);
        // The ruled lines and the margin run out to 1.2 times the radii, and this clip trims them
        // to the paper's edge. Preserving the path leaves it for the fill that follows. The
        // restore below lifts the clip, or the dog-ear and later parts would be cut too.
        cairo_clip_preserve(cr);
        fillFlat(cr, r.body);
        // With ry at 0.23 this gives seven lines, the last 0.45 above the first. They gather in
        // one path and are stroked together.
        for (double y = s.by - s.ry; y < s.by + s.ry; y += 0.075) {
            cairo_move_to(cr, bx - s.rx * 1.2, y);
            cairo_line_to(cr, bx + s.rx * 1.2, y);
        }
        strokeLine(cr, Rgb(0x6a9ee0), 0.02);
        cairo_move_to(cr, bx - s.rx * 0.55, s.by - s.ry * 1.2);
        cairo_line_to(cr, bx - s.rx * 0.55, s.by + s.ry * 1.2);
        strokeLine(cr, Rgb(0xe04848), 0.02);
        cairo_restore(cr);
        strokeLine(cr, Rgb(0x4a5068), 0.03);
        polygon(cr, {{bx + s.rx * 0.45, s.by - s.ry * 0.95},
                     {bx + s.rx * 0.95, s.by - s.ry * 0.3},
                     {bx + s.rx * 0.5, s.by - s.ry * 0.45}});
        fillOutlined(cr, Rgb(0xd8dce8), 0.02);
        return;
    } else if (has(r, kShorn)) {
        // Shorn to the skin: smooth, a last tuft on the tail, and a bar across to spare the blushes.
        ellipse(cr, bx, s.by, s.rx * 0.92, s.ry * 0.92);
        fillOutlined(cr, r.body);
        if (v == View::Side) {
            fluffy(cr, bx - s.rx * 0.9, s.by + 0.05, 0.05, 0.04, 5, 0.015);
            fillOutlined(cr, Rgb(0xf4f1ea));
        }
        if (v == View::Front) {
            roundRect(cr, 0, s.by - 0.1, 0.36, 0.09, 0.01);
            fillFlat(cr, Rgb(0x101014));
        }
        return;
    } else {
        // The bigger ball gets more and deeper puffs, 14 at 0.0675 rather than 11 at 0.045, so
        // that its edge still reads as wool.
        const double grow = has(r, kRound) ? 1.5 : 1;
        fluffy(cr, bx, s.by, s.rx, s.ry, has(r, kRound) ? 14 : 11, 0.045 * grow, step * 0.15);
        fillOutlined(cr, r.body);
    }
    if (has(r, kRound) && v == View::Front) {
        ellipse(cr, 0, s.by - 0.1, s.rx * 0.55, s.ry * 0.45);
        fillFlat(cr, kWhite.withAlpha(0.45));
    }
    if (has(r, kGloss)) {
        ellipse(cr, -0.1, s.by + 0.1, 0.1, 0.05);
        fillFlat(cr, kWhite.withAlpha(0.6));
    }
}

// Paints a whole sheeted figure from back to front: ears first so that the sheet covers their
// inner ends, then the sheet, the tuft, and the face last. The side view keeps just the s = -1
// pass of each pair, giving one ear and one eye, and the back view stops before the face.
void ghost(cairo_t* cr, const Recipe& r, View v, int step, bool dead) {
    const double side = v == View::Side ? 0.04 : 0;
    // Sheep ears poking out of the sheet.
    for (double s : {-1.0, 1.0}) {
        if (v == View::Side && s > 0) continue;
        cairo_save(cr);
        cairo_translate(cr, side + (v == View::Side ? -0.05 : s * 0.25), 0.22);
        cairo_rotate(cr, s * -0.6);
        ellipse(cr, 0, 0, 0.09, 0.045);
        fillOutlined(cr, r.face);
        cairo_restore(cr);
    }
    // A dome on top, a wavy hem that flutters with the step, a wisp trailing behind when it floats sideways.
    const double hem = -0.36, w = 0.29;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, side - w, hem);
    cairo_line_to(cr, side - w, 0.06);
    // The negative direction runs from the left edge over the top to the right, because y points
    // up here. cairo_arc would go round underneath instead.
    cairo_arc_negative(cr, side, 0.06, w, M_PI, 0);
    if (v == View::Side) cairo_line_to(cr, side + w, hem);
    else cairo_line_to(cr, side + w, hem);
    const int scallops = 4;
    for (int i = 0; i < scallops; ++i) {
        const double x0 = side + w - 2 * w * i / scallops, x1 = side + w - 2 * w * (i + 1) / scallops;
        // Deep and shallow scallops alternate and swap places when step goes from 0 to 1 or -1:
        // the first has 0.04 at step 0 and 0.07 at step 1. These are control point offsets; the
        // curve itself dips three quarters as far, 0.03 or 0.0525.
        const double dip = ((i + step + 4) % 2 ? 0.07 : 0.04);
        cairo_curve_to(cr, x0, hem - dip, x1, hem - dip, x1, hem);
    }
    cairo_close_path(cr);
    if (v == View::Side) {
        // The wisp joins the sheet's path as a second closed shape, so one fillOutlined paints
        // both. It starts 0.02 inside the sheet's left edge to leave no gap between them.
        cairo_move_to(cr, side - w + 0.02, -0.1);
        cairo_curve_to(cr, -0.4, -0.12, -0.44, -0.3 + step * 0.03, -0.5, -0.2 + step * 0.04);
        cairo_curve_to(cr, -0.42, -0.36, -0.34, -0.34, side - w + 0.02, -0.3);
        cairo_close_path(cr);
    }
    fillOutlined(cr, r.body, 0.03);
    fluffy(cr, side, 0.36, 0.08, 0.04, 5, 0.02);
    fillOutlined(cr, r.limbs);
    if (v == View::Back) return;
    const double ex = v == View::Side ? 0.14 : 0, gap = v == View::Side ? 0 : 0.15;
    for (double s : {-1.0, 1.0}) {
        if (v == View::Side && s > 0) continue;
        const double x = ex + s * gap / 2;
        if (dead) {
            eyes(cr, x, 0.1, 0.0001, 0.04, true);
            continue;
        }
        ellipse(cr, x, 0.1, 0.045, 0.065);
        fillFlat(cr, Rgb(0x1a2440));
    }
    ellipse(cr, ex + (v == View::Side ? 0.04 : 0), -0.02, 0.035, dead ? 0.015 : 0.045);
    fillFlat(cr, Rgb(0x1a2440));
}

void waveHoof(cairo_t* cr, const Recipe& r, View v, int step) {
    // A hoof raised in greeting, swinging between two angles as it walks.
    const double sx = v == View::Side ? 0.14 : 0.2, sy = 0.0;
    // From the front the leg stands at 0.65, 0.9 or 1.1 radians for steps -1, 0 and 1. At step 0
    // the hoof ends up near (0.36, 0.20).
    const double a = (v == View::Side ? 1.2 : 0.75) + (step > 0 ? 0.35 : step < 0 ? -0.1 : 0.15);
    const double len = 0.26;
    const double tx = sx + len * std::cos(a), ty = sy + len * std::sin(a);
    cairo_move_to(cr, sx, sy);
    cairo_line_to(cr, tx, ty);
    // The same segment is stroked twice, dark at 0.1 and then in the body colour at 0.07, which
    // leaves a rim of 0.015 on each side. reach outlines its legs in the same way.
    strokeLine(cr, r.body.shade(0.55), 0.1);
    cairo_move_to(cr, sx, sy);
    cairo_line_to(cr, tx, ty);
    strokeLine(cr, r.body, 0.07);
    circle(cr, tx, ty, 0.05);
    fillOutlined(cr, r.limbs, 0.02);
    if (v == View::Back) return;
    // Motion marks beside the hoof.
    for (int i = 0; i < 2; ++i) {
        const double rr = 0.09 + i * 0.04;
        // Arcs of one radian centred on the leg's own direction, so the marks swing along with the
        // hoof.
        cairo_arc(cr, tx, ty, rr, a - 0.5, a + 0.5);
        strokeLine(cr, Rgb(0xffffff, 0.8), 0.016);
    }
}

void speechBubble(cairo_t* cr, double x, double y, const char* text) {
    roundRect(cr, x, y, 0.3, 0.17, 0.07);
    // The tail's top edge lies at y - 0.07, inside the box, whose bottom is at y - 0.085, so the
    // two shapes overlap and fill as one bubble.
    polygon(cr, {{x + 0.04, y - 0.07}, {x + 0.12, y - 0.07}, {x + 0.13, y - 0.15}});
    fillOutlined(cr, kWhite, 0.02);
    label(cr, x, y, 0.12, text);
    fillFlat(cr, Rgb(0xd02a6a));
}

// over picks the layer: false paints what belongs behind the body, true what lies on it. spaceKit,
// ninjaGear and backpack are split in the same way, so each needs a call on both sides of the
// body's painting. The cape uses fixed heights, and just the chest disc follows by.
void heroSuit(cairo_t* cr, View v, double by, int step, bool over) {
    if (v != View::Front) return;
    // The cape billows out on both sides, and a star on a disc sits on the chest.
    if (!over) {
        for (double s : {-1.0, 1.0}) {
            // The lower corner on the side that matches step flares out by 0.04. At step 1 the
            // right one is at 0.44 while the left stays at -0.4; at step 0 neither moves.
            polygon(cr, {{s * 0.2, 0.1}, {s * (0.4 + (step == s ? 0.04 : 0)), -0.34}, {s * 0.22, -0.28}});
            fillOutlined(cr, Rgb(0xd02a2a));
        }
        return;
    }
    circle(cr, 0, by - 0.08, 0.085);
    fillOutlined(cr, Rgb(0xd02a2a), 0.02);
    star(cr, 0, by - 0.08, 0.065, 0.028, 5);
    fillFlat(cr, Rgb(0xffd040));
}

// Two layers again, told apart by collarOnly: the collar is placed from the head's height hy,
// while the belt, buckle and stars are placed from the body's height by. Each call ignores the
// other height.
void jumpsuit(cairo_t* cr, View v, double by, double hy, bool collarOnly) {
    if (collarOnly) {
        // A tall flared collar standing behind the head.
        if (v == View::Side) {
            polygon(cr, {{0.1, hy - 0.12}, {0.02, hy + 0.2}, {0.2, hy - 0.05}});
        } else {
            polygon(cr, {{-0.12, hy - 0.14},
                         {-0.36, hy + 0.2},
                         {-0.22, hy + 0.27},
                         {0, hy - 0.02},
                         {0.22, hy + 0.27},
                         {0.36, hy + 0.2},
                         {0.12, hy - 0.14}});
        }
        fillOutlined(cr, Rgb(0xf0c030), 0.025);
        return;
    }
    const double bx = v == View::Side ? -0.04 : 0;
    roundRect(cr, bx, by - 0.12, v == View::Side ? 0.56 : 0.5, 0.07, 0.02);
    fillOutlined(cr, Rgb(0xf0c030), 0.02);
    if (v != View::Back) {
        roundRect(cr, bx + (v == View::Side ? 0.12 : 0), by - 0.12, 0.12, 0.1, 0.03);
        fillOutlined(cr, Rgb(0xffe070), 0.02);
    }
    // Naming std::pair in the first element settles the list's type, which lets the others be bare
    // braces. The offsets are relative to the body's centre, bx and by.
    for (auto [x, y] : {std::pair{-0.17, 0.06}, {0.17, 0.06}, {-0.1, -0.02}, {0.1, -0.02}, {0.0, 0.1}}) {
        star(cr, bx + x, by + y, 0.035, 0.014, 4);
        fillFlat(cr, Rgb(0xf0c030));
    }
}

// In the lower layer the flag is painted in all three views, but the pack just from the side,
// where the body should overlap it. The upper layer shows the pack in the back view, since it then
// faces the viewer, and the chest panel and belt band in the other two.
void spaceKit(cairo_t* cr, View v, double by, bool over) {
    const double px = v == View::Side ? -0.26 : 0;
    if (!over) {
        // A small flag on a mast rising from the air pack, and the pack itself seen from the side.
        const double mx = v == View::Side ? -0.3 : -0.22;
        cairo_move_to(cr, mx, by);
        // The mast ends 0.02 above the flag, whose top edge is at by + 0.52.
        cairo_line_to(cr, mx, by + 0.54);
        strokeLine(cr, Rgb(0x4a5058), 0.03);
        roundRect(cr, mx - 0.12, by + 0.44, 0.24, 0.16, 0.01);
        fillOutlined(cr, Rgb(0x2a70e0), 0.02);
        star(cr, mx - 0.12, by + 0.44, 0.05, 0.02, 5);
        fillFlat(cr, kWhite);
        if (v == View::Side) {
            roundRect(cr, px, by + 0.04, 0.14, 0.3, 0.04);
            fillOutlined(cr, Rgb(0xd0d4dc));
        }
        return;
    }
    if (v == View::Back) {
        roundRect(cr, 0, by + 0.02, 0.34, 0.3, 0.04);
        fillOutlined(cr, Rgb(0xd0d4dc));
        for (double x : {-0.08, 0.08}) {
            roundRect(cr, x, by + 0.02, 0.1, 0.24, 0.05);
            fillOutlined(cr, Rgb(0xf08a30), 0.015);
        }
        return;
    }
    // The control panel on the chest and orange bands round the suit.
    const double cx = v == View::Side ? 0.08 : 0;
    roundRect(cr, cx, by - 0.06, 0.2, 0.12, 0.02);
    fillOutlined(cr, Rgb(0x4a5260), 0.015);
    const uint32_t lights[3] = {0xff4040, 0xffd040, 0x40d060};
    for (int i = 0; i < 3; ++i) {
        circle(cr, cx - 0.06 + i * 0.06, by - 0.06, 0.02);
        fillFlat(cr, Rgb(lights[i]));
    }
    roundRect(cr, v == View::Side ? -0.04 : 0, by - 0.17, v == View::Side ? 0.56 : 0.5, 0.05, 0.01);
    fillFlat(cr, Rgb(0xf08a30));
}

void rainbowTrail(cairo_t* cr, View v, double by, int step) {
    // An arch over the back; the run draws the long trail itself.
    const uint32_t bands[6] = {0xff3030, 0xff9a20, 0xffe030, 0x40d040, 0x3090ff, 0x8a50e0};
    const double cx = v == View::Side ? -0.08 : 0, lift = step ? 0.015 : 0;
    for (int i = 0; i < 6; ++i) {
        cairo_new_sub_path(cr);
        // Radii shrink from 0.46 to 0.31 in steps of 0.03. The 0.032 stroke is slightly wider than
        // that step, so neighbouring bands overlap and no background shows between them. The new
        // sub-path keeps cairo from drawing a line to the arc's start from an earlier point.
        cairo_arc(cr, cx, by - 0.02 + lift, 0.46 - i * 0.03, 0.25, M_PI - 0.25);
        strokeLine(cr, Rgb(bands[i]), 0.032);
    }
}

// Draws the same disc, number and stripes on front and back and nothing from the side. label only
// lays down the path, so the fill after it is what makes the number visible.
void raceNumber(cairo_t* cr, View v, double by, const char* number) {
    if (v == View::Side) return;
    circle(cr, 0, by - 0.04, 0.1);
    fillOutlined(cr, kWhite, 0.02);
    label(cr, 0, by - 0.04, 0.13, number);
    fillFlat(cr, Rgb(0x202024));
    // Racing stripes down the leathers.
    for (double x : {-0.17, 0.17}) {
        roundRect(cr, x, by - 0.02, 0.05, 0.34, 0.02);
        fillFlat(cr, kWhite.withAlpha(0.9));
    }
}

// Each view gets the sword from exactly one layer: front and side from the lower one, where the
// body hides part of the blade, and back from the upper one, where it lies across the wool. The
// headband tails belong to the lower layer alone.
void ninjaGear(cairo_t* cr, View v, double by, int step, bool over) {
    // A sword slung across the back, its hilt over the shoulder, and headband tails streaming.
    if (!over) {
        if (v == View::Back) return;
        const double hx = v == View::Side ? -0.2 : 0.2;
        cairo_move_to(cr, hx - 0.1, by - 0.05);
        cairo_line_to(cr, hx + 0.08, by + 0.42);
        strokeLine(cr, Rgb(0x2a1a1a), 0.05);
        cairo_move_to(cr, hx + 0.0, by + 0.2);
        cairo_line_to(cr, hx + 0.1, by + 0.16);
        strokeLine(cr, Rgb(0xd0a030), 0.035);
        const double tx = v == View::Side ? -0.12 : -0.14, ty = by + 0.28;
        for (int i = 0; i < 2; ++i) {
            cairo_move_to(cr, tx, ty);
            // The second tail ends 0.07 lower than the first, so they fan out. step shifts both
            // tips by 0.02 up or down.
            cairo_curve_to(cr, tx - 0.1, ty + 0.02 + step * 0.02, tx - 0.16, ty - 0.04 - i * 0.05, tx - 0.24,
                           ty - 0.02 - i * 0.07 + step * 0.02);
            strokeLine(cr, Rgb(0xd82828), 0.035);
        }
        return;
    }
    if (v != View::Back) return;
    cairo_move_to(cr, -0.22, by - 0.14);
    cairo_line_to(cr, 0.2, by + 0.3);
    strokeLine(cr, Rgb(0x2a1a1a), 0.06);
    cairo_move_to(cr, 0.1, by + 0.2);
    cairo_line_to(cr, 0.2, by + 0.12);
    strokeLine(cr, Rgb(0xd0a030), 0.04);
}

void backpack(cairo_t* cr, View v, double by, bool over) {
    // A hiker's pack with a rolled mat on top, and a walking stick.
    const Rgb pack(0x3a8a4a), mat(0xe8a030);
    if (!over) {
        if (v == View::Back) return;
        const double px = v == View::Side ? -0.24 : 0;
        // From the front the pack reaches by + 0.29, a little above a plain body's top at by +
        // 0.23, so its upper edge and the mat show over the back.
        roundRect(cr, px, by + 0.14, v == View::Side ? 0.2 : 0.44, 0.3, 0.06);
        fillOutlined(cr, pack);
        roundRect(cr, px, by + 0.32, v == View::Side ? 0.2 : 0.5, 0.09, 0.04);
        fillOutlined(cr, mat, 0.02);
        return;
    }
    if (v == View::Back) {
        roundRect(cr, 0, by + 0.04, 0.4, 0.36, 0.06);
        fillOutlined(cr, pack);
        roundRect(cr, 0, by - 0.04, 0.26, 0.12, 0.03);
        fillOutlined(cr, pack.shade(0.85), 0.02);
        roundRect(cr, 0, by + 0.26, 0.48, 0.09, 0.04);
        fillOutlined(cr, mat, 0.02);
        return;
    }
    if (v == View::Front) {
        for (double x : {-0.14, 0.14}) {
            roundRect(cr, x, by + 0.02, 0.05, 0.3, 0.02);
            fillFlat(cr, pack.shade(0.8));
        }
    }
    const double sx = v == View::Side ? 0.36 : -0.3;
    // The stick's foot stays at ground level while its top follows by, so a bobbing body doesn't
    // lift it off the ground. The back view has returned before this point and has no stick.
    cairo_move_to(cr, sx, -0.46);
    cairo_line_to(cr, sx - 0.02, by + 0.3);
    strokeLine(cr, Rgb(0x7a5030), 0.03);
}

void reach(cairo_t* cr, const Recipe& r, View v, int step, double by) {
    // Forelegs stretched out ahead, as the undead walk, and torn patches in the wool.
    for (auto [x, y] : {std::pair{-0.14, 0.06}, {0.16, -0.1}, {-0.02, -0.16}}) {
        if (v == View::Side && x < 0) continue;
        ellipse(cr, x + (v == View::Side ? -0.1 : 0), by + y, 0.05, 0.035);
        fillFlat(cr, r.face.shade(0.6).withAlpha(0.8));
    }
    for (double s : {-1.0, 1.0}) {
        if (v == View::Side && s < 0) continue;
        // The foreleg whose sign equals step rises by 0.03, so the two take turns in the walk. The
        // side view draws only the s = 1 leg, which therefore lifts at step 1 alone.
        const double lift = (step == s ? 0.03 : 0);
        double x0, y0, x1, y1;
        // The legs point where the figure faces: far ahead from the side, down and slightly
        // inwards from the front, and from the back outwards to 0.34, past a plain body's edge at
        // 0.28, so that the hooves stay visible.
        if (v == View::Side) x0 = 0.12, y0 = by, x1 = 0.5, y1 = by + 0.04 + lift;
        else if (v == View::Front) x0 = s * 0.16, y0 = by + 0.02, x1 = s * 0.12, y1 = by - 0.14 + lift;
        else x0 = s * 0.2, y0 = by + 0.02, x1 = s * 0.34, y1 = by + 0.1 + lift;
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        strokeLine(cr, r.body.shade(0.5), 0.1);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        strokeLine(cr, r.body, 0.07);
        circle(cr, x1, y1, 0.048);
        fillOutlined(cr, r.limbs, 0.02);
    }
}

}  // namespace gen::parts
