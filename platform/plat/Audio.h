#pragma once
// Sound effects and one looping music channel. Silent but working when no
// audio device opens. Tests use the recording backend.
#include <memory>
#include <string>
#include <vector>

namespace plat {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    /// Plays an asset once from the start at volume [0,1]; a missing file, and
    /// the empty name, play nothing.
    virtual void playEffect(const std::string& path, double volume) = 0;
    /// Plays a music asset `loops` times (negative: forever) at volume [0,1],
    /// replacing any track. The file's content decides its format, not its name.
    virtual void playMusic(const std::string& path, int loops, double volume) = 0;
    virtual void stopMusic() = 0;
    virtual bool musicPlaying() const = 0;
};

/// What a recording backend saw, for tests.
struct AudioCall {
    std::string op;     // "effect", "music", "stopMusic"
    std::string path;
    double volume = 0;
    int loops = 0;
};

/// The program's audio: one backend at a time (silent until one is set).
class Audio {
public:
    static void setBackend(std::unique_ptr<AudioBackend> b);
    static AudioBackend& backend();
    /// SDL2_mixer backend (opens the device; silent fallback when it cannot).
    static std::unique_ptr<AudioBackend> makeMixer();
    /// Records calls instead of playing; the log is reachable through recorded().
    static std::unique_ptr<AudioBackend> makeRecorder();
    static const std::vector<AudioCall>& recorded();
    static void clearRecorded();
};

} // namespace plat
