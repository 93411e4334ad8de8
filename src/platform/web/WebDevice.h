#pragma once
#include "engine/Services.h"

namespace plat {

// Links open in a new tab; the log goes to the browser's console. A page cannot close itself: quitting goes
// back to the page before the game, or says the game may be closed.
class WebDevice : public eng::Device {
public:
    void openUrl(std::string_view url) override;
    void quit() override;
    void log(std::string_view line) override;
    // On the page itself, over the game, as well as in the console.
    void notice(std::string_view line) override;
    // Through the page's clipboard, where the browser lets the page write to it.
    bool copyText(std::string_view text) override;
    // The page's own address with the link's fragment, to the share sheet where the browser has one, else
    // (or when the player closes it) to the clipboard.
    bool shareLink(std::string_view link, std::string_view text) override;
};

// A short buzz through the Vibration API, where the browser has it.
class WebHaptics : public eng::Haptics {
public:
    void vibrate() override;
};

// Sound through Web Audio: every clip is a file the site build encoded, fetched and decoded once. Browsers
// start sound only after the player's first touch or key; the page resumes it then.
class WebAudio : public eng::Audio {
public:
    WebAudio();
    bool silent() const { return !open_; }
    void play(int voice, std::string_view clip, bool loop, float volume, bool music) override;
    void pause(int voice) override;
    void resume(int voice) override;
    void stop(int voice) override;
    void oneShot(std::string_view clip, float volume) override;

private:
    bool open_ = false;
};

}  // namespace plat
