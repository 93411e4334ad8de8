#include "Clips.h"

#include <initializer_list>
#include <string>

#include "state/CharacterTable.h"
#include "engine/Resources.h"

namespace {
using eng::AnimationClip;
using eng::AnimatorController;
using P = eng::AnimProperty;

struct Clip {
    AnimationClip c;
    Clip(std::string name, float length, bool loop) {
        c.name = std::move(name);
        c.length = length;
        c.loop = loop;
    }
    Clip& frame(float at, std::string sprite) {
        c.sprites.push_back({at, std::move(sprite)});
        return *this;
    }
    // The frames "Base", "Base1", ... at `fps`, once.
    Clip& frames(const std::string& base, int count, float fps) {
        for (int f = 0; f < count; ++f) frame(f / fps, f ? base + std::to_string(f) : base);
        return *this;
    }
    // The same frames over and over until the clip's end.
    Clip& cycle(const std::string& base, int count, float fps) {
        for (int i = 0; i / fps < c.length; ++i) frame(i / fps, i % count ? base + std::to_string(i % count) : base);
        return *this;
    }
    Clip& track(P property, std::initializer_list<eng::AnimKey> keys) {
        c.tracks.push_back({property, "", {keys.begin(), keys.end()}});
        return *this;
    }
    Clip& event(float at, std::string operation) {
        c.events.push_back({at, std::move(operation)});
        return *this;
    }
    // Effect objects end themselves when their clip is over.
    Clip& ends() { return event(c.length, "DESTROY"); }
};

void characterPoses(std::vector<AnimationClip>& out) {
    using CharacterTable::Pose;
    for (const CharacterEntry& row : CharacterTable::kRows) {
        const std::string_view look = CharacterTable::lookOf(row);
        const auto names = CharacterTable::poseClips(look);
        for (size_t p = 0; p < CharacterTable::kPoses.size(); ++p) {
            const Pose pose = CharacterTable::kPoses[p];
            // The hop is quicker than the walk; the run-over figure lies still.
            const bool hop = pose == Pose::Right;
            Clip c(names[p], hop ? 0.3f : 0.4f, pose != Pose::Roadkill);
            for (int f = 0; f < CharacterTable::framesOf(pose); ++f)
                c.frame(f * (hop ? 0.12f : 0.2f), CharacterTable::frameSprite(look, pose, f));
            out.push_back(std::move(c.c));
        }
    }
    // The powering-up of the spiky-haired sheep: taps wait while it plays.
    Clip transform("GOKU Early Transform", 1.6f, false);
    for (int i = 0; i < 8; ++i) transform.frame(i * 0.2f, "GokuSheep_Transform" + std::to_string(i % 2));
    out.push_back(std::move(transform.c));
}

void effects(std::vector<AnimationClip>& out) {
    const Clip all[] = {
        Clip("Rosa", 1.5f, false)
            .frame(0, "Rosa")
            .track(P::PosY, {{0, 0}, {1.5f, 0.8f}})
            .track(P::ColorA, {{0, 255}, {1.5f, 0}})
            .ends(),
        Clip("Hearts", 1.5f, false)
            .frame(0, "Hearts")
            .track(P::PosY, {{0, 0}, {1.5f, 1.0f}})
            .track(P::ColorA, {{0, 255}, {1.5f, 0}})
            .ends(),
        Clip("Ice", 1.2f, false).frame(0, "Ice").track(P::ColorA, {{0, 255}, {1.2f, 0}}).ends(),
        // A segment asks for the next one a moment after it is laid, so the trail grows behind the walk.
        Clip("Rainbow", 2.5f, false).frame(0, "Rainbow").event(0.1f, "NEXTRAINBOW").ends(),
        Clip("RainbowGroth", 2.5f, false).frame(0, "RainbowGroth").track(P::ScaleX, {{0, 0.05f}, {0.4f, 1}}).ends(),
        Clip("ReverseRainbowGroth", 2.5f, false)
            .frame(0, "ReverseRainbowGroth")
            .track(P::ScaleX, {{0, 0.05f}, {0.4f, 1}})
            .ends(),
        // The countdown before the run: the shout, three numbers, go.
        Clip("GOKU", 1.6f, false)
            .frame(0, "GOKU")
            .frame(0.5f, "GOKU1")
            .frame(1.0f, "GOKU2")
            .event(0, "SomKame")
            .event(0.3f, "SomNumbers")
            .event(0.6f, "SomNumbers")
            .event(0.9f, "SomNumbers")
            .event(1.2f, "SomGo")
            .event(1.6f, "DESTROYandSTARTGAME"),
        Clip("Shine", 0.5f, false).cycle("Shine", 2, 8).track(P::ColorA, {{0, 255}, {0.5f, 0}}).ends(),
        Clip("GokuAura", 1.0f, false).cycle("GokuAura", 2, 10).ends(),
        Clip("ThunderPika", 0.6f, false).cycle("ThunderPika", 2, 14).ends(),
        Clip("ThunderFrank", 0.6f, false).cycle("ThunderFrank", 2, 14).ends(),
        Clip("Fire", 1.0f, false).cycle("Fire", 3, 10).ends(),
        Clip("NinjaPuff", 0.4f, false).frames("NinjaPuff", 3, 12).track(P::ColorA, {{0, 255}, {0.4f, 0}}).ends(),
        Clip("BolaAreia", 4.0f, false).cycle("BolaAreia", 2, 8).track(P::PosX, {{0, 0}, {4.0f, -20}}).ends(),
        Clip("MusicNotes", 1.2f, false).cycle("MusicNotes", 2, 4).track(P::PosY, {{0, 0}, {1.2f, 0.8f}}).ends(),
        Clip("MinecraftBox", 2.0f, false)
            .frame(0, "MinecraftBox")
            .track(P::ColorA, {{0, 255}, {1.6f, 255}, {2, 0}})
            .ends(),
        Clip("ClipBalon", 2.0f, false).frame(0, "ClipBalon").ends(),
    };
    for (const Clip& c : all) out.push_back(c.c);
}

// Wings beat by narrowing and keep their own picture: fast while hopping, slow at rest and on the dead.
void motions(std::vector<AnimationClip>& out) {
    for (auto [name, half] : {std::pair{"RightLeftWing", 0.1f},
                              {"RightRightWing", 0.1f},
                              {"ButterflyLeftWing", 0.25f},
                              {"ButterflyRightWing", 0.25f},
                              {"AsaFlap", 0.25f}})
        out.push_back(Clip(name, 2 * half, true).track(P::ScaleX, {{0, 1}, {half, 0.7f}, {2 * half, 1}}).c);
    out.push_back(Clip("RollRight", 0.33f, true)
                      .frame(0, "Rollout")
                      .frame(0.08f, "Rollout1")
                      .frame(0.16f, "Rollout2")
                      .frame(0.25f, "Rollout3")
                      .c);
    out.push_back(Clip("RollUporDown", 0.66f, true).frame(0, "Rollout").frame(0.33f, "Rollout2").c);
    out.push_back(Clip("CameraShake", 0.4f, false)
                      .track(P::PosX, {{0, 0}, {0.05f, 0.12f}, {0.1f, -0.1f}, {0.2f, 0.08f}, {0.3f, -0.04f}, {0.4f, 0}})
                      .track(P::PosY, {{0, 0}, {0.07f, -0.08f}, {0.15f, 0.06f}, {0.25f, -0.03f}, {0.4f, 0}})
                      .c);
    // Driving rocks the body on its springs; a vehicle set on fire chars black with a jolt along its way.
    out.push_back(Clip("VehicleDrive", 0.3f, true)
                      .track(P::ScaleX, {{0, 1}, {0.15f, 1.02f}, {0.3f, 1}})
                      .track(P::ScaleY, {{0, 1}, {0.15f, 0.985f}, {0.3f, 1}})
                      .c);
    for (auto [name, dir] : {std::pair{"VehicleBlowUp", 1.0f}, {"VehicleBlowDown", -1.0f}}) {
        Clip c(name, 0.6f, false);
        for (P channel : {P::ColorR, P::ColorG, P::ColorB}) c.track(channel, {{0, 255}, {0.3f, 70}, {0.6f, 55}});
        c.track(P::Angle, {{0, 0}, {0.1f, 12 * dir}, {0.25f, -8 * dir}, {0.4f, 4 * dir}, {0.6f, 6 * dir}})
            .track(P::ScaleX, {{0, 1}, {0.1f, 1.25f}, {0.3f, 1}})
            .track(P::ScaleY, {{0, 1}, {0.1f, 1.15f}, {0.3f, 1}});
        out.push_back(std::move(c.c));
    }
}

void screens(std::vector<AnimationClip>& out) {
    // The daily bonus: the clover idles, then spins; the third day's prize bobs once it is given.
    out.push_back(Clip("TrevoParado", 1.0f, true).frame(0, "Trevo").c);
    out.push_back(Clip("TrevoRoda", 0.8f, true).frame(0, "Trevo").track(P::Angle, {{0, 0}, {0.8f, 360}}).c);
    out.push_back(Clip("PremioDaily3", 0.8f, true)
                      .track(P::ScaleX, {{0, 1}, {0.4f, 1.15f}, {0.8f, 1}})
                      .track(P::ScaleY, {{0, 1}, {0.4f, 1.15f}, {0.8f, 1}})
                      .c);
    // The machine: the coin drops from where it hovers into the slot and is put away at the end; spinning, it
    // is whole again after a play, whatever the drop left of it; the gears turn.
    out.push_back(Clip("InsertCoin", 0.6f, false)
                      .frame(0, "Moeda")
                      .track(P::PosY, {{0, 11}, {0.6f, 0}})
                      .track(P::ScaleX, {{0, 1.8f}})
                      .track(P::ColorA, {{0, 255}, {0.5f, 255}, {0.6f, 0}})
                      .event(0.6f, "AnimacaoDaMoeda")
                      .c);
    out.push_back(Clip("Moeda Roda", 0.6f, true)
                      .frame(0, "Moeda")
                      .track(P::ScaleX, {{0, 1.8f}, {0.3f, -1.8f}, {0.6f, 1.8f}})
                      .track(P::ColorA, {{0, 255}})
                      .c);
    out.push_back(Clip("Roda A Roda", 1.0f, true).frame(0, "RodaDentada").track(P::Angle, {{0, 0}, {1, -360}}).c);
    out.push_back(Clip("Roda Inverso", 1.0f, true).frame(0, "RodaDentada").track(P::Angle, {{0, 0}, {1, 360}}).c);
    // The splash's timelines: their events call the splash's steps in order.
    out.push_back(Clip("ZantorqIntro", 2.5f, false)
                      .event(0.2f, "SetSom")
                      .event(0.6f, "DestroiD")
                      .event(1.8f, "ApareceZantorq")
                      .event(2.0f, "PassaMenu")
                      .c);
    out.push_back(Clip("ZantorqChew", 2.5f, false).event(1.4f, "DestroiDentes").c);
}

std::vector<AnimationClip> allClips() {
    std::vector<AnimationClip> out;
    characterPoses(out);
    effects(out);
    motions(out);
    screens(out);
    return out;
}

// A controller whose states play the clips of the same names, the first being the default.
AnimatorController plain(std::string name, std::initializer_list<const char*> states) {
    AnimatorController c;
    c.name = std::move(name);
    for (const char* s : states) c.states.push_back({s, s});
    return c;
}

std::vector<AnimatorController> allControllers() {
    std::vector<AnimatorController> out;
    // The player: one state per value of "Animation"; the four poses follow it at once, the transformation
    // plays through first.
    AnimatorController player;
    player.name = "PlayerSheep";
    player.states = {{"Right", "SheepRight"},
                     {"Down", "SheepDown"},
                     {"Up", "SheepUp"},
                     {"roadkill", "roadkill"},
                     {"GOKU Early Transform", "GOKU Early Transform"}};
    const std::pair<const char*, int> poses[] = {{"Down", 0}, {"Up", 1}, {"Right", 2}, {"roadkill", 3}};
    for (const auto& from : poses)
        for (const auto& [to, value] : poses)
            if (std::string_view(from.first) != to) player.transitions.push_back({from.first, to, "Animation", value});
    for (auto [to, value] : poses)
        player.transitions.push_back({"GOKU Early Transform", to, "Animation", value, value != 3});
    player.parameters = {{"Animation", 2}};
    out.push_back(player);

    // Sheep traffic walks with the same four states.
    AnimatorController sheep;
    sheep.name = "SheepTraffic";
    sheep.states = {{"SheepRight", "SheepRight"},
                    {"SheepDown", "SheepDown"},
                    {"SheepUp", "SheepUp"},
                    {"roadkill", "roadkill"}};
    sheep.transitions = {{"", "SheepDown", "Animation", 0},
                         {"", "SheepUp", "Animation", 1},
                         {"", "SheepRight", "Animation", 2},
                         {"", "roadkill", "Animation", 3}};
    sheep.parameters = {{"Animation", 2}};
    out.push_back(sheep);

    AnimatorController body;
    body.name = "VehicleBody";
    body.states = {{"Drive", "VehicleDrive"}, {"PUUU UP", "VehicleBlowUp"}, {"PUUU DOWN", "VehicleBlowDown"}};
    out.push_back(body);

    // The carousel's preview plays the player's four poses; "Up" is the pose the butterfly shows at the centre.
    AnimatorController preview;
    preview.name = "CharMenuPreview";
    preview.states = {{"SheepRight", "SheepRight"},
                      {"SheepDown", "SheepDown"},
                      {"SheepUp", "SheepUp"},
                      {"roadkill", "roadkill"},
                      {"Up", "SheepUp"}};
    preview.parameters = {{"Animation", 2}};
    out.push_back(preview);
    AnimatorController menuWings;
    menuWings.name = "CharMenuWings";
    menuWings.states = {{"Flap", "AsaFlap"}};
    out.push_back(menuWings);

    for (const char* fx :
         {"Rosa", "Hearts", "Ice", "Rainbow", "RainbowGroth", "ReverseRainbowGroth", "GOKU", "Shine", "GokuAura",
          "ThunderPika", "ThunderFrank", "Fire", "NinjaPuff", "BolaAreia", "MusicNotes", "MinecraftBox", "ClipBalon"})
        out.push_back(plain(fx, {fx}));
    out.push_back(plain("LeftWing", {"ButterflyLeftWing", "RightLeftWing"}));
    out.push_back(plain("RightWing", {"ButterflyRightWing", "RightRightWing"}));
    out.push_back(plain("Rollout", {"RollUporDown", "RollRight"}));
    out.push_back(plain("CameraShake", {"CameraShake"}));

    out.push_back(plain("Trevo", {"TrevoParado", "TrevoRoda"}));
    out.push_back(plain("PremioDaily3", {"PremioDaily3"}));
    out.push_back(plain("MaquinaMoeda", {"Moeda Roda", "InsertCoin"}));
    out.push_back(plain("MaquinaRoda", {"Roda A Roda", "Roda Inverso"}));
    AnimatorController intro;
    intro.name = "ZantorqTimeline";
    intro.states = {{"Intro", "ZantorqIntro", 1.0f}};
    out.push_back(intro);
    AnimatorController chew;
    chew.name = "ZantorqChewTimeline";
    chew.states = {{"Chew", "ZantorqChew", 1.0f}};
    out.push_back(chew);
    return out;
}
}  // namespace

const std::vector<AnimationClip>& GameClips() {
    static const std::vector<AnimationClip> clips = allClips();
    return clips;
}

const std::vector<AnimatorController>& GameControllers() {
    static const std::vector<AnimatorController> controllers = allControllers();
    return controllers;
}

void AddGameClips(eng::Resources& r) {
    for (const AnimationClip& c : GameClips()) r.addClip(c);
    for (const AnimatorController& c : GameControllers()) r.addController(c);
}
