#pragma once
// The application runtime: window, renderer, main loop and the fixed order of
// one step; lifecycle events (activate/deactivate), device keys, the native
// overlay layer above the display, and test hooks for headless runs.
//
// One step, always in this order: queued input, millisecond timers, tweens
// (only while the display runs), the display's clip scheduler (only while it
// runs), enter-frame listeners, deferred file loads, render.
#include <functional>
#include <memory>
#include <string>

#include "plat/Display.h"
#include "plat/Events.h"

namespace plat {

struct RuntimeConfig {
    int windowWidth = 360;     // device pixels; also the "full-screen" size the game measures
    int windowHeight = 640;
    bool headless = false;     // no visible window: software renderer onto a surface
    bool realAudio = true;     // false: recording audio backend
    std::string title = "Kelto";
};

/// Stage event types dispatched on Runtime::stage().
namespace RuntimeEvents {
inline constexpr const char* Activate = "activate";
inline constexpr const char* Deactivate = "deactivate";
inline constexpr const char* EnterFrame = "enterFrame";
inline constexpr const char* KeyUp = "keyUp";
} // namespace RuntimeEvents

/// The display framework: the logical stage, its scheduler, start/stop.
class Display {
public:
    Stage& stage();
    Scheduler& scheduler();
    void setLogicalSize(float w, float h);   // stretched over the viewport, each axis by itself
    void start();
    void stop();
    bool isStarted() const;
    void renderOnce();                        // draws one frame now even when stopped
};

class Runtime {
public:
    static Runtime& get();

    bool init(const RuntimeConfig& cfg);   // SDL, window, renderer, audio; false + trace on failure
    void shutdown();
    bool initialized() const;

    /// The main loop: paces itself at about 60 steps a second until exit().
    void run();
    /// One step of dt seconds in the fixed order (tests call it directly).
    void step(double dt);
    /// Steps of 1/60 s until `seconds` have passed.
    void advance(double seconds);

    int fullScreenWidth() const;
    int fullScreenHeight() const;
    std::string osName() const;
    void setKeepAwake(bool on);
    void exit();
    bool exitRequested() const;

    EventDispatcher& stage();        // runtime stage: ResponseEvents, enterFrame, keyUp, activate...
    Display& display();
    Sprite& nativeLayer();           // device pixels, drawn above the display

    // Test hooks: injected input in stage (logical) coordinates and lifecycle.
    void injectTouch(int id, TouchPhase phase, float stageX, float stageY);
    void injectKeyUp(Key key);
    void simulateDeactivate();
    void simulateActivate();
    /// Reads back the last rendered frame (device pixels, ARGB8888); nullptr without a renderer.
    std::shared_ptr<class Bitmap> readFrame();
};

} // namespace plat
