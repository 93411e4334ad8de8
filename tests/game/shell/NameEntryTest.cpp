#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/MemoryStore.h"
#include "platform/headless/HeadlessPlatform.h"
#include "scenes/Scenes.h"
#include "shell/NameEntry.h"
#include "state/RunBoard.h"
#include "state/SaveKeys.h"

namespace {

// The options screen's name button, driven as a keyboard drives it: typed bytes arrive as they are.
class NameEntryTest : public ::testing::Test {
protected:
    NameEntryTest() : engine(platform.services(store)) {
        registerScenes(engine);
        startWithoutSplash(engine);
        engine.loadSceneNow("Options");
        frame();
    }
    void frame() { platform.frame(engine, 1.0f / 60); }
    NameEntry& entry() { return *engine.findComponent<NameEntry>(); }
    std::string label() { return entry().Label->text; }

    plat::HeadlessPlatform platform;
    eng::MemoryStore store;
    eng::Engine engine;
};

struct Case {
    const char* what;
    std::string typed;
    std::string kept;  // "" is no name
};

const Case kCases[] = {
    {"a plain name", "Ana", "Ana"},
    {"too long: cut at 16 bytes", "Alexandrina Maria Costa", "Alexandrina Mari"},
    {"too long in two-byte letters: cut between them",
     "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
     "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"},
    {"emoji: four bytes each, the one that does not fit is left out",
     "Bo \xF0\x9F\x90\x91\xF0\x9F\x90\x91\xF0\x9F\x90\x91\xF0\x9F\x90\x91",
     "Bo \xF0\x9F\x90\x91\xF0\x9F\x90\x91\xF0\x9F\x90\x91"},
    {"control characters, a C1 control and a line separator", "A\tn\na\x7F\xC2\x85!\xE2\x80\xA8?", "Ana!?"},
    {"blanks only", "    ", ""},
    {"blanks around", "  Li Wei  ", "Li Wei"},
    {"a lone surrogate, a stray byte and a cut-off character",
     "\xED\xA0\x80Li\xFF"
     "a\xE2\x82",
     "Lia"},
};

TEST_F(NameEntryTest, TypedNamesAreKeptAsTheSaveKeepsNames) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        keys::PlayerName.set(store, "Old");
        engine.findComponent<NameEntry>()->Cancel();
        // What was there is taken back first, as a player would.
        entry().Touched();
        for (int i = 0; i < 3; ++i) platform.input.eraseTyped();
        frame();
        platform.input.type(c.typed);
        frame();
        platform.input.finishTyped();
        frame();
        EXPECT_FALSE(entry().Typing);
        EXPECT_EQ(keys::PlayerName.get(store), c.kept);
        EXPECT_EQ(RunBoard::PlayerName(store), c.kept);
        EXPECT_EQ(label(), c.kept.empty() ? "Name: tap to choose" : "Name: " + c.kept);
    }
}

// Backspace and new letters in one frame: the letters follow what was taken back, a character at a time
// however many bytes it has, and taking back more than there is leaves an empty name to type into.
TEST_F(NameEntryTest, BackspaceTakesBackWholeCharacters) {
    RunBoard::SetPlayerName(store, "Zo\xC3\xAB");
    entry().Touched();
    EXPECT_EQ(label(), "Name: Zo\xC3\xAB_");
    platform.input.eraseTyped();
    platform.input.type("e");
    frame();
    EXPECT_EQ(entry().Draft, "Zoe");
    for (int i = 0; i < 9; ++i) platform.input.eraseTyped();
    platform.input.type("Cy");
    frame();
    EXPECT_EQ(label(), "Name: Cy_");
    // Typing stops at the limit: what comes after the sixteenth byte does not show.
    platform.input.type("1234567890123456789");
    frame();
    EXPECT_EQ(entry().Draft, "Cy12345678901234");
    entry().Cancel();
    EXPECT_EQ(keys::PlayerName.get(store), "Zo\xC3\xAB");
}

// Leaving the screen while typing keeps nothing and hands the keys back to the game.
TEST_F(NameEntryTest, LeavingTheScreenWhileTypingKeepsNothing) {
    RunBoard::SetPlayerName(store, "Ana");
    entry().Touched();
    EXPECT_TRUE(platform.input.typing());
    platform.input.type("Bob");
    frame();
    engine.loadScene("Main Menu");
    frame();
    EXPECT_FALSE(platform.input.typing());
    EXPECT_EQ(keys::PlayerName.get(store), "Ana");
}

}  // namespace
