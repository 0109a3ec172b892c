#include "plat/Audio.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>

#include "plat/Assets.h"
#include "plat/Services.h"

namespace plat {

namespace {

int mixerVolume(double v) {
    if (!(v > 0)) return 0;
    return static_cast<int>(std::lround(std::min(1.0, v) * MIX_MAX_VOLUME));
}

/// Plays nothing; used when no audio device opens and before any backend is set.
class SilentAudio : public AudioBackend {
public:
    void playEffect(const std::string&, double) override {}
    void playMusic(const std::string&, int, double) override {}
    void stopMusic() override {}
    bool musicPlaying() const override { return false; }
};

std::vector<AudioCall>& recordLog() {
    static std::vector<AudioCall> log;
    return log;
}

class RecordingAudio : public AudioBackend {
public:
    void playEffect(const std::string& path, double volume) override {
        recordLog().push_back({"effect", path, volume, 0});
    }
    void playMusic(const std::string& path, int loops, double volume) override {
        recordLog().push_back({"music", path, volume, loops});
        playing_ = !path.empty();
    }
    void stopMusic() override {
        recordLog().push_back({"stopMusic", "", 0, 0});
        playing_ = false;
    }
    bool musicPlaying() const override { return playing_; }

private:
    bool playing_ = false;
};

/// SDL2_mixer: effects on free channels, one music stream.
class MixerAudio : public AudioBackend {
public:
    ~MixerAudio() override {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        if (music_) Mix_FreeMusic(music_);
        for (auto& [path, chunk] : chunks_)
            if (chunk) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void playEffect(const std::string& path, double volume) override {
        if (path.empty()) return;
        Mix_Chunk* chunk = chunkFor(path);
        if (!chunk) return;
        const int v = mixerVolume(volume);
        if (v == 0) return;
        // Set the volume on a free channel before starting it, so no sample
        // plays at the previous effect's volume.
        int ch = Mix_GroupAvailable(-1);
        if (ch < 0) return;   // every channel busy: this effect is dropped
        Mix_Volume(ch, v);
        if (Mix_PlayChannel(ch, chunk, 0) < 0)
            PLAT_TRACE("Audio", "playEffect", "cannot play " + path + ": " + Mix_GetError());
    }

    void playMusic(const std::string& path, int loops, double volume) override {
        stopMusic();
        if (path.empty()) return;
        std::string file;
        try {
            file = Assets::resolve(path);
        } catch (const AssetError& e) {
            PLAT_TRACE("Audio", "playMusic", e.what());
            return;
        }
        SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
        if (!rw) {
            PLAT_TRACE("Audio", "playMusic", "missing music file " + file);
            return;
        }
        // Through RWops the decoder is chosen by the content, not by the name.
        music_ = Mix_LoadMUS_RW(rw, 1);
        if (!music_) {
            PLAT_TRACE("Audio", "playMusic", "cannot decode " + file + ": " + Mix_GetError());
            return;
        }
        Mix_VolumeMusic(mixerVolume(volume));
        if (Mix_PlayMusic(music_, loops == 0 ? 1 : (loops < 0 ? -1 : loops)) < 0)
            PLAT_TRACE("Audio", "playMusic", "cannot play " + file + ": " + Mix_GetError());
    }

    void stopMusic() override {
        Mix_HaltMusic();
        if (music_) {
            Mix_FreeMusic(music_);
            music_ = nullptr;
        }
    }

    bool musicPlaying() const override { return music_ && Mix_PlayingMusic() != 0; }

private:
    Mix_Chunk* chunkFor(const std::string& path) {
        auto it = chunks_.find(path);
        if (it != chunks_.end()) return it->second;
        Mix_Chunk* chunk = nullptr;
        try {
            const std::string file = Assets::resolve(path);
            chunk = Mix_LoadWAV(file.c_str());
            if (!chunk) PLAT_TRACE("Audio", "playEffect", "cannot load " + file + ": " + Mix_GetError());
        } catch (const AssetError& e) {
            PLAT_TRACE("Audio", "playEffect", e.what());
        }
        chunks_[path] = chunk;   // a missing file is remembered too, and stays silent
        return chunk;
    }

    std::map<std::string, Mix_Chunk*> chunks_;
    Mix_Music* music_ = nullptr;
};

std::unique_ptr<AudioBackend>& current() {
    static std::unique_ptr<AudioBackend> b;
    return b;
}

} // namespace

void Audio::setBackend(std::unique_ptr<AudioBackend> b) { current() = std::move(b); }

AudioBackend& Audio::backend() {
    auto& b = current();
    if (!b) b = std::make_unique<SilentAudio>();
    return *b;
}

std::unique_ptr<AudioBackend> Audio::makeMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        PLAT_TRACE("Audio", "makeMixer", std::string("no audio, playing silently: ") + SDL_GetError());
        return std::make_unique<SilentAudio>();
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);   // WAVE needs no decoder library
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        PLAT_TRACE("Audio", "makeMixer", std::string("no audio device, playing silently: ") + Mix_GetError());
        Mix_Quit();
        // The audio subsystem stays up: quitting it waits on SDL's device-watch thread, about a
        // tenth of a second of start-up, and an idle subsystem costs nothing.
        return std::make_unique<SilentAudio>();
    }
    Mix_AllocateChannels(16);
    return std::make_unique<MixerAudio>();
}

std::unique_ptr<AudioBackend> Audio::makeRecorder() { return std::make_unique<RecordingAudio>(); }

const std::vector<AudioCall>& Audio::recorded() { return recordLog(); }

void Audio::clearRecorded() { recordLog().clear(); }

} // namespace plat
