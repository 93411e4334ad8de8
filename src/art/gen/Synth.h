#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// A tiny synthesiser: oscillators, envelopes and a mixing buffer at one sample rate, mono.
namespace gen::synth {

inline constexpr int kRate = 22050;

enum class Wave { Sine, Square, Saw, Triangle, Noise };

struct Voice {
    Wave wave = Wave::Sine;
    double freq = 440, slide = 0;  // slide: octaves per second
    double vibrato = 0, vibratoRate = 5;
    double attack = 0.005, decay = 0.1, sustain = 0.6, release = 0.1;
    double gain = 0.3;
};

// Samples as doubles; `wrap` makes notes that run past the end continue from the start (a seamless loop).
struct Buffer {
    std::vector<double> s;
    bool wrap = false;
    explicit Buffer(double seconds, bool loops = false) : s(static_cast<size_t>(seconds * kRate)), wrap(loops) {}
    void note(const Voice& v, double start, double length);
    std::vector<int16_t> pcm(double peak = 0.85) const;
};

double midiToHz(double note);

}  // namespace gen::synth
