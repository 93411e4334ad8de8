#include <cmath>

#include "FigureParts.h"

namespace gen::parts {

// A stubby leg from `top` down to the ground, lifted by `lift`.
void leg(cairo_t* cr, double x, double top, double bottom, double w, const Rgb& c, double lift) {
    // The rectangle is placed by its centre, so `lift` raises the whole leg without shortening it:
    // top -0.2, bottom -0.46 and lift 0.05 give a centre at -0.28 and a height still 0.26.
    roundRect(cr, x, (top + bottom) / 2 + lift, w, top - bottom, w * 0.45);
    fillOutlined(cr, c);
}

// The side view shows `count` legs, neighbours swinging opposite ways; front and back views show
// two whatever the count. `count` must not exceed the four positions in xs.
void legs(cairo_t* cr, const Recipe& r, View v, int step, double top, double w, int count) {
    const double bottom = -0.46;
    if (v == View::Side) {
        const double xs[4] = {-0.2, -0.08, 0.1, 0.22};
        for (int i = 0; i < count; ++i) {
            // Step 1 moves even legs by -0.045 and odd ones by +0.045, and step -1 swaps them. A
            // swinging leg is also raised by 0.6 of that distance, 0.027; at step 0 the legs stand
            // straight on the ground.
            const double swing = (i % 2 ? 1 : -1) * step * 0.045;
            // A pair takes the two inner positions, -0.08 and 0.1; four legs use the whole table.
            leg(cr, xs[count == 2 ? i + 1 : i] + swing, top, bottom, w, r.limbs, std::abs(swing) * 0.6);
        }
        return;
    }
    // The leg whose side has the same sign as `step` is raised, so steps -1 and 1 alternate the
    // feet and step 0 keeps both down.
    for (int s : {-1, 1}) leg(cr, s * 0.12, top, bottom, w, r.limbs, step == s ? 0.05 : 0);
}

void face(cairo_t* cr, const Recipe& r, double cx, double cy, double size, View v, bool dead) {
    if (v == View::Back) return;
    const double gap = v == View::Side ? 0 : size * 0.75;
    const double ex = v == View::Side ? cx + size * 0.35 : cx;
    if (v == View::Side) eyes(cr, ex, cy, 0.0001, size * 0.26, dead);
    else eyes(cr, ex, cy, gap, size * 0.26, dead);
    if (has(r, kShades) && !dead) {
        for (double s : {-1.0, 1.0}) {
            if (v == View::Side && s < 0) continue;
            if (v == View::Side) s = 0;
            roundRect(cr, ex + s * gap / 2, cy, size * 0.62, size * 0.4, size * 0.12);
            fillFlat(cr, Rgb(0x101018));
        }
        if (v != View::Side) {
            cairo_move_to(cr, ex - gap / 2, cy + size * 0.05);
            cairo_line_to(cr, ex + gap / 2, cy + size * 0.05);
            strokeLine(cr, Rgb(0x101018), 0.025);
        }
    }
    if (has(r, kRoundGlasses)) {
        for (double s : {-1.0, 1.0}) {
            if (v == View::Side && s < 0) continue;
            circle(cr, ex + (v == View::Side ? 0 : s * gap / 2), cy, size * 0.34);
            strokeLine(cr, Rgb(0x3a2a20), 0.025);
        }
    }
    if (has(r, kCheeks) && v == View::Front) {
        for (double s : {-1.0, 1.0}) {
            circle(cr, cx + s * size * 0.68, cy - size * 0.38, size * 0.16);
            fillFlat(cr, r.accent.withAlpha(0.85));
        }
    }
    if (has(r, kRedNose)) {
        circle(cr, v == View::Side ? cx + size * 0.75 : cx, cy - size * 0.35, size * 0.16);
        fillOutlined(cr, Rgb(0xe03030), 0.015);
    }
    if (has(r, kMustache) && v == View::Front) {
        ellipse(cr, cx - size * 0.18, cy - size * 0.55, size * 0.2, size * 0.08);
        ellipse(cr, cx + size * 0.18, cy - size * 0.55, size * 0.2, size * 0.08);
        fillFlat(cr, Rgb(0x3a2418));
    }
    if (has(r, kPacifier) && v != View::Back) {
        const double px = v == View::Side ? cx + size * 0.7 : cx;
        circle(cr, px, cy - size * 0.6, size * 0.17);
        fillOutlined(cr, Rgb(0x7ec8f0), 0.015);
    }
    if (has(r, kStitches) && v == View::Front) {
        cairo_move_to(cr, cx - size * 0.4, cy + size * 0.5);
        cairo_line_to(cr, cx + size * 0.1, cy + size * 0.35);
        for (int i = 0; i < 3; ++i) {
            const double x = cx - size * 0.3 + i * size * 0.17;
            cairo_move_to(cr, x, cy + size * 0.55 - i * 0.015);
            cairo_line_to(cr, x, cy + size * 0.3 - i * 0.015);
        }
        strokeLine(cr, Rgb(0x302020), 0.015);
    }
    if (has(r, kNinjaMask) && !dead) {
        roundRect(cr, v == View::Side ? cx + size * 0.2 : cx, cy, size * (v == View::Side ? 1.3 : 2.1), size * 0.42,
                  0.02);
        fillFlat(cr, Rgb(0x1a1a22));
        eyes(cr, ex, cy, gap, size * 0.16, false);
    }
}

// Headwear and hair, drawn over a head of radius `hr` centred at (cx, cy).
void hat(cairo_t* cr, const Recipe& r, double cx, double cy, double hr, View v) {
    const double top = cy + hr;
    if (has(r, kCowboyHat)) {
        ellipse(cr, cx, top - hr * 0.15, hr * 1.6, hr * 0.28);
        fillOutlined(cr, Rgb(0x9a6a3a));
        roundRect(cr, cx, top + hr * 0.2, hr * 1.1, hr * 0.75, hr * 0.3);
        fillOutlined(cr, Rgb(0xa8743e));
        roundRect(cr, cx, top - hr * 0.02, hr * 1.1, hr * 0.16, 0.01);
        fillFlat(cr, Rgb(0x5a3418));
    }
    if (has(r, kFedora)) {
        ellipse(cr, cx, top - hr * 0.1, hr * 1.4, hr * 0.22);
        fillOutlined(cr, Rgb(0x202024));
        roundRect(cr, cx, top + hr * 0.22, hr * 1.0, hr * 0.6, hr * 0.2);
        fillOutlined(cr, Rgb(0x26262a));
        roundRect(cr, cx, top + hr * 0.02, hr * 1.0, hr * 0.14, 0.01);
        fillFlat(cr, kWhite);
    }
    if (has(r, kStripedBeanie)) {
        ellipse(cr, cx, top - hr * 0.15, hr * 1.0, hr * 0.6);
        cairo_save(cr);
        cairo_clip_preserve(cr);
        fillOutlined(cr, kWhite);
        for (int i = 0; i < 3; ++i) {
            cairo_rectangle(cr, cx - hr * 1.2, top - hr * 0.75 + i * hr * 0.36, hr * 2.4, hr * 0.17);
            fillFlat(cr, Rgb(0xd82828));
        }
        cairo_restore(cr);
        circle(cr, cx, top + hr * 0.48, hr * 0.22);
        fillOutlined(cr, Rgb(0xd82828));
    }
    if (has(r, kPompadour)) {
        ellipse(cr, cx + (v == View::Side ? hr * 0.3 : 0), top, hr * 1.05, hr * 0.5);
        fillOutlined(cr, Rgb(0x15151c));
        ellipse(cr, cx + hr * 0.3, top + hr * 0.1, hr * 0.45, hr * 0.18);
        fillFlat(cr, Rgb(0x4a4a60, 0.7));
    }
    if (has(r, kSpikyHair)) {
        cairo_move_to(cr, cx - hr * 1.1, cy + hr * 0.2);
        for (int i = 0; i <= 6; ++i) {
            const double a = M_PI * (1 - i / 6.0);
            cairo_line_to(cr, cx + hr * 1.7 * std::cos(a), cy + hr * 0.3 + hr * 1.5 * std::sin(a));
            if (i < 6) {
                const double b = M_PI * (1 - (i + 0.5) / 6.0);
                cairo_line_to(cr, cx + hr * 0.9 * std::cos(b), cy + hr * 0.5 + hr * 0.7 * std::sin(b));
            }
        }
        cairo_line_to(cr, cx + hr * 1.1, cy + hr * 0.2);
        cairo_close_path(cr);
        fillOutlined(cr, r.accent);
    }
    if (has(r, kLampshade)) {
        // Worn askew, with a fringe of tassels.
        cairo_save(cr);
        cairo_translate(cr, cx, top);
        cairo_rotate(cr, -0.3);
        polygon(cr, {{-hr * 1.1, -hr * 0.1}, {hr * 1.1, -hr * 0.1}, {hr * 0.55, hr * 1.0}, {-hr * 0.55, hr * 1.0}});
        fillOutlined(cr, Rgb(0xf4d46a));
        cairo_move_to(cr, -hr * 0.85, hr * 0.35);
        cairo_line_to(cr, hr * 0.85, hr * 0.35);
        strokeLine(cr, Rgb(0xd0602a), hr * 0.14);
        for (int i = 0; i < 5; ++i) {
            circle(cr, -hr * 0.9 + i * hr * 0.45, -hr * 0.22, hr * 0.1);
            fillFlat(cr, Rgb(0xd0602a));
        }
        cairo_restore(cr);
    }
    if (has(r, kFolds)) {
        // A hat folded from the same ruled paper.
        polygon(cr, {{cx - hr * 1.15, top - hr * 0.2}, {cx + hr * 1.15, top - hr * 0.2}, {cx, top + hr * 1.2}});
        fillOutlined(cr, Rgb(0xfafaff), 0.025);
        roundRect(cr, cx, top - hr * 0.1, hr * 2.3, hr * 0.3, 0.01);
        fillOutlined(cr, Rgb(0xe6eaf4), 0.02);
        cairo_move_to(cr, cx - hr * 0.5, top + hr * 0.3);
        cairo_line_to(cr, cx + hr * 0.5, top + hr * 0.3);
        strokeLine(cr, Rgb(0x6a9ee0), 0.02);
    }
    if (has(r, kFlatTop)) {
        roundRect(cr, cx, top, hr * 2.0, hr * 0.55, hr * 0.08);
        fillOutlined(cr, Rgb(0x1c2418));
    }
    if (has(r, kClownWig)) {
        for (double s : {-1.0, 1.0}) {
            fluffy(cr, cx + s * hr * 1.05, cy + hr * 0.2, hr * 0.4, hr * 0.45, 6, hr * 0.12);
            fillOutlined(cr, Rgb(0xff5a1e));
        }
        ellipse(cr, cx, top + hr * 0.3, hr * 0.3, hr * 0.5);
        fillOutlined(cr, kWhite);
        polygon(cr, {{cx - hr * 0.6, top - hr * 0.05}, {cx + hr * 0.6, top - hr * 0.05}, {cx, top + hr * 1.2}});
        fillOutlined(cr, Rgb(0xf0d030));
    }
    if (has(r, kBow) && v != View::Back) {
        const double bx = cx + hr * 0.6, by = top - hr * 0.1;
        for (double s : {-1.0, 1.0}) {
            polygon(cr, {{bx, by}, {bx + s * hr * 0.55, by + hr * 0.3}, {bx + s * hr * 0.55, by - hr * 0.3}});
            fillOutlined(cr, Rgb(0xe8304a));
        }
        circle(cr, bx, by, hr * 0.13);
        fillOutlined(cr, Rgb(0xf05068));
    }
    if (has(r, kAntenna)) {
        cairo_move_to(cr, cx, top);
        cairo_line_to(cr, cx, top + hr * 0.6);
        strokeLine(cr, Rgb(0x606870), 0.025);
        circle(cr, cx, top + hr * 0.65, hr * 0.16);
        fillOutlined(cr, Rgb(0xff3030), 0.015);
    }
    if (has(r, kHorns)) {
        for (double s : {-1.0, 1.0}) {
            polygon(cr, {{cx + s * hr * 0.5, top - hr * 0.25},
                         {cx + s * hr * 0.9, top + hr * 0.5},
                         {cx + s * hr * 0.15, top - hr * 0.1}});
            fillOutlined(cr, Rgb(0xf0e8d0));
        }
    }
    if (has(r, kHorn)) {
        polygon(cr, {{cx - hr * 0.2, top - hr * 0.1}, {cx + hr * 0.2, top - hr * 0.1}, {cx, top + hr * 0.9}});
        fillOutlined(cr, Rgb(0xf8d040));
    }
    if (has(r, kBearEars)) {
        for (double s : {-1.0, 1.0}) {
            if (v == View::Side && s < 0) continue;
            circle(cr, cx + s * hr * 0.85, top - hr * 0.1, hr * 0.38);
            fillOutlined(cr, r.face);
            circle(cr, cx + s * hr * 0.85, top - hr * 0.1, hr * 0.18);
            fillFlat(cr, r.accent);
        }
    }
    if (has(r, kPointyEars)) {
        for (double s : {-1.0, 1.0}) {
            if (v == View::Side && s < 0) continue;
            const double ex = cx + s * hr * 0.6;
            polygon(cr, {{ex - hr * 0.35, top - hr * 0.3},
                         {ex + s * hr * 0.25, top + hr * 0.9},
                         {ex + hr * 0.35, top - hr * 0.3}});
            fillOutlined(cr, r.accent.r > 0.8 ? r.body : r.face);
            polygon(cr, {{ex - hr * 0.12, top + hr * 0.45},
                         {ex + s * hr * 0.25, top + hr * 0.9},
                         {ex + hr * 0.12, top + hr * 0.45}});
            fillFlat(cr, Rgb(0x202020));
        }
    }
    if (has(r, kCrest)) {
        for (int i = 0; i < 3; ++i) {
            circle(cr, cx - hr * 0.3 + i * hr * 0.3, top + hr * 0.15 + (i == 1 ? hr * 0.12 : 0), hr * 0.25);
            fillOutlined(cr, Rgb(0xe02020));
        }
    }
}

void sheepHead(cairo_t* cr, const Recipe& r, double cx, double cy, View v, bool dead) {
    const bool naked = r.body.r > 0.9 && r.body.g < 0.8 &&
                       r.face.r > 0.9;  // skin-coloured heads keep the wool tuft off
    const double hr = 0.16 * r.head;
    if (has(r, kBonnet)) {
        // A frilled bonnet framing the face.
        fluffy(cr, cx + (v == View::Side ? -hr * 0.2 : 0), cy + hr * 0.15, hr * 1.25, hr * 1.3, 12, hr * 0.1);
        fillOutlined(cr, r.accent);
    }
    // Ears first, so the head overlaps them.
    for (double s : {-1.0, 1.0}) {
        if (v == View::Side && s > 0) continue;
        cairo_save(cr);
        cairo_translate(cr, cx + (v == View::Side ? -hr * 0.4 : s * hr * 1.15), cy + hr * 0.25);
        cairo_rotate(cr, s * -0.5);
        ellipse(cr, 0, 0, hr * 0.55, hr * 0.26);
        fillOutlined(cr, r.face);
        cairo_restore(cr);
    }
    if (has(r, kBoxy)) {
        roundRect(cr, cx, cy, hr * 2, hr * 1.9, hr * 0.25);
        fillOutlined(cr, r.face);
    } else if (v == View::Back) {
        ellipse(cr, cx, cy, hr * 0.95, hr * 1.05);
        fillOutlined(cr, r.face);
    } else {
        ellipse(cr, cx, cy, hr * 0.9, hr * 1.1);
        fillOutlined(cr, r.face);
    }
    if (!naked && !has(r, kSpikyHair) && !has(r, kPompadour) && !has(r, kFlatTop) && !has(r, kBoxy) &&
        !has(r, kBonnet)) {
        fluffy(cr, cx, cy + hr * 0.85, hr * 0.55, hr * 0.3, 5, hr * 0.18);
        fillOutlined(cr, r.body);
    }
    face(cr, r, cx, cy - hr * 0.05, hr, v, dead);
    if (v != View::Back) {
        const double nx = v == View::Side ? cx + hr * 0.75 : cx;
        ellipse(cr, nx, cy - hr * 0.62, hr * 0.18, hr * 0.1);
        fillFlat(cr, r.face.shade(0.5));
    }
    if (has(r, kBonnet) && v == View::Front) {
        for (double s : {-1.0, 1.0}) {
            polygon(cr, {{cx, cy - hr * 1.05}, {cx + s * hr * 0.5, cy - hr * 0.8}, {cx + s * hr * 0.5, cy - hr * 1.3}});
            fillOutlined(cr, r.accent, 0.015);
        }
    }
    hat(cr, r, cx, cy, hr, v);
}

// Worn gear is painted in two passes, one before the legs and wool and one after, so that it can
// wrap round the body. The final flag tells the helper which pass it is; for jumpsuit() the first
// pass passes true, meaning the collar alone. Keep both calls of a pair, on either side of
// sheepBody().
void drawSheep(cairo_t* cr, const Recipe& r, View v, int step, bool dead) {
    const double bob = step ? 0.015 : 0;
    // The first gear pass needs the body height before the wool is drawn. The shape is asked for
    // again below with the same arguments, so both passes must keep using the same `bob` to stay
    // aligned.
    const double by0 = sheepShape(r, v, bob).by;
    if (has(r, kSpaceSuit)) spaceKit(cr, v, by0, false);
    if (has(r, kJumpsuit)) jumpsuit(cr, v, by0, sheepShape(r, v, bob).hy, true);
    if (has(r, kHeroSuit)) heroSuit(cr, v, by0, step, false);
    if (has(r, kRainbowTart)) rainbowTrail(cr, v, by0, step);
    if (has(r, kNinjaGear)) ninjaGear(cr, v, by0, step, false);
    if (has(r, kBackpack)) backpack(cr, v, by0, false);
    legs(cr, r, v, step, -0.2, 0.085, 4);
    // This cape lies behind the wool, so only what reaches past the body shows. The back view adds
    // a second, slightly smaller cape with a star over the wool further down; the front view has
    // none.
    if (has(r, kCape) && v != View::Front) {
        polygon(cr, {{-0.2, 0.12}, {0.2, 0.12}, {0.3, -0.32}, {-0.3, -0.32}});
        fillOutlined(cr, Rgb(0xd02a2a));
    }
    const SheepShape sh = sheepShape(r, v, bob);
    const double rx = sh.rx, ry = sh.ry, by = sh.by;
    sheepBody(cr, r, v, step, sh);
    if (has(r, kSparkle)) {
        // Naming std::pair on the first element gives the list its type; bare braces alone could
        // not be deduced. The offsets in y are relative to the body, so the sparkles move with the
        // bob.
        for (auto [x, y] : {std::pair{-0.15, 0.05}, {0.14, -0.12}, {0.05, 0.1}}) {
            star(cr, x, by + y, 0.05, 0.015, 4);
            fillFlat(cr, kWhite.withAlpha(0.9));
        }
    }
    if (has(r, kQuestion) && v != View::Side) {
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_save(cr);
        // Glyphs are laid out with y growing downward, so the axis is flipped to keep the mark
        // upright. Cairo's restore does not discard the path, so the glyph can be filled and
        // outlined afterwards in normal coordinates.
        cairo_scale(cr, 1, -1);
        cairo_set_font_size(cr, 0.3);
        // The flip also negates heights: the baseline lands at by - 0.06 from behind and by - 0.16
        // from the front, where the mark sits lower. Text starts at its left edge, hence the
        // negative x.
        cairo_move_to(cr, -0.085, -by + 0.06 + (v == View::Front ? 0.1 : 0));
        cairo_text_path(cr, "?");
        cairo_restore(cr);
        fillOutlined(cr, Rgb(0xffd23c), 0.02);
    }
    if (has(r, kRainbowTart)) {
        // The slab is 1.6 rx wide while the wool spans 2 rx, so wool stays visible round its edge.
        roundRect(cr, v == View::Side ? -0.04 : 0, by, rx * 1.6, ry * 1.5, 0.05);
        fillOutlined(cr, Rgb(0xffc8e8));
        for (auto [x, y] : {std::pair{-0.12, 0.05}, {0.1, -0.06}, {0.02, 0.1}, {-0.05, -0.1}}) {
            circle(cr, x, by + y, 0.02);
            fillFlat(cr, Rgb(0xe83878));
        }
    }
    if (has(r, kDiaper) && v != View::Side) {
        ellipse(cr, 0, by - 0.17, 0.2, 0.09);
        fillOutlined(cr, Rgb(0xf4f8ff));
    }
    if (has(r, kCape) && v == View::Back) {
        polygon(cr, {{-0.18, 0.12}, {0.18, 0.12}, {0.26, -0.3}, {-0.26, -0.3}});
        fillOutlined(cr, Rgb(0xd02a2a));
        star(cr, 0, -0.05, 0.08, 0.035, 5);
        fillFlat(cr, Rgb(0xffd040));
    }
    // The tail comes after the cape so that it lies on top of the cloth.
    if (v == View::Back) {
        fluffy(cr, 0, by - 0.12, 0.05, 0.04, 5, 0.015);
        fillOutlined(cr, r.body);
    }
    if (has(r, kJumpsuit)) jumpsuit(cr, v, by, sh.hy, false);
    if (has(r, kRaceNumber)) raceNumber(cr, v, by, "9");
    if (has(r, kSpaceSuit)) spaceKit(cr, v, by, true);
    if (has(r, kHeroSuit)) heroSuit(cr, v, by, step, true);
    if (has(r, kWave) && !dead) waveHoof(cr, r, v, step);
    if (has(r, kReach)) reach(cr, r, v, step, by);
    if (has(r, kNinjaGear)) ninjaGear(cr, v, by, step, true);
    if (has(r, kBackpack)) backpack(cr, v, by, true);
    // The head follows the body and the second gear pass and therefore overlaps collars and
    // straps. The speech bubble and bottle come later still, in front of the head.
    sheepHead(cr, r, sh.hx, sh.hy, v, dead);
    if (has(r, kWave) && !dead && v != View::Back) speechBubble(cr, v == View::Side ? 0.12 : -0.26, 0.42, "Hi!");
    if (has(r, kBottle) && v != View::Back) {
        roundRect(cr, v == View::Side ? 0.33 : 0.26, -0.1, 0.07, 0.2, 0.02);
        fillOutlined(cr, Rgb(0x3a8a3a, 0.9));
    }
}

// Paints legs, torso, arms and held items before the head, then the hair or hood, face and
// headwear. The recipe's `limbs` colour serves for both legs and hair, so changing it alters both.
void drawHuman(cairo_t* cr, const Recipe& r, View v, int step, bool dead) {
    // The bob raises the shoulders, arms and head but not the torso's hem at -0.25. The torso
    // stretches instead of lifting off the legs, whose tops are at -0.2.
    const double bob = step ? 0.012 : 0;
    legs(cr, r, v, step, -0.2, 0.1, 2);
    // The cloak goes behind the torso and is wider at the hem, 0.28 against 0.2 to each side, so
    // it shows as a border.
    if (has(r, kHood) && v == View::Back) {
        polygon(cr, {{-0.2, 0.2}, {0.2, 0.2}, {0.28, -0.3}, {-0.28, -0.3}});
        fillOutlined(cr, r.accent);
    }
    // Torso and arms.
    polygon(cr, {{-0.15, 0.05 + bob}, {0.15, 0.05 + bob}, {0.2, -0.25}, {-0.2, -0.25}});
    fillOutlined(cr, r.body);
    if (v != View::Side) {
        for (double s : {-1.0, 1.0}) {
            // The arm on the side matching `step` hangs 0.02 higher than the other; at step 0 both
            // hang low. The hands keep one height, and a glove turns just the one at +x white.
            roundRect(cr, s * 0.21, -0.07 + bob - (step == s ? 0 : 0.02), 0.08, 0.22, 0.04);
            fillOutlined(cr, r.body.shade(0.9));
            circle(cr, s * 0.21, -0.19 + bob, 0.045);
            fillOutlined(cr, has(r, kGlove) && s > 0 ? kWhite : r.face);
        }
    } else {
        roundRect(cr, 0.03 + step * 0.05, -0.08 + bob, 0.08, 0.22, 0.04);
        fillOutlined(cr, r.body.shade(0.9));
    }
    if (has(r, kCane) && v != View::Back) {
        cairo_move_to(cr, 0.26, -0.2);
        cairo_line_to(cr, 0.36, -0.46);
        strokeLine(cr, kWhite, 0.03);
        // The red band lies on the line of the white stick: at y -0.38 that line is at x 0.33.
        // Moving one stroke means moving both.
        cairo_move_to(cr, 0.33, -0.38);
        cairo_line_to(cr, 0.35, -0.43);
        strokeLine(cr, Rgb(0xd02020), 0.03);
    }
    if (has(r, kScythe)) {
        cairo_move_to(cr, 0.3, -0.45);
        cairo_line_to(cr, 0.3, 0.42);
        strokeLine(cr, Rgb(0x6a4a2a), 0.035);
        cairo_move_to(cr, 0.3, 0.42);
        // The blade's outer edge sweeps from the top of the shaft to the point at (-0.2, 0.25),
        // and the inner edge returns to the shaft lower down. The head, painted later, covers part
        // of it.
        cairo_curve_to(cr, 0.1, 0.5, -0.1, 0.4, -0.2, 0.25);
        cairo_curve_to(cr, -0.05, 0.32, 0.15, 0.35, 0.3, 0.32);
        cairo_close_path(cr);
        fillOutlined(cr, Rgb(0xc8d0d8));
    }
    const double hy = 0.2 + bob, hr = 0.19;
    if (has(r, kHood)) {
        circle(cr, 0, hy + 0.01, hr * 1.25);
        fillOutlined(cr, r.accent);
    }
    circle(cr, v == View::Side ? 0.03 : 0, hy, hr);
    // A hooded figure with a dark face, red below 0.2, gets a black head. From the front or side a
    // smaller disc in the face colour is then laid inside it, leaving a shadowed rim under the
    // hood.
    fillOutlined(cr, has(r, kHood) && r.face.r < 0.2 ? Rgb(0x000000) : r.face);
    if (v == View::Back && !has(r, kHood)) {
        circle(cr, 0, hy + 0.02, hr * 0.98);
        fillOutlined(cr, r.limbs);
    } else if (!has(r, kHood) && !has(r, kFlatTop)) {
        // Hair cap.
        cairo_new_sub_path(cr);
        // Since y grows upward, 0.1 to pi - 0.1 is the upper arc, and closing it draws a nearly
        // level hairline just above the head's centre. The new sub-path keeps a line from being
        // drawn to the arc's start.
        cairo_arc(cr, v == View::Side ? 0.0 : 0, hy + 0.02, hr * 1.02, 0.1, M_PI - 0.1);
        cairo_close_path(cr);
        fillOutlined(cr, r.limbs);
    }
    if (has(r, kHood) && v != View::Back) {
        circle(cr, v == View::Side ? 0.06 : 0, hy - 0.02, hr * 0.78);
        fillFlat(cr, r.face);
    }
    face(cr, r, v == View::Side ? 0.04 : 0, hy - 0.03, hr * 0.75, v, dead);
    if (has(r, kBolts)) {
        for (double s : {-1.0, 1.0}) {
            roundRect(cr, s * hr * 1.05, hy - 0.03, 0.06, 0.04, 0.01);
            fillOutlined(cr, Rgb(0x9098a0), 0.012);
        }
    }
    hat(cr, r, 0, hy, hr, v);
}

// One routine covers several round figures. The snowman and the pig each finish in their own
// branch and return early; the egg and the plain ball run to the end. Feet come first so that the
// body overlaps them.
void drawBall(cairo_t* cr, const Recipe& r, View v, int step, bool dead) {
    const double bob = step ? 0.015 : 0;
    for (int s : {-1, 1}) {
        ellipse(cr, s * 0.13 + (v == View::Side ? 0.05 : 0), -0.42 + (step == s ? 0.04 : 0), 0.09, 0.05);
        fillOutlined(cr, r.limbs);
    }
    if (has(r, kSnowman)) {
        circle(cr, 0, -0.2 + bob, 0.24);
        fillOutlined(cr, r.body);
        for (int i = 0; i < 2; ++i) {
            circle(cr, v == View::Side ? 0.2 : 0, -0.22 + i * 0.12, 0.025);
            // The button's path already exists, so in the back view it has to be thrown away;
            // otherwise it would be filled together with the head circle that follows.
            if (v != View::Back) fillFlat(cr, kInk);
            else cairo_new_path(cr);
        }
        circle(cr, 0, 0.16 + bob, 0.17);
        fillOutlined(cr, r.body);
        roundRect(cr, 0, 0.02 + bob, 0.34, 0.06, 0.03);
        fillOutlined(cr, r.accent);
        face(cr, r, 0, 0.2 + bob, 0.14, v, dead);
        if (v != View::Back) {
            const double nx = v == View::Side ? 0.14 : 0;
            polygon(cr, {{nx, 0.17 + bob}, {nx, 0.13 + bob}, {nx + 0.16, 0.15 + bob}});
            fillOutlined(cr, Rgb(0xff8a1e), 0.012);
        }
        // The hat gets a centre and radius other than the drawn head's: 0.2 + 0.14 puts the crown
        // at 0.34, just above the circle's real top at 0.16 + 0.17 = 0.33.
        hat(cr, r, 0, 0.2 + bob, 0.14, v);
        return;
    }
    // Height and centre change together to keep the bottom in place: -0.04 - 0.36 for the egg and
    // -0.1 - 0.3 for the others both give -0.40, which meets the feet.
    const double ry = has(r, kEgg) ? 0.36 : 0.3, cy = (has(r, kEgg) ? -0.04 : -0.1) + bob;
    // Ears and the extra pair of legs are painted ahead of the body, which hides where they join
    // it.
    if (has(r, kPigSnout)) {
        for (double s : {-1.0, 1.0}) {
            polygon(cr, {{s * 0.1, 0.12 + bob}, {s * 0.22, 0.26 + bob}, {s * 0.25, 0.06 + bob}});
            fillOutlined(cr, r.body.shade(0.9));
        }
        for (double x : {-0.2, 0.2}) {
            roundRect(cr, x, -0.38, 0.08, 0.12, 0.03);
            fillOutlined(cr, r.body.shade(0.9));
        }
    }
    if (has(r, kPointyEars) && !has(r, kPigSnout)) {
        for (double s : {-1.0, 1.0}) {
            polygon(cr, {{s * 0.08, 0.12 + bob}, {s * 0.28, 0.3 + bob}, {s * 0.28, 0.02 + bob}});
            fillOutlined(cr, r.body);
        }
    }
    if (has(r, kWobble)) {
        // Jiggling: squashed wide on one step, stretched tall on the other, its outline rippling.
        const double sx = step > 0 ? 1.1 : step < 0 ? 0.93 : 1, sy = 2 - sx;
        // The centre shifts by the change in half-height, so the underside stays put. With ry 0.3
        // and sy 0.9 the centre drops 0.03 and the radius becomes 0.27, again ending at cy - 0.3.
        // The phase follows the step, which moves the ripples between frames.
        blob(cr, 0, cy - (1 - sy) * ry, 0.3 * sx, ry * sy, 7, 0.035, step * 0.8);
        fillOutlined(cr, r.body);
        for (double s : {-1.0, 1.0}) {
            // The left arc mirrors the right one: angle t becomes pi - t, so -0.3 to 0.6 turns
            // into pi - 0.6 to pi + 0.3. Starting a new sub-path after an arc stops cairo from
            // joining the two with a line.
            cairo_arc(cr, s * 0.04, cy + 0.02, 0.24, s > 0 ? -0.3 : M_PI - 0.6, s > 0 ? 0.6 : M_PI + 0.3);
            cairo_new_sub_path(cr);
        }
        strokeLine(cr, r.body.shade(0.75).withAlpha(0.6), 0.014);
    } else {
        ellipse(cr, 0, cy, has(r, kPigSnout) ? 0.33 : 0.3, has(r, kPigSnout) ? ry * 0.88 : ry);
        fillOutlined(cr, r.body);
    }
    ellipse(cr, -0.1, cy + ry * 0.5, 0.09, 0.05);
    fillFlat(cr, kWhite.withAlpha(0.55));
    if (has(r, kPigSnout)) {
        if (v != View::Back) {
            ellipse(cr, v == View::Side ? 0.27 : 0, cy - 0.05, 0.09, 0.065);
            fillOutlined(cr, r.accent, 0.015);
            for (double s : {-1.0, 1.0}) {
                ellipse(cr, (v == View::Side ? 0.27 : 0) + s * 0.03, cy - 0.05, 0.015, 0.025);
                fillFlat(cr, r.accent.shade(0.5));
            }
        }
        roundRect(cr, 0, cy + ry * 0.88 - 0.04, 0.14, 0.03, 0.01);
        fillFlat(cr, kInk);
        if (has(r, kCoin)) {
            // A coin half in the slot, and a curly tail.
            cairo_save(cr);
            // The clip begins at the slot's centre line, so no part of the coin can show below it.
            // A clip can only be narrowed, so the restore is needed before the tail and face are
            // drawn. While walking, the coin rises by 0.02.
            cairo_rectangle(cr, -0.2, cy + ry * 0.88 - 0.04, 0.4, 0.3);
            cairo_clip(cr);
            coin(cr, 0, cy + ry * 0.88 + 0.04 + (step ? 0.02 : 0), 0.075);
            cairo_restore(cr);
            if (v != View::Front) {
                // In profile the tail starts at -0.33, the rear edge of the pig's body; from
                // behind it starts in the middle, slightly lower.
                const double tx = v == View::Side ? -0.33 : 0.0, ty = cy - (v == View::Back ? 0.05 : 0);
                cairo_move_to(cr, tx, ty);
                cairo_curve_to(cr, tx - 0.1, ty + 0.02, tx - 0.1, ty + 0.1, tx - 0.04, ty + 0.08);
                cairo_curve_to(cr, tx, ty + 0.06, tx - 0.04, ty + 0.01, tx - 0.1, ty + 0.02);
                strokeLine(cr, r.accent.shade(0.7), 0.022);
            }
        }
        face(cr, r, 0, cy + 0.08, 0.12, v, dead);
        // Returning here skips the mouth and hat() below, so headwear flags have no effect on a
        // pig.
        return;
    }
    face(cr, r, 0, cy + (has(r, kEgg) ? 0.06 : 0.04), has(r, kEgg) ? 0.13 : 0.17, v, dead);
    // The egg's mouth curves downward in the middle, a smile, and stays when it is dead. The other
    // balls have a small open mouth that is left out when dead.
    if (has(r, kEgg) && v != View::Back) {
        cairo_move_to(cr, v == View::Side ? 0.05 : -0.06, cy - 0.12);
        cairo_curve_to(cr, 0, cy - 0.16, 0.05, cy - 0.16, v == View::Side ? 0.2 : 0.06, cy - 0.12);
        strokeLine(cr, kInk, 0.02);
    } else if (v != View::Back && !dead) {
        ellipse(cr, v == View::Side ? 0.18 : 0, cy - 0.12, 0.04, 0.03);
        fillFlat(cr, Rgb(0xa02040));
    }
    // The upper body stands in for a head of radius 0.16. With ry 0.3 the crown comes to cy +
    // 0.34, a little above the body's top, so headwear rests on it.
    hat(cr, r, 0, cy + ry * 0.6, 0.16, v);
}

}  // namespace gen::parts
