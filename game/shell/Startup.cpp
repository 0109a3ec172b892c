/*
 * Turns the full-screen size into a layout and brings up the display with it. measure() is plain
 * arithmetic without side effects; added() stores its results in Registry, sizes and starts the
 * display, and then makes the root sprite.
 */
#include "shell/Startup.h"

#include <fmt/format.h>

#include "shell/Kelto.h"
#include "config/Stage.h"
#include "core/Registry.h"
#include "plat/Runtime.h"
#include "plat/Services.h"

namespace kelto {

bool Startup::isWidescreen(int fullWidth, int fullHeight) {
    // The threshold itself counts as tall: 640 by 1136 gives exactly 1.775 and passes, while 640
    // by 960 gives 1.5 and does not.
    return static_cast<double>(fullHeight) / static_cast<double>(fullWidth) >= kTallScreenThreshold;
}

Startup::Geometry Startup::measure(int w, int h) {
    const int adjustment = isWidescreen(w, h) ? kTallScreenAdjustment : 0;
    const double sx = w / static_cast<double>(stage::kWidth);
    const double sy = h / static_cast<double>(stage::kBaseHeight);
    // For 640 by 1136 the factors are 2 and about 2.37, so the scale is 2, and the logical height
    // is 480 + 2 * 44 = 568.
    return Geometry{adjustment, sx, sy, sx > sy ? sy : sx, stage::height(adjustment)};
}

void Startup::added() {
    auto& runtime = plat::Runtime::get();
    const int w = runtime.fullScreenWidth();
    const int h = runtime.fullScreenHeight();
    const Geometry g = measure(w, h);
    // Written before the root is made, so that its construction can already read them.
    Registry::iOSadjustment = g.adjustment;
    Registry::scale = g.scale;
    if (traceScreen) {
        PLAT_TRACE("Startup", "added", fmt::format("screenHeightFactor: {}", g.heightFactor));
        PLAT_TRACE("Startup", "added", fmt::format("screenWidthFactor: {}", g.widthFactor));
        PLAT_TRACE("Startup", "added", fmt::format("screenHeightMax: {}", h));
        PLAT_TRACE("Startup", "added", fmt::format("screenWidthMax: {}", w));
    }

    auto& display = runtime.display();
    display.setLogicalSize(stage::kWidth, g.logicalHeight);
    display.start();
    root_ = std::make_shared<Kelto>();
    display.stage().addChild(root_);
    root_->onAdded();
}

} // namespace kelto
