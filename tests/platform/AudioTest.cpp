/*
 * Checks three audio backends: the SDL mixer on the dummy driver, the same mixer when no driver
 * can open, and a recorder that logs calls. The MixerAudio fixture generates its own tones in a
 * per-process temporary directory, points the asset root there and installs a mixer backend; its
 * teardown undoes these steps in reverse. Backend, asset root, trace sink and the SDL driver
 * variable are shared by the whole process, which is why the tests put them back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include "plat/Assets.h"
#include "plat/Audio.h"
#include "plat/Services.h"

namespace fs = std::filesystem;
using plat::Audio;

namespace {

// RIFF is little-endian, so the low byte goes first: 0x1234 is written as 34 12. put32 follows the
// same order with its halves.
void put16(std::ofstream& o, uint16_t v) { o.put(char(v & 0xFF)).put(char(v >> 8)); }
void put32(std::ofstream& o, uint32_t v) { put16(o, uint16_t(v & 0xFFFF)), put16(o, uint16_t(v >> 16)); }

/// Writes a short 16-bit mono PCM tone as a RIFF WAVE file.
void writeWav(const fs::path& file, int samples) {
    std::ofstream o(file, std::ios::binary);
    const uint32_t rate = 22050, dataBytes = uint32_t(samples) * 2;
    o.write("RIFF", 4);
    // The RIFF size leaves out the first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for
    // the data header make 36. With 22050 samples the field holds 36 + 44100 = 44136.
    put32(o, 36 + dataBytes);
    o.write("WAVEfmt ", 8);
    put32(o, 16);
    put16(o, 1);   // PCM
    put16(o, 1);   // mono
    put32(o, rate);
    put32(o, rate * 2);
    put16(o, 2);
    put16(o, 16);
    o.write("data", 4);
    put32(o, dataBytes);
    // A square wave that changes sign after 25 samples, so one period is 50 samples, or 441 Hz.
    // The cast keeps the two's complement bits of -8000, which are 57536 unsigned.
    for (int i = 0; i < samples; ++i) put16(o, uint16_t((i / 25) % 2 ? 8000 : -8000));
}

/// The SDL2_mixer backend on the dummy audio driver, over a temporary asset root.
class MixerAudio : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);   // also when the binary runs outside ctest
        oldRoot_ = plat::Assets::root();
        // The process id keeps test processes running side by side out of each other's files.
        dir_ = fs::temp_directory_path() / ("kelto_audio_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "assets/sound");
        fs::create_directories(dir_ / "assets/music");
        // One second of sound, long enough to be still playing when the test counts channels right
        // after starting it.
        writeWav(dir_ / "assets/sound/hit.wav", 22050);
        writeWav(dir_ / "assets/music/theme.mp3", 22050 * 2);   // the name says mp3, the content is WAVE
        plat::Assets::setRoot(dir_.string());
        plat::Trace::setSink([this](const std::string& l) { trace_.push_back(l); });
        Audio::setBackend(Audio::makeMixer());
    }
    void TearDown() override {
        Audio::setBackend(nullptr);
        // The sink holds a pointer to this fixture, so it must be gone before the fixture is
        // destroyed.
        plat::Trace::resetSink();
        plat::Assets::setRoot(oldRoot_);
        fs::remove_all(dir_);
    }
    std::string oldRoot_;
    fs::path dir_;
    std::vector<std::string> trace_;
};

} // namespace

TEST_F(MixerAudio, EffectsPlayAtTheirVolumeAndMissingOnesPlayNothing) {
    ASSERT_NE(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "mixer did not open on the dummy driver";
    auto& a = Audio::backend();
    a.playEffect("", 0.25);
    a.playEffect("assets/sound/none.wav", 0.25);
    a.playEffect("assets/sound/none.wav", 0.25);   // remembered as missing, still nothing
    a.playEffect("../hit.wav", 0.25);
    EXPECT_EQ(Mix_Playing(-1), 0);

    a.playEffect("assets/sound/hit.wav", 0.0);   // muted: nothing starts
    EXPECT_EQ(Mix_Playing(-1), 0);
    a.playEffect("assets/sound/hit.wav", 0.25);
    EXPECT_EQ(Mix_Playing(-1), 1);
    // The backend does not report which channel it took, so the test searches for it.
    // Mix_AllocateChannels(-1) just returns the channel count and changes nothing.
    int ch = -1;
    for (int i = 0; i < Mix_AllocateChannels(-1); ++i)
        if (Mix_Playing(i)) ch = i;
    ASSERT_GE(ch, 0);
    // Mixer volumes run from 0 to 128, so 0.25 gives 32; passing -1 queries without setting.
    EXPECT_EQ(Mix_Volume(ch, -1), 32);
    a.playEffect("assets/sound/hit.wav", 1.0);   // a second one overlaps on another channel
    EXPECT_EQ(Mix_Playing(-1), 2);
}

TEST_F(MixerAudio, MusicIsDecodedByContentLoopsAndStops) {
    auto& a = Audio::backend();
    EXPECT_FALSE(a.musicPlaying());
    a.playMusic("assets/music/theme.mp3", 1000, 0.17);
    EXPECT_TRUE(a.musicPlaying());
    // 0.17 * 128 is 21.76, so 22 shows rounding to nearest; truncation would give 21.
    EXPECT_EQ(Mix_VolumeMusic(-1), 22);
    a.playMusic("assets/music/missing.mp3", 1000, 0.17);   // replaces the track with nothing
    EXPECT_FALSE(a.musicPlaying());
    a.playMusic("assets/music/theme.mp3", 1000, 0.17);
    a.stopMusic();
    EXPECT_FALSE(a.musicPlaying());
}

TEST(AudioFallback, NoDeviceGivesASilentWorkingBackend) {
    std::vector<std::string> lines;
    plat::Trace::setSink([&](const std::string& l) { lines.push_back(l); });
    Audio::setBackend(nullptr);
    const char* old = SDL_getenv("SDL_AUDIODRIVER");
    // Copied because the pointer from SDL_getenv may not survive the SDL_setenv below.
    std::string saved = old ? old : "";
    SDL_setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    auto b = Audio::makeMixer();
    // The variable is restored before the first assertion, since a failing ASSERT_TRUE leaves the
    // test at once.
    if (old)
        SDL_setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(b);
    b->playEffect("assets/sound/hit.wav", 0.25);
    b->playMusic("assets/music/theme.mp3", 1000, 0.17);
    EXPECT_FALSE(b->musicPlaying());
    EXPECT_FALSE(lines.empty());
    plat::Trace::resetSink();
}

TEST(AudioRecorder, LogsEveryCall) {
    Audio::setBackend(Audio::makeRecorder());
    // The log is read through Audio rather than the backend object, so it is emptied first to make
    // the indexes below start at this test's own calls.
    Audio::clearRecorded();
    auto& a = Audio::backend();
    a.playEffect("assets/sound/n.wav", 0.25);
    a.playMusic("assets/music/f.mp3", 1000, 0.17);
    EXPECT_TRUE(a.musicPlaying());
    a.stopMusic();
    EXPECT_FALSE(a.musicPlaying());
    const auto& log = Audio::recorded();
    // The two musicPlaying queries leave no entry. The check is fatal because log[2] is read
    // below.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].op, "effect");
    EXPECT_EQ(log[0].path, "assets/sound/n.wav");
    EXPECT_DOUBLE_EQ(log[0].volume, 0.25);
    EXPECT_EQ(log[1].op, "music");
    EXPECT_EQ(log[1].loops, 1000);
    EXPECT_EQ(log[2].op, "stopMusic");
    Audio::clearRecorded();
    Audio::setBackend(nullptr);
}
