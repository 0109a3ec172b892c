// The desktop entry: reads the command line, opens the window and runs the
// loader, which starts the game.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "assets/AssetNames.h"
#include "core/Registry.h"
#include "plat/Assets.h"
#include "plat/Runtime.h"
#include "shell/Main.h"
#include "states/TitleState.h"
#include "terrain/TerrainFactory.h"

namespace {

void printHelp() {
    std::printf(
        "Usage: kelto [options]\n"
        "  --size WxH          window size in pixels (default 360x640; 320x480 gives the short screen)\n"
        "  --data DIR          folder holding the game's generated data (default: the build's gamedata)\n"
        "  --measure-startup   print the time from process start to the first title frame, then exit\n"
        "  --help              print this help and exit\n");
}

bool parseSize(const char* s, int& w, int& h) {
    int a = 0, b = 0;
    char x = 0;
    if (std::sscanf(s, "%d%c%d", &a, &x, &b) != 3 || (x != 'x' && x != 'X')) return false;
    if (a < 160 || b < 240 || a > 8192 || b > 8192) return false;
    w = a;
    h = b;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const auto processStart = std::chrono::steady_clock::now();
    bool measureStartup = false;
    plat::RuntimeConfig cfg;
    std::string dataDir = KELTO_DEFAULT_DATA_DIR;
    if (const char* env = std::getenv("KELTO_DATA_DIR")) dataDir = env;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (!std::strcmp(a, "--help") || !std::strcmp(a, "-h")) {
            printHelp();
            return 0;
        } else if (!std::strcmp(a, "--size") && i + 1 < argc) {
            if (!parseSize(argv[++i], cfg.windowWidth, cfg.windowHeight)) {
                std::fprintf(stderr, "kelto: bad --size '%s' (expected WxH, e.g. 360x640)\n", argv[i]);
                return 2;
            }
        } else if (!std::strcmp(a, "--measure-startup")) {
            measureStartup = true;
        } else if (!std::strcmp(a, "--data") && i + 1 < argc) {
            dataDir = argv[++i];
        } else {
            std::fprintf(stderr, "kelto: unknown option '%s' (try --help)\n", a);
            return 2;
        }
    }
    plat::Assets::setRoot(dataDir);
    namespace an = kelto::assetnames;
    for (const std::string_view name : {an::kWallAtlasPng, an::kCharAtlasPng, an::kFontXml}) {
        const std::string essential(name);
        if (!plat::Assets::exists(essential)) {
            std::fprintf(stderr, "kelto: the game data in '%s' is incomplete ('%s' is missing); build it with "
                                 "scripts/play or point --data at a built gamedata folder\n",
                         dataDir.c_str(), essential.c_str());
            return 1;
        }
    }
    auto& runtime = plat::Runtime::get();
    if (!runtime.init(cfg)) {
        std::fprintf(stderr, "kelto: could not open the window (see the messages above)\n");
        return 1;
    }
    int rc = 0;
    {
        kelto::Main loader;
        loader.start();
        int titleSteps = 0;
        if (measureStartup) {
            // The title is drawn at the end of the step in which it first stands on the root;
            // the next step's frame event therefore comes after that frame was presented.
            runtime.stage().addEventListener(plat::RuntimeEvents::EnterFrame, [&](plat::Event&) {
                if (!std::dynamic_pointer_cast<kelto::TitleState>(kelto::Registry::currentState)) return;
                if (++titleSteps == 2) {
                    const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                                              processStart).count();
                    std::printf("first title frame after %.1f ms\n", ms);
                    runtime.exit();
                }
            });
        }
        runtime.run();
        // An atlas that could not be loaded ended the loop: fail the process.
        if (!kelto::TerrainFactory::loadError().empty()) rc = 1;
    }
    kelto::Registry::resetAll();
    kelto::TerrainFactory::releaseAll();
    runtime.shutdown();
    return rc;
}
