// Composes and encodes one looping music track. The composition is generated
// from a seeded random walk over a chord progression, so every track is the
// same on every build.
#include "Synth.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace keltotools::audio;

// main looks up each track named on the command line in the style table, has compose render it
// into a two-channel buffer and writes the result under the data root. compose first draws four
// one-bar motifs, then goes bar by bar and adds pad, bass, arpeggio, lead and drum tones to the
// same buffer. The melody's scale degree and the tone seed run on from bar to bar, so a change to
// an early bar can alter the later ones. Echo, loop wrap and normalising follow once the last tone
// is in.
constexpr int kRate = 44100;

// The rows in styles() fill this struct by position, so a field added or moved here must be added
// or moved in each row too. scale and chords must not be empty, because noteOf and compose take
// remainders by their sizes.
struct Style {
    double bpm;
    int root;                  ///< MIDI note of the key
    std::vector<int> scale;    ///< semitones
    // Reused from the start when there are more bars than chords: with 12 bars and 8 chords, bars
    // 8 to 11 play chords 0 to 3 again.
    std::vector<int> chords;   ///< scale degrees, one per bar
    int bars;
    Wave lead, pad;
    int drums;                 ///< 0 none, 1 light, 2 full, 3 driving
    bool arp;
    double leadDensity;        ///< chance of a note on each eighth
    double echo;               ///< echo mix
    uint64_t seed;
};

// The scales start at 0 and have seven steps, so degree 7 is the key note an octave up, and adding
// 2 and 4 to a degree stacks a triad on it.
const std::vector<int> kMajor{0, 2, 4, 5, 7, 9, 11};
const std::vector<int> kMinor{0, 2, 3, 5, 7, 8, 10};
const std::vector<int> kDorian{0, 2, 3, 5, 7, 9, 10};
const std::vector<int> kPhrygian{0, 1, 3, 5, 7, 8, 10};

// Keys are track file names without their extension. Two rows with the same seed and leadDensity
// would draw identical motifs, so each row has a seed of its own.
std::map<std::string, Style> styles() {
    return {
        {"titlescreen", {100, 62, kMajor, {0, 4, 5, 3, 0, 4, 3, 4}, 16, Wave::Triangle, Wave::Saw, 1, true, 0.45, 0.25, 11}},
        {"argoopening", {70, 60, kPhrygian, {0, 1, 0, 6, 0, 1, 5, 6}, 12, Wave::Sine, Wave::Saw, 0, false, 0.25, 0.35, 12}},
        {"opening", {110, 67, kMajor, {0, 3, 4, 0, 5, 3, 1, 4}, 16, Wave::Square, Wave::Saw, 2, true, 0.5, 0.2, 13}},
        {"quillsh", {90, 65, kMajor, {0, 5, 3, 4}, 12, Wave::Triangle, Wave::Triangle, 1, true, 0.35, 0.3, 14}},
        {"storygameplay", {118, 57, kMinor, {0, 5, 6, 4, 0, 5, 3, 4}, 16, Wave::Square, Wave::Saw, 2, true, 0.5, 0.2, 15}},
        {"gameplay1", {124, 64, kDorian, {0, 3, 0, 6, 0, 3, 4, 6}, 16, Wave::Pulse25, Wave::Saw, 2, true, 0.55, 0.2, 16}},
        {"gameplay3", {112, 59, kMinor, {0, 6, 5, 4, 0, 2, 5, 4}, 16, Wave::Triangle, Wave::Saw, 2, true, 0.4, 0.4, 17}},
        {"argoencounter", {132, 62, kMinor, {0, 0, 5, 4, 0, 0, 6, 4}, 16, Wave::Saw, Wave::Saw, 3, false, 0.5, 0.2, 18}},
        {"argodialogue", {80, 66, kPhrygian, {0, 1, 5, 0, 0, 1, 6, 4}, 12, Wave::Sine, Wave::Saw, 1, false, 0.3, 0.35, 19}},
        {"finalboss", {150, 64, kMinor, {0, 5, 2, 6, 0, 5, 6, 4}, 24, Wave::Square, Wave::Saw, 3, true, 0.6, 0.15, 20}},
        {"staffroll", {96, 60, kMajor, {0, 4, 5, 3, 0, 3, 4, 4}, 16, Wave::Triangle, Wave::Saw, 1, true, 0.45, 0.3, 21}},
        {"gameover", {108, 58, kMajor, {0, 3, 4, 0, 5, 3, 4, 4}, 12, Wave::Square, Wave::Saw, 2, true, 0.5, 0.25, 22}},
        {"lose", {72, 57, kMinor, {0, 5, 3, 4, 0, 5, 6, 4}, 8, Wave::Sine, Wave::Saw, 0, false, 0.3, 0.35, 23}},
    };
}

struct Rand {
    uint64_t s;
    double unit() {
        // The unsigned product wraps modulo 2^64, which the generator relies on.
        s = s * 6364136223846793005ull + 1442695040888963407ull;
        // The shift keeps the top 53 bits, as many as a double holds exactly, and the factor is
        // 2^-53. The result is at least 0 and below 1.
        return static_cast<double>(s >> 11) * (1.0 / 9007199254740992.0);
    }
    // Gives 0 to n - 1; n must be positive.
    int pick(int n) { return static_cast<int>(unit() * n) % n; }
};

// Turns a scale degree into a MIDI note; degrees outside the scale move by whole octaves, rounding
// down for negatives. With root 60 and kMajor at octave 0, degree 8 gives 60 + 12 + 2 = 74, and
// degree -1 gives 60 - 12 + 11 = 59.
int noteOf(const Style& st, int degree, int octave) {
    const int n = static_cast<int>(st.scale.size());
    int oct = octave + (degree >= 0 ? degree / n : -((-degree + n - 1) / n));
    int d = ((degree % n) + n) % n;
    return st.root + 12 * oct + st.scale[static_cast<std::size_t>(d)];
}

Buffer compose(const Style& st) {
    const double beat = 60.0 / st.bpm, bar = 4 * beat;
    const double length = st.bars * bar;
    // Three seconds beyond the loop leave room for releases and echoes of the last bar, which
    // wrapTail deals with at the end.
    Buffer b(kRate, length + 3.0, 2);
    Rand rnd{st.seed * 0x9E3779B97F4A7C15ull};
    // Goes up with each tone added, so no two tones of a track share a seed. Inserting a tone
    // shifts the seeds of those after it.
    uint64_t seed = 1;
    int melodyDegree = 4;
    // The melody repeats with variation every 4 bars: generate a motif per
    // chord position in the cycle, reuse it on the second pass.
    std::vector<std::vector<std::pair<int, int>>> motifs; // (eighth index, degree offset)
    for (int m = 0; m < 4; ++m) {
        std::vector<std::pair<int, int>> motif;
        // unit() stands first in the condition, so it is drawn for each eighth, even the first,
        // which is kept regardless. A motif is therefore never empty and starts on the downbeat.
        // Offsets run from -2 to 2.
        for (int e = 0; e < 8; ++e)
            if (rnd.unit() < st.leadDensity || e == 0) motif.push_back({e, rnd.pick(5) - 2});
        motifs.push_back(motif);
    }
    for (int barIndex = 0; barIndex < st.bars; ++barIndex) {
        const double t0 = barIndex * bar;
        const int chord = st.chords[static_cast<std::size_t>(barIndex) % st.chords.size()];
        const int chordNotes[3] = {noteOf(st, chord, 0), noteOf(st, chord + 2, 0), noteOf(st, chord + 4, 0)};
        // Pad: the chord held through the bar, slightly detuned pairs.
        for (int k = 0; k < 3; ++k)
            for (double det : {-0.08, 0.08}) {
                Tone t;
                t.start = t0;
                t.dur = bar;
                t.wave = st.pad;
                // det is in semitones, so each chord note sounds twice, 0.16 semitone apart, and
                // the two beat slowly against each other.
                t.f0 = midiToHz(chordNotes[k] + det);
                t.amp = 0.05;
                t.attack = 0.25;
                t.release = 0.4;
                t.lowpass = 900;
                t.pan = (k - 1) * 0.5;
                b.add(t, seed++);
            }
        // Bass on the root: quarters or halves.
        const int steps = st.drums >= 2 ? 4 : 2;
        for (int q = 0; q < steps; ++q) {
            Tone t;
            t.start = t0 + q * bar / steps;
            t.dur = bar / steps * 0.8;
            t.wave = Wave::Triangle;
            // Two octaves below the chord root, with every second quarter an octave higher in the
            // fuller drum styles. For a root note of 64 the bar runs 40, 52, 40, 52; with two
            // steps it stays on 40.
            t.f0 = midiToHz(chordNotes[0] - 24 + ((q % 2 && st.drums >= 2) ? 12 : 0));
            t.amp = 0.35;
            t.decay = 2.5;
            t.release = 0.05;
            b.add(t, seed++);
        }
        // Arpeggio: sixteenths up and down the chord.
        if (st.arp)
            for (int s = 0; s < 16; ++s) {
                // Indexes into chordNotes, so entries must stay within 0 to 2. The pattern runs
                // twice per bar.
                static const int order[8] = {0, 1, 2, 1, 0, 2, 1, 2};
                Tone t;
                t.start = t0 + s * bar / 16;
                t.dur = bar / 16 * 0.6;
                t.wave = Wave::Sine;
                t.f0 = midiToHz(chordNotes[order[s % 8]] + 12);
                t.amp = 0.09;
                t.decay = 9;
                t.release = 0.05;
                t.pan = (s % 2) ? 0.45 : -0.45;
                b.add(t, seed++);
            }
        // Lead melody from the motif of this bar's place in the cycle.
        const auto& motif = motifs[static_cast<std::size_t>(barIndex) % 4];
        // True for bars 4 to 7, 12 to 15 and so on, where the opening step of the motif goes one
        // degree higher.
        const bool secondHalf = (barIndex / 4) % 2 == 1;
        for (std::size_t i = 0; i < motif.size(); ++i) {
            const auto [eighth, step] = motif[i];
            melodyDegree += step + (secondHalf && i == 0 ? 1 : 0);
            // Keep the line near the chord and within an octave and a half.
            if (melodyDegree > 10) melodyDegree -= 3;
            // A step moves the degree by -2 to 3, so these two corrections always bring it back to
            // 0 to 10: 13 becomes 10 and -2 becomes 1. The remainder below relies on it not being
            // negative.
            if (melodyDegree < 0) melodyDegree += 3;
            // The downbeat lands on a chord tone: melodyDegree 7 over chord 4 gives 4 + 1 * 2 = 6,
            // the chord's third. Later notes use the walking degree itself, which this does not
            // change.
            const int deg = (i == 0) ? chord + (melodyDegree % 3) * 2 : melodyDegree;
            // A note lasts 85% of the gap to the next one, or to the bar's end. With notes on
            // eighths 0 and 3 in a 2.4 s bar, the first lasts 3 * 0.3 * 0.85 = 0.765 s.
            const double next = i + 1 < motif.size() ? motif[i + 1].first : 8;
            Tone t;
            t.start = t0 + eighth * bar / 8;
            t.dur = (next - eighth) * bar / 8 * 0.85;
            t.wave = st.lead;
            t.f0 = midiToHz(noteOf(st, deg, 1));
            // A sine has no overtones and sounds fainter than the other waves at equal amplitude.
            t.amp = st.lead == Wave::Sine ? 0.22 : 0.13;
            t.attack = 0.01;
            t.decay = 1.2;
            t.release = 0.08;
            t.vibHz = 5.5;
            t.vibDepth = 0.15;
            t.lowpass = 3500;
            t.pan = 0.1;
            b.add(t, seed++);
        }
        // Drums.
        if (st.drums > 0)
            for (int e = 0; e < 8; ++e) {
                const double te = t0 + e * bar / 8;
                // Level 1 kicks on eighths 0 and 4, level 2 adds 5, and level 3 plays 0, 2, 4 and
                // 6, sharing 2 and 6 with the snare.
                const bool kick = e % 4 == 0 || (st.drums >= 3 && e % 2 == 0) || (st.drums == 2 && e == 5);
                const bool snare = st.drums >= 2 && (e == 2 || e == 6);
                if (kick) {
                    Tone k;
                    k.start = te;
                    k.dur = 0.12;
                    k.wave = Wave::Sine;
                    k.f0 = 130;
                    k.f1 = 42;
                    k.amp = 0.55;
                    k.decay = 14;
                    k.release = 0.03;
                    b.add(k, seed++);
                }
                if (snare) {
                    Tone n;
                    n.start = te;
                    n.dur = 0.12;
                    n.wave = Wave::Noise;
                    n.amp = 0.22;
                    n.decay = 22;
                    n.lowpass = 6000;
                    n.highpass = 400;
                    b.add(n, seed++);
                }
                Tone h;
                h.start = te;
                h.dur = 0.03;
                h.wave = Wave::Noise;
                h.amp = (e % 2 ? 0.05 : 0.08) * (st.drums == 1 ? 0.8 : 1);
                h.decay = 60;
                h.highpass = 6000;
                h.pan = 0.3;
                b.add(h, seed++);
            }
    }
    // The echo comes before the wrap so that repeats running past the loop end are there to be
    // wrapped. Normalising comes last because both steps can change the peak. At 100 bpm the delay
    // is 0.45 s.
    if (st.echo > 0) b.echo(beat * 0.75, 0.35, st.echo);
    b.wrapTail(static_cast<std::size_t>(std::lround(length * kRate)));
    b.normalise(0.8);
    return b;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <data root> <track.mp3>...\n", argv[0]);
        return 2;
    }
    const std::string root = argv[1];
    try {
        const auto all = styles();
        for (int i = 2; i < argc; ++i) {
            const std::string track = argv[i];
            // Only the stem selects the style; the argument itself, extension included, becomes
            // the output name.
            const std::string stem = std::filesystem::path(track).stem().string();
            auto it = all.find(stem);
            // Ends the run with exit code 1; tracks written earlier in the loop stay on disk.
            if (it == all.end()) throw std::runtime_error("no style for track " + track);
            const Buffer b = compose(it->second);
            writeOgg(root + "/assets/music/" + track, b, 0.1f);
            std::printf("%s: %.1f s\n", track.c_str(), static_cast<double>(b.frames()) / kRate);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kelto_music: %s\n", e.what());
        return 1;
    }
    return 0;
}
