/*
 * Passes device, vibration and sound calls on to the page's C functions. A string_view need not
 * end in a NUL, so each text is first copied into a std::string that lives until the call returns.
 */
#include "WebDevice.h"

#include <string>

#include "WebBridge.h"

namespace plat {

void WebDevice::openUrl(std::string_view url) { plovrin_open_url(std::string(url).c_str()); }

void WebDevice::quit() { plovrin_quit(); }

void WebDevice::log(std::string_view line) { plovrin_log(std::string(line).c_str()); }

void WebDevice::notice(std::string_view line) { plovrin_notice(std::string(line).c_str()); }

bool WebDevice::copyText(std::string_view text) { return plovrin_copy_text(std::string(text).c_str()) != 0; }

// Only the part from the first '#' is passed on: "page#x=1" gives "#x=1", and a link without '#'
// gives an empty fragment.
bool WebDevice::shareLink(std::string_view link, std::string_view text) {
    const size_t hash = link.find('#');
    const std::string fragment(hash == std::string_view::npos ? std::string_view{} : link.substr(hash));
    return plovrin_share_link(fragment.c_str(), std::string(text).c_str()) != 0;
}

void WebHaptics::vibrate() { plovrin_vibrate(40); }

// Whether sound opened is settled here once; if it did not, the sound methods below do nothing.
WebAudio::WebAudio() : open_(plovrin_audio_open() != 0) {}

void WebAudio::play(int voice, std::string_view clip, bool loop, float volume, bool /*music*/) {
    if (open_) plovrin_audio_play(voice, std::string(clip).c_str(), loop, volume);
}

void WebAudio::pause(int voice) {
    if (open_) plovrin_audio_pause(voice);
}

void WebAudio::resume(int voice) {
    if (open_) plovrin_audio_resume(voice);
}

void WebAudio::stop(int voice) {
    if (open_) plovrin_audio_stop(voice);
}

void WebAudio::oneShot(std::string_view clip, float volume) {
    if (open_) plovrin_audio_oneshot(std::string(clip).c_str(), volume);
}

}  // namespace plat
