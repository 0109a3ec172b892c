#pragma once
// What every run of the window check shares: the window's clock, mouse clicks
// at stage points pushed into SDL's event queue, the screen on top, the
// board's tiles as tap points, and the named moments written as PNGs and
// checked at sampled pixels.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Registry.h"
#include "levels/Generator.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "plat/Assets.h"
#include "plat/Display.h"
#include "plat/Runtime.h"
#include "playercharacters/Player.h"
#include "states/GameState.h"
#include "world/Direction.h"
#include "world/TileLocator.h"

namespace windowcheck {

constexpr double kStep = 1.0 / 60.0;

/// The game's window: the one SDL opened first.
inline SDL_Window* gameWindow() {
    for (uint32_t id = 1; id < 16; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
    return nullptr;
}

/// The screen on top, when it is an S; null otherwise.
template <class S>
std::shared_ptr<S> top() {
    return std::dynamic_pointer_cast<S>(kelto::Registry::currentState);
}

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
        return top<S>() != nullptr;
    }

    template <class S>
    bool reach(const char* name, double seconds = 5) {
        if (waitFor([this] { return on<S>(); }, seconds)) return true;
        fail(std::string("never reached the screen of ") + name);
        return false;
    }

    /// Window pixels of a stage point, through the stage's place in the window.
    void toWindow(float sx, float sy, int& wx, int& wy) {
        auto& stage = rt().display().stage();
        float px, py;
        rt().stageViewport().toScreen(sx, sy, stage.stageWidth(), stage.stageHeight(), px, py);
        wx = static_cast<int>(px);
        wy = static_cast<int>(py);
    }

    /// Resizes the game's window as a player does and waits for the stage to fill it; false when it never did.
    bool resize(int width, int height) {
        SDL_SetWindowSize(gameWindow(), width, height);
        const bool filled = waitFor([&] { return rt().stageViewport() == plat::Viewport{0, 0, width, height}; }, 1);
        if (!filled) fail("the window resized to " + std::to_string(width) + "x" + std::to_string(height) +
                          " shows no stage over all of it");
        return filled;
    }

    /// The stage point at the centre of what a display object covers.
    void centreOf(const plat::DisplayObject& o, float& sx, float& sy) {
        const plat::Rect r = o.getBounds(&rt().display().stage());
        sx = r.x + r.width / 2;
        sy = r.y + r.height / 2;
    }

    /// A click at the centre of a display object.
    void clickOn(const plat::DisplayObject& o) {
        float x, y;
        centreOf(o, x, y);
        clickAt(x, y);
    }

    /// A left click at a stage point, as the window's mouse: button down, a step, button up, a step.
    void clickAt(float sx, float sy) {
        press(sx, sy, true);
        rt().step(kStep);
        press(sx, sy, false);
        rt().step(kStep);
    }

    /// The left button pressed (or released) at a stage point, queued for the next step.
    void press(float sx, float sy, bool down) {
        int wx, wy;
        toWindow(sx, sy, wx, wy);
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = windowId();
        e.button.which = 0;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = wx;
        e.button.y = wy;
        SDL_PushEvent(&e);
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
        clickOn(*o);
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
        const plat::Viewport shown = rt().stageViewport();
        auto pixel = [&](float sx, float sy, int& px, int& py) {
            float fx, fy;
            shown.toScreen(sx, sy, stage.stageWidth(), stage.stageHeight(), fx, fy);
            px = static_cast<int>(fx);
            py = static_cast<int>(fy);
        };
        int failed = 0;
        for (const Check& c : checks) {
            int x0, y0, x1, y1;
            pixel(c.area.x, c.area.y, x0, y0);
            pixel(c.area.x + c.area.width, c.area.y + c.area.height, x1, y1);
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
    const std::string& out() const { return out_; }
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

// ---- The running game, as the runs reach it ----

inline kelto::GameState* game() { return kelto::Registry::gameState.get(); }
inline bool gameOnTop() { return game() && kelto::Registry::currentState == kelto::Registry::gameState; }
inline kelto::Player& hero() { return *kelto::Registry::player; }
/// The running game's level index; 0 when no game runs.
inline int levelIndex() { return game() && game()->generator ? game()->generator->currentLevelIndex : 0; }

/// The stage point a player taps for a tile: its hex centre, the camera applied.
inline void spotOf(const kelto::Tile& t, float& x, float& y) {
    const auto& b = *game()->level->spriteBitmap;
    const kelto::IntPoint p = t.getCoordinates();
    x = b.x + static_cast<float>(50 * p.ix() - 25 * p.iy() + 25);
    y = b.y + static_cast<float>(43 * p.iy() + 29);
}

/// Nothing on the board moves and the hero alone holds the torch.
inline bool settled() {
    const auto* g = game();
    if (!g || !g->level) return false;
    const auto& torches = g->torchHolders;
    return torches.size() == 1 && torches[0].get() == kelto::Registry::player && g->level->listOfMovers.empty();
}

/// Steps until settled; false when that never came.
inline bool settle(WindowCheck& w, double seconds = 6.0) { return w.waitFor(settled, seconds); }

/// A click on the tile, as a player taps it.
inline void clickTile(WindowCheck& w, const kelto::Tile& t) {
    float x, y;
    spotOf(t, x, y);
    w.clickAt(x, y);
}

/// A click on the centre of a display object.
inline void clickOn(WindowCheck& w, const plat::DisplayObject& o) { w.clickOn(o); }

/// Fails the run with the reason when ok is false; returns ok.
inline bool expect(WindowCheck& w, bool ok, const std::string& what) {
    if (!ok) w.fail(what);
    return ok;
}

// ---- The runs: each starts at the title of a fresh process ----

/// Play mode: placement, ranked, practice games with their overlays, the menu and help; it ends in
/// level 2 of a game and runs the tool again as a second process that resumes it.
void playRun(WindowCheck& w);
/// The second process of the play run: the saved game comes back in level 2.
void resumeRun(WindowCheck& w);
/// A practice game in level 2 whose window is closed with the menu open; menuResumeRun, its second
/// process, finds level 2 as it was, without the menu.
void menuCloseRun(WindowCheck& w);
void menuResumeRun(WindowCheck& w);
/// A ranked game whose window is closed in the two seconds after its hero's defeat; defeatResumeRun, its
/// second process, finds no game to resume and the loss on the hub.
void defeatCloseRun(WindowCheck& w);
void defeatResumeRun(WindowCheck& w);
/// This tool run again with the same arguments but the named run, as a new process; its exit status.
int runAgainAs(int argc, char** argv, const std::string& which);

} // namespace windowcheck
