// A monkey plays: random touches, drags, Back presses, device turns, ad fills, earns and closes over every
// scene, checking after every frame what must always hold. Seeded, so a failure replays from its seed.
//   monkey [FRAMES] [SEED]
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "characters/CharacterCatalogue.h"
#include "engine/Collider.h"
#include "progression/AchievementTable.h"
#include "scenes/Scenes.h"
#include "sim/Session.h"
#include "state/SceneNames.h"

namespace {
// Counters the game only ever raises.
const char* const kRising[] = {"Times_Kill_By_Car",
                               "Times_Kill_By_SUV",
                               "Times_Kill_By_Van",
                               "Times_Kill_By_Pickup",
                               "Times_Kill_By_Bus",
                               "Times_Kill_By_Truck",
                               "Times_Kill_By_Tanker",
                               "Times_Kill",
                               "Number_roadkill",
                               "ContagemPublicidade",
                               "Number_of_Lanes",
                               "HiScore",
                               "Times_Using_Gambling_Machine",
                               "Contador_Achievement_GodSheep",
                               "Ad_Friend_Clicks",
                               "Character_Unlock"};

// One generator feeds both kinds of draw, so a seed fixes the whole sequence; adding, removing or
// reordering a draw shifts what follows it, and old seeds no longer replay the same run.
struct Monkey {
    explicit Monkey(unsigned seed) : rng(seed) {}
    std::mt19937 rng;
    // Both ends are included, so an index into a list needs size() - 1 as hi, and an empty list
    // must not get here: hi would fall below lo.
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    float pickf(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }
};

}  // namespace

int main(int argc, char** argv) {
    long frames = argc > 1 ? std::atol(argv[1]) : 200000;
    unsigned seed = argc > 2 ? static_cast<unsigned>(std::atol(argv[2])) : 1;
    Monkey m(seed);
    sim::Session s;
    auto& p = s.platform();
    // The game's own random source gets the same seed, before launchGame can draw from it; without
    // that, the same touches could meet a different game.
    p.random.seed(seed);
    launchGame(s.engine());

    // Ownership and achievement keys: once 1, always 1.
    std::vector<std::string> flagKeys;
    for (auto& c : CharacterCatalogue::all()) flagKeys.emplace_back(c.name);
    for (auto& a : Achievements()) flagKeys.emplace_back(a.key);
    std::set<std::string> flagsSet;
    std::map<std::string, int> highest;
    std::set<std::string> scenesSeen;
    bool held = false;
    for (long f = 0; f < frames; ++f) {
        eng::Engine& e = s.engine();
        bool covered = p.ads.covering();
        // The branches are tried in order, so a roll one branch turns down can fall to a later
        // one. A roll of 200 releases a held pointer; with nothing held it presses Back, or turns
        // the device if an ad covers the game. Rolls from 318 to 998 do nothing, so about two
        // frames in three just let the game run.
        int roll = m.pick(0, 999);
        if (covered && roll < 40) {
            // About half the closes come without an earn, so the game meets both an ad that paid
            // and one given up early.
            if (m.pick(0, 1)) p.ads.earn();
            p.ads.close();
        } else if (!covered && roll < 120) {
            // Touch something that can be touched: an active collider's centre.
            std::vector<eng::Collider*> targets = e.componentsByType<eng::Collider>();
            std::erase_if(targets, [](eng::Collider* c) { return !c->isActiveAndEnabled(); });
            if (!targets.empty()) {
                eng::Collider* c = targets[m.pick(0, static_cast<int>(targets.size()) - 1)];
                p.input.pointerGoesDown(e.worldToScreen({c->worldCenter().x, c->worldCenter().y, 0}));
                held = true;
            }
        } else if (!covered && roll < 170) {
            p.input.pointerGoesDown({m.pickf(0, 1280), m.pickf(0, 720)});
            held = true;
        } else if (held && roll < 260) {
            p.input.pointerGoesUp();
            held = false;
        } else if (held && roll < 300) {
            p.input.pointerMoves({m.pickf(0, 1280), m.pickf(0, 720)});
        } else if (!covered && roll < 308) {
            p.input.pressBack();
        } else if (roll < 312) {
            p.screen.turnDevice(static_cast<eng::Orientation>(m.pick(0, 4)));
        } else if (roll < 316) {
            p.ads.setFill(m.pick(0, 1) ? eng::AdKind::Interstitial : eng::AdKind::Rewarded, m.pick(0, 3) != 0);
        } else if (roll < 318) {
            // Entry 0 is left out: the pick starts at 1.
            e.loadScene(scene::All[m.pick(1, static_cast<int>(scene::All.size()) - 1)]);
        } else if (roll == 999 && m.pick(0, 19) == 0) {
            // One roll in 1000 and then one in 20: about one relaunch in 20000 frames, or ten in a
            // default run. flagsSet and highest carry over, so progress must survive it.
            launchGame(e);
        }
        s.frame();
        if (!p.random.error().empty()) p.random.clearError();
        scenesSeen.insert(e.activeScene());

        if (s.store().getInt("Carteira") < 0) {
            std::fprintf(stderr, "seed %u frame %ld: the wallet went negative (%d)\n", seed, f,
                         s.store().getInt("Carteira"));
            return 1;
        }
        for (auto& key : flagKeys) {
            int v = s.store().getInt(key);
            // A flag is watched from the first frame it reads 1. Until then other values pass;
            // afterwards anything but 1 fails, a 2 as much as a 0.
            if (v == 1) flagsSet.insert(key);
            else if (flagsSet.count(key)) {
                std::fprintf(stderr, "seed %u frame %ld: \"%s\" went back from 1 to %d\n", seed, f, key.c_str(), v);
                return 1;
            }
        }
        for (auto* key : kRising) {
            int v = s.store().getInt(key);
            // A key seen for the first time starts at 0, so a negative first reading fails too. As
            // a fall ends the run, the last value is also the highest.
            int& top = highest[key];
            if (v < top) {
                std::fprintf(stderr, "seed %u frame %ld: \"%s\" fell from %d to %d\n", seed, f, key, top, v);
                return 1;
            }
            top = v;
        }
    }
    std::printf("monkey: %ld frames, seed %u, %zu scenes seen, %zu flags set, wallet %d, record %d\n", frames, seed,
                scenesSeen.size(), flagsSet.size(), s.store().getInt("Carteira"), s.store().getInt("HiScore"));
    return 0;
}
