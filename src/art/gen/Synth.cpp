/*
 * Mixes notes into a buffer of doubles and turns the sum into 16-bit samples at the end. A caller
 * sizes a Buffer, adds notes in any order, since note() only adds to what is there, and then calls
 * pcm(), which reads the buffer without changing it. Loudness is settled in pcm(), so overlapping
 * notes may go past 1.0 before that.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace gen::synth {

double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

void Buffer::note(const Voice& v, double start, double length) {
    const size_t n = s.size();
    const double total = length + v.release;
    const auto first = static_cast<long>(start * kRate), count = static_cast<long>(total * kRate);
    double phase = 0;
    // Seeded from the start sample, so the same note gives the same noise at each build.
    uint32_t noise = 0x12345u + static_cast<uint32_t>(first);
    double held = 0;
    for (long i = 0; i < count; ++i) {
        long idx = first + i;
        if (idx >= static_cast<long>(n)) {
            if (!wrap) break;
            idx %= static_cast<long>(n);
        }
        const double t = static_cast<double>(i) / kRate;
        double env;
        // A zero attack or decay skips its own branch, so neither is ever a zero divisor.
        if (t < v.attack) env = t / v.attack;
        else if (t < v.attack + v.decay) env = 1 - (1 - v.sustain) * (t - v.attack) / v.decay;
        else env = v.sustain;
        if (t > length) env *= std::max(0.0, 1 - (t - length) / v.release);
        const double f = v.freq * std::pow(2.0, v.slide * t) * (1 + v.vibrato * std::sin(2 * M_PI * v.vibratoRate * t));
        // The phase is summed sample by sample because slide and vibrato keep changing f; taking
        // it from f times t would make the wave jump.
        phase += f / kRate;
        phase -= std::floor(phase);
        double x = 0;
        switch (v.wave) {
            case Wave::Sine: x = std::sin(2 * M_PI * phase); break;
            case Wave::Square: x = phase < 0.5 ? 0.6 : -0.6; break;
            case Wave::Saw: x = 2 * phase - 1; break;
            case Wave::Triangle: x = 4 * std::abs(phase - 0.5) - 1; break;
            case Wave::Noise:
                // Sample-and-hold noise, re-drawn at the voice's frequency.
                if (phase < f / kRate) {
                    noise = noise * 1664525u + 1013904223u;
                    held = (noise >> 8) / static_cast<double>(1 << 24) * 2 - 1;
                }
                x = held;
                break;
        }
        s[static_cast<size_t>(idx)] += x * env * v.gain;
    }
}

std::vector<int16_t> Buffer::pcm(double peak) const {
    // Above zero, so a silent buffer does not divide by zero below.
    double top = 1e-9;
    for (double x : s) top = std::max(top, std::abs(x));
    // Loud sums are scaled down to the peak and quiet ones keep their level: with peak 0.85, a top
    // of 1.7 is halved and a top of 0.3 is left alone.
    const double k = std::min(1.0, peak / top) * 32767;
    std::vector<int16_t> out(s.size());
    for (size_t i = 0; i < s.size(); ++i)
        out[i] = static_cast<int16_t>(std::lround(std::clamp(s[i] * k, -32767.0, 32767.0)));
    // One-shots fade out over their last milliseconds so they never end on a click.
    if (!wrap)
        for (size_t i = 0; i < std::min<size_t>(out.size(), 64); ++i)
            out[out.size() - 1 - i] = static_cast<int16_t>(out[out.size() - 1 - i] * (i / 64.0));
    return out;
}

}  // namespace gen::synth
