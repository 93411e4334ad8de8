// Road tiles: five lanes of a surface with its own texture and lane lines; transitions blend two surfaces
// along a ragged edge; start tiles put the pavement where the player waits. Every tile repeats without a seam
// from its bottom edge to its top, since a tall view stacks copies of it.
#include <cmath>
#include <string>

#include "Paint.h"
#include "World.h"

namespace gen {
namespace {

constexpr double kTileW = 8.75, kTileH = 17.5, kLane = 1.75;

struct Surface {
    std::string_view name;
    uint32_t base, speck, lines;
    double speckSize;
    int specks;
    bool dashed;
};

const Surface kSurfaces[] = {
    {"Asfalto", 0x4a4d55, 0x5a5e66, 0xf4f4f0, 0.05, 260, true},
    {"Gravila", 0x8a8378, 0x6a6358, 0xe8e0d0, 0.07, 420, true},
    {"Terra", 0x9a6a40, 0x7a5030, 0xe0c8a0, 0.09, 200, false},
    {"Deserto", 0xe8c880, 0xd8b068, 0xfff0c8, 0.12, 120, false},
    {"Pantano", 0x5a7040, 0x3a5a48, 0x9ab070, 0.16, 90, false},
    {"Neve", 0xeef4fa, 0xd0dcea, 0xb8c8dc, 0.1, 160, false},
    {"Espaco", 0x141430, 0xffffff, 0x6060a0, 0.025, 220, true},
};

const Surface& surface(std::string_view name) {
    for (const Surface& s : kSurfaces)
        if (s.name == name) return s;
    return kSurfaces[0];
}

// A deterministic scatter, so the art is the same at every build.
double hash(int i, int salt) {
    uint32_t x = static_cast<uint32_t>(i) * 2654435761u ^ static_cast<uint32_t>(salt) * 40503u;
    x ^= x >> 13;
    x *= 0x5bd1e995u;
    x ^= x >> 15;
    return (x & 0xffffff) / static_cast<double>(0x1000000);
}

void paintSurface(cairo_t* cr, const Surface& s) {
    const double x0 = -kTileW / 2, y0 = -kTileH / 2;
    cairo_rectangle(cr, x0, y0, kTileW, kTileH);
    setColor(cr, Rgb(s.base));
    cairo_fill(cr);
    for (int n = 0; n < 3 * s.specks; ++n) {
        // Each speck once more a tile above and a tile below: the part cut off at one edge shows at the other.
        const int i = n % s.specks;
        const double x = x0 + hash(i, 1) * kTileW, y = y0 + hash(i, 2) * kTileH + (n / s.specks - 1) * kTileH;
        const double r = s.speckSize * (0.5 + hash(i, 3));
        if (s.name == "Espaco") {
            circle(cr, x, y, r * (hash(i, 4) > 0.9 ? 2.2 : 1));
            fillFlat(cr, Rgb(s.speck, 0.4 + 0.6 * hash(i, 5)));
        } else if (s.name == "Pantano") {
            ellipse(cr, x, y, r * 2, r);
            fillFlat(cr, Rgb(s.speck, 0.55));
        } else {
            ellipse(cr, x, y, r * 1.3, r);
            fillFlat(cr, Rgb(s.speck, 0.6));
        }
    }
    // Lane lines between the five lanes of the tile and at its edges (tiles overlap on the road, so an edge
    // line is as strong as the others); dashes for the paved surfaces.
    for (int lane = 0; lane <= 5; ++lane) {
        const double x = x0 + lane * kLane;
        if (s.dashed) {
            for (double y = y0; y < y0 + kTileH; y += 0.875) {
                cairo_rectangle(cr, x - 0.04, y + 0.15, 0.08, 0.45);
                fillFlat(cr, Rgb(s.lines, 0.8));
            }
        } else {
            cairo_move_to(cr, x, y0);
            cairo_line_to(cr, x, y0 + kTileH);
            strokeLine(cr, Rgb(s.lines, 0.45), 0.06);
        }
    }
}

// A block shows its transition tile's right two lanes only (the tile before it covers the rest), so the edge
// between the surfaces runs along the tile's fourth lane line.
constexpr double kEdge = kTileW / 2 - kLane;

void transition(cairo_t* cr, const Surface& from, const Surface& to) {
    paintSurface(cr, from);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, kTileW / 2, -kTileH / 2);
    // Six whole waves along the tile, so the edge meets itself where stacked tiles meet.
    constexpr double kWave = 2 * 3.14159265358979323846 * 6 / 40;
    for (int i = 0; i <= 40; ++i) {
        const double y = -kTileH / 2 + kTileH * i / 40.0;
        cairo_line_to(cr, kEdge + 0.6 * std::sin(i * kWave) + 0.4 * (hash(i % 40, 9) - 0.5), y);
    }
    cairo_line_to(cr, kTileW / 2, kTileH / 2);
    cairo_close_path(cr);
    cairo_clip(cr);
    paintSurface(cr, to);
    cairo_restore(cr);
}

void start(cairo_t* cr, const Surface& s, uint32_t pavement) {
    paintSurface(cr, s);
    const double x0 = -kTileW / 2;
    cairo_rectangle(cr, x0, -kTileH / 2, kLane, kTileH);
    setColor(cr, Rgb(pavement));
    cairo_fill(cr);
    // Whole slabs and whole squares of the chequer along the tile.
    constexpr double kSlab = kTileH / 29;
    for (int i = 0; i < 29; ++i) {
        cairo_rectangle(cr, x0 + 0.05, -kTileH / 2 + i * kSlab + 0.03, kLane - 0.1, kSlab * 0.9);
        fillFlat(cr, Rgb(pavement).shade(1.08));
    }
    cairo_rectangle(cr, x0 + kLane - 0.12, -kTileH / 2, 0.12, kTileH);
    fillFlat(cr, Rgb(0xd8d8d0));
    // The start line, chequered.
    constexpr double kSquare = kTileH / 58;
    for (int i = 0; i < 58; ++i) {
        cairo_rectangle(cr, x0 + kLane + (i % 2) * 0.15, -kTileH / 2 + i * kSquare, 0.15, kSquare / 2);
        fillFlat(cr, Rgb(0xffffff, 0.9));
    }
}

}  // namespace

void addRoad(Atlas& atlas) {
    // Drawn at a quarter of the sprite resolution: the road is big and plain, and fills the screen.
    auto add = [&](const std::string& name, auto draw) {
        atlas.add(name, static_cast<float>(kTileW), static_cast<float>(kTileH), draw, 0.25f);
    };
    // Where one block of tiles ends the next begins edge to edge, always with full surfaces, and nothing lies
    // under the join: a transparent rim there, filtered into the tiles' edges, let the grass colour under the
    // road show along that lane line. Their rims carry the surface on instead.
    for (const Surface& s : kSurfaces)
        atlas.addRepeating(
            std::string(s.name), static_cast<float>(kTileW), static_cast<float>(kTileH),
            [&s](cairo_t* cr) { paintSurface(cr, s); }, 0.25f);
    const std::pair<std::string_view, std::string_view> kTransitions[] = {
        {"Asfalto", "Gravila"}, {"Gravila", "Terra"}, {"Terra", "Deserto"},  {"Deserto", "Pantano"},
        {"Pantano", "Neve"},    {"Neve", "Asfalto"},  {"Deserto", "Asfalto"}};
    for (auto [a, b] : kTransitions)
        add(std::string(a) + std::string(b), [a, b](cairo_t* cr) { transition(cr, surface(a), surface(b)); });
    const std::pair<std::string_view, std::string_view> kStarts[] = {{"PrimeiroAsfalto", "Asfalto"},
                                                                     {"PrimeiraNeve", "Neve"},
                                                                     {"PrimeiroDeserto", "Deserto"},
                                                                     {"PrimeiroSpace", "Espaco"}};
    for (auto [name, s] : kStarts)
        add(std::string(name), [s](cairo_t* cr) {
            start(cr, surface(s), s == "Espaco" ? 0x5a5a78 : s == "Neve" ? 0xc8d4e0 : 0xa09888);
        });
    atlas.add("LaneLine", 0.1f, 1.6f, [](cairo_t* cr) {
        roundRect(cr, 0, 0, 0.08, 0.9, 0.03);
        fillFlat(cr, Rgb(0xf4f4f0, 0.85));
    });
}

}  // namespace gen
