#pragma once
#include <string>

#include "Component.h"

namespace eng {

// A sound emitter. `clip` is an audio resource name; empty plays nothing (silently, like a missing clip).
class AudioSource : public ComponentOf<AudioSource> {
public:
    static constexpr std::string_view kTypeName = "AudioSource";
    std::string clip;
    bool loop = false;
    float volume = 1.0f;
    bool isMusic = false;  // the scene's music source

    void play();
    void pause();
    void unPause();
    void stop();
    void playOneShot(const std::string& oneShotClip, float volumeScale = 1.0f);
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }

    void onDisable() override;
    void describe(FieldVisitor& v) override {
        v.sound("clip", clip);
        v.field("loop", loop);
        v.field("volume", volume);
    }

private:
    int voice() const;
    bool playing_ = false;
    bool paused_ = false;
};

}  // namespace eng
