#pragma once
// The application runtime: window, renderer, main loop and the fixed order of
// one step; lifecycle events (activate/deactivate), device keys, the native
// overlay layer above the display, and test hooks for headless runs.
//
// One step, always in this order: the clock, queued input, millisecond timers,
// tweens (only while the display runs), the display's clip scheduler (only
// while it runs), enter-frame listeners, deferred file loads, render (then
// "presented" on the runtime stage when a frame went to the screen).
//
// A step draws and presents only when the screen would change: the tree or the
// native layer would draw something else than the frame on the screen, or a
// touch, a key or the window asks for a frame. Every other phase runs in every
// step all the same.
#include <functional>
#include <memory>
#include <string>

#include "plat/Display.h"
#include "plat/Events.h"
#include "plat/Scheduler.h"
#include "plat/Viewport.h"

namespace plat {

class Bitmap;

struct RuntimeConfig {
    int windowWidth = 360;     // device pixels of the "full-screen" size the game measures
    int windowHeight = 640;
    /// The window's first size as a multiple of windowWidth x windowHeight; 0 or less: the largest
    /// whole or half step that fits the desktop's usable area. The window can be resized (and F11
    /// or Alt+Enter make it full screen); the stage keeps its aspect in it, with bars of its colour.
    double windowScale = 0;
    bool headless = false;     // no visible window: software renderer onto a surface of windowWidth x windowHeight
    bool realAudio = true;     // false: recording audio backend
    std::string title = "Kelto";
};

/// Stage event types dispatched on Runtime::stage().
namespace RuntimeEvents {
inline constexpr const char* Activate = "activate";
inline constexpr const char* Deactivate = "deactivate";
inline constexpr const char* EnterFrame = "enterFrame";
inline constexpr const char* KeyUp = "keyUp";
inline constexpr const char* Presented = "presented";   // after a step's frame reached the screen
} // namespace RuntimeEvents

/// The display framework: the logical stage, its scheduler, start/stop.
///
/// While it is stopped its tree is not drawn and its tweens and clips stand
/// still; the screen keeps showing the last frame of the tree, with the native
/// layer drawn live above it. It starts stopped: until the game starts it, only
/// the native layer shows (over the stage colour).
class Display {
public:
    Display();
    Stage& stage() { return *stage_; }
    const std::shared_ptr<Stage>& stagePtr() const { return stage_; }
    Scheduler& scheduler() { return scheduler_; }
    /// The logical stage size. A headless surface shows it stretched over all of itself, each axis
    /// by itself, as a device's screen does; a window shows it evenly scaled (Runtime::stageViewport).
    void setLogicalSize(float w, float h);
    void start();
    void stop();
    bool isStarted() const { return started_; }
    /// Draws the tree once, in this step's render (the next step's when called
    /// outside a step), even when stopped.
    void renderOnce();
    bool renderPending() const { return renderOnce_; }

private:
    friend struct RuntimeSteps;
    std::shared_ptr<Stage> stage_;
    Scheduler scheduler_;
    bool started_ = false;
    bool renderOnce_ = false;
};

/// The one runtime of the program (a process-wide instance, never destroyed).
class Runtime {
public:
    static Runtime& get();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// SDL, window (or headless surface), renderer, audio; false + trace on failure.
    /// Calling it again shuts the old set-up down first.
    bool init(const RuntimeConfig& cfg);
    /// Why the last init failed, for the player ("no window can be opened: ..."); "" after a success.
    const std::string& initError() const;
    /// Releases SDL and audio and forgets every listener, input and display object.
    void shutdown();
    bool initialized() const;

    /// The main loop: paces itself at about 60 steps a second until exit(),
    /// advancing the clock by the real time each frame took (at most 0.25 s).
    void run();
    /// One step of dt seconds in the fixed order (tests call it directly).
    void step(double dt);
    /// Steps of 1/60 s until `seconds` have passed.
    void advance(double seconds);

    /// The screen the game lays itself out for (RuntimeConfig's windowWidth x windowHeight), whatever
    /// the window's size.
    int fullScreenWidth() const;
    int fullScreenHeight() const;
    /// Where the stage shows on the screen now, in its pixels; window and touch positions map through it.
    Viewport stageViewport() const;
    std::string osName() const;
    void setKeepAwake(bool on);
    bool keepAwake() const;
    void exit();
    bool exitRequested() const;
    /// False between a deactivate and the next activate.
    bool active() const;

    EventDispatcher& stage();        // runtime stage: ResponseEvents, enterFrame, keyUp, activate...
    Display& display();
    /// Device pixels, drawn above the display at scale 1. A touch that begins on
    /// one of its objects goes to it (and bubbles up to the layer) instead of the display.
    Sprite& nativeLayer();

    // Test hooks: injected input in stage (logical) coordinates, queued for the
    // next step's input phase (ahead of the device events that step polls).
    void injectTouch(int id, TouchPhase phase, float stageX, float stageY);
    void injectKeyUp(Key key);
    /// Dispatch a deactivate/activate on the stage now, as the device would
    /// (without the de-duplication applied to window events). The launch
    /// activation, when still due, goes first.
    void simulateDeactivate();
    void simulateActivate();
    /// The next step draws the whole tree and presents it as though everything had changed, so a
    /// benchmark of a board that holds still times full frames.
    void redrawNextStep();
    /// Reads back the last rendered frame (device pixels, ARGB8888); nullptr without a renderer.
    std::shared_ptr<Bitmap> readFrame();

    struct Impl;

private:
    Runtime();
    std::unique_ptr<Impl> impl_;
};

} // namespace plat
