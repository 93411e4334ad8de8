#pragma once
// The body plans and parts that the figures are assembled from; internal to the generator.
#include "Figures.h"

namespace gen::parts {

inline const Rgb kInk(0x2a2230);
inline const Rgb kWhite(0xffffff);
inline bool has(const Recipe& r, uint64_t e) { return (r.extras & e) != 0; }

void leg(cairo_t* cr, double x, double top, double bottom, double w, const Rgb& c, double lift = 0);
void legs(cairo_t* cr, const Recipe& r, View v, int step, double top, double w, int count);
void face(cairo_t* cr, const Recipe& r, double cx, double cy, double size, View v, bool dead);
void hat(cairo_t* cr, const Recipe& r, double cx, double cy, double hr, View v);

// Where a sheep's wool body and head sit in one view.
struct SheepShape {
    double rx, ry, by, hx, hy;
};
SheepShape sheepShape(const Recipe& r, View v, double bob);
void sheepBody(cairo_t* cr, const Recipe& r, View v, int step, const SheepShape& s);
// A wobbling closed curve: `waves` bumps of relative height `amp` round an ellipse.
void blob(cairo_t* cr, double cx, double cy, double rx, double ry, int waves, double amp, double phase);
// The path of `text` centred on (x, y), `size` units tall.
void label(cairo_t* cr, double x, double y, double size, const char* text);
void coin(cairo_t* cr, double x, double y, double r);
void ghost(cairo_t* cr, const Recipe& r, View v, int step, bool dead);
void waveHoof(cairo_t* cr, const Recipe& r, View v, int step);
void speechBubble(cairo_t* cr, double x, double y, const char* text);
void heroSuit(cairo_t* cr, View v, double by, int step, bool over);
void jumpsuit(cairo_t* cr, View v, double by, double hy, bool collarOnly);
void spaceKit(cairo_t* cr, View v, double by, bool over);
void rainbowTrail(cairo_t* cr, View v, double by, int step);
void raceNumber(cairo_t* cr, View v, double by, const char* number);
void ninjaGear(cairo_t* cr, View v, double by, int step, bool over);
void backpack(cairo_t* cr, View v, double by, bool over);
void reach(cairo_t* cr, const Recipe& r, View v, int step, double by);

using BaseFn = void (*)(cairo_t*, const Recipe&, View, int step, bool dead);
void drawSheep(cairo_t*, const Recipe&, View, int, bool);
void drawHuman(cairo_t*, const Recipe&, View, int, bool);
void drawBall(cairo_t*, const Recipe&, View, int, bool);
void drawPenguin(cairo_t*, const Recipe&, View, int, bool);
void drawBeast(cairo_t*, const Recipe&, View, int, bool);
void drawBird(cairo_t*, const Recipe&, View, int, bool);
void drawBug(cairo_t*, const Recipe&, View, int, bool);
void drawPlane(cairo_t*, const Recipe&, View, int, bool);
void drawPhone(cairo_t*, const Recipe&, View, int, bool);
void drawPaperClip(cairo_t*, const Recipe&, View, int, bool);
void drawKnight(cairo_t*, const Recipe&, View, int, bool);
void drawCar(cairo_t*, const Recipe&, View, int, bool);
void drawStick(cairo_t*, const Recipe&, View, int, bool);
void drawCube(cairo_t*, const Recipe&, View, int, bool);

}  // namespace gen::parts
