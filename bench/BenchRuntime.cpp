/*
 * Prepares the game to run without a window or sound, and moves it on frame by frame for the
 * benchmarks. The set-up must have returned true before a frame is stepped, since both work on the
 * one shared runtime.
 */
#include "BenchRuntime.h"

#include <cstdlib>

#include "TestBoard.h"
#include "plat/Clock.h"
#include "plat/Runtime.h"
#include "plat/Timers.h"
#include "plat/Tween.h"
#include "progress/SavedClasses.h"

namespace kelto::bench {

bool headlessGameRuntime(int windowWidth, int windowHeight) {
    // A static local is initialised once, so a failure is kept as well: later calls return false
    // without trying again.
    static const bool ok = [windowWidth, windowHeight] {
        if (!testboard::loadAtlasesOnce(KELTO_DATA_DIR)) return false;
        auto& runtime = plat::Runtime::get();
        // A runtime that is already up keeps its own size and gets no shutdown handler from here.
        if (!runtime.initialized()) {
            plat::RuntimeConfig cfg;
            cfg.headless = true;
            cfg.realAudio = false;
            cfg.windowWidth = windowWidth;
            cfg.windowHeight = windowHeight;
            if (!runtime.init(cfg)) return false;
            std::atexit([] { plat::Runtime::get().shutdown(); });
        }
        registerSavedClasses();
        return true;
    }();
    return ok;
}

void logicFrame() {
    constexpr double kFrame = 1.0 / 60.0;
    plat::Clock::advance(kFrame);
    // This clock counts in milliseconds, the others in seconds.
    plat::MsTimer::advanceAll(kFrame * 1000);
    plat::Tweener::advance(kFrame);
    plat::Runtime::get().display().scheduler().advanceTime(kFrame);
    plat::Event enterFrame(plat::RuntimeEvents::EnterFrame);
    plat::Runtime::get().stage().dispatchEvent(enterFrame);
}

}  // namespace kelto::bench
