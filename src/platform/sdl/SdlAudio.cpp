#include "SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace plat {

SdlAudio::SdlAudio(eng::Device& log) : log_(log), channelVoice_(kChannels, kNoVoice) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_.log(std::string("audio: no audio device (") + SDL_GetError() + "), playing silent");
        return;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        log_.log(std::string("audio: no audio device (") + Mix_GetError() + "), playing silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(kMusicChannel + 1);
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [name, clip] : clips_) Mix_FreeChunk(clip.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::addClip(std::string_view name, std::span<const int16_t> samples, int rate, int channels) {
    if (!open_ || samples.empty() || rate <= 0 || channels <= 0) return;
    int deviceRate = 0, deviceChannels = 0;
    Uint16 deviceFormat = 0;
    Mix_QuerySpec(&deviceRate, &deviceFormat, &deviceChannels);

    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(channels), rate, deviceFormat,
                          static_cast<Uint8>(deviceChannels), deviceRate) < 0) {
        log_.log("audio: clip " + std::string(name) + " cannot be converted: " + SDL_GetError());
        return;
    }
    Clip clip;
    cvt.len = static_cast<int>(samples.size_bytes());
    clip.pcm.resize(static_cast<size_t>(cvt.len) * static_cast<size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(clip.pcm.data(), samples.data(), samples.size_bytes());
    cvt.buf = clip.pcm.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        log_.log("audio: clip " + std::string(name) + " cannot be converted: " + SDL_GetError());
        return;
    }
    clip.pcm.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    clip.chunk = Mix_QuickLoad_RAW(clip.pcm.data(), static_cast<Uint32>(clip.pcm.size()));
    if (!clip.chunk) return;

    auto it = clips_.find(name);
    if (it != clips_.end()) {
        // Nothing may keep playing from the samples about to be freed.
        for (int ch = 0; ch < kChannels; ++ch)
            if (Mix_GetChunk(ch) == it->second.chunk) Mix_HaltChannel(ch);
        Mix_FreeChunk(it->second.chunk);
        it->second = std::move(clip);
    } else {
        clips_.emplace(std::string(name), std::move(clip));
    }
}

void SdlAudio::addClips(const eng::Resources& resources) {
    for (const auto& [name, pcm] : resources.pcmClips()) addClip(name, pcm.samples, pcm.rate, pcm.channels);
}

Mix_Chunk* SdlAudio::chunk(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second.chunk;
}

int SdlAudio::channelOf(int voice) const {
    auto it = voiceChannel_.find(voice);
    if (it == voiceChannel_.end() || channelVoice_[static_cast<size_t>(it->second)] != voice) return -1;
    return it->second;
}

void SdlAudio::start(int channel, int voice, Mix_Chunk* c, bool loop, float volume) {
    channel = Mix_PlayChannel(channel, c, loop ? -1 : 0);
    if (channel < 0) return;  // every channel busy: this sound is dropped
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    channelVoice_[static_cast<size_t>(channel)] = voice;
    if (voice != kNoVoice) voiceChannel_[voice] = channel;
}

void SdlAudio::play(int voice, std::string_view clip, bool loop, float volume, bool music) {
    if (!open_) return;
    stop(voice);
    Mix_Chunk* c = chunk(clip);
    if (!c) return;
    if (music) {
        // One music voice at a time: a new one takes the music channel over.
        Mix_HaltChannel(kMusicChannel);
        start(kMusicChannel, voice, c, loop, volume);
    } else {
        start(-1, voice, c, loop, volume);
    }
}

void SdlAudio::pause(int voice) {
    if (int ch = channelOf(voice); ch >= 0) Mix_Pause(ch);
}

void SdlAudio::resume(int voice) {
    if (int ch = channelOf(voice); ch >= 0) Mix_Resume(ch);
}

void SdlAudio::stop(int voice) {
    if (int ch = channelOf(voice); ch >= 0) {
        Mix_HaltChannel(ch);
        channelVoice_[static_cast<size_t>(ch)] = kNoVoice;
    }
    voiceChannel_.erase(voice);
}

void SdlAudio::oneShot(std::string_view clip, float volume) {
    if (!open_) return;
    if (Mix_Chunk* c = chunk(clip)) start(-1, kNoVoice, c, false, volume);
}

}  // namespace plat
