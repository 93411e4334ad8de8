#pragma once

namespace plat {

// Turns the real time of displayed frames into fixed steps of a sixtieth of a second, so a run plays the same
// steps on a 120 Hz phone as on a 60 Hz laptop and replays exactly from its taps.
//
// A display's frames are never exactly on time, and a 60 Hz display that ran one frame short and the next one
// long would show a frame with no step and then one with two. So a frame within jitter of a whole number of
// steps runs exactly that many; one within jitter of an odd number of half steps (120 Hz, 40 Hz) takes the
// extra step every other frame; any other length (144 Hz, 75 Hz, a late frame) adds to the time owed, which
// is kept halfway between steps while frames come on time, as far from a step either way as it can be.
class FixedStep {
public:
    static constexpr double kStepSeconds = 1.0 / 60;
    // A stall runs at most this many steps (a tenth of a second), so it never jumps the game.
    static constexpr int kMostSteps = 6;

    // The steps due for a displayed frame that came `seconds` after the one before it.
    int advance(double seconds);
    // The steps due for a frame with none before it: the first, or the first back from the background. The
    // time away is not the game's, so that is one step.
    int resume();

private:
    double owed_ = 0.5;  // steps' worth of time not yet run, always in [0, 1)
};

}  // namespace plat
