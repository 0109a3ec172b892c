#include "plat/Runtime.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <map>
#include <variant>

#include <SDL.h>

#include "plat/Assets.h"
#include "plat/Audio.h"
#include "plat/Clock.h"
#include "plat/Render.h"
#include "plat/Services.h"
#include "plat/Timers.h"
#include "plat/Tween.h"
#include "plat/VectorText.h"
#include "plat/Viewport.h"

namespace plat {

// ---------------------------------------------------------------- Display

Display::Display() : stage_(std::make_shared<Stage>(320.0f, 480.0f)) {}

void Display::setLogicalSize(float w, float h) { stage_->setSize(w, h); }

void Display::start() { started_ = true; }

void Display::stop() { started_ = false; }

void Display::renderOnce() { renderOnce_ = true; }

// ---------------------------------------------------------------- Runtime

namespace {

struct TouchInput {
    int id;
    TouchPhase phase;
    float x, y;   // stage coordinates
};
struct KeyInput {
    Key key;
    int scancode;
};
struct LifecycleInput {
    bool activate;
};
using Input = std::variant<TouchInput, KeyInput, LifecycleInput>;

Key keyOf(SDL_Keycode sym, SDL_Scancode code) {
    if (sym == SDLK_AC_BACK || sym == SDLK_ESCAPE || code == SDL_SCANCODE_AC_BACK) return Key::Back;
    if (sym == SDLK_MENU || sym == SDLK_APPLICATION || sym == SDLK_F1 || code == SDL_SCANCODE_MENU ||
        code == SDL_SCANCODE_APPLICATION)
        return Key::Menu;
    return Key::Other;
}

} // namespace

struct Runtime::Impl {
    RuntimeConfig cfg;
    std::string initError;
    bool initialized = false;
    bool exitRequested = false;
    bool keepAwake = false;
    bool launchActivationDue = true;
    bool active = false;

    EventDispatcher stage;
    Display display;
    std::shared_ptr<Stage> native = std::make_shared<Stage>(360.0f, 640.0f);

    std::deque<Input> input;
    std::map<int, bool> touchOnNative;          // per touch id, taken at its began
    std::map<SDL_FingerID, int> fingers;        // SDL finger -> touch id
    bool mouseDown = false;
    float mouseX = 0, mouseY = 0;               // stage coordinates of the last mouse point

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* headlessSurface = nullptr;
    SDL_Texture* gameFrame = nullptr;           // the last frame of the display's tree
    int gameFrameW = 0, gameFrameH = 0;
    bool gameFrameValid = false;
    bool treeEverDrawn = false;
    // What the screen shows, so that a step in which nothing changed draws and presents nothing.
    uint64_t treeShown = 0;                     // the fingerprint of the tree in gameFrame
    uint64_t nativeShown = 0;                   // the fingerprint of the native layer last presented
    bool presentedOnce = false;
    bool presentDue = true;                     // input or the window asks for a frame whatever changed
    uint32_t sdlSystems = 0;

    void outputSize(int& w, int& h) const {
        w = cfg.windowWidth;
        h = cfg.windowHeight;
        if (renderer) SDL_GetRendererOutputSize(renderer, &w, &h);
    }
    void windowSize(int& w, int& h) const {
        w = cfg.windowWidth;
        h = cfg.windowHeight;
        if (window) SDL_GetWindowSize(window, &w, &h);
    }
    /// Where the stage shows: a headless surface is the device's own screen, the stage stretched
    /// over all of it; a window keeps the stage's aspect.
    Viewport viewport() const {
        int w, h;
        outputSize(w, h);
        if (!window) return Viewport{0, 0, std::max(1, w), std::max(1, h)};
        const Stage& shown = *display.stagePtr();
        return fitStage(w, h, shown.stageWidth(), shown.stageHeight());
    }
    /// The screen pixel under a position in the window's own units (which high-density screens scale).
    void windowToScreen(float wx, float wy, float& px, float& py) const {
        int ww, wh, ow, oh;
        windowSize(ww, wh);
        outputSize(ow, oh);
        px = wx * static_cast<float>(ow) / static_cast<float>(std::max(1, ww));
        py = wy * static_cast<float>(oh) / static_cast<float>(std::max(1, wh));
    }
    void toggleFullscreen() {
        if (!window) return;
        const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
        if (SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
            PLAT_TRACE("Runtime", "fullscreen", std::string("cannot switch full screen: ") + SDL_GetError());
    }
    int freeTouchId() const {
        for (int id = 0;; ++id) {
            if (id == 0 && mouseDown) continue;
            bool used = false;
            for (auto& [f, t] : fingers) used |= t == id;
            if (!used) return id;
        }
    }
};

Runtime& Runtime::get() {
    // Never destroyed: display objects in it may outlive other statics at exit.
    static Runtime* rt = new Runtime;
    return *rt;
}

Runtime::Runtime() : impl_(std::make_unique<Impl>()) {}

Runtime::~Runtime() = default;

bool Runtime::initialized() const { return impl_->initialized; }

namespace {
// True when SDL's video driver shows nothing and the caller did not ask for it.
bool windowless() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0)) return false;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return !asked || std::strstr(asked, driver) == nullptr;
}
} // namespace

const std::string& Runtime::initError() const { return impl_->initError; }

bool Runtime::init(const RuntimeConfig& cfg) {
    if (impl_->initialized) shutdown();
    Impl& s = *impl_;
    s.cfg = cfg;
    s.initError.clear();
    s.cfg.windowWidth = std::max(1, cfg.windowWidth);
    s.cfg.windowHeight = std::max(1, cfg.windowHeight);
    s.native->setSize(static_cast<float>(s.cfg.windowWidth), static_cast<float>(s.cfg.windowHeight));

    // The mouse is touch 0 and fingers are fingers: SDL must not make either from the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // A frame drawn in software goes to the window through the window system's own framebuffer: SDL
    // would otherwise copy it through a second, GL renderer, which costs more than the drawing
    // where GL itself runs in software.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Headless runs leave Ctrl-C to the test runner.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, cfg.headless ? "1" : "0");

    uint32_t systems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    if (SDL_InitSubSystem(systems) != 0) {
        if (!cfg.headless) {
            s.initError = std::string("no window can be opened: ") + SDL_GetError();
            PLAT_TRACE("Runtime", "init", std::string("cannot start SDL video: ") + SDL_GetError());
            return false;
        }
        systems = SDL_INIT_EVENTS;   // headless needs no video device
        if (SDL_InitSubSystem(systems) != 0) {
            PLAT_TRACE("Runtime", "init", std::string("cannot start SDL events: ") + SDL_GetError());
            return false;
        }
    }
    s.sdlSystems = systems;
    // SDL keeps the screen awake by default; here that is the game's choice (setKeepAwake).
    SDL_EnableScreenSaver();

    if (cfg.headless) {
        s.headlessSurface = SDL_CreateRGBSurfaceWithFormat(0, s.cfg.windowWidth, s.cfg.windowHeight, 32,
                                                           SDL_PIXELFORMAT_ARGB8888);
        if (s.headlessSurface) s.renderer = SDL_CreateSoftwareRenderer(s.headlessSurface);
        if (!s.renderer) {
            PLAT_TRACE("Runtime", "init", std::string("cannot make the headless renderer: ") + SDL_GetError());
            shutdown();
            return false;
        }
    } else if (windowless()) {
        // With no display SDL falls back to a driver that draws nowhere; a window nobody can see is no
        // window. Running without one stays a choice made by naming such a driver in SDL_VIDEODRIVER.
        s.initError = std::string("no window can be opened: no display was found (SDL chose the '") +
                      SDL_GetCurrentVideoDriver() + "' video driver); SDL_VIDEODRIVER=dummy runs without one";
        shutdown();
        return false;
    } else {
        // The screen the game lays itself out for, at the largest whole or half step the desktop holds.
        double scale = cfg.windowScale;
        SDL_Rect usable;
        if (!(scale > 0)) scale = SDL_GetDisplayUsableBounds(0, &usable) == 0
                                      ? windowScaleFor(usable.w, usable.h, s.cfg.windowWidth, s.cfg.windowHeight)
                                      : 1.0;
        const int w = std::max(1, static_cast<int>(std::lround(s.cfg.windowWidth * scale)));
        const int h = std::max(1, static_cast<int>(std::lround(s.cfg.windowHeight * scale)));
        s.window = SDL_CreateWindow(cfg.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                    SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
        if (!s.window) {
            s.initError = std::string("no window can be opened: ") + SDL_GetError();
            PLAT_TRACE("Runtime", "init", std::string("cannot open the window: ") + SDL_GetError());
            shutdown();
            return false;
        }
        s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (!s.renderer) {
            PLAT_TRACE("Runtime", "init",
                       std::string("no accelerated renderer, drawing in software: ") + SDL_GetError());
            s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
        }
        if (!s.renderer) {
            PLAT_TRACE("Runtime", "init", std::string("cannot make a renderer: ") + SDL_GetError());
            shutdown();
            return false;
        }
    }
    Audio::setBackend(cfg.realAudio ? Audio::makeMixer() : Audio::makeRecorder());
    s.initialized = true;
    return true;
}

void Runtime::shutdown() {
    Impl& s = *impl_;
    if (s.gameFrame) SDL_DestroyTexture(s.gameFrame);
    s.gameFrame = nullptr;
    if (s.renderer) destroyRenderer(s.renderer);
    s.renderer = nullptr;
    if (s.headlessSurface) SDL_FreeSurface(s.headlessSurface);
    s.headlessSurface = nullptr;
    if (s.window) SDL_DestroyWindow(s.window);
    s.window = nullptr;
    const bool hadSdl = s.sdlSystems != 0;
    if (hadSdl) SDL_QuitSubSystem(s.sdlSystems);
    if (s.initialized) Audio::setBackend(nullptr);
    VectorText::releaseFonts();
    // A fresh runtime for the next init: no listener, object or input survives; only why init failed.
    std::string why = std::move(s.initError);
    impl_ = std::make_unique<Impl>();
    impl_->initError = std::move(why);
}

void Runtime::run() {
    Impl& s = *impl_;
    if (!s.initialized) {
        PLAT_TRACE("Runtime", "run", "the runtime is not initialized");
        return;
    }
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    const double period = 1.0 / 60.0;
    auto seconds = [freq] { return static_cast<double>(SDL_GetPerformanceCounter()) / freq; };
    double last = seconds() - period;
    double next = last + period;
    while (!impl_->exitRequested) {
        const double now = seconds();
        step(std::clamp(now - last, 0.0, 0.25));
        last = now;
        // Sleep until the next tick: software renderers have no vsync to wait on.
        next += period;
        const double after = seconds();
        if (after > next + period) next = after;   // fell behind: don't try to catch up
        if (next > after) SDL_Delay(static_cast<uint32_t>((next - after) * 1000.0));
    }
}

void Runtime::advance(double seconds) {
    const double tick = 1.0 / 60.0;
    while (seconds > 1e-9) {
        const double dt = std::min(tick, seconds);
        step(dt);
        seconds -= dt;
    }
}

namespace {

/// Queues touch, key and lifecycle input; quit and renderer resets act at once.
void translate(Runtime::Impl& s, const SDL_Event& e);

} // namespace

/// The phases of a step, over the runtime's state.
struct RuntimeSteps {
    static void pollEvents(Runtime::Impl& s) {
        if (!s.sdlSystems) return;
        SDL_Event e;
        while (SDL_PollEvent(&e)) translate(s, e);
    }

    static void dispatchLifecycle(Runtime::Impl& s, bool activate) {
        s.active = activate;
        Event ev(activate ? RuntimeEvents::Activate : RuntimeEvents::Deactivate);
        s.stage.dispatchEvent(ev);
    }

    static void launchActivation(Runtime::Impl& s) {
        if (!s.launchActivationDue) return;
        s.launchActivationDue = false;
        dispatchLifecycle(s, true);
    }

    static void deliverTouch(Runtime::Impl& s, const TouchInput& t) {
        Stage& stage = s.display.stage();
        const float sw = std::max(1.0f, stage.stageWidth()), sh = std::max(1.0f, stage.stageHeight());
        const float dx = t.x * static_cast<float>(s.cfg.windowWidth) / sw;
        const float dy = t.y * static_cast<float>(s.cfg.windowHeight) / sh;
        bool onNative;
        auto it = s.touchOnNative.find(t.id);
        if (t.phase == TouchPhase::Began || it == s.touchOnNative.end()) {
            DisplayObject* hit = s.native->Sprite::hitTest(dx, dy);
            onNative = hit != nullptr && hit != s.native.get();
            if (t.phase != TouchPhase::Ended) s.touchOnNative[t.id] = onNative;
        } else {
            onNative = it->second;
        }
        if (t.phase == TouchPhase::Ended) s.touchOnNative.erase(t.id);
        if (onNative)
            s.native->processTouch(t.id, t.phase, dx, dy);
        else
            stage.processTouch(t.id, t.phase, t.x, t.y);
    }

    static void deliverKey(Runtime::Impl& s, const KeyInput& k) {
        KeyEvent ev(k.key, k.scancode);
        s.stage.dispatchEvent(ev);
        // The device's own default: BACK leaves the app on Android; on desktop it does nothing.
        if (!ev.defaultPrevented && k.key == Key::Back && std::strcmp(SDL_GetPlatform(), "Android") == 0)
            s.exitRequested = true;
    }

    static void deliverInput(Runtime::Impl& s) {
        launchActivation(s);
        // Only what was queued before this phase; input queued by a handler waits a step.
        std::deque<Input> batch;
        batch.swap(s.input);
        for (const Input& in : batch) {
            // A touch or a key is answered with a frame, whether or not it changed what shows.
            if (auto* t = std::get_if<TouchInput>(&in)) {
                s.presentDue = true;
                deliverTouch(s, *t);
            } else if (auto* k = std::get_if<KeyInput>(&in)) {
                s.presentDue = true;
                deliverKey(s, *k);
            } else if (auto* l = std::get_if<LifecycleInput>(&in)) {
                // Minimising sends both hidden and minimised; the game hears one change.
                if (l->activate != s.active) dispatchLifecycle(s, l->activate);
            }
        }
    }

    static bool ensureGameFrame(Runtime::Impl& s, int w, int h) {
        if (s.gameFrame && s.gameFrameW == w && s.gameFrameH == h) return true;
        if (s.gameFrame) SDL_DestroyTexture(s.gameFrame);
        s.gameFrame = nullptr;
        s.gameFrameValid = false;
        if (!SDL_RenderTargetSupported(s.renderer)) return false;
        s.gameFrame = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!s.gameFrame) return false;
        SDL_SetTextureBlendMode(s.gameFrame, SDL_BLENDMODE_NONE);
        s.gameFrameW = w;
        s.gameFrameH = h;
        return true;
    }

    /// Runs draw with the renderer's drawing origin and clip at `at` and the given scale.
    template <class Draw>
    static void inViewport(Runtime::Impl& s, const Viewport& at, float scaleX, float scaleY, Draw&& draw) {
        const SDL_Rect r{at.x, at.y, at.w, at.h};
        SDL_RenderSetScale(s.renderer, 1.0f, 1.0f);   // the viewport is given in scaled units
        SDL_RenderSetViewport(s.renderer, &r);
        SDL_RenderSetScale(s.renderer, scaleX, scaleY);
        draw();
        SDL_RenderSetScale(s.renderer, 1.0f, 1.0f);
        SDL_RenderSetViewport(s.renderer, nullptr);
    }

    /// Draws the tree over `at` of the current target (the stage colour beneath, over the whole
    /// target), unless `unlessSame` and it would draw what it drew last; whether it drew.
    static bool drawTree(Runtime::Impl& s, const Viewport& at, bool unlessSame) {
        Stage& stage = s.display.stage();
        const float sw = std::max(1.0f, stage.stageWidth()), sh = std::max(1.0f, stage.stageHeight());
        bool draw = false;
        inViewport(s, at, static_cast<float>(at.w) / sw, static_cast<float>(at.h) / sh, [&] {
            const uint64_t shown = treeFingerprint(s.renderer, stage) ^ (static_cast<uint64_t>(stage.color) << 40) ^
                                   (static_cast<uint64_t>(at.x) << 20 | static_cast<uint64_t>(at.y));
            draw = !unlessSame || shown != s.treeShown;
            if (!draw) return;
            clearToStageColor(s.renderer, stage);
            renderTree(s.renderer, stage);
            s.treeShown = shown;
        });
        return draw;
    }

    /// The native layer is laid out in the pixels of the screen the game measured; it covers the stage.
    template <class Draw>
    static void inNativeSpace(Runtime::Impl& s, const Viewport& v, Draw&& draw) {
        inViewport(s, v, static_cast<float>(v.w) / static_cast<float>(s.cfg.windowWidth),
                   static_cast<float>(v.h) / static_cast<float>(s.cfg.windowHeight), draw);
    }

    /// Whether the native layer shows something else than in the last frame presented.
    static bool nativeChanged(Runtime::Impl& s, const Viewport& v) {
        uint64_t shown = 0;
        inNativeSpace(s, v, [&] { shown = treeFingerprint(s.renderer, *s.native); });
        const bool changed = !s.presentedOnce || shown != s.nativeShown;
        s.nativeShown = shown;
        return changed;
    }

    /// The screen: bars of the stage colour around the stage's place, the display's last frame in
    /// that place, and the native layer over it.
    static void compose(Runtime::Impl& s) {
        const Viewport v = s.viewport();
        int w, h;
        s.outputSize(w, h);
        if (v != Viewport{0, 0, w, h}) {
            const uint32_t c = s.display.stage().color;
            SDL_SetRenderDrawColor(s.renderer, (c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF, 0xFF);
            SDL_RenderClear(s.renderer);
        }
        const SDL_Rect place{v.x, v.y, v.w, v.h};
        SDL_RenderCopy(s.renderer, s.gameFrame, nullptr, &place);
        inNativeSpace(s, v, [&] { renderTree(s.renderer, *s.native); });
    }

    /// Draws and presents a frame when the screen would show something new: the tree (while the
    /// display runs, or once when asked), the native layer, or a frame that input or the window asks for.
    static void render(Runtime::Impl& s) {
        Display& d = s.display;
        const bool drawDisplay = d.started_ || d.renderOnce_;
        d.renderOnce_ = false;
        if (!s.renderer) return;
        const Viewport v = s.viewport();
        bool changed = s.presentDue;
        if (ensureGameFrame(s, v.w, v.h)) {
            if (drawDisplay || !s.gameFrameValid) {
                SDL_SetRenderTarget(s.renderer, s.gameFrame);
                // A lost frame is drawn again; a display never drawn shows only its colour.
                if (drawDisplay || s.treeEverDrawn) {
                    changed |= drawTree(s, Viewport{0, 0, v.w, v.h}, s.gameFrameValid);
                    s.treeEverDrawn = true;
                } else {
                    clearToStageColor(s.renderer, s.display.stage());
                    changed = true;
                }
                SDL_SetRenderTarget(s.renderer, nullptr);
                s.gameFrameValid = true;
            }
            changed |= nativeChanged(s, v);
            if (!changed) return;
            compose(s);
        } else {
            // No render targets: the screen can only be redrawn together with the tree.
            if (!drawDisplay) return;
            changed |= nativeChanged(s, v);
            if (!drawTree(s, v, !changed)) return;
            inNativeSpace(s, v, [&] { renderTree(s.renderer, *s.native); });
        }
        s.presentDue = false;
        s.presentedOnce = true;
        SDL_RenderPresent(s.renderer);
        Event presented(RuntimeEvents::Presented);
        s.stage.dispatchEvent(presented);
    }
};

namespace {

void translate(Runtime::Impl& s, const SDL_Event& e) {
    Stage& stage = s.display.stage();
    // Window positions to stage points, through the stage's place on the screen.
    auto toStage = [&](float px, float py, float& sx, float& sy) {
        s.viewport().toStage(px, py, stage.stageWidth(), stage.stageHeight(), sx, sy);
    };
    auto mouseToStage = [&](int x, int y, float& sx, float& sy) {
        float px, py;
        s.windowToScreen(static_cast<float>(x), static_cast<float>(y), px, py);
        toStage(px, py, sx, sy);
    };
    switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        // Closing the window ends the program as going to the background would: the game hears the
        // deactivation (and saves what is in progress) in this last step.
        s.input.push_back(LifecycleInput{false});
        s.exitRequested = true;
        break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
        s.input.push_back(LifecycleInput{false});
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        s.input.push_back(LifecycleInput{true});
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            s.input.push_back(LifecycleInput{false});
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            s.input.push_back(LifecycleInput{true});
            s.presentDue = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            s.presentDue = true;   // the window's pixels are gone or stale: show the frame again
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            if (s.mouseDown) {   // the button-up may never come to us
                s.mouseDown = false;
                s.input.push_back(TouchInput{0, TouchPhase::Ended, s.mouseX, s.mouseY});
            }
            break;
        default:
            break;
        }
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        s.gameFrameValid = false;   // the last frame is lost: draw the tree once more
        break;
    case SDL_KEYDOWN:
        // The desktop's keys for full screen, on and off: F11 and Alt+Enter.
        if (!e.key.repeat && (e.key.keysym.sym == SDLK_F11 ||
                              ((e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) &&
                               (e.key.keysym.mod & KMOD_ALT) != 0)))
            s.toggleFullscreen();
        break;
    case SDL_KEYUP:
        s.input.push_back(KeyInput{keyOf(e.key.keysym.sym, e.key.keysym.scancode), e.key.keysym.scancode});
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || s.mouseDown) break;
        s.mouseDown = true;
        mouseToStage(e.button.x, e.button.y, s.mouseX, s.mouseY);
        s.input.push_back(TouchInput{0, TouchPhase::Began, s.mouseX, s.mouseY});
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || !s.mouseDown) break;
        mouseToStage(e.motion.x, e.motion.y, s.mouseX, s.mouseY);
        s.input.push_back(TouchInput{0, TouchPhase::Moved, s.mouseX, s.mouseY});
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !s.mouseDown) break;
        s.mouseDown = false;
        mouseToStage(e.button.x, e.button.y, s.mouseX, s.mouseY);
        s.input.push_back(TouchInput{0, TouchPhase::Ended, s.mouseX, s.mouseY});
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
        int ow, oh;
        s.outputSize(ow, oh);
        float x, y;
        toStage(e.tfinger.x * static_cast<float>(ow), e.tfinger.y * static_cast<float>(oh), x, y);
        auto it = s.fingers.find(e.tfinger.fingerId);
        if (e.type == SDL_FINGERDOWN) {
            if (it != s.fingers.end()) break;
            const int id = s.freeTouchId();
            s.fingers[e.tfinger.fingerId] = id;
            s.input.push_back(TouchInput{id, TouchPhase::Began, x, y});
        } else if (it != s.fingers.end()) {
            const int id = it->second;
            if (e.type == SDL_FINGERUP) s.fingers.erase(it);
            s.input.push_back(TouchInput{id, e.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved, x, y});
        }
        break;
    }
    default:
        break;
    }
}

} // namespace

void Runtime::step(double dt) {
    if (!std::isfinite(dt) || dt < 0) dt = 0;
    Impl& s = *impl_;
    Clock::advance(dt);
    RuntimeSteps::pollEvents(s);
    RuntimeSteps::deliverInput(s);
    MsTimer::advanceAll(dt * 1000.0);
    if (s.display.isStarted()) Tweener::advance(dt);
    if (s.display.isStarted()) s.display.scheduler().advanceTime(dt);
    Event frame(RuntimeEvents::EnterFrame);
    s.stage.dispatchEvent(frame);
    Assets::processDeferred();
    RuntimeSteps::render(s);
}

int Runtime::fullScreenWidth() const { return impl_->cfg.windowWidth; }

int Runtime::fullScreenHeight() const { return impl_->cfg.windowHeight; }

Viewport Runtime::stageViewport() const { return impl_->viewport(); }

std::string Runtime::osName() const { return SDL_GetPlatform(); }

void Runtime::setKeepAwake(bool on) {
    impl_->keepAwake = on;
    if (on)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

bool Runtime::keepAwake() const { return impl_->keepAwake; }

void Runtime::exit() { impl_->exitRequested = true; }

bool Runtime::exitRequested() const { return impl_->exitRequested; }

bool Runtime::active() const { return impl_->active; }

EventDispatcher& Runtime::stage() { return impl_->stage; }

Display& Runtime::display() { return impl_->display; }

Sprite& Runtime::nativeLayer() { return *impl_->native; }

void Runtime::injectTouch(int id, TouchPhase phase, float stageX, float stageY) {
    impl_->input.push_back(TouchInput{id, phase, stageX, stageY});
}

void Runtime::injectKeyUp(Key key) {
    int code = 0;
    if (key == Key::Back) code = SDL_SCANCODE_AC_BACK;
    if (key == Key::Menu) code = SDL_SCANCODE_MENU;
    impl_->input.push_back(KeyInput{key, code});
}

void Runtime::simulateDeactivate() {
    RuntimeSteps::launchActivation(*impl_);
    RuntimeSteps::dispatchLifecycle(*impl_, false);
}

void Runtime::simulateActivate() {
    RuntimeSteps::launchActivation(*impl_);
    RuntimeSteps::dispatchLifecycle(*impl_, true);
}

void Runtime::redrawNextStep() {
    impl_->gameFrameValid = false;
    impl_->presentDue = true;
}

std::shared_ptr<Bitmap> Runtime::readFrame() {
    Impl& s = *impl_;
    if (!s.renderer) return nullptr;
    if (s.headlessSurface)
        return std::make_shared<Bitmap>(SDL_ConvertSurfaceFormat(s.headlessSurface, SDL_PIXELFORMAT_ARGB8888, 0));
    // A window's back buffer is undefined after a present: compose the last frame again and read that.
    int w, h;
    s.outputSize(w, h);
    if (!s.gameFrame || !s.gameFrameValid) return nullptr;
    RuntimeSteps::compose(s);
    auto bmp = Bitmap::blank(w, h);
    if (SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, bmp->surface()->pixels,
                             bmp->surface()->pitch) != 0)
        return nullptr;
    return bmp;
}

} // namespace plat
