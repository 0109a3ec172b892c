// The still run of the window check: the game brought to a screen where
// nothing moves (the title after its fade, the play hub, or a settled level
// where only the idle clips play), then left to its own main loop as a player
// leaves it, while the process's CPU time per wall second is measured.
#include "StillRun.h"

#include <algorithm>
#include <cstdio>

#include "plat/LaunchClock.h"
#include "plat/Render.h"
#include "plat/Services.h"
#include "plat/Runtime.h"
#include "plat/Timers.h"
#include "states/NoteState.h"
#include "states/PlayHubState.h"
#include "states/TitleState.h"

namespace windowcheck {

namespace {

using namespace kelto;

/// The level's board, and so its monsters and their idle clips, follow from this seed.
constexpr uint64_t kSeed = 18;

using plat::cpuSeconds;
using plat::wallSeconds;

/// From a first start to the play hub: the warning note is read on the way.
bool toHub(WindowCheck& w) {
    w.click("title_playbutton");
    if (!w.reach<NoteState>("warning")) return false;
    w.click("hud_okbutton");
    if (!w.reach<TitleState>("title after the warning")) return false;
    w.click("title_playbutton");
    return w.reach<PlayHubState>("hub");
}

/// From the hub to the placement game's first level, its note read and the board settled.
bool toLevel(WindowCheck& w) {
    w.step(0.5);
    w.click("hub_playbutton");
    if (!w.reach<NoteState>("placement note")) return false;
    w.click("hud_okbutton");
    return expect(w, w.waitFor(gameOnTop, 3) && settle(w), "the placement game never settles");
}

} // namespace

void stillRun(WindowCheck& w, const std::string& screen, double seconds) {
    plat::Random::seed(kSeed);
    if (!w.reach<TitleState>("title", 15)) return;
    w.step(7.0);   // the title's fade-in and the loader's loading picture are gone
    if (screen != "title" && !toHub(w)) return;
    if (screen == "level" && !toLevel(w)) return;

    // The main loop runs on its own: five seconds to let the screen come to rest, then the measure.
    auto& rt = w.rt();
    long presents = 0;
    double cpu0 = 0, wall0 = 0, cpu = 0, wall = 0;
    long calls0 = 0, calls = 0, copies0 = 0, copies = 0, made0 = 0, made = 0;
    const int counter = rt.stage().addEventListener(plat::RuntimeEvents::Presented, [&](plat::Event&) { ++presents; });
    plat::MsTimer begin(5000, [&] {
        presents = 0;
        cpu0 = cpuSeconds();
        wall0 = wallSeconds();
        calls0 = plat::RenderContext::drawCalls();
        copies0 = plat::RenderContext::cacheCounts().copies;
        made0 = plat::RenderContext::cacheCounts().made;
    });
    plat::MsTimer end(5000 + static_cast<int>(seconds * 1000), [&] {
        cpu = cpuSeconds() - cpu0;
        wall = wallSeconds() - wall0;
        calls = plat::RenderContext::drawCalls() - calls0;
        copies = plat::RenderContext::cacheCounts().copies - copies0;
        made = plat::RenderContext::cacheCounts().made - made0;
        rt.exit();
    });
    begin.start();
    end.start();
    rt.run();
    rt.stage().removeEventListener(counter);
    if (!expect(w, wall > 0, "the still " + screen + " was never measured")) return;
    const double frames = static_cast<double>(std::max(1L, presents));
    std::printf("still %s: %.4f core over %.1f s, %.1f frames presented a second; a frame: %.0f drawing calls, "
                "%.1f cached layers copied, %.1f made\n",
                screen.c_str(), cpu / wall, wall, static_cast<double>(presents) / wall, static_cast<double>(calls) / frames,
                static_cast<double>(copies) / frames, static_cast<double>(made) / frames);
}

} // namespace windowcheck
