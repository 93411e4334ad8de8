/*
 * Plays named 16-bit clips for numbered voices on SDL_mixer's channels. Clips come in through
 * addClip or addClips, which settle whether the samples live in a heap vector or a mapped pack,
 * and insert wraps them in a chunk that only points at them. play and oneShot look the chunk up by
 * name and start it; pause, resume and stop find the voice's channel by checking two tables
 * against each other. When the device could not be opened, open_ stays false and nothing is loaded
 * or played.
 */
#include "SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace plat {

SdlAudio::SdlAudio(eng::Device& log) : log_(log), channelVoice_(kChannels, kNoVoice) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_.log(std::string("audio: no audio device (") + SDL_GetError() + "), playing silent");
        return;
    }
    // No format change allowed: SDL converts the mixed stream for the device, a few kilobytes at a time,
    // instead of every clip being held again at the device's rate and channels.
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kChannelsPerFrame, 512, nullptr, 0) != 0) {
        log_.log(std::string("audio: no audio device (") + Mix_GetError() + "), playing silent");
        // The destructor returns early while open_ is false, so the subsystem started above has to
        // be shut down here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kChannels);
    // Channel 0 is kept out of requests for any free channel, which leaves 31 for the other
    // sounds.
    Mix_ReserveChannels(kMusicChannel + 1);
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    // Playback stops before the chunks go; the sample vectors and mapped packs are members, so
    // they outlive the closed mixer.
    Mix_HaltChannel(-1);
    for (auto& [name, clip] : clips_) Mix_FreeChunk(clip.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::vector<int16_t> SdlAudio::toMixerFormat(std::string_view name, std::vector<int16_t> samples, int rate,
                                             int channels) {
    if (rate == kRate && channels == kChannelsPerFrame) return samples;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(channels), rate, AUDIO_S16SYS,
                          static_cast<Uint8>(kChannelsPerFrame), kRate) < 0) {
        log_.log("audio: clip " + std::string(name) + " cannot be converted: " + SDL_GetError());
        return {};
    }
    // The conversion works in place in a buffer len_mult times the input; what is kept is cut to size.
    cvt.len = static_cast<int>(samples.size() * sizeof(int16_t));
    // The input's length is taken before the buffer grows and its address after, because growing
    // may move the samples.
    samples.resize(samples.size() * static_cast<size_t>(std::max(1, cvt.len_mult)));
    cvt.buf = reinterpret_cast<Uint8*>(samples.data());
    if (SDL_ConvertAudio(&cvt) != 0) {
        log_.log("audio: clip " + std::string(name) + " cannot be converted: " + SDL_GetError());
        return {};
    }
    // len_cvt counts bytes: 500 converted bytes keep 250 samples.
    return {samples.begin(), samples.begin() + cvt.len_cvt / static_cast<int>(sizeof(int16_t))};
}

void SdlAudio::addClip(std::string_view name, std::vector<int16_t> samples, int rate, int channels) {
    if (!open_ || samples.empty() || rate <= 0 || channels <= 0) return;
    Clip clip;
    clip.pcm = toMixerFormat(name, std::move(samples), rate, channels);
    if (!clip.pcm.empty()) insert(name, std::move(clip));
}

void SdlAudio::insert(std::string_view name, Clip clip) {
    std::span<const int16_t> data = clip.pcm.empty() ? clip.mapped : std::span<const int16_t>(clip.pcm);
    // The mixer only reads a chunk's samples.
    clip.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<int16_t*>(data.data())),
                                   static_cast<Uint32>(data.size_bytes()));
    if (!clip.chunk) return;

    auto it = clips_.find(name);
    if (it != clips_.end()) {
        // Nothing may keep playing from the samples about to be freed.
        for (int ch = 0; ch < kChannels; ++ch)
            if (Mix_GetChunk(ch) == it->second.chunk) Mix_HaltChannel(ch);
        Mix_FreeChunk(it->second.chunk);
        // Moving the vector hands over its buffer without moving the samples, so the new chunk's
        // pointer stays good.
        it->second = std::move(clip);
    } else {
        clips_.emplace(std::string(name), std::move(clip));
    }
}

std::span<const int16_t> SdlAudio::mappedSamples(const eng::PcmClip& pcm) {
    if (pcm.file.empty() || pcm.rate != kRate || pcm.channels != kChannelsPerFrame || pcm.count == 0) return {};
    auto it = packs_.find(pcm.file);
    if (it == packs_.end()) {
        auto file = std::make_unique<MappedFile>();
        // A pack that cannot be opened is remembered as null, so its other clips go to the heap
        // without trying the file again.
        if (!file->open(pcm.file)) file.reset();
        it = packs_.emplace(pcm.file, std::move(file)).first;
    }
    const MappedFile* file = it->second.get();
    // Offset and count are in samples, the file's size in bytes: offset 1000 with count 500 needs
    // at least 3000 bytes.
    if (!file || (pcm.offset + pcm.count) * sizeof(int16_t) > file->size() ||
        reinterpret_cast<uintptr_t>(file->data()) % alignof(int16_t) != 0)
        return {};
    return {reinterpret_cast<const int16_t*>(file->data()) + pcm.offset, pcm.count};
}

void SdlAudio::addClips(eng::Resources& resources) {
    for (auto& [name, pcm] : resources.takePcmClips()) {
        if (!open_) continue;
        Clip clip;
        clip.mapped = mappedSamples(pcm);
        if (!clip.mapped.empty()) insert(name, std::move(clip));
        else addClip(name, eng::loadSamples(pcm), pcm.rate, pcm.channels);
    }
}

size_t SdlAudio::clipBytes() const {
    size_t n = 0;
    // Capacity rather than size, since that is what the vector really holds.
    for (const auto& [name, clip] : clips_) n += clip.pcm.capacity() * sizeof(int16_t);
    return n;
}

Mix_Chunk* SdlAudio::chunk(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second.chunk;
}

// A sound that ends by itself leaves its voice's entry behind, so the channel's current owner is
// checked too. If voice 7 ended on channel 3 and a one-shot then took that channel, its owner is
// kNoVoice and voice 7 gets -1, so stopping it leaves the one-shot alone.
int SdlAudio::channelOf(int voice) const {
    auto it = voiceChannel_.find(voice);
    if (it == voiceChannel_.end() || channelVoice_[static_cast<size_t>(it->second)] != voice) return -1;
    return it->second;
}

void SdlAudio::start(int channel, int voice, Mix_Chunk* c, bool loop, float volume) {
    channel = Mix_PlayChannel(channel, c, loop ? -1 : 0);
    if (channel < 0) return;  // every channel busy: this sound is dropped
    // Set after the start, because only then is the channel picked for -1 known; a volume of 0.5
    // becomes 64 of 128.
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    channelVoice_[static_cast<size_t>(channel)] = voice;
    if (voice != kNoVoice) voiceChannel_[voice] = channel;
}

void SdlAudio::play(int voice, std::string_view clip, bool loop, float volume, bool music) {
    if (!open_) return;
    // Stopping first keeps a voice to one sound at a time. It also means that an unregistered clip
    // name silences the voice.
    stop(voice);
    Mix_Chunk* c = chunk(clip);
    if (!c) return;
    if (music) {
        // One music voice at a time: a new one takes the music channel over. The pages of the sounds played
        // so far go back to the page cache; whatever still plays reads its own in again.
        Mix_HaltChannel(kMusicChannel);
        for (auto& [path, file] : packs_)
            if (file) file->release();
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

void SdlAudio::suspend(bool suspended) {
    // A repeated suspend must not get further: it would record every channel as paused by the
    // game, and waking would then resume none.
    if (suspended == suspended_) return;
    suspended_ = suspended;
    if (!open_) return;
    if (suspended) {
        pausedBefore_.assign(kChannels, false);
        for (int ch = 0; ch < kChannels; ++ch) pausedBefore_[static_cast<size_t>(ch)] = Mix_Paused(ch) != 0;
        Mix_Pause(-1);
        return;
    }
    for (int ch = 0; ch < kChannels; ++ch)
        if (!pausedBefore_[static_cast<size_t>(ch)]) Mix_Resume(ch);
}

}  // namespace plat
