// A test tool: runs the game in its real window (under xvfb-run, software
// renderer) from a fresh set of saved records, drives it by mouse clicks at
// window pixels through SDL's event queue, and at each named moment writes
// the window's frame as a PNG and checks it at a few sampled pixels.
//
//   xvfb-run -a kelto_windowcheck --out DIR [--size WxH] [--data DIR] [--run play|menuclose|defeatclose]
//   xvfb-run -a kelto_windowcheck --out DIR --run still --screen title|hub|level [--seconds S]
//
// Exits 0 when every moment was reached and every check held. The still run
// checks no picture: it prints the CPU the game takes on a still screen.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Registry.h"
#include "config/Stage.h"
#include "plat/Assets.h"
#include "plat/Display.h"
#include "plat/Runtime.h"
#include "plat/Services.h"
#include "plat/Storage.h"
#include "progress/SavedClasses.h"
#include "save/MetaGameManager.h"
#include "shell/Main.h"
#include "states/ArgoOpening.h"
#include "states/CustomGameState.h"
#include "states/HelpState.h"
#include "states/NoteListState.h"
#include "states/NoteState.h"
#include "states/PlayHubState.h"
#include "states/RecordsState.h"
#include "states/TitleState.h"
#include "states/VantorelState.h"
#include "terrain/TerrainFactory.h"
#include "StillRun.h"
#include "StoryRun.h"
#include "Window.h"

namespace {

using windowcheck::Check;
using windowcheck::WindowCheck;

/// The lifetime record the run starts from: a first start, but with a few notes found already, so
/// that the grid has lit cells to open (a rare one, the first one and common ones); or a player ranked on
/// the ladder's Normal band who has seen the story.
void seedRecords(bool rankedPlayer) {
    kelto::registerSavedClasses();
    auto& meta = kelto::MetaGameManager::getInstance();
    auto& record = meta.newMetaGameInformation();
    for (int note : {3, 7, 12, 42, 70}) record.addNoteIndex(note);
    if (rankedPlayer) {
        record.setLevel(4);
        record.flagPlacementTestAsTaken();
        record.setHasPlayedStoryMode();
    }
    meta.saveMetaGameData();
    meta.resetForTest();
}

/// A run that leaves its game to a second process of the tool, and that process's run; both share one
/// saves folder, which only the first starts afresh.
struct RunPair {
    const char* first;
    const char* second;
    const char* saves;
};
constexpr RunPair kRunPairs[] = {
    {"play", "resume", "/saves-play"},
    {"menuclose", "menuresume", "/saves-menu"},
    {"defeatclose", "defeatresume", "/saves-defeat"},
};

void run(WindowCheck& w) {
    using namespace kelto;
    const uint32_t black = 0x000000;
    if (!w.reach<TitleState>("title", 15)) return;
    const float H = stage::height();   // known once the start-up has measured the screen
    w.step(7.0);   // the title's fade-in and the loader's loading picture are gone
    w.moment("title", {
        {"the black cover is gone from the logo", {40, 60, 240, 60}, 0xF4E3B0, 40},
        {"the version line is drawn", {100, H - 24, 120, 22}, kelto::TitleState::kVersionColor, 40},
        {"the play button is green", {180, 240, 110, 40}, 0x2E9A4A, 60},
    });

    w.click("title_playbutton");
    if (!w.reach<NoteState>("warning")) return;
    w.moment("warning", {
        {"the box's white text", {52, 152, 215, 100}, 0xFFFFFE, 12},
        {"the header in grey", {52, 128, 120, 24}, 0xBAB8A3, 16},
        {"the OK button", {118, 374, 84, 30}, 0x2E9A4A, 60},
    });
    w.click("hud_okbutton");
    if (!w.reach<TitleState>("title after the warning")) return;
    w.click("title_playbutton");
    if (!w.reach<PlayHubState>("hub")) return;
    w.step(0.5);
    w.moment("hub-fresh", {
        {"the bar is yellow at half length", {80, 85, 70, 20}, 0xF2D653, 10, true},
        {"the bar's right half is empty", {170, 85, 90, 20}, black, 8, true},
        {"the placement line is white", {40, 222, 240, 24}, 0xFFFFFE, 12},
    });

    w.click("hub_custombutton");
    if (!w.reach<CustomGameState>("custom")) return;
    w.moment("custom", {
        {"the Madness button", {60, 340 + 44, 200, 40}, 0x9A2A9A, 60},
        {"the grey line", {60, 12, 200, 24}, 0xBAB8A3, 16},
    });
    w.click("hud_backbutton");
    if (!w.reach<PlayHubState>("hub again")) return;
    w.click("hud_backbutton");
    if (!w.reach<TitleState>("title from the hub")) return;
    w.step(1.0);

    w.click("help");
    if (!w.reach<HelpState>("help")) return;
    w.moment("help-title", {
        {"the tutorial button", {53, 137, 214, 45}, 0x2E9A4A, 60},
        {"a grey caption", {57, 225, 150, 24}, 0xBAB8A3, 16},
    });
    w.click("hud_backbutton");
    if (!w.reach<TitleState>("title after help")) return;

    const std::vector<Check> records = {
        {"the record text", {16, 92, 200, 200}, 0xFFFFFE, 12},
        {"the link to the notes", {16, 416, 160, 24}, 0xEEEE33, 20},
        {"the reset-ladder picture", {200, H - 94, 110, 24}, 0x8A3A3A, 70},
    };
    w.click("titlerecordsbutton");
    if (!w.reach<RecordsState>("records")) return;
    w.moment("records", records);
    w.click("resetladder");
    w.moment("records-confirm", {
        {"the red confirmation", {160, H - 100, 156, 40}, kelto::RecordsState::kConfirmColor, 30},
    });
    w.step(2.2);
    w.click("Read Found Notes");
    if (!w.reach<NoteListState>("grid")) return;
    w.moment("grid-page1", {
        {"a lit cell's white back over note 3", {32 + 3 * 55, 55 + 44, 40, 40}, 0x999999, 70},
        {"the rare number in pink", {32 + 3 * 55, 55 + 44, 40, 40}, 0xEC6DFF, 40},
        {"the NEXT PAGE text", {180, H - 51, 140, 30}, 0xEEEE33, 20},
    });
    w.clickAt(32 + 2 * 55 + 20, 55 + 44 + 55 + 20);   // note 7: row 1, column 2
    if (!w.reach<NoteState>("grid note")) return;
    w.moment("grid-note", {
        {"the note's text", {52, 152, 215, 100}, 0xFFFFFE, 12},
        {"the back button", {118, 374, 84, 30}, 0x8A3A3A, 70},
    });
    w.click("hud_backbutton");
    if (!w.reach<NoteListState>("grid again")) return;
    w.click("hud_backbutton");
    if (!w.reach<RecordsState>("records again")) return;
    w.click("hud_backbutton");
    if (!w.reach<TitleState>("title from the records")) return;
    w.step(1.0);

    w.click("vantorel");
    if (!w.reach<VantorelState>("about")) return;
    w.moment("about", {
        {"a link line in blue", {40, 150 + 44, 240, 24}, kelto::VantorelState::kLinkColor, 20},
        {"the full credits line", {80, 318 + 44, 160, 24}, 0xEEEE33, 20},
    });
    w.click("hud_backbutton");
    if (!w.reach<TitleState>("title from the about page")) return;
    w.step(1.0);

    // The window made one and a half times the screen, as a player drags it larger: the stage fills it
    // evenly and a click at a button's place in the larger window opens that button's screen.
    if (!w.resize(540, 960)) return;
    w.click("titlerecordsbutton");
    if (!w.reach<RecordsState>("records in the larger window")) return;
    w.moment("records-scale1.5", records);
    w.click("hud_backbutton");
    if (!w.reach<TitleState>("title from the records in the larger window")) return;
    if (!w.resize(360, 640)) return;
    w.step(1.0);

    w.click("story");
    if (!w.reach<ArgoOpening>("intro", 6)) return;
    w.step(7.0);   // the first caption is in
    w.moment("intro-caption", {
        {"the first caption in grey", {31, 400, 260, 60}, 0xBAB8A3, 16},
        {"the black top left", {0, 0, 20, 20}, black, 4, true},
    });
}

} // namespace

int main(int argc, char** argv) {
    std::string out = "windowcheck";
    std::string data = KELTO_DATA_DIR;
    std::string which = "screens";
    std::string screen = "title";
    double seconds = 5.0;
    plat::RuntimeConfig cfg;
    cfg.realAudio = false;
    cfg.windowScale = 1;   // the window as large as the screen, whatever the display: the checks' pixels
    cfg.title = "Kelto window check";
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--out") && i + 1 < argc) out = argv[++i];
        else if (!std::strcmp(argv[i], "--data") && i + 1 < argc) data = argv[++i];
        else if (!std::strcmp(argv[i], "--run") && i + 1 < argc) which = argv[++i];
        else if (!std::strcmp(argv[i], "--screen") && i + 1 < argc) screen = argv[++i];
        else if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc) seconds = std::atof(argv[++i]);
        else if (!std::strcmp(argv[i], "--size") && i + 1 < argc)
            std::sscanf(argv[++i], "%dx%d", &cfg.windowWidth, &cfg.windowHeight);
        else {
            std::fprintf(stderr, "usage: kelto_windowcheck [--out DIR] [--size WxH] [--data DIR]\n"
                                 "                         [--run play|menuclose|defeatclose|still]\n"
                                 "                         [--screen title|hub|level] [--seconds S]\n");
            return 2;
        }
    }
    const RunPair* pair = nullptr;
    bool secondProcess = false;
    for (const RunPair& p : kRunPairs)
        if (which == p.first || which == p.second) {
            pair = &p;
            secondProcess = which == p.second;
        }
    if (which != "screens" && which != "still" && !pair) {
        std::fprintf(stderr, "windowcheck: no run named %s\n", which.c_str());
        return 2;
    }
    if (which == "still" && screen != "title" && screen != "hub" && screen != "level") {
        std::fprintf(stderr, "windowcheck: no still screen named %s\n", screen.c_str());
        return 2;
    }
    // The still run measures the game as a player runs it, music mixed on the silent audio device.
    cfg.realAudio = which == "still";
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "windowcheck: no X display; run it under xvfb-run -a\n");
        return 2;
    }
    // A real X window drawn by the software renderer, whatever the caller's environment asks for.
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::filesystem::create_directories(out);
    const std::string saves = out + (pair ? pair->saves : which == "screens" ? "/saves" : "/saves-still");
    if (!secondProcess) std::filesystem::remove_all(saves);

    std::ofstream trace(out + (which == "screens" ? "/trace.log" : "/trace-" + which + ".log"));
    plat::Trace::setSink([&trace](const std::string& line) { trace << line << '\n'; });
    plat::Assets::setRoot(data);
    plat::LocalStore::setBackend(plat::makeFileStoreBackend(saves));
    if (!secondProcess) seedRecords(which == "defeatclose");
    auto& runtime = plat::Runtime::get();
    if (!runtime.init(cfg)) {
        std::fprintf(stderr, "windowcheck: could not open the window\n");
        return 1;
    }
    int failures = 0, moments = 0;
    {
        kelto::Main loader;
        loader.start();
        WindowCheck check(out);
        if (which == "play") windowcheck::playRun(check);
        else if (which == "resume") windowcheck::resumeRun(check);
        else if (which == "menuclose") windowcheck::menuCloseRun(check);
        else if (which == "menuresume") windowcheck::menuResumeRun(check);
        else if (which == "defeatclose") windowcheck::defeatCloseRun(check);
        else if (which == "defeatresume") windowcheck::defeatResumeRun(check);
        else if (which == "still") windowcheck::stillRun(check, screen, seconds);
        else {
            run(check);
            windowcheck::storyRun(check);
        }
        failures = check.failures();
        moments = check.moments();
    }
    kelto::Registry::resetAll();
    kelto::TerrainFactory::releaseAll();
    runtime.shutdown();
    plat::Trace::resetSink();
    std::printf("%d moments, %d failures\n", moments, failures);
    if (pair && !secondProcess && failures == 0 && windowcheck::runAgainAs(argc, argv, pair->second) != 0) ++failures;
    return failures == 0 && (moments > 0 || which == "still") ? 0 : 1;
}
