// A test tool: runs the game in its real window (under xvfb-run, software
// renderer) from a fresh set of saved records, drives it by mouse clicks at
// window pixels through SDL's event queue, and at each named moment writes
// the window's frame as a PNG and checks it at a few sampled pixels.
//
//   xvfb-run -a kelto_windowcheck --out DIR [--size WxH] [--data DIR]
//
// Exits 0 when every moment was reached and every check held.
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
#include "StoryRun.h"

namespace {

constexpr double kStep = 1.0 / 60.0;

/// A rectangle of the logical stage and what some pixel in it, or every pixel, must look like.
struct Check {
    const char* what;
    plat::Rect area;          // stage points
    uint32_t rgb;
    int tolerance;            // per channel
    bool every = false;       // every pixel (else: at least one)
};

class WindowCheck {
public:
    WindowCheck(std::string out) : out_(std::move(out)) {}

    plat::Runtime& rt() { return plat::Runtime::get(); }

    void step(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kStep) rt().step(kStep);
    }

    /// Steps until pred holds, at most `seconds` of game time; false when it never did.
    bool waitFor(const std::function<bool()>& pred, double seconds) {
        for (double t = 0; t < seconds; t += kStep) {
            if (pred()) return true;
            rt().step(kStep);
        }
        return pred();
    }

    template <class S>
    bool on() const {
        return std::dynamic_pointer_cast<S>(kelto::Registry::currentState) != nullptr;
    }

    template <class S>
    bool reach(const char* name, double seconds = 5) {
        if (waitFor([this] { return on<S>(); }, seconds)) return true;
        fail(std::string("never reached the screen of ") + name);
        return false;
    }

    /// Window pixels of a stage point.
    void toWindow(float sx, float sy, int& wx, int& wy) {
        int w = 0, h = 0;
        w = rt().fullScreenWidth();
        h = rt().fullScreenHeight();
        auto& stage = rt().display().stage();
        wx = static_cast<int>(sx * static_cast<float>(w) / stage.stageWidth());
        wy = static_cast<int>(sy * static_cast<float>(h) / stage.stageHeight());
    }

    /// A left click at a stage point, as the window's mouse: button down, a step, button up, a step.
    void clickAt(float sx, float sy) {
        int wx, wy;
        toWindow(sx, sy, wx, wy);
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.windowID = windowId();
        e.button.which = 0;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = SDL_PRESSED;
        e.button.clicks = 1;
        e.button.x = wx;
        e.button.y = wy;
        SDL_PushEvent(&e);
        rt().step(kStep);
        e.type = SDL_MOUSEBUTTONUP;
        e.button.state = SDL_RELEASED;
        SDL_PushEvent(&e);
        rt().step(kStep);
    }

    /// The visible object of this name on the screen on top (or below it), found depth first.
    plat::DisplayObject* find(const std::string& name) {
        auto& stage = rt().display().stage();
        plat::DisplayObject* found = nullptr;
        std::function<void(plat::DisplayObject&)> walk = [&](plat::DisplayObject& o) {
            if (!o.visible) return;
            if (o.name == name) found = &o;   // the last one drawn wins
            if (auto* s = dynamic_cast<plat::Sprite*>(&o))
                for (const auto& c : s->children()) walk(*c);
        };
        walk(stage);
        return found;
    }

    /// A click at the centre of the named object.
    bool click(const std::string& name) {
        plat::DisplayObject* o = find(name);
        if (!o) {
            fail("nothing named \"" + name + "\" to click");
            return false;
        }
        const plat::Rect r = o->getBounds(&rt().display().stage());
        clickAt(r.x + r.width / 2, r.y + r.height / 2);
        return true;
    }

    /// Writes the frame as DIR/name.png and runs the checks on it.
    void moment(const std::string& name, const std::vector<Check>& checks) {
        rt().step(kStep);   // one frame drawn after the last input
        auto frame = rt().readFrame();
        if (!frame) {
            fail(name + ": no frame to read");
            return;
        }
        const std::string file = out_ + "/" + name + ".png";
        if (!frame->savePng(file)) fail(name + ": cannot write " + file);
        auto& stage = rt().display().stage();
        const float fx = static_cast<float>(frame->width()) / stage.stageWidth();
        const float fy = static_cast<float>(frame->height()) / stage.stageHeight();
        int failed = 0;
        for (const Check& c : checks) {
            const int x0 = static_cast<int>(c.area.x * fx), y0 = static_cast<int>(c.area.y * fy);
            const int x1 = static_cast<int>((c.area.x + c.area.width) * fx);
            const int y1 = static_cast<int>((c.area.y + c.area.height) * fy);
            int matching = 0, total = 0;
            for (int y = y0; y < std::max(y1, y0 + 1); ++y)
                for (int x = x0; x < std::max(x1, x0 + 1); ++x) {
                    ++total;
                    if (near(frame->getPixel(x, y), c.rgb, c.tolerance)) ++matching;
                }
            const bool ok = c.every ? matching == total : matching > 0;
            if (!ok) {
                ++failed;
                char line[256];
                std::snprintf(line, sizeof line, "%s: %s (%d of %d pixels near 0x%06X)", name.c_str(), c.what,
                              matching, total, c.rgb);
                fail(line);
            }
        }
        std::printf("%-16s %s  (%zu checks%s)\n", name.c_str(), file.c_str(), checks.size(),
                    failed ? ", FAILED" : "");
        ++moments_;
    }

    void fail(const std::string& why) {
        std::fprintf(stderr, "windowcheck: %s\n", why.c_str());
        ++failures_;
    }

    int failures() const { return failures_; }
    int moments() const { return moments_; }

private:
    static bool near(uint32_t a, uint32_t b, int tol) {
        for (int shift = 0; shift < 24; shift += 8)
            if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > tol)
                return false;
        return true;
    }
    static uint32_t windowId() {
        SDL_Window* w = SDL_GetMouseFocus();
        if (!w) w = SDL_GetKeyboardFocus();
        return w ? SDL_GetWindowID(w) : 1;
    }

    std::string out_;
    int failures_ = 0;
    int moments_ = 0;
};

/// The lifetime record the run starts from: a first start, but with a few notes found already, so
/// that the grid has lit cells to open (a rare one, the first one and common ones).
void seedRecords() {
    kelto::registerSavedClasses();
    auto& meta = kelto::MetaGameManager::getInstance();
    auto& record = meta.newMetaGameInformation();
    for (int note : {3, 7, 12, 42, 70}) record.addNoteIndex(note);
    meta.saveMetaGameData();
    meta.resetForTest();
}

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

    w.click("titlerecordsbutton");
    if (!w.reach<RecordsState>("records")) return;
    w.moment("records", {
        {"the record text", {16, 92, 200, 200}, 0xFFFFFE, 12},
        {"the link to the notes", {16, 416, 160, 24}, 0xEEEE33, 20},
        {"the reset-ladder picture", {200, H - 94, 110, 24}, 0x8A3A3A, 70},
    });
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
    plat::RuntimeConfig cfg;
    cfg.realAudio = false;
    cfg.title = "Kelto window check";
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--out") && i + 1 < argc) out = argv[++i];
        else if (!std::strcmp(argv[i], "--data") && i + 1 < argc) data = argv[++i];
        else if (!std::strcmp(argv[i], "--size") && i + 1 < argc)
            std::sscanf(argv[++i], "%dx%d", &cfg.windowWidth, &cfg.windowHeight);
        else {
            std::fprintf(stderr, "usage: kelto_windowcheck [--out DIR] [--size WxH] [--data DIR]\n");
            return 2;
        }
    }
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "windowcheck: no X display; run it under xvfb-run -a\n");
        return 2;
    }
    // A real X window drawn by the software renderer, whatever the caller's environment asks for.
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::filesystem::create_directories(out);
    const std::string saves = out + "/saves";
    std::filesystem::remove_all(saves);

    std::ofstream trace(out + "/trace.log");
    plat::Trace::setSink([&trace](const std::string& line) { trace << line << '\n'; });
    plat::Assets::setRoot(data);
    plat::LocalStore::setBackend(plat::makeFileStoreBackend(saves));
    seedRecords();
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
        run(check);
        const auto story = windowcheck::runStory(out);
        failures = check.failures() + story.failures;
        moments = check.moments() + story.moments;
    }
    kelto::Registry::resetAll();
    kelto::TerrainFactory::releaseAll();
    runtime.shutdown();
    plat::Trace::resetSink();
    std::printf("%d moments, %d failures\n", moments, failures);
    return failures == 0 && moments > 0 ? 0 : 1;
}
