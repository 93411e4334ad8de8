/*
 * Turns a fixed table of tunes into 16-bit audio, one track per row and in table order. For each
 * row, render draws a 32-step phrase from a generator seeded by that row, then places lead, bass,
 * pad and, where wanted, drums as timed notes in one Buffer. Pitches are kept as scale degrees
 * until noteOf maps them to midi notes. The generator starts afresh for each tune, so editing one
 * row leaves the other melodies as they were.
 */
#include "Music.h"

#include <algorithm>
#include <array>

namespace gen {
namespace {

using namespace synth;

// A tune is a handful of choices: tempo, key, mode, chords, the lead's sound and a seed for the melody.
struct Tune {
    std::string_view name;
    double bpm;
    int root;                   // midi note of the key
    std::array<int, 7> scale;   // semitones of the mode
    std::array<int, 4> chords;  // scale degrees, one per bar, played twice over eight bars
    Wave lead, bass;
    uint32_t seed;
    double swing;  // delay of the off-beat eighths, in eighths
    bool drums;
};

constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11}, kMinor{0, 2, 3, 5, 7, 8, 10}, kDorian{0, 2, 3, 5, 7, 9, 10},
    kMixo{0, 2, 4, 5, 7, 9, 10};

const Tune kTunes[] = {
    {"Intro", 112, 60, kMajor, {0, 5, 3, 4}, Wave::Triangle, Wave::Sine, 11, 0.0, true},
    {"MenuLonge", 92, 57, kMinor, {0, 5, 2, 6}, Wave::Sine, Wave::Triangle, 23, 0.0, false},
    {"Background", 128, 62, kMajor, {0, 3, 4, 0}, Wave::Square, Wave::Triangle, 37, 0.0, true},
    {"Nyan Cat", 142, 66, kMajor, {0, 4, 5, 3}, Wave::Square, Wave::Square, 41, 0.0, true},
    {"Moto", 150, 52, kMixo, {0, 6, 3, 0}, Wave::Saw, Wave::Saw, 53, 0.0, true},
    {"Snowman", 100, 65, kMajor, {0, 3, 1, 4}, Wave::Sine, Wave::Sine, 67, 0.0, false},
    {"Beat it", 132, 52, kDorian, {0, 0, 3, 4}, Wave::Saw, Wave::Square, 71, 0.0, true},
    {"Sheep16bits", 138, 64, kMinor, {0, 5, 6, 4}, Wave::Square, Wave::Triangle, 83, 0.0, true},
    {"UniClown", 160, 67, kMajor, {0, 4, 0, 4}, Wave::Square, Wave::Triangle, 97, 0.33, true},
    {"CarSheep", 124, 59, kMinor, {0, 3, 6, 4}, Wave::Saw, Wave::Saw, 101, 0.0, true},
    {"Cowboy", 104, 55, kMixo, {0, 3, 4, 0}, Wave::Triangle, Wave::Triangle, 113, 0.33, true},
    {"Cock", 118, 60, kMajor, {0, 3, 4, 4}, Wave::Triangle, Wave::Sine, 127, 0.2, true},
};

struct Rng {
    uint32_t s;
    int next(int n) {
        s = s * 1664525u + 1013904223u;
        // The low eight bits are dropped because in a generator that wraps at 2^32 they repeat
        // after short cycles. The result lies in 0 to n - 1, and n must be above zero.
        return static_cast<int>((s >> 8) % static_cast<uint32_t>(n));
    }
};

// Degrees may be negative or pass 6: d is the degree folded into 0 to 6, o the octave it came
// from, rounded down. With root 60 and kMajor, degree -2 gives d = 5 and o = -1, so 60 + 9 - 12 =
// 57.
int noteOf(const Tune& t, int degree, int octave) {
    const int d = ((degree % 7) + 7) % 7, o = (degree - d) / 7;
    return t.root + t.scale[static_cast<size_t>(d)] + 12 * (o + octave);
}

std::vector<int16_t> render(const Tune& t) {
    const double beat = 60.0 / t.bpm, bar = 4 * beat, eighth = beat / 2;
    Buffer b(8 * bar, true);
    Rng rng{t.seed};
    // The melody of bars 1-4, answered in bars 5-8 with a changed ending.
    std::array<int, 32> phrase{};
    int degree = 4;
    for (int i = 0; i < 32; ++i) {
        const int chord = t.chords[static_cast<size_t>(i / 8)];
        if (i % 4 == 0) degree = chord + 2 * rng.next(3);  // strong beats land on the chord
        else degree += rng.next(5) - 2;
        degree = std::clamp(degree, -2, 11);
        // A rest is stored as -100 but leaves degree untouched, so the next step moves on from the
        // silent note. Adding, dropping or reordering draws changes the melody a seed gives.
        phrase[static_cast<size_t>(i)] = rng.next(6) == 0 ? -100 : degree;
    }
    for (int half = 0; half < 2; ++half)
        for (int i = 0; i < 32; ++i) {
            int d = phrase[static_cast<size_t>(i)];
            // The last bar ignores rests on its two strong beats: with chord 4 it plays degree 4
            // at i = 24 and 11 at i = 28. The other steps rise by one, and a rest becomes -99,
            // which the test below still skips.
            if (half == 1 && i >= 24) d = i % 4 == 0 ? t.chords[3] + 7 * (i == 28) : d + 1;
            if (d < -50) continue;
            const double start = half * 4 * bar + i * eighth + (i % 2 ? t.swing * eighth : 0);
            Voice lead{t.lead, midiToHz(noteOf(t, d, 0)), 0, 0.006, 5.5, 0.01, 0.08, 0.5, 0.08, 0.22};
            b.note(lead, start, eighth * 0.8);
        }
    for (int barN = 0; barN < 8; ++barN) {
        const int chord = t.chords[static_cast<size_t>(barN % 4)];
        const double at = barN * bar;
        for (int k = 0; k < 4; ++k) {
            Voice bass{t.bass, midiToHz(noteOf(t, chord + (k == 2 ? 4 : 0), -2)), 0, 0, 5, 0.005, 0.1, 0.7, 0.05, 0.3};
            b.note(bass, at + k * beat, beat * 0.85);
        }
        // A soft pad holds the chord.
        for (int step : {0, 2, 4}) {
            // Every second degree makes a triad: chord 5 of Intro gives degrees 5, 7 and 9, hence
            // notes 57, 60 and 64.
            Voice pad{Wave::Triangle, midiToHz(noteOf(t, chord + step, -1)), 0, 0.004, 4, 0.3, 0.3, 0.8, 0.3, 0.05};
            b.note(pad, at, bar * 0.9);
        }
        // Anything added below this line in the loop is skipped for tunes without drums.
        if (!t.drums) continue;
        for (int k = 0; k < 4; ++k) {
            const double at2 = at + k * beat;
            if (k % 2 == 0) b.note({Wave::Sine, 110, -5, 0, 5, 0.001, 0.12, 0, 0.02, 0.6}, at2, 0.12);
            else b.note({Wave::Noise, 6000, -1, 0, 5, 0.001, 0.1, 0, 0.03, 0.22}, at2, 0.1);
            for (int h = 0; h < 2; ++h)
                b.note({Wave::Noise, 11000, 0, 0, 5, 0.001, 0.03, 0, 0.01, 0.07},
                       at2 + h * eighth + (h ? t.swing * eighth : 0), 0.03);
        }
    }
    return b.pcm(0.7);
}

}  // namespace

std::vector<TrackAudio> renderMusic() {
    std::vector<TrackAudio> out;
    // The name views a string literal, so it stays valid after the return.
    for (const Tune& t : kTunes) out.push_back({t.name, render(t)});
    return out;
}

}  // namespace gen
