#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <SDL.h>

#include "plat/Assets.h"
#include "plat/Clock.h"
#include "plat/Render.h"
#include "plat/Runtime.h"
#include "plat/Timers.h"
#include "plat/Tween.h"
#include "plat/VectorText.h"

namespace fs = std::filesystem;
using namespace plat;

namespace {

/// A headless runtime, 360 x 640 device pixels over a 320 x 568 stage.
class HeadlessRuntime : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        RuntimeConfig cfg;
        cfg.headless = true;
        cfg.realAudio = false;
        ASSERT_TRUE(rt().init(cfg));
        rt().display().setLogicalSize(320, 568);
        Tweener::reset();
        Assets::clearPendingForTest();
    }
    void TearDown() override {
        Tweener::reset();
        Assets::clearPendingForTest();
        rt().shutdown();
    }
    static Runtime& rt() { return Runtime::get(); }

    /// Records the type of every stage event of the given types.
    void listen(std::initializer_list<const char*> types) {
        for (const char* t : types) rt().stage().addEventListener(t, [this](Event& e) { log.push_back(e.type); });
    }
    static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    static SDL_Event windowEvent(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = id;
        return e;
    }
    static SDL_Event mouseButton(bool down, int x, int y, uint32_t which = 0) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event keyUp(SDL_Keycode sym, SDL_Scancode code) {
        SDL_Event e{};
        e.type = SDL_KEYUP;
        e.key.keysym.sym = sym;
        e.key.keysym.scancode = code;
        return e;
    }

    std::vector<std::string> log;
};

/// A quad that notes when it is drawn.
class LoggingQuad : public Quad {
public:
    LoggingQuad(std::vector<std::string>& log) : Quad(10, 10), log_(log) {}
    void render(RenderContext& ctx, const Matrix& m, float alpha) const override {
        if (!ctx.dryRun()) log_.push_back("render");
        Quad::render(ctx, m, alpha);
    }

private:
    std::vector<std::string>& log_;
};

/// Something the clip scheduler advances.
struct LoggingAnimatable : IAnimatable {
    explicit LoggingAnimatable(std::vector<std::string>& l) : log(l) {}
    void advanceTime(double) override { log.push_back("clip"); }
    std::vector<std::string>& log;
};

/// Collects touch phases and stage positions seen by one object.
struct TouchLog {
    std::vector<TouchPhase> phases;
    std::vector<std::pair<float, float>> points;
    std::vector<int> ids;
    void attach(DisplayObject& obj) {
        obj.addEventListener("touch", [this](Event& e) {
            auto& te = static_cast<TouchEvent&>(e);
            for (const Touch& t : te.touches) {
                phases.push_back(t.phase);
                points.emplace_back(t.globalX, t.globalY);
                ids.push_back(t.id);
            }
        });
    }
};

fs::path writePicture() {
    fs::path dir = fs::temp_directory_path() / ("kelto_rt_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    Bitmap::blank(2, 2, 0xFF00FF00)->savePng((dir / "pic.png").string());
    return dir;
}

} // namespace

TEST_F(HeadlessRuntime, OneStepRunsItsPhasesInTheFixedOrder) {
    auto& display = rt().display();
    display.start();
    const fs::path dir = writePicture();
    Assets::setRoot(dir.string());

    auto target = std::make_shared<LoggingQuad>(log);
    display.stage().addChild(target);
    target->addEventListener("touch", [this](Event&) { log.push_back("input"); });
    MsTimer timer(1, [this] { log.push_back("timer"); });
    timer.start();
    Tweener::timer(0.001)->onComplete([this] { log.push_back("tween"); });
    display.scheduler().add(std::make_shared<LoggingAnimatable>(log));
    rt().stage().addEventListener(RuntimeEvents::EnterFrame, [this](Event&) { log.push_back("frame"); });
    rt().stage().addEventListener(RuntimeEvents::Presented, [this](Event&) { log.push_back("presented"); });
    Assets::loadBitmapAsync("pic.png", [this](BitmapPtr b) { log.push_back(b ? "load" : "load failed"); });
    rt().injectTouch(0, TouchPhase::Began, 5, 5);
    EXPECT_TRUE(log.empty());

    const double before = Clock::now();
    rt().step(1.0 / 60);
    EXPECT_DOUBLE_EQ(Clock::now() - before, 1.0 / 60);
    EXPECT_EQ(log,
              (std::vector<std::string>{"input", "timer", "tween", "clip", "frame", "load", "render", "presented"}));

    log.clear();
    rt().step(1.0 / 60);   // the one-shots are spent; clip and frame go on, and nothing new is drawn
    EXPECT_EQ(log, (std::vector<std::string>{"clip", "frame"}));

    log.clear();
    target->x = 20;
    rt().step(1.0 / 60);   // a change is drawn at the end of the step
    EXPECT_EQ(log, (std::vector<std::string>{"clip", "frame", "render", "presented"}));
    fs::remove_all(dir);
}

TEST_F(HeadlessRuntime, AFrameIsDrawnAndPresentedOnlyWhenTheScreenWouldChange) {
    // A screen of a quad, a clip, a text and a native marker, settled; each case changes one thing
    // and counts the frames presented over the next second of steps.
    Assets::setRoot("/usr/share/fonts/truetype");
    auto& display = rt().display();
    display.start();
    auto page = Texture::fromBitmap(*Bitmap::blank(4, 2, 0xFF00FF00));
    auto clip = std::make_shared<MovieClip>(
        std::vector<TexturePtr>{Texture::region(page, Rect{0, 0, 2, 2}), Texture::region(page, Rect{2, 0, 2, 2})},
        3.5);
    clip->x = 50;
    clip->pause();
    display.scheduler().add(clip);
    auto quad = std::make_shared<Quad>(10, 10, 0xFF0000);
    auto text = std::make_shared<VectorText>("dejavu/DejaVuSans.ttf", 100, 30, 12);
    text->setText("still");
    text->y = 100;
    auto marker = std::make_shared<Quad>(4, 4);
    for (auto o : {DisplayObjectPtr(clip), DisplayObjectPtr(quad), DisplayObjectPtr(text)}) display.stage().addChild(o);
    rt().nativeLayer().addChild(marker);
    int presented = 0;
    rt().stage().addEventListener(RuntimeEvents::Presented, [&](Event&) { ++presented; });
    auto presentsOverOneSecond = [&] {
        presented = 0;
        rt().advance(1.0);
        return presented;
    };
    EXPECT_EQ(presentsOverOneSecond(), 1);   // the first frame, then nothing over the rest of the second

    struct Case {
        const char* what;
        std::function<void()> change;
        int presents;
    };
    const std::vector<Case> cases = {
        {"nothing", [] {}, 0},
        {"a quad moved", [&] { quad->x += 1; }, 1},
        {"a quad's colour", [&] { quad->color = 0x00FF00; }, 1},
        {"a text changed", [&] { text->setText("moved"); }, 1},
        {"a clip's frame set", [&] { clip->setCurrentFrame(1); }, 1},
        {"a clip playing at 3.5 frames a second: three new frames in a second", [&] { clip->play(); }, 3},
        {"the clip paused again", [&] { clip->pause(); }, 0},
        {"a tween over 14.4 steps: it moves in fifteen",
         [&] { Tweener::to(quad, 0.24, {{Prop::Y, 50.0}})->ease(Ease::Linear); }, 15},
        {"a touch that changes nothing",
         [&] {
             rt().injectTouch(0, TouchPhase::Began, 200, 200);
             rt().injectTouch(0, TouchPhase::Ended, 200, 200);
         },
         1},
        {"a key", [&] { rt().injectKeyUp(Key::Other); }, 1},
        {"the window exposed", [&] { push(windowEvent(SDL_WINDOWEVENT_EXPOSED)); }, 1},
        {"the native layer's marker moved", [&] { marker->x = 100; }, 1},
        {"the stage colour", [&] { display.stage().color = 0x102030; }, 1},
        {"the tree changed while the display is stopped",
         [&] {
             display.stop();
             quad->x += 1;
         },
         0},
        {"one frame asked of the stopped display", [&] { display.renderOnce(); }, 1},
        {"the display started again, unchanged since that frame", [&] { display.start(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_EQ(presentsOverOneSecond(), c.presents);
    }
    // A full frame asked for draws the whole unchanged tree again (what the frame benchmarks time),
    // where a frame a key asks for only shows the last one again.
    auto drawsOfOneFrame = [&](const std::function<void()>& ask) {
        const long before = RenderContext::drawCalls();
        ask();
        EXPECT_EQ(presentsOverOneSecond(), 1);
        return RenderContext::drawCalls() - before;
    };
    const long shownAgain = drawsOfOneFrame([&] { rt().injectKeyUp(Key::Other); });
    EXPECT_GE(drawsOfOneFrame([&] { rt().redrawNextStep(); }), shownAgain + 3) << "the quad, the clip and the text";
    // What was presented is what the screen shows now.
    rt().step(1.0 / 60);
    auto frame = rt().readFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->getPixel(static_cast<int>((quad->x + 5) * 360 / 320), static_cast<int>((quad->y + 5) * 640 / 568)),
              0x00FF00u);
    EXPECT_EQ(frame->getPixel(300, 600), 0x102030u);
}

TEST_F(HeadlessRuntime, TimersTweensAndClipsKeepTheirGameTimesWhetherOrNotAFrameIsDrawn) {
    // The same schedule on a screen where nothing changes and on one that changes every step.
    struct Fired {
        int msTimer = -1, tweenTimer = -1, tweenDone = -1, clipLastFrame = -1, presents = 0;
        bool operator==(const Fired&) const = default;
    };
    auto play = [&](bool busy) {
        Fired f;
        auto& display = rt().display();
        display.start();
        display.stage().removeChildren();
        rt().stage().removeAllListeners();
        auto mover = std::make_shared<Quad>(10, 10);
        display.stage().addChild(mover);
        auto offStage = std::make_shared<Quad>(10, 10);
        auto page = Texture::fromBitmap(*Bitmap::blank(3, 1, 0xFFFFFFFF));
        std::vector<TexturePtr> frames;
        for (int i = 0; i < 3; ++i) frames.push_back(Texture::region(page, Rect{float(i), 0, 1, 1}));
        auto clip = std::make_shared<MovieClip>(frames, 6.0);   // not on the stage: never drawn
        display.scheduler().add(clip);
        int step = 0;
        MsTimer timer(500, [&] { f.msTimer = step; });
        timer.start();
        Tweener::timer(0.75)->onComplete([&] { f.tweenTimer = step; });
        Tweener::to(offStage, 1.0, {{Prop::X, 100.0}})->ease(Ease::Linear).onComplete([&] { f.tweenDone = step; });
        rt().stage().addEventListener(RuntimeEvents::EnterFrame, [&](Event&) {
            if (busy) mover->x += 1;
            if (clip->currentFrame() == 2 && f.clipLastFrame < 0) f.clipLastFrame = step;
        });
        rt().stage().addEventListener(RuntimeEvents::Presented, [&](Event&) { ++f.presents; });
        for (step = 1; step <= 90; ++step) rt().step(1.0 / 60);
        display.scheduler().purge();
        Tweener::reset();
        return f;
    };
    const Fired still = play(false), busy = play(true);
    EXPECT_EQ(still.presents, 1);
    EXPECT_EQ(busy.presents, 90);
    EXPECT_EQ(still.msTimer, 30);
    EXPECT_EQ(still.tweenTimer, 45);
    EXPECT_EQ(still.tweenDone, 60);
    EXPECT_EQ(still.clipLastFrame, 20);
    Fired sameAsBusy = still;
    sameAsBusy.presents = busy.presents;
    EXPECT_TRUE(sameAsBusy == busy);
}

TEST_F(HeadlessRuntime, StoppedDisplayPausesTweensAndClipsWhileMsTimersRun) {
    auto& display = rt().display();
    display.start();
    auto q = std::make_shared<Quad>(10, 10);
    display.stage().addChild(q);
    Tweener::to(q, 1.0, {{Prop::X, 100.0}})->ease(Ease::Linear);
    int clipSteps = 0, frames = 0, fired = 0;
    struct Counter : IAnimatable {
        int& n;
        explicit Counter(int& c) : n(c) {}
        void advanceTime(double) override { ++n; }
    };
    display.scheduler().add(std::make_shared<Counter>(clipSteps));
    rt().stage().addEventListener(RuntimeEvents::EnterFrame, [&](Event&) { ++frames; });
    MsTimer timer(1000, [&] { ++fired; });
    timer.start();

    rt().advance(0.5);
    EXPECT_NEAR(q->x, 50.0, 1e-6);
    EXPECT_EQ(clipSteps, 30);

    display.stop();
    rt().advance(1.0);
    EXPECT_NEAR(q->x, 50.0, 1e-6);   // the tween stood still
    EXPECT_EQ(clipSteps, 30);        // so did the clips
    EXPECT_EQ(fired, 1);             // the millisecond timer ran out meanwhile
    EXPECT_EQ(frames, 90);

    display.start();
    rt().advance(0.5);
    EXPECT_NEAR(q->x, 100.0, 1e-6);
    EXPECT_EQ(clipSteps, 60);
}

TEST_F(HeadlessRuntime, TweenerResetCancelsItsTimersButNotMsTimers) {
    rt().display().start();
    int tweenFired = 0, msFired = 0;
    Tweener::timer(0.5)->onComplete([&] { ++tweenFired; });
    MsTimer timer(500, [&] { ++msFired; });
    timer.start();
    rt().advance(0.25);
    Tweener::reset();
    rt().advance(0.5);
    EXPECT_EQ(tweenFired, 0);
    EXPECT_EQ(msFired, 1);
}

TEST_F(HeadlessRuntime, ExactlyOneActivationAtLaunchAndOnePerWindowChange) {
    listen({RuntimeEvents::Activate, RuntimeEvents::Deactivate});
    push(windowEvent(SDL_WINDOWEVENT_SHOWN));   // a new window shows itself: not a second activation
    rt().advance(0.1);
    EXPECT_EQ(log, std::vector<std::string>{"activate"});
    EXPECT_TRUE(rt().active());

    // Minimising sends both; losing focus alone is not a deactivation.
    push(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    push(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    push(windowEvent(SDL_WINDOWEVENT_HIDDEN));
    rt().step(1.0 / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"activate", "deactivate"}));
    EXPECT_FALSE(rt().active());

    push(windowEvent(SDL_WINDOWEVENT_SHOWN));
    push(windowEvent(SDL_WINDOWEVENT_RESTORED));
    push(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    rt().step(1.0 / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"activate", "deactivate", "activate"}));
}

TEST_F(HeadlessRuntime, SimulatedLifecycleIsDeliveredAtOnceAfterTheLaunchActivation) {
    listen({RuntimeEvents::Activate, RuntimeEvents::Deactivate});
    rt().simulateDeactivate();   // before any step: the launch activation comes first
    EXPECT_EQ(log, (std::vector<std::string>{"activate", "deactivate"}));
    rt().simulateDeactivate();   // the device may say it twice; the game hears both
    rt().simulateActivate();
    rt().advance(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"activate", "deactivate", "deactivate", "activate"}));
}

TEST_F(HeadlessRuntime, MouseIsTouchZeroInStageCoordinates) {
    auto& stage = rt().display().stage();
    auto q = std::make_shared<Quad>(20, 20);
    q->x = 150;
    q->y = 274;
    stage.addChild(q);
    TouchLog onQuad, onStage;
    onQuad.attach(*q);
    onStage.attach(stage);

    // Device (180, 320) of 360 x 640 is stage (160, 284) of 320 x 568.
    push(mouseButton(true, 180, 320));
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 171;
    move.motion.y = 330;
    push(move);
    push(mouseButton(false, 171, 330));
    // Mouse events that SDL made from a finger are not a second touch.
    push(mouseButton(true, 10, 10, SDL_TOUCH_MOUSEID));
    push(mouseButton(false, 10, 10, SDL_TOUCH_MOUSEID));
    rt().step(1.0 / 60);

    ASSERT_EQ(onQuad.phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}));
    EXPECT_EQ(onQuad.ids, (std::vector<int>{0, 0, 0}));
    EXPECT_NEAR(onQuad.points[0].first, 160.0f, 1e-3);
    EXPECT_NEAR(onQuad.points[0].second, 284.0f, 1e-3);
    EXPECT_NEAR(onQuad.points[1].first, 171.0f * 320 / 360, 1e-3);
    EXPECT_NEAR(onQuad.points[1].second, 330.0f * 568 / 640, 1e-3);
    EXPECT_EQ(onStage.phases.size(), 3u);   // bubbled up to the stage, nothing more

    // Motion with no button down is no touch.
    push(move);
    rt().step(1.0 / 60);
    EXPECT_EQ(onQuad.phases.size(), 3u);
}

TEST_F(HeadlessRuntime, FingersAreScaledToTheStageAndMouseMadeFingersIgnored) {
    TouchLog onStage;
    onStage.attach(rt().display().stage());
    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.touchId = 1;
    f.tfinger.fingerId = 77;
    f.tfinger.x = 0.25f;
    f.tfinger.y = 0.5f;
    push(f);
    SDL_Event fake = f;
    fake.tfinger.touchId = SDL_MOUSE_TOUCHID;
    fake.tfinger.fingerId = 78;
    push(fake);
    f.type = SDL_FINGERUP;
    push(f);
    rt().step(1.0 / 60);
    ASSERT_EQ(onStage.phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
    EXPECT_EQ(onStage.ids, (std::vector<int>{0, 0}));
    EXPECT_NEAR(onStage.points[0].first, 80.0f, 1e-3);
    EXPECT_NEAR(onStage.points[0].second, 284.0f, 1e-3);
}

TEST_F(HeadlessRuntime, TouchesOnTheNativeLayerDoNotReachTheDisplay) {
    TouchLog onStage, onOverlay;
    onStage.attach(rt().display().stage());
    auto overlay = std::make_shared<Sprite>();
    overlay->addChild(std::make_shared<Quad>(360, 320));   // the top half of the screen, device pixels
    rt().nativeLayer().addChild(overlay);
    onOverlay.attach(*overlay);

    rt().injectTouch(0, TouchPhase::Began, 160, 100);   // stage y 100 = device y ~113: on the overlay
    rt().injectTouch(0, TouchPhase::Moved, 160, 400);   // keeps going to the overlay while it lasts
    rt().injectTouch(0, TouchPhase::Ended, 160, 400);
    rt().injectTouch(1, TouchPhase::Began, 160, 400);   // below it: the display
    rt().step(1.0 / 60);
    EXPECT_EQ(onOverlay.phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}));
    ASSERT_EQ(onOverlay.points.size(), 3u);
    EXPECT_NEAR(onOverlay.points[0].second, 100.0f * 640 / 568, 1e-3);   // device pixels
    EXPECT_EQ(onStage.phases, std::vector<TouchPhase>{TouchPhase::Began});
    EXPECT_EQ(onStage.ids, std::vector<int>{1});
}

TEST_F(HeadlessRuntime, DeviceKeysArriveAsKeyUpsOnTheRuntimeStage) {
    std::vector<Key> keys;
    bool secondSaw = false;
    rt().stage().addEventListener(RuntimeEvents::KeyUp, [&](Event& e) {
        auto& k = static_cast<KeyEvent&>(e);
        keys.push_back(k.key);
        if (k.key == Key::Back) {
            e.preventDefault();
            e.stopPropagation();
        }
    });
    rt().stage().addEventListener(RuntimeEvents::KeyUp, [&](Event& e) {
        secondSaw |= static_cast<KeyEvent&>(e).key == Key::Back;
    });
    push(keyUp(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE));
    push(keyUp(SDLK_AC_BACK, SDL_SCANCODE_AC_BACK));
    push(keyUp(SDLK_MENU, SDL_SCANCODE_MENU));
    push(keyUp(SDLK_APPLICATION, SDL_SCANCODE_APPLICATION));
    push(keyUp(SDLK_F1, SDL_SCANCODE_F1));
    push(keyUp(SDLK_a, SDL_SCANCODE_A));
    rt().injectKeyUp(Key::Menu);   // queued now, so ahead of the events the step polls
    rt().step(1.0 / 60);
    EXPECT_EQ(keys, (std::vector<Key>{Key::Menu, Key::Back, Key::Back, Key::Menu, Key::Menu, Key::Menu, Key::Other}));
    EXPECT_FALSE(secondSaw);

    // An unhandled BACK does nothing on the desktop.
    rt().stage().removeAllListeners();
    push(keyUp(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE));
    rt().step(1.0 / 60);
    EXPECT_FALSE(rt().exitRequested());
}

TEST_F(HeadlessRuntime, QuitEventAndExitEndTheLoop) {
    EXPECT_FALSE(rt().exitRequested());
    SDL_Event q{};
    q.type = SDL_QUIT;
    push(q);
    rt().run();   // returns after the step that saw the quit
    EXPECT_TRUE(rt().exitRequested());
}

TEST_F(HeadlessRuntime, ClosingTheWindowDeactivatesOnceInTheLastStep) {
    // The game saves what is in progress when it is deactivated; a closed window must give it that chance.
    listen({RuntimeEvents::Activate, RuntimeEvents::Deactivate});
    rt().advance(0.1);
    SDL_Event q{};
    q.type = SDL_QUIT;
    push(q);
    rt().run();
    EXPECT_EQ(log, (std::vector<std::string>{"activate", "deactivate"}));

    // A window minimised before it is closed was deactivated already: the quit adds nothing.
    log.clear();
    rt().simulateActivate();
    push(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    rt().step(1.0 / 60);
    push(q);
    rt().step(1.0 / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"activate", "deactivate"}));
}

TEST_F(HeadlessRuntime, RunPacesItselfAtAboutSixtyStepsASecond) {
    int steps = 0;
    rt().stage().addEventListener(RuntimeEvents::EnterFrame, [&](Event&) {
        if (++steps == 30) rt().exit();
    });
    const double start = Clock::now();
    const uint64_t t0 = SDL_GetPerformanceCounter();
    rt().run();
    const double wall = double(SDL_GetPerformanceCounter() - t0) / double(SDL_GetPerformanceFrequency());
    EXPECT_EQ(steps, 30);
    EXPECT_GT(wall, 0.35);   // 30 steps at 60 a second take half a second, not a spin
    // The clock moves by the real frame time (never more; a slow machine may see long frames cut short).
    EXPECT_GT(Clock::now() - start, 0.3);
    EXPECT_LE(Clock::now() - start, wall + 0.02);
}

TEST_F(HeadlessRuntime, ServicesOfTheDevice) {
    EXPECT_EQ(rt().fullScreenWidth(), 360);
    EXPECT_EQ(rt().fullScreenHeight(), 640);
    EXPECT_EQ(rt().osName(), SDL_GetPlatform());
    EXPECT_FALSE(rt().keepAwake());
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());   // awake only when the game asks
    rt().setKeepAwake(true);
    EXPECT_TRUE(rt().keepAwake());
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    rt().setKeepAwake(false);
    EXPECT_FALSE(rt().keepAwake());
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    rt().exit();
    EXPECT_TRUE(rt().exitRequested());
}

TEST_F(HeadlessRuntime, FrameStretchesTheStageOverTheWindowAndKeepsTheNativeLayerOnTop) {
    auto& display = rt().display();
    display.setLogicalSize(320, 480);   // 360 x 640: 1.125 x 1.333 device pixels per point
    display.stage().color = 0x294A3B;
    auto bottom = std::make_shared<Quad>(320, 240, 0xFF0000);
    bottom->y = 240;
    display.stage().addChild(bottom);
    auto marker = std::make_shared<Quad>(10, 10, 0xFFFFFF);
    marker->x = 350;
    marker->y = 630;
    rt().nativeLayer().addChild(marker);

    // Before the display first starts, only the native layer shows, over the stage colour.
    rt().step(1.0 / 60);
    auto frame = rt().readFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->getPixel(200, 400), 0x294A3Bu);
    EXPECT_EQ(frame->getPixel(355, 635), 0xFFFFFFu);

    display.start();
    rt().step(1.0 / 60);
    frame = rt().readFrame();
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->width(), 360);
    ASSERT_EQ(frame->height(), 640);
    EXPECT_EQ(frame->getPixel(5, 5), 0x294A3Bu);      // no letterbox bar: stage colour up to the edge
    EXPECT_EQ(frame->getPixel(5, 318), 0x294A3Bu);
    EXPECT_EQ(frame->getPixel(5, 322), 0xFF0000u);     // stage y 240 is device y 320
    EXPECT_EQ(frame->getPixel(358, 600), 0xFF0000u);   // stage x 319 reaches the right edge
    EXPECT_EQ(frame->getPixel(355, 635), 0xFFFFFFu);   // the native layer, at scale 1, above

    // Stopped: the tree's last frame stays on screen, the native layer stays live.
    display.stop();
    bottom->color = 0x0000FF;
    marker->x = 0;
    rt().step(1.0 / 60);
    frame = rt().readFrame();
    EXPECT_EQ(frame->getPixel(200, 400), 0xFF0000u);
    EXPECT_EQ(frame->getPixel(5, 635), 0xFFFFFFu);
    EXPECT_EQ(frame->getPixel(355, 635), 0xFF0000u);

    display.renderOnce();   // one frame of the tree, still stopped
    rt().step(1.0 / 60);
    EXPECT_EQ(rt().readFrame()->getPixel(200, 400), 0x0000FFu);
    EXPECT_FALSE(display.isStarted());
    EXPECT_FALSE(display.renderPending());
}

namespace {

TEST(WindowedRuntime, AVideoDriverThatShowsNothingIsNoWindowUnlessAskedFor) {
    // As on a machine with no display, where SDL falls back by itself to a driver that shows nothing.
    const std::string asked = std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "";
    unsetenv("SDL_VIDEODRIVER");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    RuntimeConfig cfg;
    cfg.realAudio = false;
    auto& rt = Runtime::get();
    EXPECT_FALSE(rt.init(cfg));
    EXPECT_FALSE(rt.initialized());
    EXPECT_NE(rt.initError().find("no window can be opened"), std::string::npos) << rt.initError();
    EXPECT_NE(rt.initError().find("SDL_VIDEODRIVER=dummy"), std::string::npos) << rt.initError();

    // Named by the caller, the same driver is a deliberate run without a window.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    EXPECT_TRUE(rt.init(cfg)) << rt.initError();
    EXPECT_TRUE(rt.initError().empty());
    rt.shutdown();
    SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);
    if (asked.empty()) unsetenv("SDL_VIDEODRIVER");
    else setenv("SDL_VIDEODRIVER", asked.c_str(), 1);
}

} // namespace

namespace {

/// A window of the dummy video driver (named, so a deliberate run without a display).
class DesktopWindow : public ::testing::Test {
protected:
    void SetUp() override { setenv("SDL_VIDEODRIVER", "dummy", 0); }
    void TearDown() override { rt().shutdown(); }
    static Runtime& rt() { return Runtime::get(); }
    static bool open(double scale, int screenW = 360, int screenH = 640) {
        RuntimeConfig cfg;
        cfg.realAudio = false;
        cfg.windowScale = scale;
        cfg.windowWidth = screenW;
        cfg.windowHeight = screenH;
        return rt().init(cfg);
    }
    static SDL_Window* window() {
        for (uint32_t id = 1; id < 64; ++id)
            if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
        return nullptr;
    }
    static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    static void click(int x, int y) {
        for (bool down : {true, false}) {
            SDL_Event e{};
            e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = x;
            e.button.y = y;
            push(e);
        }
    }
};

} // namespace

TEST_F(DesktopWindow, TheWindowStartsAtTheLargestHalfStepOfTheMeasuredScreenThatTheDesktopHolds) {
    // A small screen asked for, so that the desktop of the dummy driver holds several times it.
    ASSERT_TRUE(open(0, 320, 240)) << rt().initError();
    SDL_Rect usable;
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
    const double scale = windowScaleFor(usable.w, usable.h, 320, 240);
    ASSERT_GT(scale, 1.0);
    int w = 0, h = 0;
    SDL_GetWindowSize(window(), &w, &h);
    EXPECT_EQ(w, static_cast<int>(320 * scale));
    EXPECT_EQ(h, static_cast<int>(240 * scale));
    EXPECT_EQ(rt().fullScreenWidth(), 320);   // the game lays itself out for the screen it was given
    EXPECT_EQ(rt().fullScreenHeight(), 240);
    EXPECT_TRUE(SDL_GetWindowFlags(window()) & SDL_WINDOW_RESIZABLE);
}

TEST_F(DesktopWindow, TheStageKeepsItsAspectInAnyWindowSizeAndClicksAndTouchesMapThroughIt) {
    ASSERT_TRUE(open(1.5)) << rt().initError();
    auto& display = rt().display();
    display.setLogicalSize(320, 568);
    display.stage().color = 0x294A3B;
    display.start();
    auto target = std::make_shared<Quad>(20, 20, 0xFF0000);
    target->x = 150;
    target->y = 274;
    display.stage().addChild(target);
    auto marker = std::make_shared<Quad>(10, 10, 0xFFFFFF);   // device pixels of the 360 x 640 screen
    marker->x = 350;
    marker->y = 630;
    rt().nativeLayer().addChild(marker);
    TouchLog onTarget;
    onTarget.attach(*target);

    struct Case {
        const char* what;
        int w, h;
        Viewport shown;
        SDL_Point bar;   // a pixel outside the stage's place, or -1 where there is none
    };
    const std::vector<Case> cases = {
        {"scale 1.5", 540, 960, {0, 0, 540, 960}, {-1, -1}},
        {"scale 1", 360, 640, {0, 0, 360, 640}, {-1, -1}},
        {"scale 2", 720, 1280, {0, 0, 720, 1280}, {-1, -1}},
        {"a wide window: bars at the sides", 800, 600, {231, 0, 338, 600}, {100, 300}},
        {"a tall window: bars above and below", 400, 1000, {0, 145, 400, 710}, {200, 60}},
        {"an odd size a tiling window manager forced", 517, 613, {86, 0, 345, 613}, {40, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SDL_SetWindowSize(window(), c.w, c.h);
        rt().step(1.0 / 60);
        const Viewport v = rt().stageViewport();
        EXPECT_EQ(v, c.shown) << v.x << "," << v.y << " " << v.w << "x" << v.h;

        // A click at the window pixel of the target's centre reaches it at that stage point.
        float px, py;
        v.toScreen(160, 284, 320, 568, px, py);
        onTarget.points.clear();
        click(static_cast<int>(px), static_cast<int>(py));
        rt().step(1.0 / 60);
        ASSERT_EQ(onTarget.points.size(), 2u);
        EXPECT_NEAR(onTarget.points[0].first, 160.0f, 320.0f / static_cast<float>(v.w));
        EXPECT_NEAR(onTarget.points[0].second, 284.0f, 568.0f / static_cast<float>(v.h));

        // A finger at the window's centre lands on the stage's centre.
        SDL_Event f{};
        f.type = SDL_FINGERDOWN;
        f.tfinger.touchId = 1;
        f.tfinger.fingerId = 5;
        f.tfinger.x = static_cast<float>(v.x + v.w / 2.0) / static_cast<float>(c.w);
        f.tfinger.y = static_cast<float>(v.y + v.h / 2.0) / static_cast<float>(c.h);
        push(f);
        f.type = SDL_FINGERUP;
        push(f);
        rt().step(1.0 / 60);
        ASSERT_EQ(onTarget.points.size(), 4u);
        EXPECT_NEAR(onTarget.points[2].first, 160.0f, 1e-2);
        EXPECT_NEAR(onTarget.points[2].second, 284.0f, 1e-2);

        // The picture: the target in its place, the native marker over the stage's corner, bars of the stage colour.
        auto frame = rt().readFrame();
        ASSERT_TRUE(frame);
        ASSERT_EQ(frame->width(), c.w);
        ASSERT_EQ(frame->height(), c.h);
        EXPECT_EQ(frame->getPixel(static_cast<int>(px), static_cast<int>(py)), 0xFF0000u);
        EXPECT_EQ(frame->getPixel(v.x + v.w - 2, v.y + v.h - 2), 0xFFFFFFu);
        EXPECT_EQ(frame->getPixel(v.x + 2, v.y + 2), 0x294A3Bu);
        if (c.bar.x >= 0) {
            EXPECT_EQ(frame->getPixel(c.bar.x, c.bar.y), 0x294A3Bu);
        }
    }
}

TEST_F(DesktopWindow, F11AndAltEnterSwitchFullScreenOnAndOff) {
    ASSERT_TRUE(open(1)) << rt().initError();
    auto keyDown = [](SDL_Keycode sym, uint16_t mod, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        e.key.repeat = repeat ? 1 : 0;
        return e;
    };
    struct Case {
        const char* what;
        SDL_Event key;
        bool fullScreen;
    };
    const std::vector<Case> cases = {
        {"F11", keyDown(SDLK_F11, KMOD_NONE), true},
        {"F11 held down repeats nothing", keyDown(SDLK_F11, KMOD_NONE, true), true},
        {"Alt+Enter", keyDown(SDLK_RETURN, KMOD_LALT), false},
        {"Enter alone", keyDown(SDLK_RETURN, KMOD_NONE), false},
        {"Alt+Enter on the keypad", keyDown(SDLK_KP_ENTER, KMOD_RALT), true},
        {"F11 again", keyDown(SDLK_F11, KMOD_NONE), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        push(c.key);
        rt().step(1.0 / 60);
        EXPECT_EQ((SDL_GetWindowFlags(window()) & SDL_WINDOW_FULLSCREEN) != 0, c.fullScreen);
    }
}
