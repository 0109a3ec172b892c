// The desktop entry: reads the command line, opens the window and runs the
// loader, which starts the game.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/Registry.h"
#include "plat/Assets.h"
#include "plat/Runtime.h"
#include "shell/Main.h"

namespace {

void printHelp() {
    std::printf(
        "Usage: kelto [options]\n"
        "  --size WxH      window size in pixels (default 360x640; 320x480 gives the short screen)\n"
        "  --data DIR      folder holding the game's generated data (default: the build's gamedata)\n"
        "  --help          print this help and exit\n");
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
        } else if (!std::strcmp(a, "--data") && i + 1 < argc) {
            dataDir = argv[++i];
        } else {
            std::fprintf(stderr, "kelto: unknown option '%s' (try --help)\n", a);
            return 2;
        }
    }
    plat::Assets::setRoot(dataDir);
    auto& runtime = plat::Runtime::get();
    if (!runtime.init(cfg)) {
        std::fprintf(stderr, "kelto: could not open the window (see the messages above)\n");
        return 1;
    }
    int rc = 0;
    {
        kelto::Main loader;
        loader.start();
        runtime.run();
    }
    kelto::Registry::resetAll();
    runtime.shutdown();
    return rc;
}
