/*
 * Keeps the playing and paused flags and passes requests to the engine's audio under the source's
 * voice number, by which pause, resume and stop find the sound again. One-shots carry no voice
 * number, so stop does not name them.
 */
#include "AudioSource.h"

#include "Engine.h"

namespace eng {

int AudioSource::voice() const {
    // One voice per source: its object slot and place on the object.
    return static_cast<int>(gameObject().id().index) * 8 + gameObject().indexOf(this);
}

void AudioSource::play() {
    playing_ = true;
    paused_ = false;
    if (clip.empty()) return;
    engine().audio().play(voice(), clip, loop, volume, isMusic);
}

void AudioSource::pause() {
    if (!playing_) return;
    paused_ = true;
    engine().audio().pause(voice());
}

void AudioSource::unPause() {
    if (!paused_) return;
    paused_ = false;
    engine().audio().resume(voice());
}

void AudioSource::stop() {
    if (!playing_) return;
    playing_ = paused_ = false;
    engine().audio().stop(voice());
}

void AudioSource::playOneShot(const std::string& oneShotClip, float volumeScale) {
    if (oneShotClip.empty()) return;
    engine().audio().oneShot(oneShotClip, volume * volumeScale);
}

void AudioSource::onDisable() { stop(); }

}  // namespace eng
