#pragma once
#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "MappedFile.h"
#include "engine/Resources.h"
#include "engine/Services.h"

namespace plat {

// Sound through SDL2_mixer. Clips are made by code and registered by name as 16-bit PCM; a name nobody
// registered plays nothing. Each audio source is a voice on a mixer channel of its own; the music voice has
// a channel kept for it, one-shots take any free channel. Without an audio device the game runs silent.
// The mixer runs at the art's own format (22,050 Hz mono) and SDL converts its output for the device, so the
// clips are played straight from their samples: no copy in another format is made or kept. Clips that lie in
// a sound pack are played from the pack mapped read-only; only the pages of sounds being played are read in,
// and a new music track hands the others back.
class SdlAudio : public eng::Audio {
public:
    explicit SdlAudio(eng::Device& log);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool silent() const { return !open_; }
    static constexpr int kRate = 22050;
    static constexpr int kChannelsPerFrame = 1;

    // Interleaved signed 16-bit samples, `channels` per frame at `rate` Hz; replaces a clip of the same name.
    // Samples in the mixer's format are kept as they are; others are converted once.
    void addClip(std::string_view name, std::vector<int16_t> samples, int rate, int channels);
    void addClip(std::string_view name, std::span<const int16_t> samples, int rate, int channels) {
        addClip(name, std::vector<int16_t>(samples.begin(), samples.end()), rate, channels);
    }
    // Takes every clip's samples out of the resources, as the art registered them: one copy, or none for the
    // clips that lie in a sound pack.
    void addClips(eng::Resources& resources);
    bool hasClip(std::string_view name) const { return clips_.find(name) != clips_.end(); }
    // Bytes of samples held on the heap for all clips (mapped ones count nothing).
    size_t clipBytes() const;

    void play(int voice, std::string_view clip, bool loop, float volume, bool music) override;
    void pause(int voice) override;
    void resume(int voice) override;
    void stop(int voice) override;
    void oneShot(std::string_view clip, float volume) override;
    // Pauses every sound while the game is in the background; waking resumes only what the game itself had
    // not paused.
    void suspend(bool suspended);
    bool suspended() const { return suspended_; }

private:
    static constexpr int kMusicChannel = 0;
    static constexpr int kChannels = 32;
    static constexpr int kNoVoice = -1;
    struct Clip {
        std::vector<int16_t> pcm;         // in the mixer's format; the chunk points into it
        std::span<const int16_t> mapped;  // or into a mapped sound pack
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* chunk(std::string_view name) const;
    // The samples in the mixer's format; empty when they cannot be converted.
    std::vector<int16_t> toMixerFormat(std::string_view name, std::vector<int16_t> samples, int rate, int channels);
    // The channel the voice plays on, while no other sound has taken it over; -1 otherwise.
    int channelOf(int voice) const;
    void start(int channel, int voice, Mix_Chunk* c, bool loop, float volume);
    void insert(std::string_view name, Clip clip);
    // The samples of a clip in the mixer's format inside its mapped pack; empty when they cannot be mapped.
    std::span<const int16_t> mappedSamples(const eng::PcmClip& pcm);

    eng::Device& log_;
    bool open_ = false;
    std::map<std::string, Clip, std::less<>> clips_;
    std::map<std::string, std::unique_ptr<MappedFile>, std::less<>> packs_;
    std::map<int, int> voiceChannel_;
    std::vector<int> channelVoice_;
    bool suspended_ = false;
    std::vector<bool> pausedBefore_;  // per channel, when the game went to the background
};

}  // namespace plat
