// The interface: wooden boards, round buttons with an icon and wide ones with a word, their pressed faces, pop-ups, medals, the claw
// machine's parts, the daily bonus, the splash logo, the loading screen and the rotation cover.
#include <cmath>
#include <functional>
#include <string>

#include "Paint.h"
#include "World.h"
#include "art/SpriteNames.h"

namespace gen {
namespace {

void text(cairo_t* cr, const char* s, double size, double y, const Rgb& fill, double x = 0) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_save(cr);
    cairo_scale(cr, 1, -1);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s, &e);
    cairo_move_to(cr, x - e.width / 2 - e.x_bearing, -y + e.height / 2);
    cairo_text_path(cr, s);
    cairo_restore(cr);
    // The glyphs' box (the baseline sits e.height / 2 below y, and descenders hang under it), widened by half
    // the outline stroked around them.
    const double pad = size * 0.08, top = y - e.height / 2 - e.y_bearing;
    noteWords(cr, s, x - e.width / 2 - pad, top - e.height - pad, x + e.width / 2 + pad, top + pad);
    setColor(cr, fill.shade(0.35));
    cairo_set_line_width(cr, size * 0.16);
    cairo_stroke_preserve(cr);
    fillFlat(cr, fill);
}

void board(cairo_t* cr, double w, double h, const Rgb& c) {
    roundRect(cr, 0.04, -0.06, w, h, 0.25);
    fillFlat(cr, Rgb(0x000000, 0.3));
    roundRect(cr, 0, 0, w, h, 0.25);
    fillOutlined(cr, c, 0.06);
    roundRect(cr, 0, 0, w - 0.22, h - 0.22, 0.18);
    strokeLine(cr, c.shade(0.75), 0.04);
    for (double y = -h / 2 + 0.35; y < h / 2 - 0.2; y += 0.45) {
        cairo_move_to(cr, -w / 2 + 0.2, y);
        cairo_line_to(cr, w / 2 - 0.2, y + 0.02);
        strokeLine(cr, c.shade(0.88).withAlpha(0.6), 0.02);
    }
    for (double sx : {-1.0, 1.0})
        for (double sy : {-1.0, 1.0}) {
            circle(cr, sx * (w / 2 - 0.18), sy * (h / 2 - 0.18), 0.05);
            fillOutlined(cr, Rgb(0xb0b0b8), 0.015);
        }
}

using Icon = std::function<void(cairo_t*)>;

void playIcon(cairo_t* cr) {
    polygon(cr, {{-0.12, 0.18}, {-0.12, -0.18}, {0.2, 0}});
    fillFlat(cr, Rgb(0xffffff));
}
void pauseIcon(cairo_t* cr) {
    for (double x : {-0.08, 0.08}) {
        roundRect(cr, x, 0, 0.09, 0.32, 0.03);
        fillFlat(cr, Rgb(0xffffff));
    }
}
void homeIcon(cairo_t* cr) {
    polygon(cr, {{0, 0.2}, {0.2, 0.02}, {0.14, 0.02}, {0.14, -0.18}, {-0.14, -0.18}, {-0.14, 0.02}, {-0.2, 0.02}});
    fillFlat(cr, Rgb(0xffffff));
}
void backIcon(cairo_t* cr) {
    polygon(cr, {{-0.2, 0}, {0.02, 0.18}, {0.02, 0.07}, {0.18, 0.07}, {0.18, -0.07}, {0.02, -0.07}, {0.02, -0.18}});
    fillFlat(cr, Rgb(0xffffff));
}
void speaker(cairo_t* cr, bool on) {
    polygon(cr, {{-0.18, 0.06}, {-0.1, 0.06}, {0.02, 0.16}, {0.02, -0.16}, {-0.1, -0.06}, {-0.18, -0.06}});
    fillFlat(cr, Rgb(0xffffff));
    if (on) {
        for (double r : {0.1, 0.17}) {
            cairo_arc(cr, 0.02, 0, r, -0.8, 0.8);
            strokeLine(cr, Rgb(0xffffff), 0.035);
        }
    } else {
        cairo_move_to(cr, 0.07, 0.08);
        cairo_line_to(cr, 0.2, -0.08);
        cairo_move_to(cr, 0.2, 0.08);
        cairo_line_to(cr, 0.07, -0.08);
        strokeLine(cr, Rgb(0xffffff), 0.04);
    }
}
void tick(cairo_t* cr) {
    cairo_move_to(cr, -0.15, 0);
    cairo_line_to(cr, -0.04, -0.12);
    cairo_line_to(cr, 0.17, 0.13);
    strokeLine(cr, Rgb(0xffffff), 0.07);
}
void cross(cairo_t* cr) {
    cairo_move_to(cr, -0.13, 0.13);
    cairo_line_to(cr, 0.13, -0.13);
    cairo_move_to(cr, 0.13, 0.13);
    cairo_line_to(cr, -0.13, -0.13);
    strokeLine(cr, Rgb(0xffffff), 0.07);
}
void gear(cairo_t* cr, double r, const Rgb& c) {
    star(cr, 0, 0, r, r * 0.78, 8);
    fillOutlined(cr, c, 0.025);
    circle(cr, 0, 0, r * 0.35);
    fillFlat(cr, c.shade(0.5));
}
void cup(cairo_t* cr) {
    polygon(cr, {{-0.14, 0.16}, {0.14, 0.16}, {0.08, -0.04}, {-0.08, -0.04}});
    fillFlat(cr, Rgb(0xffffff));
    roundRect(cr, 0, -0.14, 0.2, 0.05, 0.02);
    fillFlat(cr, Rgb(0xffffff));
    cairo_rectangle(cr, -0.02, -0.12, 0.04, 0.1);
    fillFlat(cr, Rgb(0xffffff));
}
void bars(cairo_t* cr) {
    for (int i = 0; i < 3; ++i) {
        cairo_rectangle(cr, -0.16 + i * 0.11, -0.16, 0.09, 0.14 + i * 0.08);
        fillFlat(cr, Rgb(0xffffff));
    }
}
void people(cairo_t* cr) {
    for (double x : {-0.08, 0.08}) {
        circle(cr, x, 0.08, 0.06);
        ellipse(cr, x, -0.1, 0.09, 0.08);
        fillFlat(cr, Rgb(0xffffff));
    }
}
void camera(cairo_t* cr) {
    roundRect(cr, -0.03, 0, 0.26, 0.2, 0.04);
    polygon(cr, {{0.1, 0}, {0.2, 0.08}, {0.2, -0.08}});
    fillFlat(cr, Rgb(0xffffff));
}
void starIcon(cairo_t* cr) {
    star(cr, 0, 0, 0.2, 0.09, 5);
    fillFlat(cr, Rgb(0xffffff));
}
void globe(cairo_t* cr) {
    circle(cr, 0, 0, 0.17);
    strokeLine(cr, Rgb(0xffffff), 0.035);
    ellipse(cr, 0, 0, 0.07, 0.17);
    cairo_move_to(cr, -0.17, 0);
    cairo_line_to(cr, 0.17, 0);
    strokeLine(cr, Rgb(0xffffff), 0.025);
}
void info(cairo_t* cr) {
    circle(cr, 0, 0.12, 0.035);
    roundRect(cr, 0, -0.05, 0.06, 0.2, 0.02);
    fillFlat(cr, Rgb(0xffffff));
}
void sheepIcon(cairo_t* cr) {
    fluffy(cr, 0, -0.02, 0.13, 0.1, 8, 0.03);
    fillFlat(cr, Rgb(0xffffff));
    ellipse(cr, 0.1, 0.04, 0.06, 0.07);
    fillFlat(cr, Rgb(0x3b3238));
}
void claw(cairo_t* cr) {
    cairo_move_to(cr, 0, 0.2);
    cairo_line_to(cr, 0, 0.02);
    cairo_move_to(cr, -0.15, -0.16);
    cairo_line_to(cr, -0.1, 0.02);
    cairo_line_to(cr, 0.1, 0.02);
    cairo_line_to(cr, 0.15, -0.16);
    strokeLine(cr, Rgb(0xffffff), 0.05);
}
void share(cairo_t* cr) {
    cairo_move_to(cr, 0.12, 0.14);
    cairo_line_to(cr, -0.12, 0);
    cairo_line_to(cr, 0.12, -0.14);
    strokeLine(cr, Rgb(0xffffff), 0.04);
    for (auto [x, y] : {std::pair{0.12, 0.14}, {-0.12, 0.0}, {0.12, -0.14}}) {
        circle(cr, x, y, 0.065);
        fillFlat(cr, Rgb(0xffffff));
    }
}
void person(cairo_t* cr) {
    circle(cr, 0, 0.09, 0.075);
    ellipse(cr, 0, -0.12, 0.14, 0.09);
    fillFlat(cr, Rgb(0xffffff));
}
void plus(cairo_t* cr) {
    cairo_move_to(cr, -0.15, 0);
    cairo_line_to(cr, 0.15, 0);
    cairo_move_to(cr, 0, -0.15);
    cairo_line_to(cr, 0, 0.15);
    strokeLine(cr, Rgb(0xffffff), 0.07);
}

struct Button {
    std::string_view name;
    uint32_t colour;
    Icon icon;
};

// A wide button: its icon on the left and a short word saying what it does.
struct Pill {
    std::string_view name;
    uint32_t colour;
    Icon icon;
    const char* label;
    double w;
};
constexpr double kPillHeight = 0.8;

void pill(cairo_t* cr, const Pill& b, bool pressed) {
    const double drop = pressed ? 0.02 : 0.07, r = kPillHeight / 2;
    roundRect(cr, 0, -drop, b.w, kPillHeight, r);
    fillFlat(cr, Rgb(b.colour).shade(0.55));
    cairo_save(cr);
    cairo_translate(cr, 0, pressed ? -0.05 : 0);
    roundRect(cr, 0, 0, b.w, kPillHeight, r);
    fillOutlined(cr, pressed ? Rgb(b.colour).shade(0.85) : Rgb(b.colour), 0.05);
    roundRect(cr, 0, 0.18, b.w - 0.3, 0.2, 0.1);
    fillFlat(cr, Rgb(0xffffff, pressed ? 0.15 : 0.3));
    cairo_save(cr);
    cairo_translate(cr, -b.w / 2 + r, 0);
    b.icon(cr);
    cairo_restore(cr);
    // The word fills the rest of the button, smaller when it is long.
    if (!*b.label) {
        cairo_restore(cr);
        return;
    }
    const double left = -b.w / 2 + 2 * r - 0.05, right = b.w / 2 - 0.15;
    double size = 0.34;
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, b.label, &e);
    if (e.width > right - left) size *= (right - left) / e.width;
    text(cr, b.label, size, 0, Rgb(0xffffff), (left + right) / 2);
    cairo_restore(cr);
}

// An arrow pointing right, to show the player which button to touch.
void arrow(cairo_t* cr) {
    polygon(cr, {{0.45, 0}, {0.05, 0.35}, {0.05, 0.15}, {-0.45, 0.15}, {-0.45, -0.15}, {0.05, -0.15}, {0.05, -0.35}});
    fillOutlined(cr, Rgb(0xffd020), 0.05);
}

void button(cairo_t* cr, const Button& b, bool pressed) {
    const double drop = pressed ? 0.02 : 0.07;
    circle(cr, 0, -drop, 0.42);
    fillFlat(cr, Rgb(b.colour).shade(0.55));
    cairo_save(cr);
    cairo_translate(cr, 0, pressed ? -0.05 : 0);
    circle(cr, 0, 0, 0.42);
    fillOutlined(cr, pressed ? Rgb(b.colour).shade(0.85) : Rgb(b.colour), 0.05);
    ellipse(cr, 0, 0.2, 0.26, 0.12);
    fillFlat(cr, Rgb(0xffffff, pressed ? 0.15 : 0.3));
    cairo_scale(cr, 1.2, 1.2);
    b.icon(cr);
    cairo_restore(cr);
}

void medal(cairo_t* cr, uint32_t c, bool ribbon = true) {
    if (ribbon) {
        polygon(cr, {{-0.2, 0.42}, {-0.02, 0.42}, {0.06, 0.05}, {-0.1, 0.05}});
        fillOutlined(cr, Rgb(0x3060c0), 0.02);
        polygon(cr, {{0.2, 0.42}, {0.02, 0.42}, {-0.06, 0.05}, {0.1, 0.05}});
        fillOutlined(cr, Rgb(0xd03030), 0.02);
    }
    circle(cr, 0, -0.08, 0.27);
    fillOutlined(cr, Rgb(c), 0.04);
    star(cr, 0, -0.08, 0.16, 0.07, 5);
    fillFlat(cr, Rgb(c).shade(1.35));
}

}  // namespace

void addInterface(Atlas& atlas) {
    const Button buttons[] = {{"Play", 0x43b049, playIcon},
                              {"PausePlay", 0x2a8ad8, pauseIcon},
                              {"HomeB", 0x2a8ad8, homeIcon},
                              {"Back", 0x2a8ad8, backIcon},
                              {"SSoundOn", 0xf0a020, [](cairo_t* cr) { speaker(cr, true); }},
                              {"SSoundOff", 0x8a8a90, [](cairo_t* cr) { speaker(cr, false); }},
                              {"VideoResurect", 0x43b049, camera},
                              {"Certo", 0x43b049, tick},
                              {"Errado", 0xe04040, cross},
                              {"Options", 0x7a5ad0, [](cairo_t* cr) { gear(cr, 0.18, Rgb(0xffffff)); }},
                              {"Trofeus", 0xf0b020, cup},
                              {"LeaderBoard", 0x2ab0b0, bars},
                              {"MultiPlay", 0xe07030, people},
                              {"CharacterButton", 0xe040a0, sheepIcon},
                              {"Sair", 0xe04040, cross},
                              {"Mais100", 0x43b049, plus},
                              {"PlayPrize", 0x43b049, playIcon},
                              {"Resume", 0x43b049, playIcon},
                              {"Share", 0x3a6ad0, share}};
    for (const Button& b : buttons) {
        atlas.add(std::string(b.name), 1.0f, 1.0f, [&](cairo_t* cr) { button(cr, b, false); });
        atlas.add(std::string(b.name) + "Pressed", 1.0f, 1.0f, [&](cairo_t* cr) { button(cr, b, true); });
    }
    const Pill pills[] = {{"Maquina", 0xe040a0, claw, "CLAW", 2.3},
                          {"VideoBonus", 0xf0a020, camera, "+ COINS", 2.3},
                          {"Credits", 0x7a5ad0, info, "CREDITS", 2.3},
                          {"BSite", 0x2a8ad8, globe, "WEB SITE", 2.5},
                          {"BFiveStar", 0xf0b020, starIcon, "RATE US", 2.5},
                          {"Disclaimer", 0x8a8a90, info, "DISCLAIMER", 2.9},
                          {"SharePill", 0x3a6ad0, share, "SHARE", 2.0},
                          // The player's name is the game's text, written over the pill.
                          {"NamePill", 0xe07030, person, "", 6.0}};
    for (const Pill& b : pills) {
        const auto w = static_cast<float>(b.w + 0.1);
        atlas.add(std::string(b.name), w, 1.0f, [&](cairo_t* cr) { pill(cr, b, false); });
        atlas.add(std::string(b.name) + "Pressed", w, 1.0f, [&](cairo_t* cr) { pill(cr, b, true); });
    }
    atlas.add("TutorialArrow", 1.0f, 0.8f, arrow);
    // A shade laid over a button whose face shows a state (the sound switch), so its press shows either way.
    atlas.add("Pressed", 1.0f, 1.0f, [](cairo_t* cr) {
        circle(cr, 0, 0, 0.42);
        fillFlat(cr, Rgb(0x000000, 0.3));
    });
    struct Panel {
        std::string_view name;
        float w, h;
        uint32_t colour;
        const char* title;
    };
    const Panel panels[] = {{"Board", 4, 3, 0xc88a4a, ""},
                            {"PlacaPlovrin", 7, 2.2f, 0xc88a4a, "PLOVRIN"},
                            {"PlacaPlay", 3.2f, 1.3f, 0x43b049, "PLAY"},
                            {"PlacaMultiPlay", 3.2f, 1.1f, 0xe07030, "VERSUS"},
                            {"PlacaFrutas", 4.4f, 0.9f, 0xc88a4a, ""},
                            {"PauseBoard", 5, 4, 0x2a8ad8, ""},
                            {"QuitBoard", 5, 3.6f, 0xd05040, ""},
                            {"ContinueBoard", 6, 4, 0x7a5ad0, ""},
                            {"AchievementBoard", 6, 1.4f, 0x2a2a40, ""},
                            {"YouLose", 5, 1.6f, 0xd03030, "YOU LOSE"},
                            {"TutorialPlovrin", 5.4f, 2.2f, 0xfff0c0, ""},
                            {"TutorialGameOver", 5.4f, 2.2f, 0xfff0c0, ""},
                            {"MachineHint", 4.6f, 1.1f, 0xfff0c0, ""},
                            {"TrophyRow", 8, 1.2f, 0x6a6a78, ""},
                            {"PlacaTraseiraTrofeu", 8, 1.2f, 0xf0c040, ""},
                            {"DailyPanel", 9, 5.5f, 0x3a9a50, "DAILY BONUS"},
                            {"TabuaDaily", 2.4f, 3, 0x9a8a7a, ""},
                            {"TabuaDailyLit", 2.4f, 3, 0xf0c040, ""},
                            {"Laranja", 6.2f, 6.2f, 0xff9a30, ""},
                            {"Cizento", 6.2f, 6.2f, 0x8a8a90, ""},
                            {"LoadingBack", 16, 9, 0x2a3a60, ""},
                            {"RotationCover", 16, 16, 0x1a1a28, ""}};
    // The play and versus boards carry their round button on the right, so their titles sit on the left.
    auto buttonBoard = [](std::string_view name) { return name == "PlacaPlay" || name == "PlacaMultiPlay"; };
    for (const Panel& p : panels) {
        // A plain cover may be coarse; a board with a title stays sharp enough to read.
        const float resolution = p.w * p.h > 40 ? (*p.title ? 0.5f : 0.125f) : p.w * p.h > 8 ? 0.5f : 1.0f;
        atlas.add(
            std::string(p.name), p.w + 0.2f, p.h + 0.2f,
            [&](cairo_t* cr) {
                board(cr, p.w, p.h, Rgb(p.colour));
                if (!*p.title) return;
                if (buttonBoard(p.name)) text(cr, p.title, std::min(0.5, p.h * 0.36), 0, Rgb(0xffffff), -p.w * 0.17);
                else text(cr, p.title, std::min(0.7, p.h * 0.3), p.h * 0.25, Rgb(0xffffff));
            },
            resolution);
    }
    // The achievement pop-up's board hangs 0.3 below the pop-up's place and is a little lower than the plain
    // board, so that it clears the buttons and the coin counter along the top where the pop-up rests in
    // portrait, and the score under the fruit board where it rests in landscape.
    atlas.add(
        "AchievementPlaca", 6.2f, 1.45f, [](cairo_t* cr) { board(cr, 6, 1.25f, Rgb(0x2a2a40)); }, 0.5f, 0.5f,
        0.5f + 0.3f / 1.45f);
    // The plain board is also a touch target (a notice that closes when touched).
    atlas.add("BoardPressed", 4.2f, 3.2f, [](cairo_t* cr) { board(cr, 4, 3, Rgb(0xc88a4a).shade(0.85)); });
    const std::pair<std::string_view, uint32_t> medals[] = {
        {"Burro", 0x9a7a5a}, {"Bronze", 0xcd7f32}, {"Prata", 0xc8ccd4}, {"Ouro", 0xffc820}, {"Platina", 0x9ae8f0}};
    const char* logos[] = {"LogoBurro", "LogoBronze", "LogoPrata", "LogoGold", "LogoPlatina"};
    for (size_t i = 0; i < 5; ++i) {
        atlas.add(std::string(medals[i].first), 0.9f, 1.0f, [&](cairo_t* cr) { medal(cr, medals[i].second); });
        atlas.alias(logos[i], std::string(medals[i].first));
        // The achievement pop-up asks for its medals by these names.
        atlas.alias("Medal" + std::string(medals[i].first), std::string(medals[i].first));
    }
    atlas.add("MarkOn", 0.6f, 0.6f, [](cairo_t* cr) {
        roundRect(cr, 0, 0, 0.5, 0.5, 0.1);
        fillOutlined(cr, Rgb(0x43b049));
        tick(cr);
    });
    atlas.add("MarkOff", 0.6f, 0.6f, [](cairo_t* cr) {
        roundRect(cr, 0, 0, 0.5, 0.5, 0.1);
        fillOutlined(cr, Rgb(0xe8e8e8));
    });
    atlas.add("MarkOffPressed", 0.6f, 0.6f, [](cairo_t* cr) {
        roundRect(cr, 0, -0.03, 0.5, 0.5, 0.1);
        fillOutlined(cr, Rgb(0xc4c4c4));
    });
    atlas.add("Lock", 0.6f, 0.7f, [](cairo_t* cr) {
        cairo_arc(cr, 0, 0.08, 0.15, 0, M_PI);
        strokeLine(cr, Rgb(0xb0b0b8), 0.06);
        roundRect(cr, 0, -0.1, 0.42, 0.32, 0.06);
        fillOutlined(cr, Rgb(0xf0c040));
        circle(cr, 0, -0.08, 0.05);
        fillFlat(cr, Rgb(0x5a4010));
    });
    // A trophy row not yet won: the grey plate and the lock where its medal goes.
    atlas.alias("PlacaTrofeuBloqueada", "TrophyRow");
    atlas.alias("LogoBloqueado", "Lock", 1.3f);
    // The claw machine.
    // The cabinet, in its own units (the scene draws it 1.3 times as large): the marquee, the window onto the
    // heap of prizes, and the front panel with, left to right, the prize chute, the joystick's base, the drop
    // button's place and the coin slot. The controls themselves are the scene's own parts, set on the panel.
    // The cabinet stops just under its slim front panel, so a landscape screen shows it whole with a margin.
    atlas.add(
        "MachineBody", 6, 7.5f,
        [](cairo_t* cr) {
            roundRect(cr, 0, 0.175, 5.8, 6.95, 0.4);
            fillOutlined(cr, Rgb(0xe04080), 0.08);
            roundRect(cr, 0, 0.6, 5, 5, 0.2);
            fillFlat(cr, Rgb(0x9fd4ec));
            cairo_rectangle(cr, -2.4, -1.9, 4.8, 0.7);
            fillFlat(cr, Rgb(0x6aa8c8));
            roundRect(cr, 0, 0.6, 5, 5, 0.2);
            strokeLine(cr, Rgb(0xffffff), 0.06);
            // Clear of the glass's top edge below it.
            text(cr, "CLAW", 0.55, 3.4, Rgb(0xffe040));
            roundRect(cr, 0, -2.75, 5.4, 1.0, 0.2);
            fillOutlined(cr, Rgb(0xb02060));
            roundRect(cr, -1.985, -2.8, 0.9, 0.8, 0.12);
            fillOutlined(cr, Rgb(0x2a0c1c), 0.05);
            cairo_move_to(cr, -2.38, -2.55);
            cairo_line_to(cr, -1.59, -2.55);
            strokeLine(cr, Rgb(0x6a3050), 0.05);
            ellipse(cr, -0.481, -3.02, 0.36, 0.13);
            fillOutlined(cr, Rgb(0x303038), 0.03);
            ellipse(cr, 0.615, -2.98, 0.42, 0.18);
            fillFlat(cr, Rgb(0x801848));
            roundRect(cr, 1.92, -2.78, 0.7, 0.9, 0.1);
            fillOutlined(cr, Rgb(0xc0c0cc), 0.04);
            roundRect(cr, 1.92, -2.6, 0.1, 0.42, 0.04);
            fillFlat(cr, Rgb(0x202028));
            text(cr, "100", 0.16, -3.12, Rgb(0x7a5a10), 1.92);
        },
        0.5f);
    // The glass in front of the heap and the claw: a faint tint and two highlights.
    // Its quad stays inside the window (the border of a coarse drawing is wide), clear of the marquee's title.
    atlas.add(
        "MachineGlass", 4.9f, 4.9f,
        [](cairo_t* cr) {
            roundRect(cr, 0, 0, 4.9, 4.9, 0.2);
            fillFlat(cr, Rgb(0xe8f8ff, 0.12));
            polygon(cr, {{-2.3, 1.4}, {-2.3, 2.2}, {-1.2, 2.4}, {-0.6, 2.4}});
            fillFlat(cr, Rgb(0xffffff, 0.35));
            polygon(cr, {{1.6, -2.4}, {2.3, -2.4}, {2.3, -1.2}});
            fillFlat(cr, Rgb(0xffffff, 0.25));
        },
        1.0f);
    atlas.add("Braco", 1.2f, 0.5f, [](cairo_t* cr) {
        roundRect(cr, 0, 0, 1.1, 0.36, 0.1);
        fillOutlined(cr, Rgb(0x8a8a98));
    });
    atlas.add("Garra", 0.4f, 1.0f, [](cairo_t* cr) {
        roundRect(cr, 0, 0.1, 0.1, 0.8, 0.03);
        fillOutlined(cr, Rgb(0xa0a0b0));
        circle(cr, 0, -0.35, 0.14);
        fillOutlined(cr, Rgb(0x8a8a98));
    });
    for (auto [name, dir] : {std::pair{"GarraDireita", 1.0}, {"GarraEsquerda", -1.0}})
        atlas.add(name, 0.5f, 0.6f, [dir](cairo_t* cr) {
            cairo_move_to(cr, 0, 0.25);
            cairo_curve_to(cr, dir * 0.25, 0.1, dir * 0.22, -0.15, dir * 0.05, -0.25);
            strokeLine(cr, Rgb(0x5a5a68), 0.09);
            cairo_move_to(cr, 0, 0.25);
            cairo_curve_to(cr, dir * 0.25, 0.1, dir * 0.22, -0.15, dir * 0.05, -0.25);
            strokeLine(cr, Rgb(0xb8b8c8), 0.05);
        });
    atlas.add("Joystick", 0.6f, 1.0f, [](cairo_t* cr) {
        roundRect(cr, 0, -0.1, 0.08, 0.6, 0.03);
        fillOutlined(cr, Rgb(0x404048));
        circle(cr, 0, 0.25, 0.17);
        fillOutlined(cr, Rgb(0xe03030));
    });
    atlas.add("RodaDentada", 0.8f, 0.8f, [](cairo_t* cr) { gear(cr, 0.36, Rgb(0xc0a040)); });
    // The machine's coin, drawn large: the scene shrinks it so that it can hover just over the slot.
    atlas.add(
        "Moeda", 3.3f, 3.3f,
        [](cairo_t* cr) {
            circle(cr, 0, 0, 1.45);
            fillOutlined(cr, Rgb(0xffc020), 0.2);
            text(cr, "100", 0.8, 0, Rgb(0xfff0a0));
        },
        0.18f);
    for (auto [name, colour] : {std::pair{"BotaoVermelho", 0xe03030u}, {"BotaoAzul", 0x3070e0u}})
        atlas.add(name, 0.9f, 0.7f, [colour](cairo_t* cr) {
            ellipse(cr, 0, -0.1, 0.4, 0.18);
            fillFlat(cr, Rgb(0x303038));
            ellipse(cr, 0, 0.02, 0.34, 0.2);
            fillOutlined(cr, Rgb(colour));
        });
    atlas.add("Sol", 2, 2, [](cairo_t* cr) {
        star(cr, 0, 0, 0.95, 0.6, 14);
        fillFlat(cr, Rgb(0xffd040, 0.9));
        circle(cr, 0, 0, 0.55);
        fillOutlined(cr, Rgb(0xffe060));
    });
    atlas.add("Nuvem", 2, 1.4f, [](cairo_t* cr) {
        fluffy(cr, 0, 0, 0.8, 0.4, 9, 0.12);
        fillOutlined(cr, Rgb(0x9aa0b0));
    });
    atlas.add("Trevo", 0.9f, 0.9f, [](cairo_t* cr) {
        for (int i = 0; i < 4; ++i) {
            cairo_save(cr);
            cairo_rotate(cr, i * M_PI / 2 + M_PI / 4);
            heart(cr, 0, 0.18, 0.17);
            fillOutlined(cr, Rgb(0x40b040));
            cairo_restore(cr);
        }
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 0.1, -0.38);
        strokeLine(cr, Rgb(0x2a8030), 0.05);
    });
    // The third day's prize: a character still under wraps.
    atlas.add("PremioMisterio", 1.4f, 1.4f, [](cairo_t* cr) {
        fluffy(cr, 0, -0.05, 0.5, 0.4, 10, 0.08);
        fillOutlined(cr, Rgb(0x5a4a7a));
        text(cr, "?", 0.7, -0.02, Rgb(0xffe060));
    });
    atlas.add("Feito", 1.2f, 1.2f, [](cairo_t* cr) {
        circle(cr, 0, 0, 0.5);
        fillOutlined(cr, Rgb(0x43b049));
        cairo_scale(cr, 2, 2);
        tick(cr);
    });
    // The maker's logo: a big letter Z that chews, with its teeth.
    atlas.add("ZantorqLogo", 6, 2, [](cairo_t* cr) { text(cr, "ZANTORQ", 1.1, 0, Rgb(0xffa020)); });
    atlas.add("ZantorqD", 1.6f, 1.6f, [](cairo_t* cr) { text(cr, "Z", 1.4, 0, Rgb(0xffa020)); });
    atlas.add("ZantorqTeeth", 1.6f, 0.8f, [](cairo_t* cr) {
        roundRect(cr, 0, 0, 1.4, 0.6, 0.2);
        fillOutlined(cr, Rgb(0xd04060));
        for (int i = 0; i < 5; ++i) {
            polygon(cr, {{-0.6 + i * 0.26, 0.28}, {-0.47 + i * 0.26, 0.28}, {-0.53 + i * 0.26, 0.05}});
            fillOutlined(cr, Rgb(0xffffff), 0.015);
        }
    });
    atlas.add("LoadingSheep", 1.2f, 1.2f, [](cairo_t* cr) {
        fluffy(cr, 0, 0, 0.35, 0.28, 10, 0.06);
        fillOutlined(cr, Rgb(0xf4f1ea));
        circle(cr, 0.3, 0.1, 0.14);
        fillOutlined(cr, Rgb(0x3b3238));
    });
}

}  // namespace gen
