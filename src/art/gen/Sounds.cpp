// Sound effects and character shouts, each a short recipe for the synthesiser, and the music; all written into
// one pack of samples with a JSON index.
#include "Sounds.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <nlohmann/json.hpp>

#include "Music.h"
#include "Synth.h"
#include "state/CharacterTable.h"

namespace gen {
namespace {

using namespace synth;

// Picks the recipe in cry(). The switch there has no default, so a value added here without a case
// of its own would give a silent clip.
enum class Cry { Bleat, Beep, Growl, Chirp, Ring, Zap, Whoosh, Laugh, Bell };

struct Shout {
    const char* name;
    Cry cry;
    double note;    // midi pitch
    double length;  // seconds
};

// Clips are packed in this order, ahead of Death, Victory, Silence and the music. When a name
// appears twice, as JellySheepShot does, the first row is the one kept.
const Shout kShouts[] = {
    {"NormalSheepShout", Cry::Bleat, 62, 0.5},
    {"NormalSheepShot", Cry::Bleat, 60, 0.6},
    {"PinkSheepShot", Cry::Bleat, 70, 0.45},
    {"DrunkSheepShot", Cry::Bleat, 55, 0.8},
    {"GhostSheepShot", Cry::Whoosh, 64, 0.9},
    {"IcedSheepShot", Cry::Bell, 84, 0.6},
    {"JellySheepShot", Cry::Chirp, 60, 0.4},
    {"ZombieSheepShot", Cry::Growl, 45, 0.8},
    {"GokuSheepShot", Cry::Zap, 72, 0.6},
    {"SpaceSheepShot", Cry::Beep, 76, 0.5},
    {"BabySheepShot", Cry::Bleat, 76, 0.4},
    {"ElvisSheepShot", Cry::Bleat, 52, 0.7},
    {"PikaSheepShot", Cry::Chirp, 79, 0.35},
    {"RoboSheepShot", Cry::Beep, 60, 0.45},
    {"SuperSheepShot", Cry::Whoosh, 70, 0.5},
    {"NinjaSheepPuffShot", Cry::Whoosh, 80, 0.25},
    {"ButterflyShot", Cry::Chirp, 88, 0.25},
    {"DinosaurShot", Cry::Growl, 38, 1.0},
    {"FairyShot1", Cry::Bell, 91, 0.5},
    {"FairyShot2", Cry::Bell, 96, 0.4},
    {"FrankeisteinShot", Cry::Growl, 42, 0.9},
    {"MoneyLeecherShot", Cry::Bell, 79, 0.4},
    {"BarcelosCockShot", Cry::Laugh, 74, 0.8},
    {"MJShot", Cry::Chirp, 84, 0.3},
    {"MJShot2", Cry::Laugh, 81, 0.5},
    {"OfficeClipShot", Cry::Beep, 72, 0.3},
    {"EGGameShot1", Cry::Laugh, 67, 0.5},
    {"EGGameShot2", Cry::Beep, 64, 0.3},
    {"PenguinJimShot1", Cry::Laugh, 60, 0.5},
    {"PenguinJimShot2", Cry::Chirp, 70, 0.3},
    {"RedWoodShot", Cry::Laugh, 79, 0.5},
    {"ChessHorseShot", Cry::Laugh, 57, 0.8},
    {"NokiaShot", Cry::Ring, 76, 0.9},
    {"WolfShot", Cry::Bleat, 57, 1.2},
    {"WolfShot2", Cry::Growl, 45, 0.6},
    {"TheDeathShot", Cry::Growl, 36, 1.1},
    {"KirpufShot", Cry::Chirp, 76, 0.5},
    {"ElectrickSound", Cry::Zap, 60, 0.7},
    {"GokuAuraShoot", Cry::Zap, 48, 0.9},
    {"DragonFireSound", Cry::Whoosh, 40, 0.9},
    {"ElvisAcodeShot", Cry::Ring, 52, 1.0},
    {"MinecraftObjectShout", Cry::Beep, 55, 0.25},
    {"JellySheepShot", Cry::Chirp, 60, 0.4},
    {"IronSheepShot", Cry::Beep, 58, 0.5},
    {"RedHoodGirlShot", Cry::Laugh, 79, 0.5},
    {"NormanShot", Cry::Laugh, 67, 0.5},
    {"ChickenShot", Cry::Laugh, 74, 0.8},
    {"DragonShot", Cry::Growl, 48, 0.8},
    {"ClipShot", Cry::Beep, 72, 0.3},
    {"PenguinJimShot", Cry::Laugh, 60, 0.5},
    {"FairyShot", Cry::Bell, 91, 0.5},
    {"FrankensteinShot", Cry::Growl, 42, 0.9},
    {"JigglyShot", Cry::Chirp, 76, 0.5},
    // Game sounds.
    {"CatchCoins", Cry::Bell, 88, 0.25},
    {"CatchFruits", Cry::Chirp, 72, 0.3},
    {"Click", Cry::Beep, 84, 0.04},
    {"Mascar", Cry::Growl, 50, 0.5},
    {"Numbers", Cry::Beep, 69, 0.2},
    {"Go", Cry::Beep, 81, 0.4},
    {"Kame", Cry::Zap, 55, 1.2},
    {"CoinInsert", Cry::Bell, 76, 0.3},
    {"Claw", Cry::Whoosh, 50, 0.6},
    {"AchievementSound", Cry::Ring, 84, 0.6},
};

// Voices are written as positional values in the order of Voice's fields: wave, freq, slide,
// vibrato, vibratoRate, attack, decay, sustain, release, gain. The 0.15 s added to the length
// leaves room for the last release, 0.1 s at the longest; without it note() would cut the tail at
// the buffer's end.
Buffer cry(const Shout& s) {
    Buffer b(s.length + 0.15);
    const double f = midiToHz(s.note), L = s.length;
    switch (s.cry) {
        case Cry::Bleat:  // a wavering voice that falls at the end
            b.note({Wave::Saw, f, -0.4, 0.06, 7, 0.03, 0.1, 0.7, 0.1, 0.25}, 0, L);
            // Tuned to 2.01 times the pitch rather than 2, so it drifts against the saw's second
            // harmonic: at note 62, about 294 Hz, that is a beat of roughly 3 a second.
            b.note({Wave::Square, f * 2.01, -0.4, 0.06, 7, 0.03, 0.1, 0.5, 0.1, 0.08}, 0, L);
            break;
        case Cry::Beep: b.note({Wave::Square, f, 0.6, 0, 5, 0.002, 0.05, 0.6, 0.04, 0.3}, 0, L); break;
        case Cry::Growl:
            b.note({Wave::Saw, f, -0.6, 0.08, 11, 0.05, 0.2, 0.8, 0.1, 0.3}, 0, L);
            // For noise the frequency is the rate at which note() draws a new random level. Note
            // 45 is 110 Hz, so this starts at 880 draws a second.
            b.note({Wave::Noise, f * 8, -0.5, 0, 5, 0.05, 0.2, 0.5, 0.1, 0.15}, 0, L);
            break;
        // Two rising notes, the second at 1.5 times the frequency. With L = 0.4 they start at 0
        // and 0.2 s and last 0.16 s before the release; at 2.5 octaves a second that is a rise of
        // 0.4 octave.
        case Cry::Chirp:
            for (int i = 0; i < 2; ++i)
                b.note({Wave::Sine, f * (1 + i * 0.5), 2.5, 0, 5, 0.003, 0.05, 0.6, 0.05, 0.35}, i * L / 2, L / 2.5);
            break;
        // Steps of 0, 4 and 8 semitones, twice over. A step has a slot of L / 6 but sounds for L /
        // 7, which keeps the notes apart: with L = 0.9 the slot is 0.15 s, and 0.129 s plus the
        // 0.02 s release just fits.
        case Cry::Ring:
            for (int i = 0; i < 6; ++i)
                b.note({Wave::Square, midiToHz(s.note + (i % 3) * 4), 0, 0, 5, 0.002, 0.04, 0.7, 0.02, 0.2}, i * L / 6,
                       L / 7);
            break;
        case Cry::Zap:
            // Starts an octave above the shout's pitch and falls three octaves a second, so a 0.6
            // s zap has dropped 1.8 octaves when the release begins.
            b.note({Wave::Square, f * 2, -3, 0.1, 30, 0.002, 0.1, 0.6, 0.1, 0.25}, 0, L);
            b.note({Wave::Noise, 4000, -1, 0, 5, 0.002, 0.1, 0.4, 0.1, 0.2}, 0, L);
            break;
        // The swell comes from the envelope: 40% of the length rising, 30% falling to the 0.3
        // sustain, the remainder held there. At note 80 the noise rate is about 24,900 Hz, above
        // kRate, so a new level is drawn at each sample.
        case Cry::Whoosh: b.note({Wave::Noise, f * 30, 1.5, 0, 5, L * 0.4, L * 0.3, 0.3, 0.1, 0.4}, 0, L); break;
        case Cry::Laugh:
            for (int i = 0; i < 3; ++i)
                b.note({Wave::Square, f * (1 - i * 0.08), -1, 0.04, 9, 0.01, 0.05, 0.6, 0.05, 0.25}, i * L / 3, L / 4);
            break;
        // Sustain is zero and the decay spans the whole length, so the tone dies away in a
        // straight line instead of being held. The second voice, a fifth higher, comes in after
        // 12% of the length.
        case Cry::Bell:
            b.note({Wave::Sine, f, 0, 0, 5, 0.001, L, 0, 0.05, 0.4}, 0, L);
            b.note({Wave::Sine, f * 1.5, 0, 0, 5, 0.001, L * 0.7, 0, 0.05, 0.25}, L * 0.12, L * 0.8);
            break;
    }
    return b;
}

// A burst of noise, then three falling beeps at midi 67, 64 and 61. The last starts at 0.6 s and
// is over by 0.83 s, inside the one-second buffer.
Buffer death() {
    Buffer b(1.0);
    b.note({Wave::Noise, 2500, -2, 0, 5, 0.001, 0.3, 0, 0.05, 0.5}, 0, 0.3);
    for (int i = 0; i < 3; ++i)
        b.note({Wave::Square, midiToHz(67 - i * 3), -0.3, 0, 5, 0.005, 0.1, 0.6, 0.05, 0.25}, 0.2 + i * 0.2, 0.18);
    return b;
}

// A run of four notes 0.12 s apart, the last one held, over a chord an octave below. The chord
// starts with that last note and ends at 0.36 + 0.9 + 0.3 = 1.56 s, which the 1.6 s buffer has to
// hold.
Buffer victory() {
    Buffer b(1.6);
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i)
        b.note({Wave::Square, midiToHz(notes[i]), 0, 0.01, 6, 0.005, 0.1, 0.6, 0.1, 0.25}, i * 0.12,
               i == 3 ? 0.8 : 0.1);
    for (int n : {72, 76, 79})
        b.note({Wave::Triangle, midiToHz(n - 12), 0, 0, 5, 0.01, 0.5, 0.5, 0.3, 0.15}, 0.36, 0.9);
    return b;
}

}  // namespace

std::string writeSounds(const std::string& path) {
    // A running game maps the pack, so the new one is written aside and put in its place whole.
    const std::string aside = path + ".new";
    FILE* f = std::fopen(aside.c_str(), "wb");
    if (!f) return "";
    nlohmann::json index = nlohmann::json::array();
    // Counted in samples, not bytes, so a reader doubles it to seek in the file. It grows with
    // each clip packed and stays put when a duplicate name is skipped.
    size_t offset = 0;
    auto put = [&](const std::string& name, const std::vector<int16_t>& pcm, bool loop) {
        for (const auto& e : index)
            if (e["n"] == name) return;  // one clip serves a name listed twice
        std::fwrite(pcm.data(), sizeof(int16_t), pcm.size(), f);
        index.push_back(
            {{"n", name}, {"off", offset}, {"count", pcm.size()}, {"rate", kRate}, {"ch", 1}, {"loop", loop}});
        offset += pcm.size();
    };
    for (const Shout& s : kShouts) put(s.name, cry(s).pcm(), false);
    put("Death", death().pcm(), false);
    put("Victory", victory().pcm(), false);
    put("Silence", std::vector<int16_t>(kRate / 10, 0), false);
    for (const TrackAudio& t : renderMusic()) {
        put(std::string(t.name), t.pcm, true);
        // A character's own run music: only a player of that character hears it, so the browser fetches it then.
        const bool own = std::any_of(CharacterTable::kRows.begin(), CharacterTable::kRows.end(),
                                     [&](const CharacterEntry& c) { return c.powers.music == t.name; });
        // The entry is found by name, and the key is set only for characters' own tracks: other
        // entries have no "own" key at all, rather than a false one.
        for (auto& e : index)
            if (own && e["n"] == t.name) e["own"] = true;
    }
    // Closing comes first because it flushes the buffered samples, and only a file that closed
    // without error is renamed over the pack. Otherwise the empty result makes main exit with 1.
    return std::fclose(f) == 0 && std::rename(aside.c_str(), path.c_str()) == 0 ? index.dump() : "";
}

}  // namespace gen
