/*
 * Builds small worlds of sprites and texts, draws them through the SDL renderer and checks the
 * colour of chosen pixels. A World supplies the engine with a world camera and a HUD camera; a
 * Canvas draws that engine and is then read back by world point or by pixel. A placeholder's
 * colour is derived from the sprite's name, so one pixel tells which object ended up on top there.
 * Canvas::atWorld keeps a fixed centre and scale even when a test moves or resizes a camera. The
 * last test drives a FrameRenderer directly, because it asks whether a frame is drawn, not how it
 * looks.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Snapshot.h"
#include "platform/sdl/FrameRenderer.h"
#include "platform/sdl/SpriteSheet.h"

using snap::Canvas;
using snap::World;

namespace {

// The pointer is dereferenced at once, so the object must already carry a SpriteRenderer, as the
// ones made by World::sprite do here.
eng::SpriteRenderer& rendererOf(eng::GameObject& o) { return *o.get<eng::SpriteRenderer>(); }

}  // namespace

// Two sprites of equal size on the same spot, differing in depth and sorting order. The name
// becomes part of the test's name, so it may hold only letters, digits and underscores.
struct OrderCase {
    const char* name;
    float zA;
    int orderA;
    float zB;
    int orderB;
    bool aWins;
};

class DrawOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(DrawOrder, NearerThenHigherOrderThenLaterCreatedIsOnTop) {
    const OrderCase& c = GetParam();
    World w;
    // A is created before B in every case, which is why a full tie goes to B: with z 0 and order 0
    // on both, aWins is false.
    rendererOf(w.sprite("A", {0, 0, c.zA}, {2, 2})).sortingOrder = c.orderA;
    rendererOf(w.sprite("B", {0, 0, c.zB}, {2, 2})).sortingOrder = c.orderB;
    Canvas canvas;
    canvas.draw(w.engine);
    EXPECT_PRED2(snap::near, canvas.atWorld(0, 0), plat::placeholderColor(c.aWins ? "A" : "B"));
}

// Depth is compared first, and the smaller z is nearer: A at z 1 with order -10 covers B at z 2
// with order 10. Sorting order counts only when the depths are equal.
INSTANTIATE_TEST_SUITE_P(Cases, DrawOrder,
                         testing::Values(OrderCase{"nearer_b", 5, 0, 1, 0, false},
                                         OrderCase{"nearer_a", 1, 0, 5, 0, true},
                                         OrderCase{"negative_z_is_near", -3, 0, 0, 0, true},
                                         OrderCase{"z_beats_order", 1, -10, 2, 10, true},
                                         OrderCase{"order_breaks_tie", 0, 2, 0, 1, true},
                                         OrderCase{"later_created_breaks_tie", 0, 0, 0, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Renderer, EachViewIsDrawnByItsOwnCamera) {
    World w;
    // With the world camera at x = 4, the sprite at (4, 0) lands in the middle of the canvas,
    // while the HUD sprite keeps its place because its own camera has not moved.
    w.worldCam->gameObject().setPosition({4, 0, -20});
    w.sprite("Road Piece", {4, 0, 0});
    w.sprite("Pause Button", {0, 2, 0}, {1, 1}, eng::View::Hud);
    Canvas canvas;
    canvas.draw(w.engine);
    EXPECT_PRED2(snap::near, canvas.atWorld(0, 0), plat::placeholderColor("Road Piece"));
    EXPECT_PRED2(snap::near, canvas.atWorld(0, 2), plat::placeholderColor("Pause Button"));
    // If the HUD camera drew the world view as well, a second Road Piece would show here,
    // unshifted.
    EXPECT_PRED2(snap::near, canvas.atWorld(4, 0), World::kBackground) << "the HUD camera does not draw the world";
}

TEST(Renderer, HudIsOnTopWhateverTheDepthInTheWorld) {
    World w;
    // At z -15 this is far nearer than the panel at z 30, so sorting both views together by depth
    // would put it on top.
    w.sprite("Near Thing", {0, 0, -15}, {2, 2});
    w.sprite("Hud Panel", {0, 0, 30}, {1, 1}, eng::View::Hud);
    Canvas canvas;
    canvas.draw(w.engine);
    EXPECT_PRED2(snap::near, canvas.atWorld(0, 0), plat::placeholderColor("Hud Panel"));
    // The panel reaches only to x = 0.5 and the sprite behind it to x = 1, so 0.8 shows that the
    // HUD camera left the world's pixels standing around its own.
    EXPECT_PRED2(snap::near, canvas.atWorld(0.8f, 0), plat::placeholderColor("Near Thing"));
}

TEST(Renderer, CamerasDrawByDepthAndAClearingCameraHidesWhatCameBefore) {
    World w;
    w.sprite("Under", {0, 0, 0});
    // The HUD camera draws after the world camera here, so its clearing wipes the sprite already
    // drawn.
    w.hudCam->clears = true;
    w.hudCam->background = {200, 10, 10, 255};
    Canvas canvas;
    canvas.draw(w.engine);
    EXPECT_PRED2(snap::near, canvas.atWorld(0, 0), w.hudCam->background);
    // A lower depth makes the HUD camera draw first. The world camera then clears over it, which
    // is why the empty point (2, 0) shows the world's background and not the HUD's.
    w.hudCam->depth = -1;
    canvas.draw(w.engine);
    EXPECT_PRED2(snap::near, canvas.atWorld(0, 0), plat::placeholderColor("Under"));
    EXPECT_PRED2(snap::near, canvas.atWorld(2, 0), World::kBackground);
}

TEST(Renderer, OrthographicSizeIsHalfTheVisibleHeight) {
    World w;
    w.worldCam->orthographicSize = 2.5f;  // 72 pixels a unit on the 360 pixel canvas
    w.sprite("Marker", {2, -1, 0}, {0.5f, 0.5f});
    Canvas canvas;
    canvas.draw(w.engine);
    // Two units right is 2 * 72 = 144 pixels from the centre column 320. One unit down adds 72 to
    // row 180, since pixel rows grow downwards.
    EXPECT_PRED2(snap::near, canvas.at(320 + 144, 180 + 72), plat::placeholderColor("Marker"));
    // atWorld still measures at the usual 36 pixels a unit, so it reads pixel (392, 216), outside
    // the marker's 36 pixel square around (464, 252).
    EXPECT_PRED2(snap::near, canvas.atWorld(2, -1), World::kBackground);
}

// Covers three separate ways to be hidden: the object itself inactive, only its renderer disabled,
// and an active object under an inactive parent.
TEST(Renderer, InactiveObjectsAndDisabledRenderersDrawNothing) {
    World w;
    w.sprite("Hidden", {-2, 0, 0}).setActive(false);
    rendererOf(w.sprite("Switched Off", {2, 0, 0})).setEnabled(false);
    auto& parent = w.engine.create("Folded Panel");
    w.sprite("Child", {0, 2, 0}).setParent(&parent);
    parent.setActive(false);
    Canvas canvas;
    canvas.draw(w.engine);
    // Only the first element has to name std::pair; the type of the list is deduced from it and
    // the bare braces convert to it.
    for (auto [x, y] : {std::pair{-2.f, 0.f}, {2.f, 0.f}, {0.f, 2.f}})
        EXPECT_PRED2(snap::near, canvas.atWorld(x, y), World::kBackground) << x << "," << y;
}

TEST(Renderer, TurnsAnticlockwiseByWorldAngle) {
    World w;
    auto& bar = w.sprite("Barrier", {0, 0, 0}, {4, 0.5f});
    // A quarter turn makes the 4 by 0.5 bar stand upright, reaching y = 2 but only x = 0.25. It
    // looks the same turned either way, so the direction is left to the 45 degree step below.
    bar.setLocalAngle(90);
    Canvas canvas;
    canvas.draw(w.engine);
    eng::Color c = plat::placeholderColor("Barrier");
    EXPECT_PRED2(snap::near, canvas.atWorld(0, 1.5f), c);
    EXPECT_PRED2(snap::near, canvas.atWorld(1.5f, 0), World::kBackground);

    // 45 degrees anticlockwise puts the right end up and to the right, through the parent's turn.
    auto& pivot = w.engine.create("Turntable");
    bar.setParent(&pivot, false);
    // The bar's own angle goes back to 0 so that the whole turn has to come from the parent.
    bar.setLocalAngle(0);
    pivot.setLocalAngle(45);
    canvas.draw(w.engine);
    // (1.2, 1.2) lies about 1.7 from the centre, within the bar's half length of 2. A clockwise
    // turn would cover (1.2, -1.2) instead.
    EXPECT_PRED2(snap::near, canvas.atWorld(1.2f, 1.2f), c);
    EXPECT_PRED2(snap::near, canvas.atWorld(1.2f, -1.2f), World::kBackground);
}

// One sprite with its pivot given as a fraction of its size, so {0, 0.5} is the middle of the left
// edge. The inside point must show the sprite and the outside point the background.
struct MirrorCase {
    const char* name;
    eng::Vec2 size, pivot;
    bool flipX, flipY;
    eng::Vec3 scale;
    eng::Vec2 inside, outside;  // world points
};

class Mirroring : public testing::TestWithParam<MirrorCase> {};

// The object stands at the origin, so the pivot is there too. The 2x1 sprite pivoted on its left
// edge covers x 0 to 2; a flip or a scale of -1 moves it to -2 to 0, and both together put it
// back. A scale of 2 stretches it to x 4, which is why 3.5 is inside.
TEST_P(Mirroring, FlipsAndNegativeScalesMirrorAboutThePivot) {
    const MirrorCase& c = GetParam();
    World w;
    w.engine.resources().addSprite({"Arrow", c.size, c.pivot});
    auto& o = w.engine.create("Arrow");
    auto& sr = o.add<eng::SpriteRenderer>();
    sr.sprite = "Arrow";
    sr.flipX = c.flipX;
    sr.flipY = c.flipY;
    o.setLocalScale(c.scale);
    Canvas canvas;
    canvas.draw(w.engine);
    EXPECT_PRED2(snap::near, canvas.atWorld(c.inside.x, c.inside.y), plat::placeholderColor("Arrow"));
    EXPECT_PRED2(snap::near, canvas.atWorld(c.outside.x, c.outside.y), World::kBackground);
}

// A 2x1 sprite pivoted on its left edge, and a 1x2 sprite pivoted on its bottom edge.
INSTANTIATE_TEST_SUITE_P(
    Cases, Mirroring,
    testing::Values(MirrorCase{"plain", {2, 1}, {0, 0.5f}, false, false, {1, 1, 1}, {1, 0}, {-1, 0}},
                    MirrorCase{"flip_x", {2, 1}, {0, 0.5f}, true, false, {1, 1, 1}, {-1, 0}, {1, 0}},
                    MirrorCase{"negative_scale_x", {2, 1}, {0, 0.5f}, false, false, {-1, 1, 1}, {-1, 0}, {1, 0}},
                    MirrorCase{"flip_and_negative_cancel", {2, 1}, {0, 0.5f}, true, false, {-1, 1, 1}, {1, 0}, {-1, 0}},
                    MirrorCase{"scaled", {2, 1}, {0, 0.5f}, false, false, {2, 1, 1}, {3.5f, 0}, {-0.5f, 0}},
                    MirrorCase{"plain_y", {1, 2}, {0.5f, 0}, false, false, {1, 1, 1}, {0, 1}, {0, -1}},
                    MirrorCase{"flip_y", {1, 2}, {0.5f, 0}, false, true, {1, 1, 1}, {0, -1}, {0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// How many pixels in a box of world units look like the colour (text is anti-aliased, so only the core
// of each glyph matches closely).
int countNear(const Canvas& canvas, eng::Color want, float x0, float y0, float x1, float y1) {
    int n = 0;
    // One step is one canvas pixel. kUnit has to be a floating-point value: with an integer, 1 /
    // kUnit would be 0 and the loops would not end. The steps add up rounding errors, so the last
    // row or column may be missed; callers only compare the count with zero.
    for (float y = y0; y <= y1; y += 1 / Canvas::kUnit)
        for (float x = x0; x <= x1; x += 1 / Canvas::kUnit)
            if (snap::nearWithin(canvas.atWorld(x, y), want, 40)) ++n;
    return n;
}

}  // namespace

// The flags name the side where the text appears, not the anchor: a Left anchor starts the text at
// its position, so left is false and right is true.
struct AnchorCase {
    const char* name;
    eng::TextAnchor anchor;
    bool left, right;  // text on either side of its position
};

class TextAnchors : public testing::TestWithParam<AnchorCase> {};

TEST_P(TextAnchors, TextSitsOnItsAnchorInItsColour) {
    const AnchorCase& c = GetParam();
    World w;
    auto& o = w.engine.create("Title");
    o.setPosition({0, 2, 0});
    auto& tm = o.add<eng::TextMesh>();
    tm.text = "HHHH\nHHHH";
    tm.color = {250, 20, 20, 255};
    tm.characterSize = 0.8f;
    tm.anchor = c.anchor;
    Canvas canvas;
    canvas.draw(w.engine);
    EXPECT_EQ(canvas.error(), "");
    // The two boxes stop 0.3 short of x = 0 on either side, so a glyph edge that touches the
    // anchor line is not counted as text on the wrong side.
    EXPECT_EQ(countNear(canvas, tm.color, -4, 1.3f, -0.3f, 2.7f) > 0, c.left);
    EXPECT_EQ(countNear(canvas, tm.color, 0.3f, 1.3f, 4, 2.7f) > 0, c.right);
    EXPECT_EQ(countNear(canvas, tm.color, -4, -3, 4, 0.9f), 0) << "two lines 0.8 high stay within 0.9 of the centre";
}

INSTANTIATE_TEST_SUITE_P(Cases, TextAnchors,
                         testing::Values(AnchorCase{"left", eng::TextAnchor::Left, false, true},
                                         AnchorCase{"center", eng::TextAnchor::Center, true, true},
                                         AnchorCase{"right", eng::TextAnchor::Right, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Renderer, AtlasSpritesTakeTheirPixelsFromTheirRect) {
    // Left half red, right half blue.
    SDL_Surface* img = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect left{0, 0, 32, 32}, right{32, 0, 32, 32};
    SDL_FillRect(img, &left, SDL_MapRGBA(img->format, 230, 0, 0, 255));
    SDL_FillRect(img, &right, SDL_MapRGBA(img->format, 0, 0, 230, 255));
    std::string path = snap::tempPng("atlas");
    ASSERT_EQ(IMG_SavePNG(img, path.c_str()), 0);
    SDL_FreeSurface(img);

    World w;
    w.engine.resources().setAtlasImage(path);
    // The last four numbers are the rect in image pixels: x 32, y 0, 32 wide and 32 high, which is
    // exactly the blue half.
    w.engine.resources().addSprite({"Blue Tile", {2, 2}, {0.5f, 0.5f}, 32, 0, 32, 32});
    auto& o = w.engine.create("Tile");
    auto& sr = o.add<eng::SpriteRenderer>();
    sr.sprite = "Blue Tile";
    // The colour multiplies the sprite's pixels, so white leaves them as they are in the image.
    sr.color = {255, 255, 255, 255};
    Canvas canvas;
    canvas.draw(w.engine);
    EXPECT_EQ(canvas.error(), "");
    EXPECT_PRED2(snap::near, canvas.atWorld(0, 0), (eng::Color{0, 0, 230, 255}));
    // Near the top left corner of the 2x2 tile. If the whole image were stretched over the tile,
    // this point would be red.
    EXPECT_PRED2(snap::near, canvas.atWorld(-0.9f, 0.9f), (eng::Color{0, 0, 230, 255})) << "atlas sprites are square";

    // A rect outside the image is refused by name and the sprite falls back to its placeholder.
    World bad;
    bad.engine.resources().setAtlasImage(path);
    // The rect starts at 48 and is 32 wide, so it ends at 80, past the image's 64 pixels.
    bad.engine.resources().addSprite({"Stray", {2, 2}, {0.5f, 0.5f}, 48, 0, 32, 32});
    bad.engine.create("Stray").add<eng::SpriteRenderer>().sprite = "Stray";
    Canvas other;
    other.draw(bad.engine);
    EXPECT_NE(other.error().find("Stray"), std::string::npos) << other.error();
    EXPECT_PRED2(snap::near, other.atWorld(0, 0), plat::placeholderColor("Stray"));
}

// A missing image must not stop the frame: the error names the path, and the sprite is still drawn
// in its placeholder colour.
TEST(Renderer, MissingAtlasFileIsReportedOnce) {
    World w;
    w.engine.resources().setAtlasImage("/no/such/atlas.png");
    w.sprite("Anything", {0, 0, 0});
    Canvas canvas;
    canvas.draw(w.engine);
    EXPECT_NE(canvas.error().find("/no/such/atlas.png"), std::string::npos);
    EXPECT_PRED2(snap::near, canvas.atWorld(0, 0), plat::placeholderColor("Anything"));
}

TEST(Renderer, TextLongerThanItsWidestIsDrawnSmallerToFit) {
    World w;
    auto& o = w.engine.create("Counter");
    o.setPosition({-4, 0, 0});
    auto& tm = o.add<eng::TextMesh>();
    tm.text = "8888888";
    tm.color = {250, 20, 20, 255};
    tm.characterSize = 0.8f;
    tm.anchor = eng::TextAnchor::Left;
    Canvas canvas;
    canvas.draw(w.engine);
    // Proves that the text runs past x = -2 while no width is set. Without this, the zero count
    // further down could pass on a text that was short anyway.
    ASSERT_GT(countNear(canvas, tm.color, -2, -1, 4, 1), 0) << "seven digits 0.8 high reach past x = -2";
    tm.maxWidth = 2;
    canvas.draw(w.engine);
    // The text starts at x = -4 and may be 2 wide, so it must end by -2; counting from -1.9 leaves
    // a little room at the edge.
    EXPECT_EQ(countNear(canvas, tm.color, -1.9f, -1, 4, 1), 0) << "the line keeps within its two units";
    EXPECT_GT(countNear(canvas, tm.color, -4, -1, -2, 1), 0) << "and is still drawn";
}

// A list scrolled under a panel: what lies outside the panel's mask is not drawn, in any view, and a mask
// under another clips to both.
TEST(Renderer, MasksClipWhatTheirObjectsAndChildrenDraw) {
    World w;
    auto& panel = w.engine.create("Panel");
    panel.setPosition({0, 0, 0});
    // Centred on the panel, the mask covers x -2 to 2 and y -1 to 1, well inside the 8x6 row.
    panel.add<eng::RectMask>(eng::Vec2{4, 2});
    auto& row = w.sprite("Row", {0, 0, 0}, {8, 6}, eng::View::Hud);
    row.setParent(&panel);
    // In the same view as the row but not a child of the panel, so the mask must not touch it
    // although it lies outside the mask's box.
    auto& outsider = w.sprite("Outsider", {3.5f, 2.5f, 0}, {1, 1}, eng::View::Hud);
    Canvas canvas;
    canvas.draw(w.engine);
    const eng::Color rowColour = plat::placeholderColor("Row");
    EXPECT_PRED2(snap::near, canvas.atWorld(1.8f, 0.8f), rowColour);
    EXPECT_PRED2(snap::near, canvas.atWorld(-1.8f, -0.8f), rowColour);
    // These points are 0.3 beyond the mask's edges yet still within the row, so only clipping can
    // leave the background there.
    for (auto [x, y] : {std::pair{2.3f, 0.f}, {-2.3f, 0.f}, {0.f, 1.3f}, {0.f, -1.3f}})
        EXPECT_PRED2(snap::near, canvas.atWorld(x, y), World::kBackground) << x << "," << y;
    EXPECT_PRED2(snap::near, canvas.atWorld(3.5f, 2.5f), plat::placeholderColor("Outsider")) << "unmasked";
    (void)outsider;

    // The panel moves and scales: the mask goes with it.
    panel.setPosition({1, 0, 0});
    // Halved in width and centred on x = 1, the mask now covers x 0 to 2. The row shrinks with its
    // parent to x -1 to 3, so at -0.3 it is the mask that hides it.
    panel.setLocalScale({0.5f, 1, 1});
    canvas.draw(w.engine);
    EXPECT_PRED2(snap::near, canvas.atWorld(1.8f, 0), rowColour);
    EXPECT_PRED2(snap::near, canvas.atWorld(-0.3f, 0), World::kBackground);

    // A nested mask clips to both; a disabled one clips nothing.
    panel.setPosition({0, 0, 0});
    panel.setLocalScale({1, 1, 1});
    auto& inner = w.engine.create("Inner", &panel);
    inner.setLocalPosition({1.5f, 0, 0});
    // The inner mask covers x 0.5 to 2.5 and y -2 to 2; together with the panel's, x 0.5 to 2 and
    // y -1 to 1 remain. The two background points below each fall inside one mask and outside the
    // other.
    auto& innerMask = inner.add<eng::RectMask>(eng::Vec2{2, 4});
    row.setParent(&inner);
    canvas.draw(w.engine);
    EXPECT_PRED2(snap::near, canvas.atWorld(1.8f, 0.8f), rowColour);
    EXPECT_PRED2(snap::near, canvas.atWorld(0.2f, 0), World::kBackground) << "outside the inner mask";
    EXPECT_PRED2(snap::near, canvas.atWorld(1.8f, 1.3f), World::kBackground) << "outside the outer mask";
    innerMask.setEnabled(false);
    panel.get<eng::RectMask>()->setEnabled(false);
    canvas.draw(w.engine);
    // Near the corner of the whole row, outside both masks. It also shows that the row kept its
    // world position when it moved under the inner object.
    EXPECT_PRED2(snap::near, canvas.atWorld(-3.5f, 2.9f), rowColour);
}

// A frame that looks like the last one is not drawn again; any change to what shows is.
TEST(Renderer, AStillFrameIsNotDrawnAgain) {
    World w;
    eng::GameObject& box = w.sprite("Box", {0, 0, 0});
    // Registered before the first frame, so that the later switch to it changes only the box's
    // sprite name.
    w.engine.resources().addSprite({"Other", {1, 1}});
    // Created after the box at the same depth, so the label starts out on top of it.
    auto& label = w.engine.create("Label");
    auto& text = label.add<eng::TextMesh>();
    text.text = "12";
    text.view = eng::View::World;  // drawn among the box's view, so the two have an order
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 320, 180, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    {
        // The frame renderer works on r, so the inner block ends its life before r is destroyed.
        // The surface goes last because the software renderer draws into it.
        plat::FrameRenderer frame(r);
        EXPECT_TRUE(frame.drawIfChanged(w.engine, 320, 180)) << "the first frame";
        EXPECT_FALSE(frame.drawIfChanged(w.engine, 320, 180)) << "nothing moved";
        struct Change {
            const char* what;
            std::function<void()> make;
        };
        // Depth and sorting order only order what is drawn: moved without passing anything, they show nothing.
        const Change stills[] = {
            {"the box's depth moves, still behind the label",
             [&] {
                 box.setPosition({0, 0, 3});
             }},
            {"further back",
             [&] {
                 box.setPosition({0, 0, 3.01f});
             }},
            {"the box's sorting order, where depth decides", [&] { box.get<eng::SpriteRenderer>()->sortingOrder = 7; }},
            {"the camera's depth",
             [&] {
                 w.worldCam->gameObject().setPosition({0, 0, -25});
             }},
        };
        // The steps add up: after this loop the box is at z 3.01 with sorting order 7 and the
        // camera at z -25, and the next list starts from there.
        for (const Change& c : stills) {
            c.make();
            EXPECT_FALSE(frame.drawIfChanged(w.engine, 320, 180)) << c.what;
        }
        const Change changes[] = {
            {"the box passes in front of the label",
             [&] {
                 box.setPosition({0, 0, -1});
             }},
            {"and back behind it by its sorting order",
             [&] {
                 // Back at the label's depth, the sorting order decides again. The 7 left over
                 // from the still steps would keep the box in front, so it has to become -1.
                 box.setPosition({0, 0, 0});
                 box.get<eng::SpriteRenderer>()->sortingOrder = -1;
             }},
            {"moved",
             [&] {
                 box.setPosition({0.5f, 0, 0});
             }},
            {"turned", [&] { box.setAngle(10); }},
            {"scaled",
             [&] {
                 box.setLocalScale({2, 1, 1});
             }},
            {"tinted", [&] { box.get<eng::SpriteRenderer>()->color.a = 100; }},
            {"flipped", [&] { box.get<eng::SpriteRenderer>()->flipX = true; }},
            {"another sprite", [&] { box.get<eng::SpriteRenderer>()->sprite = "Other"; }},
            {"a new text", [&] { text.text = "13"; }},
            {"hidden", [&] { label.setActive(false); }},
            {"the camera moved",
             [&] {
                 w.worldCam->gameObject().setPosition({1, 0, -20});
             }},
            {"the camera's size", [&] { w.worldCam->orthographicSize = 6; }},
        };
        // The order of the list matters: the text has to change before the label is hidden, or the
        // new text would show nothing.
        for (const Change& c : changes) {
            c.make();
            EXPECT_TRUE(frame.drawIfChanged(w.engine, 320, 180)) << c.what;
            // The second call checks that the changed frame has become the one to compare with.
            EXPECT_FALSE(frame.drawIfChanged(w.engine, 320, 180)) << c.what << ", then still";
        }
        EXPECT_TRUE(frame.drawIfChanged(w.engine, 321, 180)) << "another output size";
        frame.invalidate();
        // The same size was drawn just before and nothing has changed, so only invalidate can
        // cause this drawing.
        EXPECT_TRUE(frame.drawIfChanged(w.engine, 321, 180)) << "the target lost its pixels";
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
}
