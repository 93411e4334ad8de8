#pragma once
#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Resources.h"
#include "engine/Services.h"

namespace plat {

// Sound through SDL2_mixer. Clips are made by code and registered by name as 16-bit PCM; a name nobody
// registered plays nothing. Each audio source is a voice on a mixer channel of its own; the music voice has
// a channel kept for it, one-shots take any free channel. Without an audio device the game runs silent.
class SdlAudio : public eng::Audio {
public:
    explicit SdlAudio(eng::Device& log);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool silent() const { return !open_; }
    // Interleaved signed 16-bit samples, `channels` per frame at `rate` Hz; replaces a clip of the same name.
    void addClip(std::string_view name, std::span<const int16_t> samples, int rate, int channels);
    // Every clip with samples in the resources, as the art registered them.
    void addClips(const eng::Resources& resources);
    bool hasClip(std::string_view name) const { return clips_.find(name) != clips_.end(); }

    void play(int voice, std::string_view clip, bool loop, float volume, bool music) override;
    void pause(int voice) override;
    void resume(int voice) override;
    void stop(int voice) override;
    void oneShot(std::string_view clip, float volume) override;

private:
    static constexpr int kMusicChannel = 0;
    static constexpr int kChannels = 32;
    static constexpr int kNoVoice = -1;
    struct Clip {
        std::vector<Uint8> pcm;  // in the device's format; the chunk points into it
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* chunk(std::string_view name) const;
    // The channel the voice plays on, while no other sound has taken it over; -1 otherwise.
    int channelOf(int voice) const;
    void start(int channel, int voice, Mix_Chunk* c, bool loop, float volume);

    eng::Device& log_;
    bool open_ = false;
    std::map<std::string, Clip, std::less<>> clips_;
    std::map<int, int> voiceChannel_;
    std::vector<int> channelVoice_;
};

}  // namespace plat
