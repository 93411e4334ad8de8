#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/Services.h"

namespace plat {

// Headless haptics, device requests and audio: nothing is felt or heard, everything is recorded so scripts
// and tests can check it.
class Recorder : public eng::Haptics, public eng::Device, public eng::Audio {
public:
    void vibrate() override { ++vibrations; }
    void openUrl(std::string_view url) override { opened.emplace_back(url); }
    void quit() override { quitRequested = true; }
    void log(std::string_view line) override;
    void notice(std::string_view line) override;
    bool copyText(std::string_view text) override;
    std::string pasteText() override { return clipboard; }
    void play(int voice, std::string_view clip, bool loop, float volume, bool music) override;
    void pause(int voice) override { paused[voice] = true; }
    void resume(int voice) override { paused[voice] = false; }
    void stop(int voice) override { voices.erase(voice); }
    void oneShot(std::string_view clip, float /*volume*/) override { played.emplace_back(clip); }

    int timesPlayed(std::string_view clip) const;
    // Forgets what was recorded; voices that are playing keep playing.
    void clear();

    int vibrations = 0;
    std::vector<std::string> opened;
    bool quitRequested = false;
    std::vector<std::string> logLines;
    std::vector<std::string> copied;    // every line put on the clipboard, in order
    bool clipboardWorks = true;         // a device without a clipboard refuses
    std::string clipboard;              // what a paste reads: the last line copied, or what a script put there
    std::vector<std::string> played;    // every play and one-shot, in order
    std::map<int, std::string> voices;  // what each voice plays now
    std::map<int, bool> paused;
    bool echoLog = false;  // also print log lines on standard error
};

}  // namespace plat
