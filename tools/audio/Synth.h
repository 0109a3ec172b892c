#pragma once
// A small deterministic synthesiser for the game's sound effects and music,
// with a 16-bit WAV writer and an Ogg Vorbis encoder.
#include <cstdint>
#include <string>
#include <vector>

namespace keltotools::audio {

enum class Wave { Sine, Triangle, Square, Saw, Noise, Pulse25 };

/// One note or noise burst. Frequencies glide exponentially from f0 to f1.
struct Tone {
    double start = 0, dur = 0.1;
    Wave wave = Wave::Sine;
    double f0 = 440, f1 = 0; ///< f1 = 0: same as f0
    double amp = 0.5;
    double attack = 0.004;
    double decay = 0;        ///< exponential decay rate per second (0: flat, then release)
    double release = 0.02;
    double vibHz = 0, vibDepth = 0; ///< vibrato, depth in semitones
    double tremHz = 0, tremDepth = 0;
    double lowpass = 0, lowpass1 = 0; ///< cut-off Hz, gliding to lowpass1 (0: open)
    double highpass = 0;
    double pan = 0; ///< -1 left .. 1 right (music only)
};

/// Mono buffer at `rate`; tones are mixed in.
class Buffer {
public:
    Buffer(int rate, double seconds, int channels = 1);
    int rate() const { return rate_; }
    int channels() const { return channels_; }
    std::size_t frames() const { return data_.size() / static_cast<std::size_t>(channels_); }
    std::vector<float>& data() { return data_; }
    const std::vector<float>& data() const { return data_; }
    void add(const Tone& t, uint64_t seed = 1);
    /// Feedback echo (delay in seconds).
    void echo(double delay, double feedback, double mix);
    /// Scales so that the loudest sample reaches `peak`.
    void normalise(double peak);
    /// Folds everything past `loopFrames` back onto the start, then cuts.
    void wrapTail(std::size_t loopFrames);

private:
    int rate_;
    int channels_;
    std::vector<float> data_;
};

void writeWav(const std::string& file, const Buffer& b);
/// Ogg Vorbis with a fixed stream serial, so the bytes never change.
void writeOgg(const std::string& file, const Buffer& b, float quality);

double midiToHz(double note);

} // namespace keltotools::audio
