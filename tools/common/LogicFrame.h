#pragma once
// One frame of game time without the device: what the tools that drive the game
// faster than the window draws step between the frames they do draw.
#include "plat/Assets.h"
#include "plat/Clock.h"
#include "plat/Events.h"
#include "plat/Runtime.h"
#include "plat/Timers.h"
#include "plat/Tween.h"

namespace keltotools {

/// The main loop's step of dt seconds in its order, without polling the window, taking input or
/// drawing; the tweens and clips advance even while the display is stopped.
inline void logicFrame(double dt) {
    auto& rt = plat::Runtime::get();
    plat::Clock::advance(dt);
    plat::MsTimer::advanceAll(dt * 1000.0);
    plat::Tweener::advance(dt);
    rt.display().scheduler().advanceTime(dt);
    plat::Event enterFrame(plat::RuntimeEvents::EnterFrame);
    rt.stage().dispatchEvent(enterFrame);
    plat::Assets::processDeferred();
}

} // namespace keltotools
