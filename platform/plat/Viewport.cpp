/*
 * Fits a logical stage into a window with one common scale, centred, and maps points between the
 * resulting rectangle and the stage by each axis's own ratio.
 */
#include "plat/Viewport.h"

#include <algorithm>
#include <cmath>

namespace plat {

void Viewport::toStage(float px, float py, float sw, float sh, float& sx, float& sy) const {
    sx = (px - static_cast<float>(x)) * sw / static_cast<float>(std::max(1, w));
    sy = (py - static_cast<float>(y)) * sh / static_cast<float>(std::max(1, h));
}

void Viewport::toScreen(float sx, float sy, float sw, float sh, float& px, float& py) const {
    px = static_cast<float>(x) + sx * static_cast<float>(w) / std::max(1.0f, sw);
    py = static_cast<float>(y) + sy * static_cast<float>(h) / std::max(1.0f, sh);
}

Viewport fitStage(int ww, int wh, float sw, float sh) {
    ww = std::max(1, ww);
    wh = std::max(1, wh);
    // The negated comparisons also catch NaN, which would slip past a plain test for zero or less.
    if (!(sw > 0) || !(sh > 0)) return Viewport{0, 0, ww, wh};
    const double k = std::min(ww / static_cast<double>(sw), wh / static_cast<double>(sh));
    // One axis: its length at the even scale, or the whole window when that falls short by a hair.
    auto side = [](int window, double even) {
        const int whole = std::clamp(static_cast<int>(std::lround(even)), 1, window);
        // In a window of 1000, a length of 996 is short by 4, under the limit of 5, and becomes
        // 1000; 994 is short by 6 and stays.
        return window - even < 0.005 * window ? window : whole;
    };
    Viewport v;
    v.w = side(ww, k * sw);
    v.h = side(wh, k * sh);
    v.x = (ww - v.w) / 2;
    v.y = (wh - v.h) / 2;
    return v;
}

double windowScaleFor(int usableW, int usableH, int w, int h) {
    if (w <= 0 || h <= 0) return 1.0;
    const double fits = std::min(usableW / static_cast<double>(w), usableH / static_cast<double>(h));
    // With 1920 x 1080 usable, an 800 x 600 window fits 1.8 times, and floor(3.6) / 2 gives 1.5.
    return std::max(0.5, std::floor(fits * 2.0) / 2.0);
}

} // namespace plat
