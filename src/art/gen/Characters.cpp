/*
 * Turns a table of character recipes into atlas sprites. Each table row names a look, a body plan,
 * its colours and its extras. addCharacters finds the row's catalogue entry, then adds one sprite
 * per pose and frame, each painted through drawFrame, which chooses the view, step and squash
 * before handing over to drawFigure. Aliases follow, giving the same pixels further names, and
 * last come two extra frames made from a recoloured copy of one row. The table is constant and
 * shared, so its order and its names tie the parts together.
 */
#include "Characters.h"

#include <array>
#include <cstdio>

#include "art/Looks.h"

namespace gen {
namespace {

constexpr float kCell = 1.125f;  // a character frame, in world units

// Sheep wool and face, used by most of the flock.
constexpr uint32_t kWool = 0xf4f1ea, kFace = 0x3b3238;

// Each name is the key for the catalogue lookup and goes into the frame sprite names, so a rename
// has to reach the aliases written out in addCharacters too. Row 4 is also fetched by its index
// there, so new rows belong after it. Keep the array size equal to the number of rows: a larger
// size would leave blank recipes at the end, a smaller one doesn't compile.
const std::array<Recipe, 53> kRecipes{{
    {"Sheep", Base::Sheep, kWool, kFace, kFace, 0},
    {"NakedSheep", Base::Sheep, 0xffc8b8, 0xffc0b0, 0xe8a898, 0xff8a8a, kCheeks | kShorn},
    {"JellySheep", Base::Sheep, Rgb(0x6ee07a, 0.8), 0x4ab050, 0x3a9a40, 0, kGloss},
    {"Sheep16Bit", Base::Sheep, 0xffffff, 0x303030, 0x303030, 0, kPixel},
    {"GokuSheep", Base::Sheep, 0xff8a20, 0x3b3238, 0x2040a0, 0x1a1a1a, kSpikyHair},
    {"BabySheep", Base::Sheep, 0xfffaf0, 0xf0c8b8, 0xf0c8b8, 0x9ad0ff, kPacifier | kDiaper | kBonnet, 0.8, 1.35},
    {"PinkSheep", Base::Sheep, 0xffa8d0, 0x5a3048, 0x5a3048, 0, kBow},
    {"SpaceSheep", Base::Sheep, 0xe8ecf2, kFace, 0x8090a0, 0, kSpaceHelmet | kSpaceSuit},
    {"ZombieSheep", Base::Sheep, 0x8a9480, 0x78a860, 0x5a7848, 0, kStitches | kReach},
    {"FatSheep", Base::Sheep, 0xf3d9a8, 0x6a4634, 0x6a4634, 0xff8a7a, kCheeks | kRound, 1.06},
    {"PikaSheep", Base::Sheep, 0xffd83a, 0xffcf30, 0x8a5a20, 0xff4a3a, kPointyEars | kCheeks},
    {"MotoSheep", Base::Sheep, 0xe83a30, kFace, 0x202024, 0x2060e0, kMotoHelmet | kRaceNumber},
    {"PaperSheep", Base::Sheep, 0xfcfcff, 0xe8eaf2, 0xb8bccc, 0, kFolds},
    {"SuperSheep", Base::Sheep, 0x2f74e0, kFace, 0xd02a2a, 0, kCape | kHeroSuit},
    {"RoboSheep", Base::Sheep, 0x98a6b8, 0x7a8898, 0x4a5462, 0, kAntenna | kBoxy},
    {"TeddySheep", Base::Sheep, 0xb07840, 0xc89058, 0x7a4a20, 0x7a4a20, kBearEars},
    {"IcedSheep", Base::Sheep, 0xe8f4ff, 0x4a6a8a, 0x4a6a8a, 0, kIceCube},
    {"HelloSheepy", Base::Sheep, 0xd6c2f4, 0x4a3860, 0x4a3860, 0xff9ab8, kWave | kCheeks},
    {"GhostSheep", Base::Sheep, 0xe6f4ff, 0xc8d8f0, 0xf4f8ff, 0x8af0ff, kSheet},
    {"SheepInACup", Base::Sheep, kWool, kFace, kFace, 0xe86a4a, kCup},
    {"BlackSheep", Base::Sheep, 0x2a2a30, 0x141418, 0x141418, 0},
    {"WallySheep", Base::Sheep, kWool, kFace, kFace, 0, kStripedBeanie | kRoundGlasses | kBackpack},
    {"DrunkSheep", Base::Sheep, 0xe8e0d0, kFace, kFace, 0xff5a5a, kRedNose | kBottle | kTilt | kLampshade | kCheeks},
    {"CowboySheep", Base::Sheep, 0xf0e0c8, 0x4a3428, 0x4a3428, 0, kCowboyHat | kMustache},
    {"NinjaSheep", Base::Sheep, 0x2a3050, kFace, 0x1a1a22, 0, kNinjaMask | kNinjaGear},
    {"ElvisSheep", Base::Sheep, 0xfffdf4, kFace, kFace, 0, kPompadour | kShades | kJumpsuit},
    {"RedWood", Base::Human, 0xd02a2a, 0xffd0b0, 0x6a3a1a, 0xd02020, kHood},
    {"Blind", Base::Human, 0x4060a0, 0xc08858, 0x2a1a10, 0, kShades | kCane},
    {"SheepCraft", Base::Cube, 0xf0f0f0, 0xd8b890, 0x8a6a4a, 0},
    {"EGGame", Base::Ball, 0xf8f0dc, 0xf8f0dc, 0xf0a030, 0, kEgg},
    {"Butterfly", Base::Bug, 0x3a2a20, 0xfff0a0, 0x3a2a20, 0xff8a30},
    {"BarcelosCock", Base::Bird, 0x1a1a22, 0x3050c0, 0xf0b020, 0xe03030, kCrest},
    {"MJ", Base::Human, 0x202024, 0xc89060, 0x1a1a1a, 0, kFedora | kGlove},
    {"Dragon", Base::Beast, 0x9a5ad0, 0xc8a8f0, 0x7a40b0, 0x60d080, kWings | kSpines | kTail | kHorns},
    {"Car", Base::Car, 0xc8ccd4, 0x203040, 0x202020, 0},
    {"PaperPlane", Base::Plane, 0xffffff, 0xe0e8f0, 0xffffff, 0},
    {"ChessHorse", Base::Knight, 0xf4ecd8, kFace, 0, 0x8a6a4a},
    {"Nokia", Base::Phone, 0x3a5a8a, 0xa8c878, 0x202020, 0xc8ccd0},
    {"PenguinJim", Base::Penguin, 0x22283a, 0xffffff, 0xffa020, 0},
    {"OfficeClip", Base::PaperClip, 0xc8d0d8, 0, 0, 0},
    {"Stickman", Base::Stick, 0x202020, 0, 0, 0},
    {"Wolf", Base::Beast, 0x8a8e9a, 0xd8dae0, 0x6a6e7a, 0xffffff, kPointyEars | kTail},
    {"NyahSheep", Base::Sheep, 0x9a9aa8, 0x8a8a98, 0x8a8a98, 0x909098, kRainbowTart | kPointyEars},
    {"Fairy", Base::Human, 0x80e0a0, 0xffd8c0, 0xf0d050, 0, kFairyWings, 0.85},
    {"Dinosaur", Base::Beast, 0x5ac04a, 0xb8e890, 0x3a9030, 0xf0a030, kSpines | kTail},
    {"Frankeistein", Base::Human, 0x3a4a3a, 0x8ac070, 0x202020, 0, kFlatTop | kBolts | kStitches},
    {"TheDeath", Base::Human, 0x1a1a22, 0xe8e8e0, 0x1a1a22, 0x1a1a22, kHood | kScythe},
    {"Kirpuf", Base::Ball, 0xe4a8ff, 0xe4a8ff, 0xa04ad0, 0xff70c0, kPointyEars | kCheeks | kWobble},
    {"UniClown", Base::Human, 0x30a0e0, 0xfff0e8, 0x30a0e0, 0, kClownWig | kRedNose | kHorn},
    {"Snowman", Base::Ball, 0xffffff, 0xffffff, 0xffffff, 0xd03030, kSnowman | kFedora},
    {"MoneyLeecher", Base::Ball, 0xff9ab8, 0xff9ab8, 0xff8aa8, 0xff7aa0, kPigSnout | kCoin},
    {"GoldenSheep", Base::Sheep, 0xffd040, 0xb07818, 0xb07818, 0, kSparkle | kGloss},
    {"RandomSheep", Base::Sheep, 0x7a66b0, 0x2e2648, 0x2e2648, 0, kQuestion},
}};

View viewOf(art::Pose p) { return p == art::Pose::Up ? View::Back : p == art::Pose::Right ? View::Side : View::Front; }

// Frames count from 0. The figure's step is derived from the frame here, while the sprite's box
// stays the same for each pose.
void drawFrame(cairo_t* cr, const Recipe& r, art::Pose pose, int frame) {
    using art::Pose;
    switch (pose) {
        case Pose::Up:
        // Frame 0 becomes step -1 and frame 1 becomes step 1, so the two walking frames lift
        // opposite feet.
        case Pose::Down: drawFigure(cr, r, viewOf(pose), frame ? 1 : -1, false); return;
        case Pose::Right:
            // Crouched for take-off, then stretched in the air.
            cairo_save(cr);
            // Moving the origin to y = -0.45 before scaling and back after it keeps that ground
            // line still while the rest squashes. In frame 0 a point at 0.45 drops to 0.9 × 0.92 -
            // 0.45 = 0.378; in frame 1 the ground line itself rises by 0.03 × 1.06, about 0.032.
            cairo_translate(cr, 0, -0.45);
            cairo_scale(cr, frame ? 0.95 : 1.06, frame ? 1.06 : 0.92);
            cairo_translate(cr, 0, 0.45 + (frame ? 0.03 : 0));
            drawFigure(cr, r, View::Side, frame ? 1 : 0, false);
            cairo_restore(cr);
            return;
        case Pose::Roadkill:
            cairo_save(cr);
            // A height y ends up at (y + 0.25) × 0.5 - 0.3, so the span -0.45 to 0.45 is pressed
            // into -0.4 to 0.05, low in the cell.
            cairo_translate(cr, 0, -0.3);
            cairo_scale(cr, 1.2, 0.5);
            cairo_translate(cr, 0, 0.25);
            drawFigure(cr, r, View::Front, 0, true);
            cairo_restore(cr);
            // Tyre tracks across the flattened figure.
            for (double x : {-0.16, 0.16}) {
                // Drawn after the restore, so the tracks keep their full size: 1.1 of the cell's
                // 1.125 units in height.
                cairo_rectangle(cr, x - 0.06, -0.55, 0.12, 1.1);
                setColor(cr, Rgb(0x202020, 0.28));
                cairo_fill(cr);
            }
            return;
    }
}

}  // namespace

// The span views the static table, so it stays valid for the whole run and callers own nothing.
std::span<const Recipe> recipes() { return kRecipes; }

void addCharacters(Atlas& atlas) {
    for (const Recipe& r : kRecipes) {
        const CharacterEntry* look = CharacterTable::byLook(r.set);
        if (!look) {
            // The name is printed by length, since a string view need not end in a null. The row
            // is then skipped whole, without frames or prize picture, and the others carry on.
            std::fprintf(stderr, "artgen: no look for %.*s\n", static_cast<int>(r.set.size()), r.set.data());
            continue;
        }
        // The drawing captures the loop variables by reference, which is enough because Atlas
        // keeps images and no drawing functions.
        for (const art::Pose pose : art::kPoses)
            for (int f = 0; f < art::framesOf(pose); ++f)
                atlas.add(art::frameSprite(r.set, pose, f), kCell, kCell,
                          [&](cairo_t* cr) { drawFrame(cr, r, pose, f); });
        // The prize picture is the first front-facing frame under another name, so it takes no
        // pixels of its own.
        if (!look->prizeSprite.empty())
            atlas.alias(std::string(look->prizeSprite), art::frameSprite(r.set, art::Pose::Down, 0));
    }
    // The plain sheep's sprites under the names of its clips, and the sheep that walk as traffic.
    atlas.alias("SheepUp", "Sheep_Up0");
    // These names are spelled out rather than built with frameSprite, so they must follow its
    // pattern of look, pose and frame.
    atlas.alias("SheepDown", "Sheep_Down0");
    atlas.alias("SheepRight", "Sheep_Right0");
    atlas.alias("roadkill", "Sheep_Roadkill0");
    atlas.alias("Sheep", "Sheep_Down0");
    atlas.alias("WhereSheep", "WallySheep_Down0");

    // The powering-up of the sheep with the spiky hair: it glows and its hair turns gold.
    Recipe gold = kRecipes[4];
    // gold is a copy, so the table's own row keeps its dark accent for the ordinary frames.
    gold.accent = Rgb(0xffe040);
    for (int f = 0; f < 2; ++f) {
        const std::string name = "GokuSheep_Transform" + std::to_string(f);
        atlas.add(name, kCell, kCell, [&](cairo_t* cr) {
            // The glow goes down first so that the figure covers its middle. Frame 0 pairs the
            // deeper yellow with the usual hair, frame 1 the paler one with the gold hair.
            glow(cr, 0, 0, 0.55, Rgb(f ? 0xfff080 : 0xffd040, 0.8));
            drawFigure(cr, f ? gold : kRecipes[4], View::Front, 0, false);
        });
    }
}

}  // namespace gen
