#include <gtest/gtest.h>

#include <cctype>

#include "sim/LayoutCheck.h"
#include "sim/Script.h"
#include "sim/Session.h"

namespace {

// A landscape frame of 1280x720 pixels seen by a HUD camera of orthographic size 5: x runs over ±8.89 units.
class LayoutCheck : public ::testing::Test {
protected:
    // The session must be declared before the reference that is taken from it. Scenes built
    // through e are therefore the ones that session.run later checks.
    sim::Session session;
    eng::Engine& e = session.engine();

    // The check measures texts by the glyphs the window draws: a build without the window cannot.
    void SetUp() override {
#ifndef PLOVRIN_HAVE_SDL
        GTEST_SKIP() << "built without the window platform, which measures the texts";
#endif
    }

    // The test's objects are added inside the same load as the camera, so both belong to one
    // scene.
    void build(const std::function<void(eng::Engine&)>& more) {
        e.loadSceneNow("LayoutFixture", [&](eng::Engine& en) {
            auto& cam = en.create("HUDCamera").add<eng::Camera>();
            cam.isMain = true;
            cam.view = eng::View::Hud;
            // The size is half the visible height: 10 units over 720 pixels make 72 pixels a unit,
            // and 640 / 72 gives the 8.89 units on either side.
            cam.orthographicSize = 5;
            cam.gameObject().setPosition({0, 0, -10});
            more(en);
        });
    }
    static eng::TextMesh& text(eng::Engine& en, const char* name, const char* s, eng::Vec3 at) {
        auto& t = en.create(name).add<eng::TextMesh>();
        t.text = s;
        t.color = {255, 255, 255, 255};
        t.gameObject().setPosition(at);
        return t;
    }
    // The collider is centred on the position. The default layer 12 is one the check watches, as
    // it does 27, while a button on layer 10 is passed over.
    static eng::GameObject& button(eng::Engine& en, const char* name, eng::Vec3 at, eng::Vec2 size, int layer = 12) {
        eng::GameObject& o = en.create(name);
        o.setLayer(layer);
        o.setPosition(at);
        o.add<eng::BoxCollider>(size);
        return o;
    }
    // A true result means only that the check could run; the faults themselves are in the list.
    // When it can't run, the reason is printed.
    std::vector<std::string> faults() {
        std::vector<std::string> out;
        std::string why;
        EXPECT_TRUE(sim::layoutFaults(e, 1280, 720, out, &why)) << why;
        return out;
    }
};

// Declared ahead because tests above its definition already use it.
eng::SpriteRenderer& board(eng::Engine& en, const char* name, const char* sprite, eng::Vec3 at);

TEST_F(LayoutCheck, TwoTextsThatRunIntoEachOtherAreNamed) {
    build([](eng::Engine& en) {
        text(en, "Title", "QUIT?", {0, 1, 0});
        text(en, "Question", "Leave the game?", {0, 1.1f, 0});
    });
    auto f = faults();
    // A colliding pair gives one fault that names both texts, not one from each side.
    ASSERT_EQ(f.size(), 1u);
    EXPECT_NE(f[0].find("texts overlap: \"QUIT?\" of \"Title\""), std::string::npos) << f[0];
    EXPECT_NE(f[0].find("\"Leave the game?\" of \"Question\""), std::string::npos) << f[0];
    EXPECT_NE(f[0].find("HUD x "), std::string::npos) << f[0];
}

TEST_F(LayoutCheck, TextsApartAndTextsWithTheirOutlineCopiesAreClean) {
    build([](eng::Engine& en) {
        // The black copy sits 0.03 units off, about 2 pixels, and a little farther back, so it
        // counts as an outline of the same text and not as a second one.
        text(en, "Moeda1", "250", {3.03f, 4.03f, 0.1f}).color = {0, 0, 0, 255};
        text(en, "Moeda", "250", {3, 4, 0});
        text(en, "Ponto", "Lines: 5", {0, 1, 0});
        // Lines a line height apart touch only where their glyph boxes have no ink.
        text(en, "Record", "Record: 9", {0, 0.5f, 0});
    });
    EXPECT_TRUE(faults().empty());
}

TEST_F(LayoutCheck, TheSameStringAwayFromItselfIsTwoTexts) {
    build([](eng::Engine& en) {
        text(en, "A", "PLAY", {0, 0, 0});
        // Half a unit is 36 pixels, too far for an outline copy, so equal strings don't excuse
        // this overlap.
        text(en, "B", "PLAY", {0.5f, 0, 0});
    });
    EXPECT_EQ(faults().size(), 1u);
}

TEST_F(LayoutCheck, ATextUnderAnOpaqueSpriteIsNotSeen) {
    build([](eng::Engine& en) {
        // The camera is at z -10, so a larger z is farther away: this text is behind the cabinet
        // at 1, and the front text at 0 is before it. The two texts cross, but only one can be
        // seen.
        text(en, "Behind", "Put a coin in the slot", {0, 0, 2});
        board(en, "Cabinet", "LoadingBack", {0, 0, 1});
        text(en, "Front", "Record: 0", {0, 0.1f, 0});
    });
    EXPECT_TRUE(faults().empty());
}

TEST_F(LayoutCheck, ATextHalfUnderAnOpaqueBoardIsCut) {
    build([](eng::Engine& en) {
        // The board (4 by 3, from y -1.6 to 1.6) comes up over the lower half of the score line.
        text(en, "Score", "Lines: 1", {0, 1.6f, 2});
        board(en, "Panel", "Board", {0, 0, 1});
        // Wholly under the board, drawn in front of it, or under a see-through board: none of them reads cut.
        text(en, "Hidden", "Record: 7", {0, 0, 2});
        text(en, "Front", "DAILY", {0, -0.8f, 0});
        text(en, "Tinted", "Come back!", {0, -4, 2});
        board(en, "Glass", "Board", {0, -4.4f, 1}).color = {255, 255, 255, 120};
    });
    auto f = faults();
    ASSERT_EQ(f.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the message begins with this text.
    EXPECT_EQ(f[0].rfind("text partly covered: \"Lines: 1\" of \"Score\"", 0), 0u) << f[0];
    EXPECT_NE(f[0].find("by sprite Board of \"Panel\""), std::string::npos) << f[0];
}

// The plain board's pixels under another name, with words painted where the test says (fractions of the image).
void paintedBoard(eng::Engine& en, const char* sprite, eng::SpriteInfo::Words words) {
    const eng::SpriteInfo* plain = en.resources().sprite("Board");
    ASSERT_NE(plain, nullptr);
    eng::SpriteInfo info = *plain;
    info.name = sprite;
    info.words = {std::move(words)};
    en.resources().addSprite(std::move(info));
}

// Full alpha makes the board hide what is behind it, and the HUD view puts it before the same
// camera as the texts. A test can lower the alpha through the returned renderer.
eng::SpriteRenderer& board(eng::Engine& en, const char* name, const char* sprite, eng::Vec3 at) {
    auto& b = en.create(name).add<eng::SpriteRenderer>();
    b.sprite = sprite;
    b.color = {255, 255, 255, 255};
    b.view = eng::View::Hud;
    b.gameObject().setPosition(at);
    return b;
}

TEST_F(LayoutCheck, WordsPaintedOnABoardCountAsText) {
    build([](eng::Engine& en) {
        // The numbers are left, top, right and bottom, counted from the image's top left. On a
        // board reaching from y 1.6 to -1.6, 0.15 to 0.35 is about y 1.12 down to 0.48, which the
        // question at 0.9 runs into.
        paintedBoard(en, "QuitBoard", {"QUIT?", 0.3f, 0.15f, 0.7f, 0.35f});
        board(en, "Quit", "QuitBoard", {0, 0, 1});
        text(en, "Question", "Leave the game?", {0, 0.9f, 0});
    });
    auto f = faults();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_NE(f[0].find("texts overlap: \"QUIT?\" painted on sprite QuitBoard of \"Quit\""), std::string::npos) << f[0];
}

TEST_F(LayoutCheck, WordsWiderThanTheirBoardAreCut) {
    build([](eng::Engine& en) {
        paintedBoard(en, "Fits", {"TAP", 0.005f, 0.1f, 0.995f, 0.3f});
        board(en, "Fitting", "Fits", {-4, 0, 1});
        paintedBoard(en, "TooWide", {"TRY THE CLAW", -0.13f, 0.1f, 1.13f, 0.3f});
        board(en, "Tutorial", "TooWide", {4, 0, 1});
    });
    auto f = faults();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].rfind("words cut by their sprite's edge: \"TRY THE CLAW\" painted on sprite TooWide of \"Tutorial\"",
                         0),
              0u)
        << f[0];
}

TEST_F(LayoutCheck, ATextPastTheFrameIsCut) {
    // The left edge is at -8.89, only 0.39 units or 28 pixels from this position, so the start of
    // the string falls outside.
    build([](eng::Engine& en) { text(en, "Hint", "Tap to hop", {-8.5f, 0, 0}); });
    auto f = faults();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].rfind("text cut by the frame's edge: \"Tap to hop\" of \"Hint\"", 0), 0u) << f[0];
}

TEST_F(LayoutCheck, ATouchAreaOffTheFrameIsNamedWithItsLayerAndPlace) {
    build([](eng::Engine& en) {
        button(en, "Sair", {-9, 0, 0}, {1.4f, 1.4f}, 27);
        button(en, "Inside", {0, 0, 0}, {1.4f, 1.4f});
        // Not touch layers, not active, or a catch-all over the whole frame: nothing a player misses.
        button(en, "Road", {-9, 0, 0}, {1.4f, 1.4f}, 10);
        button(en, "Hidden", {-9, 0, 0}, {1.4f, 1.4f}).setActive(false);
        button(en, "TapAnywhere", {0, 0, 0}, {30, 30}, 19);
    });
    auto f = faults();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0], "touch area of \"Sair\" (layer 27) leaves the visible frame: pixels x -58..42 y 310..410, "
                    "HUD x -9.70..-8.30 y -0.70..0.70");
}

TEST_F(LayoutCheck, AnAreaJustInsideTheEdgeIsClean) {
    // The rounded 8.89 puts the right side at pixel 1280.08, a hair past the edge, and the top
    // exactly on it. The check has to tolerate such a fraction of a pixel.
    build([](eng::Engine& en) { button(en, "Corner", {8.89f - 0.7f, 5 - 0.7f, 0}, {1.4f, 1.4f}); });
    EXPECT_TRUE(faults().empty());
}

TEST_F(LayoutCheck, TheRunnerFailsAndReportsEveryFault) {
    build([](eng::Engine& en) {
        button(en, "Left", {-9, 0, 0}, {1, 1});
        button(en, "Right", {9, 0, 0}, {1, 1});
    });
    std::vector<sim::Line> lines;
    sim::ParseError err;
    // 960x540 has the same shape as 1280x720, so both buttons, which cross the edges at -8.89 and
    // 8.89, are still cut. The run must list both in one message and not stop at the first.
    ASSERT_TRUE(sim::parseScript("t.sim", "expect layout 960 540\n", lines, err)) << err.reason;
    sim::Outcome r = session.run(lines);
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.message.find("expected a clean layout at 960x540, got 2 faults"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("\"Left\""), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("\"Right\""), std::string::npos) << r.message;
}

TEST_F(LayoutCheck, AnAdCardIsCheckedInsteadOfTheGameUnderIt) {
    build([](eng::Engine& en) { button(en, "UnderTheAd", {-9, 0, 0}, {1, 1}); });
    // The button alone would be a fault, since it spans x -9.5 to -8.5. Passing the card makes the
    // check look at the card's texts instead.
    auto card = plat::LocalAdNetwork::card(eng::AdKind::Interstitial, {"Jelly Sheep", ""}, 0, 5);
    std::vector<std::string> f;
    std::string why;
    ASSERT_TRUE(sim::layoutFaults(e, 1280, 720, f, &why, &card)) << why;
    // The streamed part is evaluated only when the check fails, so front is not called on an empty
    // list.
    EXPECT_TRUE(f.empty()) << f.front();
    // A subject too long for any card runs off the frame, and the fault says it is the card's.
    card.promo.name = std::string(80, 'W');
    ASSERT_TRUE(sim::layoutFaults(e, 1280, 720, f, &why, &card)) << why;
    ASSERT_FALSE(f.empty());
    EXPECT_EQ(f[0].rfind("text cut by the frame's edge: \"Meet WWW", 0), 0u) << f[0];
    EXPECT_NE(f[0].find("of the ad card"), std::string::npos) << f[0];
}

// A list clipped by a mask wider than the frame is cut by the frame's edge, not by its panel.
TEST_F(LayoutCheck, AMaskPastTheFrameIsNamedOnce) {
    build([](eng::Engine& en) {
        eng::GameObject& panel = en.create("Panel");
        // The mask reaches 10 units either way, 720 pixels from the centre at 640, hence -80 to
        // 1360. Both rows hang under it, but the fault is given once, with the first row's name.
        panel.add<eng::RectMask>(eng::Vec2{20, 4});
        text(en, "Row", "Baby Steps", {0, 1, 0}).gameObject().setParent(&panel);
        text(en, "Row2", "Beat Zero", {0, -1, 0}).gameObject().setParent(&panel);
        eng::GameObject& inside = en.create("Inside");
        // This mask covers x -5 to 5 and y 2.5 to 4.5, wholly inside the frame, so it adds no
        // fault.
        inside.add<eng::RectMask>(eng::Vec2{10, 2}, eng::Vec2{0, 3.5f});
        text(en, "Title", "Achievements", {0, 3.5f, 0}).gameObject().setParent(&inside);
    });
    auto f = faults();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].rfind("list clipped past the frame's edge: the mask over \"Panel/Row\" (pixels x -80..1360", 0), 0u)
        << f[0];
}

// A sprite that a touch acts on, on the menu buttons' layer.
void touchable(eng::SpriteRenderer& face) {
    face.gameObject().setLayer(12);
    face.gameObject().add<eng::BoxCollider>(eng::Vec2{1, 1});
}

// What hides a piece is what a sprite paints, not its box: the cabinet's image has a see-through strip under its
// foot (about half a unit), and a button or a text there shows. Mirrored, the strip is at the top.
struct CoverCase {
    const char* what;
    bool flipped;
    float y;  // of the button and the text, under the cabinet (its box runs from y -3.81 to 3.81)
    bool peeksOut;
};

class CoveredByPaint : public LayoutCheck, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(CoveredByPaint, ShowsWhereTheCabinetPaintsNothing) {
    const CoverCase c = GetParam();
    build([&](eng::Engine& en) {
        touchable(board(en, "Coin", "PausePlay", {-1.5f, c.y, 2}));
        text(en, "Slot", "CLAW", {1.5f, c.y, 2});
        board(en, "Cabinet", "MachineBody", {0, 0, 1}).flipY = c.flipped;
    });
    auto f = faults();
    if (!c.peeksOut) {
        EXPECT_TRUE(f.empty()) << f.front();
        return;
    }
    ASSERT_EQ(f.size(), 2u) << (f.empty() ? "" : f.front());
    EXPECT_EQ(f[0].rfind("text partly covered: \"CLAW\" of \"Slot\"", 0), 0u) << f[0];
    EXPECT_EQ(f[1].rfind("button partly covered: \"Coin\"", 0), 0u) << f[1];
    EXPECT_NE(f[1].find("by sprite MachineBody of \"Cabinet\""), std::string::npos) << f[1];
}

INSTANTIATE_TEST_SUITE_P(Cabinet, CoveredByPaint,
                         ::testing::Values(CoverCase{"under the foot", false, -3.3f, true},
                                           CoverCase{"on the panel", false, -2.5f, false},
                                           CoverCase{"under the foot, mirrored", true, 3.3f, true},
                                           CoverCase{"on the panel, mirrored", true, -2.5f, false}),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// A button is judged whole or hidden: a pop-up at rest over part of it is a fault, one wholly over it is not,
// and nor is one that the frame is paused under.
TEST_F(LayoutCheck, AButtonHalfUnderABoardIsPartlyCovered) {
    build([](eng::Engine& en) {
        touchable(board(en, "Pause", "PausePlay", {-2, 1.6f, 2}));
        touchable(board(en, "Sound", "PausePlay", {0, 0, 2}));
        board(en, "Panel", "Board", {0, 0, 1});
    });
    auto f = faults();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].rfind("button partly covered: \"Pause\"", 0), 0u) << f[0];
    EXPECT_NE(f[0].find("by sprite Board of \"Panel\""), std::string::npos) << f[0];
}

// Texts and buttons keep a margin from the window's edge: one a few pixels from it reads as cut. The frame's x
// runs over ±8.89 units, 72 pixels to a unit.
TEST_F(LayoutCheck, ATextOrAButtonAgainstTheWindowsEdgeIsNamed) {
    build([](eng::Engine& en) {
        text(en, "Wallet", "12345", {8.89f - 0.05f, 2, 0}).anchor = eng::TextAnchor::Right;
        text(en, "Roomy", "250", {8.89f - 0.5f, 0, 0}).anchor = eng::TextAnchor::Right;
        touchable(board(en, "Sound", "PausePlay", {-8.89f + 0.5f, -2, 0}));
        touchable(board(en, "Home", "PausePlay", {-8.89f + 1.2f, -4, 0}));
    });
    auto f = faults();
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].rfind("text \"12345\" of \"Wallet\"", 0), 0u) << f[0];
    EXPECT_NE(f[0].find("against the window's edge: window pixels x"), std::string::npos) << f[0];
    EXPECT_EQ(f[1].rfind("button \"Sound\"", 0), 0u) << f[1];
}

// Held to a width, a text breaks onto more lines rather than shrink below what a window shows legibly; a single
// word that cannot break shrinks, and reads too small.
TEST_F(LayoutCheck, ATextShrunkBelowTheLegibleSizeIsTooSmall) {
    build([](eng::Engine& en) {
        auto& name = text(en, "Name", "WWWWWWWWWWWWWWWW", {0, 2, 0});
        name.characterSize = 0.3f;
        name.maxWidth = 1.2f;
        auto& hint = text(en, "Hint", "Copy a friend's link, then touch here", {0, -2, 0});
        hint.characterSize = 0.3f;
        hint.maxWidth = 2.4f;
    });
    auto f = faults();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].rfind("text too small: \"WWWWWWWWWWWWWWWW\" of \"Name\"", 0), 0u) << f[0];
    EXPECT_NE(f[0].find("below the 12 a window shows legibly"), std::string::npos) << f[0];
}

struct ShapeCase {
    const char* line;
    const char* error;  // empty: the line is fine
};

class LayoutLine : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(LayoutLine, TakesNoSizeOrAWidthAndAHeight) {
    std::vector<sim::Line> lines;
    sim::ParseError err;
    bool ok = sim::parseScript("t.sim", GetParam().line, lines, err);
    // An empty error string starts with its terminating zero, which marks a line that must parse.
    // For the others the reason has to begin with the given text.
    EXPECT_EQ(ok, *GetParam().error == 0) << GetParam().line;
    if (!ok) {
        EXPECT_EQ(err.reason.rfind(GetParam().error, 0), 0u) << err.reason;
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, LayoutLine,
                         ::testing::Values(ShapeCase{"expect layout", ""}, ShapeCase{"expect layout 540 960", ""},
                                           ShapeCase{"until layout max 2", ""},
                                           ShapeCase{"expect layout 540", "expect layout takes no size, or"},
                                           ShapeCase{"expect layout 540.5 960", "'540.5' is not an integer"},
                                           ShapeCase{"expect layout 1 2 3", "expect layout takes 0 to 2"}));

}  // namespace
