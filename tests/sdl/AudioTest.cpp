/*
 * Drives plat::SdlAudio on SDL's dummy driver and judges it by the mixer's own state: how many
 * channels play or are paused, and how many bytes a clip takes. The fixture gives its tests a
 * fresh audio object with two clips; the tests that need other set-up build their own. The driver
 * is chosen through an environment variable, which has to be set before the audio object is made.
 * Where the dummy driver cannot be opened, those tests are skipped rather than failed.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/headless/Recorder.h"
#include "platform/sdl/SdlAudio.h"

namespace {

// Seconds of a quiet square wave, interleaved for `channels`.
std::vector<int16_t> tone(float seconds, int rate, int channels = 1) {
    // The wave flips every 50 samples counted over both channels, and 50 is even, so the two
    // halves of a stereo frame match. tone(5, 22050, 2) makes 110250 frames, 220500 samples.
    std::vector<int16_t> s(static_cast<size_t>(seconds * rate) * channels);
    for (size_t i = 0; i < s.size(); ++i) s[i] = (i / 50) % 2 ? 2000 : -2000;
    return s;
}

class AudioTest : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio = std::make_unique<plat::SdlAudio>(log);
        if (audio->silent()) GTEST_SKIP() << "no dummy audio driver";
        audio->addClip("Horn", tone(5, 44100), 44100, 1);
        audio->addClip("Theme", tone(5, 22050, 2), 22050, 2);
    }
    // -1 asks about all channels at once and gets a count back; a paused channel still counts as
    // playing.
    static int playing() { return Mix_Playing(-1); }
    static int paused() { return Mix_Paused(-1); }

    plat::Recorder log;
    std::unique_ptr<plat::SdlAudio> audio;
};

}  // namespace

TEST_F(AudioTest, AVoicePlaysOneClipAtATime) {
    audio->play(1, "Horn", true, 1, false);
    EXPECT_EQ(playing(), 1);
    audio->play(1, "Theme", true, 1, false);
    EXPECT_EQ(playing(), 1) << "playing on a voice replaces what it played";
    audio->play(2, "Horn", false, 0.5f, false);
    EXPECT_EQ(playing(), 2);
    audio->stop(1);
    EXPECT_EQ(playing(), 1);
    audio->stop(1);
    EXPECT_EQ(playing(), 1) << "stopping twice touches nothing else";
}

TEST_F(AudioTest, PauseAndResumeAVoice) {
    audio->play(1, "Horn", true, 1, false);
    audio->play(2, "Horn", true, 1, false);
    audio->pause(1);
    EXPECT_EQ(paused(), 1);
    audio->resume(1);
    EXPECT_EQ(paused(), 0);
    audio->pause(7);  // a voice that never played
    EXPECT_EQ(paused(), 0);
}

TEST_F(AudioTest, UnknownClipsPlayNothingAndStillReplace) {
    audio->oneShot("No Such Sound", 1);
    EXPECT_EQ(playing(), 0);
    audio->play(1, "Horn", true, 1, false);
    audio->play(1, "No Such Sound", true, 1, false);
    EXPECT_EQ(playing(), 0);
}

TEST_F(AudioTest, OneMusicVoiceAtATime) {
    audio->play(1, "Theme", true, 1, true);
    audio->play(2, "Theme", true, 1, true);
    EXPECT_EQ(playing(), 1);
    audio->stop(1);
    EXPECT_EQ(playing(), 1) << "the first music voice lost its channel to the second";
    audio->stop(2);
    EXPECT_EQ(playing(), 0);
}

TEST_F(AudioTest, StoppingAVoiceSparesTheSoundThatTookItsChannel) {
    audio->play(1, "Horn", false, 1, false);
    Mix_HaltChannel(-1);  // as if the clip had run out
    // Two sounds, so that one of them is likely to land on the channel voice 1 had. Stopping or
    // pausing voice 1 must then go by who owns the channel now, not by its number alone.
    audio->oneShot("Horn", 1);
    audio->oneShot("Horn", 1);
    EXPECT_EQ(playing(), 2);
    audio->stop(1);
    audio->pause(1);
    EXPECT_EQ(playing(), 2);
    EXPECT_EQ(paused(), 0);
}

TEST_F(AudioTest, ClipsAreConvertedToTheDeviceFormat) {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    audio->play(1, "Theme", false, 1, false);  // 5 s at 22050 Hz
    Mix_Chunk* c = nullptr;
    for (int ch = 0; ch < Mix_AllocateChannels(-1) && !c; ++ch) c = Mix_Playing(ch) ? Mix_GetChunk(ch) : nullptr;
    ASSERT_NE(c, nullptr);
    // Bytes over bytes per second. On a 44100 Hz stereo 16-bit device 5 s is 882000 bytes; the
    // 441000 bytes of the clip as it came would read as 2.5 s.
    double seconds = double(c->alen) / (rate * channels * (SDL_AUDIO_BITSIZE(format) / 8));
    EXPECT_NEAR(seconds, 5.0, 0.01);
}

TEST_F(AudioTest, ReplacingAPlayingClipIsSafe) {
    audio->play(1, "Horn", true, 1, false);
    // The mixer reads a clip's samples while it plays, so the old ones can go only once their
    // channel has stopped; hence the count of 0.
    audio->addClip("Horn", tone(1, 44100), 44100, 1);
    EXPECT_EQ(playing(), 0);
    audio->play(1, "Horn", true, 1, false);
    EXPECT_EQ(playing(), 1);
}

TEST(SilentAudio, WithoutADeviceTheGameGoesOnAndSaysSoOnce) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    plat::Recorder log;
    {
        // The inner block destroys the audio before the log is read, so a line written on the way
        // out would be counted too.
        plat::SdlAudio audio(log);
        EXPECT_TRUE(audio.silent());
        audio.addClip("Horn", tone(1, 44100), 44100, 1);
        audio.play(1, "Horn", true, 1, true);
        audio.oneShot("Horn", 1);
        audio.pause(1);
        audio.stop(1);
        EXPECT_FALSE(audio.hasClip("Horn"));
    }
    ASSERT_EQ(log.logLines.size(), 1u);
    EXPECT_NE(log.logLines[0].find("silent"), std::string::npos);
    unsetenv("SDL_AUDIODRIVER");
}

TEST_F(AudioTest, ClipsComeFromTheResourcesAsTheArtRegistersThem) {
    eng::Resources resources;
    resources.addPcm("Coin", {tone(0.2f, 22050), 22050, 1});
    audio->addClips(resources);
    EXPECT_TRUE(audio->hasClip("Coin"));
    audio->oneShot("Coin", 1);
    EXPECT_EQ(playing(), 1);
}

TEST(AudioMemory, EachClipIsHeldOnceAtTheMixersSize) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    plat::Recorder log;
    plat::SdlAudio audio(log);
    if (audio.silent()) GTEST_SKIP() << "no dummy audio driver";
    struct Case {
        int rate, channels;
    };
    // One second of each: whatever it came as, it is held as one second at the mixer's rate, mono.
    for (Case c : {Case{22050, 1}, Case{44100, 2}, Case{11025, 1}, Case{22050, 2}}) {
        eng::Resources resources;
        resources.addPcm("Clip", {tone(1, c.rate, c.channels), c.rate, c.channels});
        // The name is the same each round, so the clip replaces the last one; if the old samples
        // stayed, clipBytes would come out at a multiple of what is expected.
        audio.addClips(resources);
        EXPECT_TRUE(resources.pcmClips().empty()) << "the resources let go of the samples they handed over";
        const double expected = plat::SdlAudio::kRate * plat::SdlAudio::kChannelsPerFrame * sizeof(int16_t);
        EXPECT_NEAR(double(audio.clipBytes()), expected, expected * 0.01) << c.rate << " Hz, " << c.channels << " ch";
    }
}

// Clips in a sound pack are played from the pack itself; one of another format is read and converted once,
// and one the pack cannot hold plays nothing.
TEST(AudioMemory, PackedClipsArePlayedFromThePack) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    plat::Recorder log;
    plat::SdlAudio audio(log);
    if (audio.silent()) GTEST_SKIP() << "no dummy audio driver";
    const std::string path = testing::TempDir() + "plovrin-audio-pack.pcm";
    std::vector<int16_t> first = tone(0.5f, 22050), second = tone(1, 44100);
    {
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(first.data(), sizeof(int16_t), first.size(), f);
        std::fwrite(second.data(), sizeof(int16_t), second.size(), f);
        std::fclose(f);
    }
    eng::Resources resources;
    // Offset and length count samples, not bytes. The file holds 11025 + 44100 = 55125 samples, so
    // Beyond, which starts at 11025 and wants 44101, runs one past the end.
    resources.addPcm("Mapped", {{}, 22050, 1, path, 0, first.size()});
    resources.addPcm("Converted", {{}, 44100, 1, path, first.size(), second.size()});
    resources.addPcm("Beyond", {{}, 22050, 1, path, first.size(), second.size() + 1});
    resources.addPcm("Missing", {{}, 22050, 1, path + ".gone", 0, 10});
    audio.addClips(resources);
    EXPECT_TRUE(audio.hasClip("Mapped"));
    EXPECT_TRUE(audio.hasClip("Converted"));
    EXPECT_FALSE(audio.hasClip("Beyond"));
    EXPECT_FALSE(audio.hasClip("Missing"));
    // One second at 22050 Hz in 16 bits is 44100 bytes, give or take 1 %. Mapped would add another
    // 22050 if it were held.
    EXPECT_NEAR(double(audio.clipBytes()), 22050.0 * sizeof(int16_t), 441) << "only the converted clip is held";
    audio.play(1, "Mapped", true, 1, true);
    audio.oneShot("Converted", 1);
    EXPECT_EQ(Mix_Playing(-1), 2);
    Mix_HaltChannel(-1);
    std::remove(path.c_str());
}
