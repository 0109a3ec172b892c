// The desktop entry: reads the command line, opens the window and runs the
// loader, which starts the game.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/Registry.h"
#include "plat/Assets.h"
#include "plat/LaunchClock.h"
#include "plat/Runtime.h"
#include "plat/Storage.h"
#include "shell/GameDataCheck.h"
#include "shell/Main.h"
#include "shell/Startup.h"
#include "states/TitleState.h"
#include "terrain/TerrainFactory.h"

namespace {

// The text is written by hand and shares nothing with the parsing below, so a new option in main
// or a changed default must be entered here as well.
void printHelp() {
    std::printf(
        "Usage: kelto [options]\n"
        "  --size WxH          the screen the game is laid out for, in pixels (default 360x640; 320x480\n"
        "                      gives the short screen); the window opens at the largest whole or half\n"
        "                      multiple of it that the desktop holds, and keeps the picture's shape when\n"
        "                      resized\n"
        "  --data DIR          folder holding the game's generated data (default: $KELTO_DATA_DIR, else\n"
        "                      the build's gamedata)\n"
        "  --measure-startup   print the time from process start to the first title frame on the screen\n"
        "                      and the peak memory by then, then exit\n"
        "  --verbose           trace what start-up measured (also KELTO_VERBOSE=1)\n"
        "  --help              print this help and exit\n"
        "Keys: F11 or Alt+Enter switches full screen on and off.\n"
        "Environment:\n"
        "  KELTO_DATA_DIR      the game data folder, as --data (which wins over it)\n"
        "  SDL_VIDEODRIVER     dummy runs the game without a window\n"
        "Saves are kept in $XDG_DATA_HOME/Kelto/Kelto/ (by default ~/.local/share/Kelto/Kelto/), one\n"
        "<store>.store file each. One copy of the game runs on a saves folder at a time.\n");
}

// The two minimums differ by axis while the maximum is shared, so 160x240 passes and 240x160 is
// refused for its height. Both ends of the range are allowed.
constexpr int kMinWidth = 160, kMinHeight = 240, kMaxSide = 8192;

/// "" when `s` is a screen size WxH within the limits (then put into w and h); else what is wrong.
std::string parseSize(const char* s, int& w, int& h) {
    int a = 0, b = 0;
    char x = 0;
    int used = 0;
    // A full match counts 3, because %n stores the characters read without being counted. The
    // count is tested first, so s[used] is looked at only once %n has been reached. For
    // "360x640px" used is 7 and s[7] is 'p', which refuses the trailing text; "360 x640" fails
    // because %c takes the space.
    if (std::sscanf(s, "%d%c%d%n", &a, &x, &b, &used) != 3 || (x != 'x' && x != 'X') || s[used] != '\0')
        return "expected WxH, e.g. 360x640";
    if (a < kMinWidth || b < kMinHeight)
        return "under the minimum of " + std::to_string(kMinWidth) + "x" + std::to_string(kMinHeight);
    if (a > kMaxSide || b > kMaxSide)
        return "over the maximum of " + std::to_string(kMaxSide) + "x" + std::to_string(kMaxSide);
    // Written only after every check has passed, so a refused size leaves the caller's values as
    // they were.
    w = a;
    h = b;
    return "";
}

} // namespace

// Returns 2 for a bad command line, 1 when the data, the saves folder, the window or an atlas
// stops the game, and 0 otherwise, --help included.
int main(int argc, char** argv) {
    // Taken before any other work, so that the time handed to msSinceLaunch further down also
    // covers the option parsing and the data check.
    const auto processStart = std::chrono::steady_clock::now();
    bool measureStartup = false;
    plat::RuntimeConfig cfg;
    // Later sources overwrite earlier ones: the build's folder, then the environment variable,
    // then --data in the loop below.
    std::string dataDir = KELTO_DEFAULT_DATA_DIR;
    if (const char* env = std::getenv("KELTO_DATA_DIR")) dataDir = env;
    // Any value other than exactly "1" turns the trace off. The options are read afterwards, so
    // --verbose still wins over KELTO_VERBOSE=0.
    if (const char* env = std::getenv("KELTO_VERBOSE")) kelto::Startup::traceScreen = std::strcmp(env, "1") == 0;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (!std::strcmp(a, "--help") || !std::strcmp(a, "-h")) {
            printHelp();
            return 0;
        } else if ((!std::strcmp(a, "--size") || !std::strcmp(a, "--data")) && i + 1 >= argc) {
            // Caught ahead of the branches that take a value, so their ++i stays within argc. Only
            // a missing last argument is noticed here: "--size --help" takes "--help" as the size
            // and fails in parseSize.
            std::fprintf(stderr, "kelto: %s needs a value (try --help)\n", a);
            return 2;
        } else if (!std::strcmp(a, "--size")) {
            // The ++i steps over the value, so the loop does not read it as an option and argv[i]
            // in the message below is the value itself.
            const std::string wrong = parseSize(argv[++i], cfg.windowWidth, cfg.windowHeight);
            if (!wrong.empty()) {
                std::fprintf(stderr, "kelto: bad --size '%s': %s\n", argv[i], wrong.c_str());
                return 2;
            }
        } else if (!std::strcmp(a, "--verbose")) {
            kelto::Startup::traceScreen = true;
        } else if (!std::strcmp(a, "--measure-startup")) {
            measureStartup = true;
        } else if (!std::strcmp(a, "--data")) {
            dataDir = argv[++i];
        } else {
            std::fprintf(stderr, "kelto: unknown option '%s' (try --help)\n", a);
            return 2;
        }
    }
    // Done after the loop, when no later option can change the folder any more.
    plat::Assets::setRoot(dataDir);
    // Every data file is looked at before the window opens: a missing or damaged one ends here.
    if (const auto problems = kelto::GameDataCheck::problems(); !problems.empty()) {
        std::fprintf(stderr, "%s\n", kelto::GameDataCheck::message(dataDir, problems).c_str());
        return 1;
    }
    // One game per saves folder: a second copy's saves would cross the first one's.
    const std::string saves = plat::LocalStore::defaultFolder();
    // A named local of main, so it lives until main returns, after the teardown at the end. In a
    // narrower scope it would be gone while the game is still running.
    const plat::StoreFolderLock savesLock(saves);
    if (savesLock.heldElsewhere()) {
        // The process number is added only when it is above 0; otherwise the message names just
        // the folder.
        const std::string who = savesLock.holder() > 0 ? " (process " + std::to_string(savesLock.holder()) + ")" : "";
        std::fprintf(stderr, "kelto: the game is already running on the saves folder %s%s; close that copy first\n",
                     saves.c_str(), who.c_str());
        return 1;
    }
    auto& runtime = plat::Runtime::get();
    if (!runtime.init(cfg)) {
        const std::string& why = runtime.initError();
        std::fprintf(stderr, "kelto: cannot start: %s\n",
                     why.empty() ? "the window could not be set up (see the messages above)" : why.c_str());
        return 1;
    }
    int rc = 0;
    {
        // The inner block destroys the loader before the registry, the terrain and the runtime are
        // torn down below.
        kelto::Main loader;
        loader.start();
        if (measureStartup) {
            // The first frame that holds the title, once it is on the screen.
            runtime.stage().addEventListener(plat::RuntimeEvents::Presented, [&](plat::Event&) {
                // The current state may be empty or another screen. The cast then gives null and
                // the test returns before title is dereferenced, so the handler simply waits for a
                // later frame.
                const auto& title = kelto::Registry::currentState;
                if (!std::dynamic_pointer_cast<kelto::TitleState>(title) || !title->isOnStage() ||
                    !runtime.display().isStarted())
                    return;
                std::printf("first title frame after %.1f ms\npeak memory %.1f MiB\n",
                            plat::msSinceLaunch(processStart), plat::peakMemoryMiB());
                // Output to a pipe or a file is buffered, so it is pushed out here rather than
                // left until the process ends.
                std::fflush(stdout);
                runtime.exit();
            });
        }
        runtime.run();
        // An atlas that could not be loaded ended the loop: fail the process.
        if (!kelto::TerrainFactory::loadError().empty()) rc = 1;
    }
    // The order matters: game objects held by the registry go first, then the terrain, and the
    // runtime they were running on goes last.
    kelto::Registry::resetAll();
    kelto::TerrainFactory::releaseAll();
    runtime.shutdown();
    return rc;
}
