/*
 * Turns what the game asks of the device into entries in public fields, which scripts read back
 * and clear empties between checks.
 */
#include "Recorder.h"

#include <algorithm>
#include <cstdio>

namespace plat {

void Recorder::log(std::string_view line) {
    logLines.emplace_back(line);
    // A view need not end in a zero byte, so its length is passed along.
    if (echoLog) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

// A line of the log that also reaches the terminal once, echoed or not.
void Recorder::notice(std::string_view line) {
    logLines.emplace_back(line);
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void Recorder::play(int voice, std::string_view clip, bool, float, bool) {
    voices[voice] = std::string(clip);
    paused[voice] = false;
    played.emplace_back(clip);
}

bool Recorder::copyText(std::string_view text) {
    // A refused copy leaves both the clipboard and the list untouched.
    if (!clipboardWorks) return false;
    copied.emplace_back(text);
    clipboard = text;
    return true;
}

int Recorder::timesPlayed(std::string_view clip) const {
    return static_cast<int>(std::count(played.begin(), played.end(), clip));
}

// The clipboard keeps its text, so a later paste still finds it.
void Recorder::clear() {
    vibrations = 0;
    opened.clear();
    quitRequested = false;
    logLines.clear();
    played.clear();
    copied.clear();
}

}  // namespace plat
