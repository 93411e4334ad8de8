// Fills the save with fuzzed keys and values, then launches and walks through every scene, tapping and
// turning the device: whatever the save holds, the game must not crash.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <string>

#include "scenes/Scenes.h"
#include "sim/Session.h"
#include "state/SceneNames.h"

namespace {
// Keys the game reads, so that fuzzed values land where they matter.
constexpr std::array<const char*, 40> kKeys{"Carteira",
                                            "HiScore",
                                            "Score",
                                            "LastGameCharacter",
                                            "SoundOn",
                                            "Notification",
                                            "ColisionBoxHelp",
                                            "BlockedAtPortrait",
                                            "BlockedAtLandScape",
                                            "BlockedAtLandScapeLeft",
                                            "Tutorial2",
                                            "Tutorial3",
                                            "OldWeekDay",
                                            "OldYearDay",
                                            "DailyQuest",
                                            "DailyFeita",
                                            "ContaDailys",
                                            "DailyQuest1",
                                            "DailyQuest2",
                                            "TempoJogo",
                                            "Time_in_Game",
                                            "ContagemPublicidade",
                                            "Times_Kill",
                                            "Times_Kill_Ghost",
                                            "LastDataActualemSegundos",
                                            "Number_roadkill",
                                            "Number_of_Lanes",
                                            "Character_Unlock",
                                            "Contador_Achievement_GodSheep",
                                            "Ad_Friend_Clicks",
                                            "baby_steps",
                                            "roadkill",
                                            "ghost",
                                            "Normal Sheep",
                                            "Random",
                                            "GoldSheep",
                                            "Space Sheep",
                                            "Scene_Game_Over",
                                            "comeback",
                                            "Where's Sheep"};
}  // namespace

// The bytes alone decide the run. Once they are used up the provider returns the lowest value of
// each range, so even empty input launches the game and visits every scene, with nothing added to
// the save.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    // Built anew for each input, so entries written to the store by one input do not carry over
    // through the session.
    sim::Session s({}, {}, /*art=*/false);
    eng::Store& store = s.store();
    int entries = in.ConsumeIntegralInRange(0, 24);
    for (int i = 0; i < entries; ++i) {
        // About half the entries go to a key from the list, since random text would hardly ever
        // spell one. The upper bound is inclusive, hence size() - 1.
        std::string key = in.ConsumeBool() ? kKeys[in.ConsumeIntegralInRange<size_t>(0, kKeys.size() - 1)]
                                           : in.ConsumeRandomLengthString(24);
        // The type is picked without regard to the key, so a key read as a number may well hold
        // text.
        switch (in.ConsumeIntegralInRange(0, 2)) {
            case 0: store.setInt(key, in.ConsumeIntegral<int>()); break;
            case 1: store.setFloat(key, in.ConsumeFloatingPoint<float>()); break;
            default: store.setString(key, in.ConsumeRandomLengthString(40)); break;
        }
    }
    auto& p = s.platform();
    // The save has to be filled before this, so that code run at launch already meets the fuzzed
    // values.
    launchGame(s.engine());
    for (int i = 0; i < 30; ++i) s.frame();
    // One session goes through all scenes, so whatever a scene leaves behind is carried into the
    // next.
    for (auto name : scene::All) {
        // Only asks for the change: a load waits for the end of a frame, so the first action below
        // still reaches the scene before.
        s.engine().loadScene(name);
        // Up to twelve actions per scene, one per frame. The check on remaining bytes ends the
        // loop early, as spent input would only repeat the same pointer press.
        for (int f = 0; f < 12 && in.remaining_bytes() > 0; ++f) {
            switch (in.ConsumeIntegralInRange(0, 5)) {
                case 0:
                    p.input.pointerGoesDown({in.ConsumeFloatingPointInRange<float>(0, 1280),
                                             in.ConsumeFloatingPointInRange<float>(0, 720)});
                    break;
                // Presses and releases need not pair up: a release can come first, and two presses
                // can follow each other.
                case 1: p.input.pointerGoesUp(); break;
                case 2: p.input.pressBack(); break;
                case 3: p.screen.turnDevice(static_cast<eng::Orientation>(in.ConsumeIntegralInRange(0, 4))); break;
                // 4 and 5 land here, so some frames pass with no new input.
                default: break;
            }
            s.frame();
        }
        // Runs even when the input is spent, so the requested load is carried out and the scene
        // gets some frames before the next one is asked for.
        for (int f = 0; f < 6; ++f) s.frame();
    }
    // Failures show as a crash or a sanitizer report, not through the return value.
    return 0;
}
