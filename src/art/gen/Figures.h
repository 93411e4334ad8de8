/*
 * Describes a figure as data and declares the one call that paints it. A Recipe joins a Base, four
 * colours, two size factors and a 64-bit set of Extra flags; drawFigure turns it into one frame on
 * a cairo context for the chosen View, step and dead state. The recipe comes in by const
 * reference, so one recipe can serve several views and steps.
 */
#pragma once
#include <cairo.h>

#include <cstdint>
#include <string_view>

#include "Paint.h"

namespace gen {

// How a figure is built: its body plan, its colours and what it wears.
enum class Base : uint8_t {
    Sheep,
    Human,
    Ball,
    Penguin,
    Beast,
    Bird,
    Bug,
    Plane,
    Phone,
    PaperClip,
    Knight,
    Car,
    Stick,
    Cube
};

// One bit each, so a recipe can carry several at once, OR-ed into extras. The enum is unscoped
// with a 64-bit base so that this needs no cast, and 1ull keeps shifts past bit 31 valid. Bits 0
// to 63 are all taken: another flag needs a wider type.
enum Extra : uint64_t {
    kCowboyHat = 1ull << 0,
    kStripedBeanie = 1ull << 1,
    kSpaceHelmet = 1ull << 2,
    kRoundGlasses = 1ull << 3,
    kShades = 1ull << 4,
    kCape = 1ull << 5,
    kPompadour = 1ull << 6,
    kNinjaMask = 1ull << 7,
    kBow = 1ull << 8,
    kAntenna = 1ull << 9,
    kRedNose = 1ull << 10,
    kCheeks = 1ull << 11,
    kSpikyHair = 1ull << 12,
    kStitches = 1ull << 13,
    kPacifier = 1ull << 14,
    kHood = 1ull << 15,
    kFlatTop = 1ull << 16,
    kBolts = 1ull << 17,
    kHorns = 1ull << 18,
    kWings = 1ull << 19,
    kReach = 1ull << 20,
    kBearEars = 1ull << 21,
    kPointyEars = 1ull << 22,
    kIceCube = 1ull << 23,
    kCup = 1ull << 24,
    kSheet = 1ull << 25,
    kMotoHelmet = 1ull << 26,
    kFedora = 1ull << 27,
    kGlove = 1ull << 28,
    kScythe = 1ull << 29,
    kSnowman = 1ull << 30,
    kPigSnout = 1ull << 31,
    kEgg = 1ull << 32,
    kNinjaGear = 1ull << 33,
    kFairyWings = 1ull << 34,
    kClownWig = 1ull << 35,
    kHorn = 1ull << 36,
    kPixel = 1ull << 37,
    kGloss = 1ull << 38,
    kFolds = 1ull << 39,
    kRainbowTart = 1ull << 40,
    kCane = 1ull << 41,
    kSparkle = 1ull << 42,
    kQuestion = 1ull << 43,
    kMustache = 1ull << 44,
    kBottle = 1ull << 45,
    kTail = 1ull << 46,
    kDiaper = 1ull << 47,
    kShorn = 1ull << 48,
    kCrest = 1ull << 49,
    kSpines = 1ull << 50,
    kBackpack = 1ull << 51,
    kRound = 1ull << 52,
    kBoxy = 1ull << 53,
    kWave = 1ull << 54,
    kTilt = 1ull << 55,
    kLampshade = 1ull << 56,
    kHeroSuit = 1ull << 57,
    kJumpsuit = 1ull << 58,
    kBonnet = 1ull << 59,
    kSpaceSuit = 1ull << 60,
    kCoin = 1ull << 61,
    kWobble = 1ull << 62,
    kRaceNumber = 1ull << 63,
};

struct Recipe {
    // A view, not a copy: the characters must outlive the recipe.
    std::string_view set;
    Base base;
    Rgb body, face, limbs, accent;
    uint64_t extras = 0;
    double scale = 1;
    double head = 1;  // the head's size against the usual
};

// Side looks towards +x: sheepShape puts the head at x = 0.24 there.
enum class View : uint8_t { Front, Back, Side };

// One frame of a figure in a 1.125-unit square, feet near y = -0.45. `step` swings the legs (-1, 0, 1);
// `dead` closes the eyes.
void drawFigure(cairo_t* cr, const Recipe& r, View view, int step, bool dead);

}  // namespace gen
