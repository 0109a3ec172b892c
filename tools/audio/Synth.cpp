/*
 * Renders tones by adding them, sample by sample, into one interleaved float buffer, then encodes
 * that buffer to disk. The usual path is a Buffer of fixed length, several calls of add, then
 * echo, wrapTail and normalise as needed, then a writer. Nothing limits the sum while mixing, so
 * samples may pass 1.0 until normalise scales them or writeWav clamps them. Random numbers come
 * only from the seed given to add, so the same calls give the same samples. Both writers fill a
 * temporary file and rename it once it is closed.
 */
#include "Synth.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace keltotools::audio {

namespace {

// Xorshift generator. The state must not be zero, because shifts and XORs would then return zero
// forever.
struct Noise {
    uint64_t s;
    float next() {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        // The top 53 bits divided by 2^52 give 0 to 2, so subtracting 1 centres the noise on zero.
        return static_cast<float>((s >> 11) * (1.0 / 4503599627370496.0)) - 1.0f;
    }
};

// Phase counts cycles, and only its fraction matters: 3.25 and 0.25 give the same sample. The
// triangle starts at 1 and reaches -1 at half a cycle. Noise ignores the phase and draws a new
// value per call, so a tone's frequency doesn't change it.
double osc(Wave w, double phase, Noise& n) {
    const double p = phase - std::floor(phase);
    switch (w) {
    case Wave::Sine: return std::sin(2 * M_PI * p);
    case Wave::Triangle: return 4 * std::fabs(p - 0.5) - 1;
    case Wave::Square: return p < 0.5 ? 0.7 : -0.7;
    case Wave::Pulse25: return p < 0.25 ? 0.7 : -0.7;
    case Wave::Saw: return (2 * p - 1) * 0.7;
    case Wave::Noise: return n.next();
    }
    return 0;
}

void prepareFile(const std::string& file) {
    std::filesystem::path p(file);
    // A bare file name has no parent, and there is then no directory to create.
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
}

} // namespace

// Twelve notes double the frequency: 69 gives 440 Hz and 81 gives 880 Hz. Fractions of a note work
// too.
double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// Rounds up to whole frames before multiplying by the channels, so a frame is never split: 0.5 s
// at 44100 Hz in stereo is 22050 frames, or 44100 floats.
Buffer::Buffer(int rate, double seconds, int channels)
    : rate_(rate), channels_(channels),
      data_(static_cast<std::size_t>(std::ceil(seconds * rate)) * static_cast<std::size_t>(channels), 0.0f) {}

void Buffer::add(const Tone& t, uint64_t seed) {
    // The added 1 gives seed 0 a working state. Each call has its own generator, so the order of
    // tones doesn't alter their noise.
    Noise noise{seed * 0x9E3779B97F4A7C15ull + 1};
    const double f1 = t.f1 > 0 ? t.f1 : t.f0;
    const std::size_t start = static_cast<std::size_t>(std::max(0.0, t.start) * rate_);
    // The release comes after dur and lengthens the tone. Whatever runs past the buffer is dropped
    // by the check in the loop.
    const std::size_t len = static_cast<std::size_t>((t.dur + t.release) * rate_);
    double phase = 0, lp = 0, hpPrev = 0, hpOut = 0;
    // Equal-power panning, unity gain in the centre.
    const double gl = std::cos((t.pan + 1) * M_PI / 4) * std::sqrt(2.0);
    // Pan -1 gives gains of about 1.41 left and 0 right.
    const double gr = std::sin((t.pan + 1) * M_PI / 4) * std::sqrt(2.0);
    for (std::size_t i = 0; i < len; ++i) {
        const std::size_t frame = start + i;
        if (frame >= frames()) break;
        const double time = static_cast<double>(i) / rate_;
        // Glide progress runs from 0 to 1 over dur and stays at 1 through the release. The small
        // minimum avoids dividing by a zero dur.
        const double k = std::min(1.0, time / std::max(t.dur, 1e-6));
        // Equal times give equal pitch ratios: from 440 to 880 Hz, the halfway point is about 622
        // Hz, not 660. The ratio needs a nonzero f0.
        double f = t.f0 * std::pow(f1 / t.f0, k);
        if (t.vibDepth > 0) f *= std::pow(2.0, t.vibDepth * std::sin(2 * M_PI * t.vibHz * time) / 12.0);
        // Summing the steps keeps the wave continuous while f changes; multiplying f by time would
        // make the phase jump during glides and vibrato.
        phase += f / rate_;
        double v = osc(t.wave, phase, noise);
        if (t.lowpass > 0) {
            const double cut = t.lowpass1 > 0 ? t.lowpass * std::pow(t.lowpass1 / t.lowpass, k) : t.lowpass;
            // One-pole smoothing factor, worked out for each sample because the cut-off may glide.
            // At 44100 Hz, a 1000 Hz cut-off gives about 0.13.
            const double a = 1 - std::exp(-2 * M_PI * cut / rate_);
            lp += a * (v - lp);
            v = lp;
        }
        if (t.highpass > 0) {
            const double rc = 1 / (2 * M_PI * t.highpass), dt = 1.0 / rate_, a = rc / (rc + dt);
            hpOut = a * (hpOut + v - hpPrev);
            // Keep the filter's input before v is overwritten, as the next sample needs the
            // difference between inputs.
            hpPrev = v;
            v = hpOut;
        }
        // With a zero attack the comparison is false from the first sample, so the division is
        // never reached.
        double env = time < t.attack ? time / t.attack : 1.0;
        if (t.decay > 0) env *= std::exp(-t.decay * std::max(0.0, time - t.attack));
        // A linear fade multiplies whatever level the decay has left. With dur 0.1 and release
        // 0.02, the factor at 0.11 s is 0.5.
        if (time > t.dur) env *= std::max(0.0, 1 - (time - t.dur) / std::max(t.release, 1e-6));
        // The factor swings between 1 - tremDepth and 1, so tremolo only lowers the level.
        if (t.tremDepth > 0) env *= 1 - t.tremDepth * (0.5 + 0.5 * std::sin(2 * M_PI * t.tremHz * time));
        const double s = v * env * t.amp;
        // Mono ignores pan. The other branch writes two samples per frame, so it relies on exactly
        // two channels.
        if (channels_ == 1) {
            data_[frame] += static_cast<float>(s);
        } else {
            data_[frame * 2] += static_cast<float>(s * gl);
            data_[frame * 2 + 1] += static_cast<float>(s * gr);
        }
    }
}

// Builds the repeats in a separate buffer, so mix sets their loudness without entering the
// feedback. With feedback 0.5 and mix 0.4, the repeats come at 0.2, then 0.1. The buffer doesn't
// grow, so it needs spare room at the end for the tail.
void Buffer::echo(double delay, double feedback, double mix) {
    const std::size_t d = static_cast<std::size_t>(delay * rate_) * static_cast<std::size_t>(channels_);
    if (d == 0) return;
    std::vector<float> wet(data_.size(), 0.0f);
    for (std::size_t i = d; i < data_.size(); ++i) {
        // Ping-pong in stereo: the echo crosses sides.
        const std::size_t src = channels_ == 2 ? ((i - d) ^ 1u) : i - d;
        // Going forwards matters: wet[src] is an earlier sample, already finished, and carries the
        // previous repeats.
        wet[i] = static_cast<float>((data_[src] + wet[src]) * feedback);
    }
    for (std::size_t i = 0; i < data_.size(); ++i) data_[i] += static_cast<float>(wet[i] * mix);
}

void Buffer::normalise(double peak) {
    float m = 0;
    for (float v : data_) m = std::max(m, std::fabs(v));
    // Silence is left as it is, since the gain would divide by zero.
    if (m <= 0) return;
    const float g = static_cast<float>(peak / m);
    for (float& v : data_) v *= g;
}

void Buffer::wrapTail(std::size_t loopFrames) {
    const std::size_t n = loopFrames * static_cast<std::size_t>(channels_);
    if (data_.size() <= n) {
        data_.resize(n, 0.0f);
        return;
    }
    // The modulo lets a tail longer than the loop wrap more than once: with n = 8, sample 17 lands
    // on 1. Reads stay at or above n and writes below it, so no folded sample is read again.
    for (std::size_t i = n; i < data_.size(); ++i) data_[(i - n) % n] += data_[i];
    data_.resize(n);
}

void writeWav(const std::string& file, const Buffer& b) {
    prepareFile(file);
    const auto& d = b.data();
    const uint32_t dataBytes = static_cast<uint32_t>(d.size() * 2);
    std::string out;
    // Writes the low byte first, as WAV requires, whatever the host's byte order.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto u16 = [&](uint16_t v) {
        out += static_cast<char>(v & 0xFF);
        out += static_cast<char>(v >> 8);
    };
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: the 44-byte header counts as 36.
    u32(36 + dataBytes);
    out += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(static_cast<uint16_t>(b.channels()));
    u32(static_cast<uint32_t>(b.rate()));
    u32(static_cast<uint32_t>(b.rate() * b.channels() * 2));
    u16(static_cast<uint16_t>(b.channels() * 2));
    u16(16);
    out += "data";
    u32(dataBytes);
    for (float v : d) {
        // Clamping comes before the conversion so that loud samples flatten instead of wrapping
        // round; -1 becomes -32767.
        const int s = static_cast<int>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
        u16(static_cast<uint16_t>(static_cast<int16_t>(s)));
    }
    const std::string tmp = file + ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary);
        f << out;
        if (!f) throw std::runtime_error("cannot write " + file);
    }
    std::filesystem::rename(tmp, file);
}

void writeOgg(const std::string& file, const Buffer& b, float quality) {
    prepareFile(file);
    const std::string tmp = file + ".tmp";
    FILE* out = std::fopen(tmp.c_str(), "wb");
    if (!out) throw std::runtime_error("cannot write " + file);
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, b.channels(), b.rate(), quality)) throw std::runtime_error("vorbis set-up failed");
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "TITLE", std::filesystem::path(file).stem().string().c_str());
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 0x4B454C54); // fixed serial: reproducible files
    ogg_packet header, headerComm, headerCode;
    // The three header packets must enter the stream in this order, ahead of the audio.
    vorbis_analysis_headerout(&vd, &vc, &header, &headerComm, &headerCode);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &headerComm);
    ogg_stream_packetin(&os, &headerCode);
    ogg_page og;
    // Flushing forces the headers out now, so that audio begins on a fresh page, as Ogg Vorbis
    // requires.
    while (ogg_stream_flush(&os, &og)) {
        std::fwrite(og.header, 1, static_cast<size_t>(og.header_len), out);
        std::fwrite(og.body, 1, static_cast<size_t>(og.body_len), out);
    }
    const auto& d = b.data();
    const std::size_t frames = b.frames();
    const std::size_t chunk = 4096;
    bool eos = false;
    for (std::size_t pos = 0; !eos;) {
        // A count of 0 marks the end of the input: 10000 frames go in as 4096, 4096, 1808 and then
        // 0, which tells the encoder to finish.
        const std::size_t n = std::min(chunk, frames - pos);
        if (n == 0) {
            vorbis_analysis_wrote(&vd, 0);
        } else {
            // The encoder wants one array per channel, so the interleaved samples are separated
            // here.
            float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            for (std::size_t i = 0; i < n; ++i)
                for (int c = 0; c < b.channels(); ++c)
                    buf[c][i] = d[(pos + i) * static_cast<std::size_t>(b.channels()) + static_cast<std::size_t>(c)];
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            pos += n;
        }
        // One chunk may complete several blocks or none, so drain all that are ready before
        // submitting more.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og)) {
                    std::fwrite(og.header, 1, static_cast<size_t>(og.header_len), out);
                    std::fwrite(og.body, 1, static_cast<size_t>(og.body_len), out);
                    if (ogg_page_eos(&og)) eos = true;
                }
            }
        }
        if (n == 0 && !eos) {
            // Flush whatever is left after the end-of-stream packet.
            while (ogg_stream_flush(&os, &og)) {
                std::fwrite(og.header, 1, static_cast<size_t>(og.header_len), out);
                std::fwrite(og.body, 1, static_cast<size_t>(og.body_len), out);
            }
            eos = true;
        }
    }
    // Clear in this order: the block and the encoder state refer to vi, which therefore goes last.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    const bool ok = std::fclose(out) == 0;
    if (!ok) throw std::runtime_error("cannot write " + file);
    std::filesystem::rename(tmp, file);
}

} // namespace keltotools::audio
