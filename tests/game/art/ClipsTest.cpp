// The clip check: every clip and controller is defined once, by the game; each names only clips and frames
// that exist; and a build without art plays exactly the same clips.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "art/Art.h"
#include "engine/Resources.h"
#include "scenes/Clips.h"
#include "sim/Session.h"
#include "state/CharacterTable.h"

namespace {

// Gives each repeated name once, however often it repeats: a name is pushed only when its count
// reaches exactly 2, so A, B, A, A yields just A. Callers compare the result with an empty vector,
// so a failure prints the offending names.
template <class List>
std::vector<std::string> doubled(const List& list) {
    std::map<std::string, int> seen;
    std::vector<std::string> out;
    for (const auto& item : list)
        if (++seen[item.name] == 2) out.push_back(item.name);
    return out;
}

std::set<std::string> clipNames() {
    std::set<std::string> out;
    for (const eng::AnimationClip& c : GameClips()) out.insert(c.name);
    return out;
}

TEST(Clips, NoClipOrControllerIsDefinedTwice) {
    EXPECT_EQ(doubled(GameClips()), std::vector<std::string>{});
    EXPECT_EQ(doubled(GameControllers()), std::vector<std::string>{});
}

TEST(Clips, EveryControllerStateAndEveryCharacterPosePlaysADefinedClip) {
    const std::set<std::string> clips = clipNames();
    for (const eng::AnimatorController& ctl : GameControllers())
        for (const eng::AnimState& s : ctl.states)
            EXPECT_TRUE(clips.count(s.clip)) << ctl.name << "." << s.name << ": " << s.clip;
    // Rows with an empty animationSet go through poseClips too, so whatever it returns for them
    // must also be defined clips.
    for (const CharacterEntry& c : CharacterTable::kRows)
        for (const std::string& clip : CharacterTable::poseClips(c.animationSet))
            EXPECT_TRUE(clips.count(clip)) << c.name << ": " << clip;
}

TEST(Clips, EveryFrameIsDrawnByTheArt) {
    eng::Resources art;
    std::string why;
    // Registration must succeed before any lookup means anything, so a failure stops the test here
    // with its reason instead of reporting frames as absent.
    ASSERT_TRUE(art::registerArt(art, art::findArtDirectory(), &why)) << why;
    std::vector<std::string> absent;
    for (const eng::AnimationClip& c : GameClips())
        for (const eng::SpriteKey& key : c.sprites)
            if (!art.sprite(key.sprite)) absent.push_back(c.name + ": " + key.sprite);
    EXPECT_EQ(absent, std::vector<std::string>{});
}

// Effect objects end themselves; the rainbow's segments also ask for the next one.
TEST(Clips, EveryEffectEndsItself) {
    // Clips outside this set are skipped below, so a new effect is held to these rules only once
    // its name is added here.
    const std::set<std::string> effects{"Rosa",         "Hearts",       "Ice",
                                        "Rainbow",      "RainbowGroth", "ReverseRainbowGroth",
                                        "GOKU",         "Shine",        "GokuAura",
                                        "ThunderPika",  "ThunderFrank", "Fire",
                                        "NinjaPuff",    "BolaAreia",    "MusicNotes",
                                        "MinecraftBox", "ClipBalon"};
    for (const eng::AnimationClip& c : GameClips()) {
        if (!effects.count(c.name)) continue;
        EXPECT_FALSE(c.loop) << c.name;
        // Fatal, because back() and front() on an empty vector are undefined.
        ASSERT_FALSE(c.events.empty()) << c.name;
        // Only the prefix is compared, so the operation may carry more text after DESTROY.
        // Together with the time check below, this puts the last listed event at the very end of
        // the clip, after the whole effect has been shown.
        EXPECT_TRUE(c.events.back().operation.starts_with("DESTROY")) << c.name;
        EXPECT_FLOAT_EQ(c.events.back().time, c.length) << c.name;
        if (c.name == "Rainbow") {
            EXPECT_EQ(c.events.front().operation, "NEXTRAINBOW");
        }
    }
}

// The sizes are compared first because the loops index both clips by the size of the first. Times
// must match exactly, with no tolerance. Names are left out, since the caller has already looked
// both clips up by name.
bool same(const eng::AnimationClip& a, const eng::AnimationClip& b) {
    if (a.length != b.length || a.loop != b.loop || a.sprites.size() != b.sprites.size() ||
        a.tracks.size() != b.tracks.size() || a.events.size() != b.events.size())
        return false;
    for (size_t i = 0; i < a.sprites.size(); ++i)
        if (a.sprites[i].time != b.sprites[i].time || a.sprites[i].sprite != b.sprites[i].sprite) return false;
    for (size_t i = 0; i < a.events.size(); ++i)
        if (a.events[i].time != b.events[i].time || a.events[i].operation != b.events[i].operation) return false;
    return true;
}

TEST(Clips, TheBuildWithoutArtPlaysTheGamesTimings) {
    // The third argument turns the art off; the other session keeps the defaults.
    sim::Session withArt, without("", "", false);
    for (const eng::AnimationClip& c : GameClips()) {
        const eng::AnimationClip* a = withArt.engine().resources().clip(c.name);
        const eng::AnimationClip* b = without.engine().resources().clip(c.name);
        ASSERT_TRUE(a && b) << c.name;
        // Both sessions are measured against the game's own clip, so passing also means that they
        // agree with each other.
        EXPECT_TRUE(same(*a, c) && same(*b, c)) << c.name;
    }
}

}  // namespace
