// Synthesises every sound effect as a short mono WAV.
#include "Synth.h"

#include "assets/AssetNames.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

namespace {

using namespace keltotools::audio;
namespace an = kelto::assetnames;

// main walks the shared list of sound names, finds the recipe of the same name, mixes its tones
// into a fresh buffer, levels the result and writes one file per name. The recipes are plain data
// built by recipes() from three small helpers for pitched tones, filtered noise and bells.
// Vibrato, tremolo, attack and similar settings are set on the returned Tone before it goes into a
// recipe. The name list drives the run: a listed name without a recipe stops it, while a recipe
// that is not listed is never rendered.
constexpr int kRate = 22050;

// seconds sets the buffer length and is given separately from the tones, so it has to cover the
// last tone with its release. It also affects levelling in main, as trailing silence lowers the
// average.
struct Recipe {
    double seconds;
    std::vector<Tone> tones;
};

// Fields without a parameter keep the defaults of Tone. The pitch runs from f0 to f1; pass the
// same value twice for a steady note.
Tone tone(double start, double dur, Wave w, double f0, double f1, double amp, double decay = 0) {
    Tone t;
    t.start = start;
    t.dur = dur;
    t.wave = w;
    t.f0 = f0;
    t.f1 = f1;
    t.amp = amp;
    t.decay = decay;
    return t;
}

// The cutoff and decay order is easy to mix up: lp1 and decay come before hp, so a highpass needs
// both written out, as in noise(0, 0.03, 0.9, 9000, 0, 0, 2000). Both pitches are passed as 1 just
// to fill tone's parameters.
Tone noise(double start, double dur, double amp, double lp, double lp1 = 0, double decay = 0, double hp = 0) {
    Tone t = tone(start, dur, Wave::Noise, 1, 1, amp, decay);
    t.lowpass = lp;
    t.lowpass1 = lp1;
    t.highpass = hp;
    return t;
}

// A short strike whose ring is carried by the release. The release shrinks as decay grows: decay 5
// gives 0.6 s and decay 10 gives 0.3 s. decay must not be zero, since it is a divisor.
Tone bell(double start, double f, double amp, double decay) {
    Tone t = tone(start, 0.05, Wave::Sine, f, f, amp, decay);
    t.release = 3.0 / decay;
    return t;
}

// Keys must match the entries of kSounds exactly, spaces, case and punctuation included, because
// the same string also becomes the file name.
std::map<std::string, Recipe> recipes() {
    std::map<std::string, Recipe> r;
    // Assigns by name, so a second recipe under the same name silently replaces the first.
    auto add = [&](const std::string& name, double secs, std::vector<Tone> tones) { r[name] = Recipe{secs, std::move(tones)}; };

    add("Attack", 0.25, {noise(0, 0.12, 0.7, 5000, 800, 18), tone(0, 0.15, Wave::Sine, 170, 60, 0.8, 14)});
    add("Bite", 0.3, {noise(0, 0.03, 0.8, 6000), noise(0.09, 0.03, 0.8, 6000), tone(0, 0.2, Wave::Saw, 320, 150, 0.35, 10)});
    {
        // Blocks like this one keep a named Tone local while it gets the settings that the helpers
        // have no parameters for.
        Tone s = tone(0, 0.7, Wave::Saw, 620, 420, 0.5);
        s.vibHz = 9;
        s.vibDepth = 1.2;
        s.lowpass = 2600;
        add("Kelto Scream", 0.85, {s, tone(0, 0.1, Wave::Saw, 400, 900, 0.35)});
    }
    // Each note starts as the one before it ends, at 0, 0.06 and 0.12 s, and only the last fades
    // with a decay.
    add("Pickup", 0.3, {tone(0, 0.06, Wave::Triangle, 880, 880, 0.6), tone(0.06, 0.06, Wave::Triangle, 1175, 1175, 0.6),
                        tone(0.12, 0.12, Wave::Triangle, 1568, 1568, 0.6, 12)});
    {
        Tone s = tone(0, 0.7, Wave::Sine, 300, 1200, 0.55);
        s.tremHz = 14;
        s.tremDepth = 0.4;
        add("levelend", 0.9, {s, tone(0.35, 0.4, Wave::Triangle, 600, 2400, 0.25, 4)});
    }
    add("Cooldown", 0.7, {bell(0, 1320, 0.5, 7), bell(0, 1980, 0.25, 9), bell(0.08, 2640, 0.15, 10)});
    add("Walk", 0.1, {noise(0, 0.05, 0.7, 900, 300, 50), tone(0, 0.05, Wave::Sine, 140, 90, 0.4, 40)});
    add("Combo_Down", 0.4, {tone(0, 0.3, Wave::Triangle, 660, 330, 0.6, 4), tone(0.05, 0.3, Wave::Triangle, 495, 247, 0.3, 4)});
    {
        std::vector<Tone> t{noise(0, 0.45, 0.8, 5000, 500, 6)};
        // Six rising blips over the noise, each higher than the last: the first sweeps 500 to 900
        // Hz at 0.08 s, the sixth 950 to 1500 Hz at 0.38 s.
        for (int i = 0; i < 6; ++i) t.push_back(tone(0.08 + i * 0.06, 0.04, Wave::Sine, 500 + i * 90, 900 + i * 120, 0.25, 30));
        add("effect_splash", 0.6, t);
    }
    add("Select", 0.14, {tone(0, 0.05, Wave::Square, 990, 990, 0.35), tone(0.05, 0.06, Wave::Square, 1320, 1320, 0.35, 20)});
    add("Click", 0.05, {tone(0, 0.02, Wave::Sine, 1800, 1200, 0.7, 120), noise(0, 0.005, 0.4, 8000)});
    add("backButtonPress", 0.12, {tone(0, 0.08, Wave::Sine, 700, 480, 0.7, 20)});
    add("cantcast", 0.3, {tone(0, 0.09, Wave::Square, 200, 190, 0.4), tone(0.13, 0.12, Wave::Square, 160, 150, 0.4, 8)});
    {
        std::vector<Tone> t;
        const double notes[] = {523.25, 659.25, 783.99, 1046.5, 1318.5};
        // The notes are 0.1 s long but start 0.08 s apart, so neighbours overlap slightly. The
        // last ends at 0.42 s, just after the bells below begin at 0.4 s.
        for (int i = 0; i < 5; ++i) t.push_back(tone(i * 0.08, 0.1, Wave::Triangle, notes[i], notes[i], 0.45, 5));
        for (int i = 0; i < 8; ++i) t.push_back(bell(0.4 + i * 0.05, 2000 + i * 230, 0.12, 12));
        add("Learn_Spell", 1.1, t);
    }
    {
        // The sine added below runs an octave under this one, 55 to 52 Hz against 110 to 104 Hz,
        // and stays steady while this one pulses.
        Tone h = tone(0, 0.55, Wave::Saw, 110, 104, 0.5);
        h.tremHz = 7;
        h.tremDepth = 0.6;
        h.lowpass = 700;
        add("Guardian", 0.65, {h, tone(0, 0.55, Wave::Sine, 55, 52, 0.5)});
    }
    {
        Tone m = tone(0, 0.3, Wave::Triangle, 700, 620, 0.6);
        m.vibHz = 11;
        m.vibDepth = 0.8;
        add("Meow!", 0.4, {tone(0, 0.08, Wave::Triangle, 620, 1100, 0.6), m});
    }
    {
        std::vector<Tone> t{noise(0, 0.5, 0.6, 2500, 900, 3, 300)};
        // Ten crackles of 10 ms, from 0.03 to 0.435 s. The two zeros fill lp1 and decay so that
        // 2000 reaches the highpass.
        for (int i = 0; i < 10; ++i) t.push_back(noise(0.03 + i * 0.045, 0.01, 0.6, 9000, 0, 0, 2000));
        t.push_back(tone(0, 0.3, Wave::Saw, 90, 140, 0.3, 5));
        add("Set Flame", 0.65, t);
    }
    {
        std::vector<Tone> t;
        // Three identical sweeps placed end to end, finishing at 0.48 s.
        for (int i = 0; i < 3; ++i) {
            Tone s = tone(i * 0.16, 0.16, Wave::Triangle, 400, 900, 0.45);
            t.push_back(s);
        }
        add("Rotisserie", 0.6, t);
    }
    add("Ice", 0.6, {bell(0, 2093, 0.3, 8), bell(0.03, 2637, 0.3, 9), bell(0.06, 3136, 0.2, 10), noise(0, 0.2, 0.35, 9000, 0, 15, 3000)});
    {
        std::vector<Tone> t;
        // Climbs in whole tones, six to the octave. The division by 12.0 is floating point, while
        // i / 6 is an integer division that adds an octave from the seventh bell on: i = 5 gives
        // 2^(10/12) and i = 6 gives 2^1, or 2093 Hz.
        for (int i = 0; i < 12; ++i) t.push_back(bell(i * 0.07, 1046.5 * std::pow(2.0, (i % 6) * 2 / 12.0 + i / 6), 0.18, 6));
        add("Fairy Heal", 1.3, t);
    }
    add("Ice_Wall", 0.55, {noise(0, 0.25, 0.8, 7000, 1500, 10), tone(0, 0.3, Wave::Sine, 220, 90, 0.6, 9), bell(0.05, 1760, 0.2, 10)});
    {
        // The lowpass opens from 400 to 2500 Hz behind a slow attack, so the wind swells in; the
        // second noise closes its filter again from 0.3 s.
        Tone w = noise(0, 0.9, 0.8, 400, 2500);
        w.attack = 0.2;
        w.tremHz = 3;
        w.tremDepth = 0.5;
        add("Gale", 1.05, {w, noise(0.3, 0.6, 0.4, 3000, 600, 2)});
    }
    add("Monster_Throw_Stone", 0.3, {noise(0, 0.22, 0.6, 800, 3500, 6), tone(0.18, 0.05, Wave::Sine, 300, 200, 0.4, 40)});
    {
        Tone s = tone(0, 0.6, Wave::Saw, 520, 180, 0.45);
        s.vibHz = 6;
        s.vibDepth = 1.5;
        s.lowpass = 1500;
        add("LichSap", 0.75, {s, noise(0, 0.6, 0.2, 1200, 300, 3)});
    }
    add("Bomb", 0.9, {noise(0, 0.7, 1.0, 1800, 200, 5), tone(0, 0.5, Wave::Sine, 90, 30, 0.9, 5)});
    add("SlimeLaunch", 0.3, {tone(0, 0.22, Wave::Sine, 200, 800, 0.7, 6)});
    add("SlimeFlatten", 0.3, {tone(0, 0.2, Wave::Sine, 420, 90, 0.7, 8), noise(0, 0.12, 0.4, 1500, 300, 20)});
    {
        Tone roar = noise(0, 0.9, 0.7, 500, 900);
        roar.attack = 0.15;
        add("Blazing", 1.05, {roar, tone(0, 0.9, Wave::Saw, 80, 95, 0.3, 1)});
    }
    add("Rocket", 0.65, {noise(0, 0.55, 0.7, 600, 5000, 2, 200), tone(0, 0.5, Wave::Saw, 120, 400, 0.25, 3)});
    {
        Tone c = tone(0, 0.55, Wave::Sine, 320, 300, 0.6);
        c.vibHz = 8;
        c.vibDepth = 4;
        add("current", 0.65, {c, noise(0, 0.5, 0.25, 700, 1500, 2)});
        // Copies the tone above with its vibrato and its f1 of 300, so this shorter version falls
        // from 380 to 300 Hz.
        Tone c2 = c;
        c2.dur = 0.3;
        c2.f0 = 380;
        add("current_walk", 0.4, {c2});
    }
    {
        std::vector<Tone> t;
        for (int i = 0; i < 4; ++i) {
            // Each syllable starts 15 Hz lower than the last, from 420 down to 375 Hz, with 0.05 s
            // between the end of one and the start of the next.
            Tone h = tone(i * 0.13, 0.08, Wave::Saw, 420 - i * 15, 360 - i * 15, 0.5, 10);
            h.lowpass = 1400;
            t.push_back(h);
        }
        add("Laugh", 0.65, t);
    }
    {
        Tone g = tone(0, 0.6, Wave::Saw, 85, 75, 0.6);
        g.tremHz = 24;
        g.tremDepth = 0.7;
        g.lowpass = 900;
        add("Troggle", 0.7, {g});
    }
    {
        Tone roar = tone(0, 0.9, Wave::Saw, 75, 55, 0.6, 1.5);
        roar.lowpass = 800;
        roar.vibHz = 5;
        roar.vibDepth = 0.5;
        add("Abomination", 1.05, {roar, noise(0, 0.8, 0.4, 900, 400, 2)});
    }
    add("abomination_nodamage", 0.25, {tone(0, 0.18, Wave::Sine, 130, 60, 0.8, 14), noise(0, 0.05, 0.3, 800)});
    add("OrbCollect", 0.8, {bell(0, 1046.5, 0.4, 5), bell(0.08, 1568, 0.35, 5), bell(0.16, 2093, 0.3, 5)});
    // Blazing_On and Blazing_Off mirror each other: the noise filter opens from 300 to 4000 Hz
    // here and closes over the same range there. A change to one usually calls for the same change
    // in the other.
    add("Blazing_On", 0.45, {noise(0, 0.35, 0.7, 300, 4000, 3), tone(0, 0.3, Wave::Saw, 100, 250, 0.3, 4)});
    add("Blazing_Off", 0.45, {noise(0, 0.35, 0.7, 4000, 300, 4), tone(0, 0.3, Wave::Saw, 250, 80, 0.3, 5)});
    add("Rush", 0.3, {noise(0, 0.22, 0.7, 1500, 7000, 6, 500)});
    {
        std::vector<Tone> t;
        const double fs[] = {300, 520, 410, 610, 350, 700, 460};
        // Each blip rises to 1.6 times its starting pitch, so the first goes from 300 to 480 Hz.
        // The loop bound has to match the length of fs.
        for (int i = 0; i < 7; ++i) t.push_back(tone(i * 0.1, 0.06, Wave::Sine, fs[i], fs[i] * 1.6, 0.35, 25));
        t.push_back(noise(0, 0.7, 0.25, 900, 400, 2));
        add("squid_summon", 0.85, t);
    }
    add("squidattack", 0.35, {noise(0, 0.2, 0.7, 1200, 300, 10), tone(0, 0.25, Wave::Sine, 320, 140, 0.5, 10)});
    add("bat_summon", 0.45, {tone(0, 0.04, Wave::Sine, 3200, 2600, 0.5), tone(0.12, 0.04, Wave::Sine, 3400, 2700, 0.5),
                             tone(0.24, 0.05, Wave::Sine, 3000, 2400, 0.5), noise(0, 0.4, 0.15, 2000, 0, 4)});
    add("heavy_land", 0.4, {tone(0, 0.3, Wave::Sine, 95, 40, 0.9, 9), noise(0, 0.15, 0.6, 500, 200, 14)});
    add("crush", 0.45, {noise(0, 0.2, 0.8, 4000, 600, 12), tone(0, 0.3, Wave::Sine, 110, 45, 0.8, 8),
                        noise(0.05, 0.02, 0.6, 8000), noise(0.1, 0.02, 0.6, 8000)});
    add("Bump", 0.15, {tone(0, 0.11, Wave::Sine, 190, 120, 0.8, 18)});
    add("brutebump", 0.25, {tone(0, 0.2, Wave::Sine, 115, 55, 0.9, 12), noise(0, 0.06, 0.5, 700)});
    add("DashSwap", 0.35, {tone(0, 0.12, Wave::Triangle, 400, 1400, 0.5), tone(0.14, 0.14, Wave::Triangle, 1400, 400, 0.5, 6)});
    {
        std::vector<Tone> t{tone(0, 0.1, Wave::Triangle, 523.25, 523.25, 0.5), tone(0.12, 0.1, Wave::Triangle, 659.25, 659.25, 0.5)};
        // The three notes sound together after the two single ones, each at a lower amplitude
        // because they add up.
        for (double f : {523.25, 659.25, 783.99}) t.push_back(tone(0.24, 0.45, Wave::Triangle, f, f, 0.35, 3));
        add("objective", 0.85, t);
    }
    add("sewer_pipe_fall", 0.8, {bell(0, 410, 0.4, 5), bell(0, 1130, 0.3, 6), bell(0, 1720, 0.2, 7), noise(0, 0.03, 0.6, 7000)});
    add("sewer_pipe_fall2", 1.0, {bell(0, 260, 0.45, 4), bell(0, 740, 0.3, 5), bell(0, 1290, 0.2, 6), noise(0, 0.06, 0.7, 5000),
                                 tone(0, 0.3, Wave::Sine, 80, 40, 0.6, 6)});
    {
        Tone rumble = noise(0, 1.4, 0.9, 160);
        rumble.attack = 0.2;
        rumble.tremHz = 9;
        rumble.tremDepth = 0.6;
        add("sewer_earthquake", 1.6, {rumble, tone(0, 1.4, Wave::Sine, 45, 38, 0.5, 1)});
    }
    add("kelto_fall", 0.9, {tone(0, 0.8, Wave::Triangle, 1200, 200, 0.55, 1), noise(0, 0.8, 0.2, 800, 3000)});
    add("doot", 0.06, {tone(0, 0.035, Wave::Square, 520, 520, 0.25, 40)});
    add("Skill_Jump", 0.3, {tone(0, 0.25, Wave::Sine, 250, 900, 0.6, 6)});
    add("Bomb_Lay", 0.2, {tone(0, 0.12, Wave::Sine, 220, 110, 0.7, 20), noise(0, 0.03, 0.4, 2000)});
    add("Hit5", 0.2, {noise(0, 0.08, 0.8, 3000, 500, 25), tone(0, 0.12, Wave::Sine, 200, 80, 0.6, 20)});
    add("floe_crack", 0.25, {noise(0, 0.03, 0.9, 9000, 0, 0, 2000), noise(0.05, 0.02, 0.7, 9000, 0, 0, 2500),
                             noise(0.09, 0.08, 0.5, 5000, 1500, 30, 800)});
    return r;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <data root>\n", argv[0]);
        return 2;
    }
    const std::string root = argv[1];
    try {
        const auto all = recipes();
        int count = 0;
        for (std::string_view nameView : an::kSounds) {
            const std::string name(nameView);
            auto it = all.find(name);
            if (it == all.end()) throw std::runtime_error("no recipe for sound " + name);
            Buffer b(kRate, it->second.seconds);
            // Starts again at 1 for each sound, so a sound depends on its own recipe and not on
            // its place in kSounds. Reordering tones within a recipe does change their seeds.
            uint64_t seed = 1;
            for (const Tone& t : it->second.tones) b.add(t, seed++);
            // Peak-normalised, then steady tones are brought down to a common
            // loudness so that no effect shouts over the others; the typing
            // blip plays once per letter and stays softer still.
            b.normalise(0.85);
            double sum = 0;
            for (float v : b.data()) sum += static_cast<double>(v) * v;
            // The mean covers the whole buffer, silence included, so short clicks come out low and
            // usually keep their full peak.
            const double rms = std::sqrt(sum / static_cast<double>(b.data().size()));
            const double target = name == "doot" ? 0.12 : 0.22;
            // Turns down, never up, and a silent buffer does not reach the division. An RMS of
            // 0.34 against 0.22 scales the samples by about 0.65, taking the peak from 0.85 to
            // about 0.55.
            if (rms > target)
                for (float& v : b.data()) v = static_cast<float>(v * target / rms);
            writeWav(root + "/assets/sound/" + name + ".wav", b);
            ++count;
        }
        std::printf("sounds: %d effects\n", count);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kelto_sounds: %s\n", e.what());
        return 1;
    }
    return 0;
}
