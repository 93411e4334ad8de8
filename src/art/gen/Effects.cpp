// The characters' effects, the pickups and the traffic extras, each a few shapes; some in several frames.
#include <cmath>
#include <functional>
#include <string>

#include "Paint.h"
#include "World.h"

namespace gen {
namespace {

using Draw = std::function<void(cairo_t*, int frame)>;

// A sprite per frame: "Name", "Name1", ...; the game's clips say when each shows.
void animated(Atlas& atlas, const std::string& name, float w, float h, int frames, const Draw& draw) {
    // Frame 0 has the bare name, so a count of 1 gives a single sprite with no number. draw is
    // captured by reference and has to outlive only the add call.
    for (int f = 0; f < frames; ++f)
        atlas.add(f ? name + std::to_string(f) : name, w, h, [&draw, f](cairo_t* cr) { draw(cr, f); });
}

// x and y mark the middle of the base and s scales the whole flame. The phase depends on both f
// and x, so flames side by side lean differently within one frame.
void flame(cairo_t* cr, double x, double y, double s, int f) {
    const double wob = std::sin(f * 2.1 + x * 7) * 0.08 * s;
    // The layers go from the largest to the smallest so that the hot core ends up on top. All
    // share one base and one sideways lean; with s = 1 their tips reach 0.95, 0.665 and 0.38 above
    // it.
    for (auto [k, c] : {std::pair{1.0, 0xff5a10u}, {0.7, 0xffa020u}, {0.4, 0xfff080u}}) {
        cairo_move_to(cr, x - 0.3 * s * k, y);
        cairo_curve_to(cr, x - 0.35 * s * k, y + 0.4 * s * k, x + wob, y + 0.6 * s * k, x + wob, y + 0.95 * s * k);
        cairo_curve_to(cr, x + wob, y + 0.6 * s * k, x + 0.35 * s * k, y + 0.4 * s * k, x + 0.3 * s * k, y);
        cairo_close_path(cr);
        fillFlat(cr, Rgb(c, 0.92));
    }
}

void wing(cairo_t* cr, double dir, const Rgb& c, int f, bool feathers) {
    cairo_save(cr);
    // A dir of -1 mirrors the wing about its root at x = 0, so one drawing serves both sides. Any
    // nonzero f folds it to 0.7 of its width.
    cairo_scale(cr, dir * (f ? 0.7 : 1.0), 1);
    if (feathers) {
        for (int i = 0; i < 4; ++i) {
            // From the root outwards each feather sits 0.07 further out and 0.05 lower and is a
            // little shorter, and it overlaps the one before.
            ellipse(cr, 0.12 + i * 0.07, 0.05 - i * 0.05, 0.16 - i * 0.02, 0.07);
            fillOutlined(cr, c, 0.02);
        }
    } else {
        ellipse(cr, 0.18, 0.1, 0.2, 0.17);
        fillOutlined(cr, c, 0.02);
        ellipse(cr, 0.14, -0.12, 0.13, 0.11);
        fillOutlined(cr, c.shade(0.85), 0.02);
        circle(cr, 0.2, 0.1, 0.06);
        fillFlat(cr, Rgb(0xffffff, 0.7));
    }
    cairo_restore(cr);
}

const Rgb kRainbow[] = {Rgb(0xff3030), Rgb(0xff9a20), Rgb(0xffe020), Rgb(0x40d040), Rgb(0x3090ff), Rgb(0x8a40e0)};

void rainbow(cairo_t* cr, double length) {
    // The count is tied to the six entries of kRainbow. The step down equals the height of a band,
    // so the bands meet without gaps, red on top as y points up.
    for (int i = 0; i < 6; ++i) {
        cairo_rectangle(cr, -length / 2, 0.25 - i * 0.085, length, 0.085);
        fillFlat(cr, kRainbow[i]);
    }
}

// day counts from 0, in the order of the names in addEffects. Any value outside 0 to 5 falls to
// the default.
void fruit(cairo_t* cr, int day) {
    switch (day) {
        case 0:  // apple
            circle(cr, 0, -0.02, 0.2);
            fillOutlined(cr, Rgb(0xe53030));
            break;
        case 1:  // orange
            circle(cr, 0, -0.02, 0.2);
            fillOutlined(cr, Rgb(0xff9a20));
            break;
        case 2:  // pear
            // Both ellipses go into one path and are painted together as a single shape.
            ellipse(cr, 0, -0.07, 0.17, 0.16);
            ellipse(cr, 0, 0.08, 0.11, 0.12);
            fillOutlined(cr, Rgb(0xb8d840));
            break;
        case 3:  // grapes
            for (int i = 0; i < 6; ++i) {
                // i % 3 is the column and i / 3 the row. The second row moves right by 0.05 and
                // down by 0.13, and the middle grape of a row hangs 0.03 lower: i = 4 lands at x =
                // 0.05, y = -0.11.
                circle(cr, (i % 3 - 1) * 0.1 + (i / 3) * 0.05, 0.05 - (i / 3) * 0.13 - (i % 3 == 1 ? 0.03 : 0), 0.075);
            }
            fillOutlined(cr, Rgb(0x8a40c0));
            break;
        case 4:  // strawberry
            polygon(cr, {{-0.2, 0.1}, {0.2, 0.1}, {0, -0.24}});
            ellipse(cr, 0, 0.08, 0.2, 0.08);
            fillOutlined(cr, Rgb(0xf03050));
            for (int i = 0; i < 5; ++i) {
                // The seeds zigzag between y = 0.02 and y = -0.08.
                circle(cr, -0.1 + i * 0.05, 0.02 - (i % 2) * 0.1, 0.015);
                fillFlat(cr, Rgb(0xfff0a0));
            }
            break;
        case 5:  // banana
            cairo_move_to(cr, -0.22, 0.12);
            // The first curve runs along the lower edge to the right tip, the second returns along
            // the inner edge to the start, which makes a crescent with two sharp ends.
            cairo_curve_to(cr, -0.1, -0.25, 0.15, -0.2, 0.24, 0.05);
            cairo_curve_to(cr, 0.1, -0.08, -0.1, -0.05, -0.22, 0.12);
            cairo_close_path(cr);
            fillOutlined(cr, Rgb(0xffe040));
            break;
        default:  // watermelon slice
            cairo_move_to(cr, -0.24, 0.05);
            cairo_arc_negative(cr, 0, 0.05, 0.24, M_PI, 0);
            cairo_close_path(cr);
            fillOutlined(cr, Rgb(0x40a040));
            cairo_move_to(cr, -0.19, 0.05);
            cairo_arc_negative(cr, 0, 0.05, 0.19, M_PI, 0);
            cairo_close_path(cr);
            fillFlat(cr, Rgb(0xff4a5a));
            for (int i = 0; i < 4; ++i) {
                ellipse(cr, -0.09 + i * 0.06, -0.04 - (i % 2) * 0.04, 0.012, 0.02);
                fillFlat(cr, Rgb(0x202020));
            }
            break;
    }
    // Only apple, orange, pear and strawberry get a stalk and leaf. A new case would get them too
    // unless it is excluded here.
    if (day != 3 && day != 5 && day != 6) {
        cairo_move_to(cr, 0, 0.16);
        cairo_line_to(cr, 0.03, 0.27);
        strokeLine(cr, Rgb(0x6a4020), 0.03);
        ellipse(cr, 0.09, 0.24, 0.07, 0.035);
        fillOutlined(cr, Rgb(0x40b040), 0.015);
    }
    // The highlight comes last for each fruit, so it lies over whatever the switch painted.
    ellipse(cr, -0.07, 0.06, 0.05, 0.035);
    fillFlat(cr, Rgb(0xffffff, 0.5));
}

// Ring and star are fractions of r, so the coin keeps its proportions from the pickup at 0.22 down
// to the small ones in CoinBurst.
void coin(cairo_t* cr, double r) {
    circle(cr, 0, 0, r);
    fillOutlined(cr, Rgb(0xffc020));
    circle(cr, 0, 0, r * 0.72);
    strokeLine(cr, Rgb(0xd08a10), r * 0.1);
    star(cr, 0, 0, r * 0.45, r * 0.2, 5);
    fillFlat(cr, Rgb(0xfff0a0));
}

}  // namespace

void addEffects(Atlas& atlas) {
    // The order has to match the cases in fruit: Monday is the apple, Thursday the grapes, Sunday
    // the default.
    const char* days[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    for (int d = 0; d < 7; ++d) {
        atlas.add(std::string("Fruit") + days[d], 0.6f, 0.6f, [d](cairo_t* cr) { fruit(cr, d); });
        atlas.add(std::string("FruitIcon") + days[d], 0.5f, 0.5f, [d](cairo_t* cr) {
            // The icon's box is smaller, and at full size the leaf, whose top is at 0.275, would
            // pass its half height of 0.25. Scaled, it ends at 0.22.
            cairo_scale(cr, 0.8, 0.8);
            fruit(cr, d);
        });
    }
    atlas.add("Coin", 0.5f, 0.5f, [](cairo_t* cr) { coin(cr, 0.22); });
    atlas.alias("GoldCoin", "Coin");
    atlas.alias("CoinIcon", "Coin");
    animated(atlas, "CoinBurst", 1.2f, 1.2f, 4, [](cairo_t* cr, int f) {
        for (int i = 0; i < 8; ++i) {
            // Eight coins fly out 45 degrees apart, shrinking as they go. In the last frame they
            // are 0.49 from the centre with a radius of 0.044, so they reach about 0.53 and stay
            // within the half width of 0.6.
            const double a = i * M_PI / 4, d = 0.1 + f * 0.13;
            cairo_save(cr);
            cairo_translate(cr, d * std::cos(a), d * std::sin(a));
            coin(cr, 0.08 - f * 0.012);
            cairo_restore(cr);
        }
    });
    animated(atlas, "Arrow", 0.9f, 1.2f, 1, [](cairo_t* cr, int) {
        polygon(cr, {{0, 0.5}, {0.4, 0.05}, {0.15, 0.05}, {0.15, -0.5}, {-0.15, -0.5}, {-0.15, 0.05}, {-0.4, 0.05}});
        fillOutlined(cr, Rgb(0xffe040), 0.05);
    });
    animated(atlas, "CarOnFire", 1.0f, 1.2f, 3, [](cairo_t* cr, int f) {
        // The phases f, f + 1 and f + 2 keep the three tongues from swaying as one, and the
        // tallest goes last, in front.
        flame(cr, -0.18, -0.4, 0.7, f);
        flame(cr, 0.2, -0.35, 0.55, f + 1);
        flame(cr, 0, -0.5, 0.9, f + 2);
    });
    // Here the first frame is numbered as well, giving Explosion0, so this doesn't go through
    // animated, which would leave the number off.
    for (int f = 0; f < 3; ++f)
        atlas.add("Explosion" + std::to_string(f), 1.4f, 1.4f, [f](cairo_t* cr) {
            // The burst grows and turns while it fades: by the last frame the outer star has a
            // radius of 0.64 and an opacity of 0.5, inside the half width of 0.7.
            star(cr, 0, 0, 0.3 + f * 0.17, 0.15 + f * 0.1, 10, f * 0.2);
            fillFlat(cr, Rgb(0xff6010, 1 - f * 0.25));
            star(cr, 0, 0, 0.2 + f * 0.1, 0.1 + f * 0.06, 8, f * 0.4);
            fillFlat(cr, Rgb(0xfff080, 1 - f * 0.3));
        });
    animated(atlas, "Fire", 0.8f, 1.1f, 3, [](cairo_t* cr, int f) { flame(cr, 0, -0.5, 1.0, f); });
    animated(atlas, "Rosa", 0.4f, 0.4f, 1, [](cairo_t* cr, int) {
        for (int i = 0; i < 5; ++i) {
            // 1.26 radians is about a fifth of a turn, which spaces the five petals evenly round
            // the centre.
            circle(cr, 0.08 * std::cos(i * 1.26), 0.08 * std::sin(i * 1.26), 0.08);
        }
        fillOutlined(cr, Rgb(0xe8304a), 0.02);
        circle(cr, 0, 0, 0.05);
        fillFlat(cr, Rgb(0xa01830));
    });
    animated(atlas, "Hearts", 0.5f, 0.5f, 1, [](cairo_t* cr, int) {
        heart(cr, 0, 0, 0.18);
        fillOutlined(cr, Rgb(0xff4a7a));
    });
    animated(atlas, "Ice", 0.5f, 0.5f, 1, [](cairo_t* cr, int) {
        for (int i = 0; i < 3; ++i) {
            // Each line runs right through the centre, so three of them 60 degrees apart make six
            // arms. They are gathered in one path and stroked once.
            cairo_move_to(cr, -0.18 * std::cos(i * M_PI / 3), -0.18 * std::sin(i * M_PI / 3));
            cairo_line_to(cr, 0.18 * std::cos(i * M_PI / 3), 0.18 * std::sin(i * M_PI / 3));
        }
        strokeLine(cr, Rgb(0xc8f0ff), 0.05);
    });
    atlas.add("Rainbow", 0.6f, 0.6f, [](cairo_t* cr) { rainbow(cr, 0.6); });
    for (const char* name : {"RainbowGroth", "ReverseRainbowGroth"}) {
        atlas.add(name, 1.8f, 0.6f, [](cairo_t* cr) { rainbow(cr, 1.75); });
    }
    atlas.add(
        "NightGradient", 4, 4,
        [](cairo_t* cr) {
            // Clear up to a radius of 0.5, then darkening evenly to 0.85 at a radius of 2, the
            // middle of each side; halfway, at 1.25, the opacity is 0.425. Cairo extends a radial
            // gradient's last colour outwards by default, so the corners stay dark too. The sprite
            // is drawn at a quarter of the usual resolution.
            cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0.5, 0, 0, 2);
            cairo_pattern_add_color_stop_rgba(g, 0, 0.02, 0.02, 0.1, 0);
            cairo_pattern_add_color_stop_rgba(g, 1, 0.02, 0.02, 0.1, 0.85);
            cairo_set_source(cr, g);
            cairo_paint(cr);
            // The context holds its own reference to the pattern, so this gives up only the one
            // from the create call, and it has to happen once per drawing.
            cairo_pattern_destroy(g);
        },
        0.25f);
    animated(atlas, "Shine", 0.3f, 0.3f, 2, [](cairo_t* cr, int f) {
        star(cr, 0, 0, 0.13 - f * 0.04, 0.03, 4, f * 0.4);
        fillFlat(cr, Rgb(0xfffcd0));
    });
    animated(atlas, "GokuAura", 1.2f, 1.4f, 2, [](cairo_t* cr, int f) {
        glow(cr, 0, 0, 0.6, Rgb(0xffe040, 0.7));
        // The flame is painted over the glow, and in the second frame it is taller as well as
        // leaning differently.
        flame(cr, 0, -0.6, 1.2 + f * 0.1, f);
    });
    for (const char* name : {"ThunderPika", "ThunderFrank"})
        animated(atlas, name, 0.5f, 1.0f, 2, [name](cairo_t* cr, int f) {
            // s mirrors the points that are multiplied by it, while the two at x = 0.02 stay put,
            // so the bolt flickers between two nearly mirrored zigzags.
            const double s = f ? -1 : 1;
            polygon(cr, {{0.05 * s, 0.45},
                         {-0.15 * s, 0.02},
                         {0.02, 0.05},
                         {-0.08 * s, -0.45},
                         {0.18 * s, 0.0},
                         {0.02, -0.02}});
            // Wrapping the name in a string view compares the text; comparing the two plain
            // pointers would compare addresses.
            fillOutlined(cr, std::string_view(name) == "ThunderPika" ? Rgb(0xffe820) : Rgb(0xa0e0ff), 0.025);
        });
    // The spelled-out tuple in the first entry fixes the type of the list, which lets the others
    // be bare braces. Keep it on whichever entry comes first.
    for (auto [name, dir, colour] : {std::tuple{"ButterflyLeftWing", -1.0, 0xff8a30u},
                                     {"ButterflyRightWing", 1.0, 0xff8a30u},
                                     {"FairyLeftWing", -1.0, 0xbff0ffu},
                                     {"FairyRightWing", 1.0, 0xbff0ffu},
                                     {"AsaEsquerda", -1.0, 0xffffffu},
                                     {"AsaDireita", 1.0, 0xffffffu}}) {
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the name begins with Asa. Those wings get feathers and full opacity; the rest are
        // rounded and slightly see-through.
        const bool feathers = std::string_view(name).rfind("Asa", 0) == 0;
        for (int f = 0; f < 2; ++f)
            atlas.add(std::string(name) + (f ? "1" : ""), 0.6f, 0.6f,
                      [=](cairo_t* cr) { wing(cr, dir, Rgb(colour, feathers ? 1 : 0.85), f, feathers); });
    }
    atlas.add("Shadow", 2.4f, 1.4f, [](cairo_t* cr) {
        ellipse(cr, 0, 0, 1.1, 0.6);
        setColor(cr, Rgb(0x101020, 0.5));
        cairo_fill(cr);
    });
    animated(atlas, "NinjaPuff", 1.0f, 1.0f, 3, [](cairo_t* cr, int f) {
        // The cloud spreads from 0.2 to 0.36 across while its opacity falls from 1 to 0.5.
        fluffy(cr, 0, 0, 0.2 + f * 0.08, 0.18 + f * 0.07, 8, 0.05);
        fillOutlined(cr, Rgb(0xe8e8f0, 1 - f * 0.25), 0.02);
    });
    atlas.add("Wood", 0.5f, 0.4f, [](cairo_t* cr) {
        roundRect(cr, 0, 0, 0.42, 0.16, 0.08);
        fillOutlined(cr, Rgb(0xa06a30));
        circle(cr, 0.16, 0, 0.06);
        fillFlat(cr, Rgb(0xe0b070));
    });
    atlas.add("Sushi", 0.4f, 0.4f, [](cairo_t* cr) {
        roundRect(cr, 0, -0.04, 0.3, 0.14, 0.06);
        fillOutlined(cr, Rgb(0xfafafa));
        roundRect(cr, 0, 0.05, 0.32, 0.08, 0.04);
        fillOutlined(cr, Rgb(0xff8a60));
    });
    atlas.add("Rize", 0.4f, 0.4f, [](cairo_t* cr) {
        ellipse(cr, 0, -0.05, 0.16, 0.08);
        fillOutlined(cr, Rgb(0x6a8ad0));
        fluffy(cr, 0, 0.02, 0.12, 0.06, 7, 0.02);
        fillOutlined(cr, Rgb(0xffffff));
    });
    animated(atlas, "Rollout", 0.9f, 0.9f, 4, [](cairo_t* cr, int f) {
        // Each frame turns by 22.5 degrees, so four frames make a quarter turn. As the four spokes
        // stand 90 degrees apart, the step from the last frame back to the first looks like any
        // other.
        cairo_rotate(cr, -f * M_PI / 8);
        circle(cr, 0, 0, 0.38);
        strokeLine(cr, Rgb(0xf4f1ea, 0.8), 0.06);
        for (int i = 0; i < 4; ++i) {
            cairo_move_to(cr, 0, 0);
            cairo_line_to(cr, 0.38 * std::cos(i * M_PI / 2), 0.38 * std::sin(i * M_PI / 2));
        }
        strokeLine(cr, Rgb(0xf4f1ea, 0.5), 0.03);
    });
    animated(atlas, "BolaAreia", 0.8f, 0.8f, 2, [](cairo_t* cr, int f) {
        cairo_rotate(cr, f * 0.8);
        circle(cr, 0, 0, 0.3);
        fillOutlined(cr, Rgb(0xc8a060));
        for (int i = 0; i < 6; ++i) {
            // The angles are plain radians: each scratch runs from the rim to a point at radius
            // 0.1 that lies 2 radians further round.
            cairo_move_to(cr, 0.3 * std::cos(i), 0.3 * std::sin(i));
            cairo_line_to(cr, 0.1 * std::cos(i + 2), 0.1 * std::sin(i + 2));
        }
        strokeLine(cr, Rgb(0x8a6a30), 0.025);
    });
    animated(atlas, "MusicNotes", 0.6f, 0.6f, 2, [](cairo_t* cr, int f) {
        for (int i = 0; i < 2; ++i) {
            // The remainder is taken before the multiplication, so one note sits 0.08 higher than
            // the other, and they swap places from frame to frame.
            const double x = -0.12 + i * 0.22, y = -0.12 + (i + f) % 2 * 0.08;
            ellipse(cr, x, y, 0.07, 0.05);
            fillFlat(cr, Rgb(0x202040));
            cairo_move_to(cr, x + 0.06, y);
            cairo_line_to(cr, x + 0.06, y + 0.25);
            strokeLine(cr, Rgb(0x202040), 0.025);
        }
    });
    atlas.add("MinecraftBox", 0.5f, 0.5f, [](cairo_t* cr) {
        cairo_rectangle(cr, -0.2, -0.2, 0.4, 0.4);
        fillOutlined(cr, Rgb(0x9a6a3a));
        for (int i = 0; i < 4; ++i) {
            // Four darker patches, one per column, alternate between the bottom edge and the
            // middle. The green strip is painted afterwards and covers the top 0.08.
            cairo_rectangle(cr, -0.2 + i * 0.1, -0.2 + (i % 2) * 0.2, 0.1, 0.1);
            fillFlat(cr, Rgb(0x7a5028));
        }
        cairo_rectangle(cr, -0.2, 0.12, 0.4, 0.08);
        fillFlat(cr, Rgb(0x5ab040));
    });
    atlas.add("ClipBalon", 1.3f, 0.8f, [](cairo_t* cr) {
        roundRect(cr, 0, 0.06, 1.2, 0.6, 0.15);
        // The pointer joins the bubble's path before the fill, so both are painted as one shape.
        polygon(cr, {{-0.3, -0.2}, {-0.1, -0.2}, {-0.4, -0.36}});
        fillOutlined(cr, Rgb(0xfff8c0), 0.025);
        for (int i = 0; i < 3; ++i) {
            // The bars get shorter downwards, 0.9, 0.7 and 0.5 wide, like lines of text.
            roundRect(cr, -0.05, 0.2 - i * 0.13, 0.9 - i * 0.2, 0.05, 0.02);
            fillFlat(cr, Rgb(0x8a8060));
        }
    });
    animated(atlas, "GOKU", 1.6f, 1.6f, 3, [](cairo_t* cr, int f) {
        // In the last frame the glow has grown to 0.8, exactly half of the sprite's width, while
        // glow and star have faded to 0.4 and 0.3.
        glow(cr, 0, 0, 0.4 + f * 0.2, Rgb(0xffe060, 0.9 - f * 0.25));
        star(cr, 0, 0, 0.3 + f * 0.18, 0.12 + f * 0.05, 12, f * 0.3);
        fillFlat(cr, Rgb(0xffffff, 0.7 - f * 0.2));
    });
    animated(atlas, "Confetti", 2.0f, 2.0f, 2, [](cairo_t* cr, int f) {
        const uint32_t colours[] = {0xff4040, 0x40c0ff, 0xffe040, 0x60e060, 0xff80e0};
        for (int i = 0; i < 30; ++i) {
            // Sines and cosines of widely spaced angles scatter the pieces without a random
            // generator, so each run paints the same picture. The factor 0.9 keeps the centres 0.1
            // inside the edge, more than a turned piece needs.
            const double x = std::sin(i * 12.9898 + f) * 0.9, y = std::cos(i * 78.233 + f * 2) * 0.9;
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, i + f);
            cairo_rectangle(cr, -0.04, -0.02, 0.08, 0.04);
            fillFlat(cr, Rgb(colours[i % 5]));
            cairo_restore(cr);
        }
    });
    atlas.add("ColisionBoxHelp", 0.8f, 1.6f, [](cairo_t* cr) {
        cairo_rectangle(cr, -0.38, -0.78, 0.76, 1.56);
        setColor(cr, Rgb(0x40ff40, 0.35));
        // The path has to survive the fill, because the next line strokes the same rectangle as
        // its border.
        cairo_fill_preserve(cr);
        strokeLine(cr, Rgb(0x40ff40), 0.03);
    });
    atlas.add("White", 0.25f, 0.25f, [](cairo_t* cr) {
        // The rectangle is larger than the sprite's box of 0.25, so the white fills the box to its
        // edges, with no soft border inside it.
        cairo_rectangle(cr, -0.2, -0.2, 0.4, 0.4);
        fillFlat(cr, Rgb(0xffffff));
    });
    atlas.add("Dot", 0.5f, 0.5f, [](cairo_t* cr) {
        circle(cr, 0, 0, 0.2);
        fillFlat(cr, Rgb(0xffffff));
    });
}

}  // namespace gen
