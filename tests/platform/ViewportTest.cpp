/*
 * Checks two pieces of window arithmetic against tables of worked cases: fitting the stage into a
 * window, and choosing the scale the window opens at. Each fitted Viewport is compared whole, then
 * its toStage and toScreen run over the same pixel and point pairs, which holds the two mappings
 * to be inverses of each other.
 */
#include <gtest/gtest.h>

#include <vector>

#include "plat/Viewport.h"

using namespace plat;

namespace {

struct Point {
    float x, y;
};

/// A window size, the stage, where the stage shows, and pixels with the stage points under them.
struct FitCase {
    const char* what;
    int ww, wh;
    float sw, sh;
    Viewport shown;
    // Pairs may lie in the bars, because the mapping is not clamped to the stage: pixel x 100 in
    // the 800 by 600 window gives (100 - 200) * 320 / 400 = -80.
    std::vector<std::pair<Point, Point>> pixelToStage;
};

} // namespace

TEST(Viewport, TheStageIsScaledEvenlyIntoTheWindowWithBarsWhereTheAspectsDiffer) {
    const std::vector<FitCase> cases = {
        {"scale 1 of the tall screen: the half-pixel short height reaches the edge", 360, 640, 320, 568,
         {0, 0, 360, 640},
         {{{0, 0}, {0, 0}}, {{180, 320}, {160, 284}}, {{360, 640}, {320, 568}}}},
        {"scale 1.5", 540, 960, 320, 568, {0, 0, 540, 960},
         {{{270, 480}, {160, 284}}, {{54, 96}, {32, 56.8f}}}},
        {"scale 2", 720, 1280, 320, 568, {0, 0, 720, 1280},
         {{{360, 640}, {160, 284}}, {{720, 0}, {320, 0}}}},
        {"scale 2 of the short screen", 640, 960, 320, 480, {0, 0, 640, 960}, {{{80, 120}, {40, 60}}}},
        {"a wide window: bars left and right", 800, 600, 320, 480, {200, 0, 400, 600},
         {{{200, 0}, {0, 0}}, {{600, 600}, {320, 480}}, {{400, 300}, {160, 240}}, {{100, 300}, {-80, 240}}}},
        {"a tall window: bars above and below", 360, 1000, 320, 568, {0, 180, 360, 639},
         {{{0, 180}, {0, 0}}, {{180, 499.5f}, {160, 284}}, {{360, 819}, {320, 568}}, {{10, 100}, {80.0f / 9, -80.0f * 568 / 639}}}},
        {"an odd window forced by the window manager", 333, 777, 320, 568, {0, 93, 333, 591},
         {{{0, 93}, {0, 0}}, {{333, 684}, {320, 568}}}},
        {"an odd window a hair off the stage's aspect", 361, 643, 320, 568, {0, 0, 361, 643},
         {{{361, 643}, {320, 568}}}},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The smaller ratio wins: 800/320 = 2.5 and 600/480 = 1.25 give a 400 by 600 picture with
        // (800 - 400) / 2 = 200 to its left. A leftover of a pixel or two is filled instead: at
        // 361 by 643 the even height is about 641, yet the whole window is expected.
        const Viewport v = fitStage(c.ww, c.wh, c.sw, c.sh);
        EXPECT_EQ(v, c.shown) << v.x << "," << v.y << " " << v.w << "x" << v.h;
        for (const auto& [pixel, point] : c.pixelToStage) {
            float sx, sy, px, py;
            v.toStage(pixel.x, pixel.y, c.sw, c.sh, sx, sy);
            EXPECT_NEAR(sx, point.x, 1e-3) << "pixel " << pixel.x << "," << pixel.y;
            EXPECT_NEAR(sy, point.y, 1e-3) << "pixel " << pixel.x << "," << pixel.y;
            v.toScreen(point.x, point.y, c.sw, c.sh, px, py);
            EXPECT_NEAR(px, pixel.x, 1e-3);
            EXPECT_NEAR(py, pixel.y, 1e-3);
        }
    }
}

TEST(Viewport, TheWindowStartsAtTheLargestWholeOrHalfStepThatFitsTheDesktop) {
    struct Case {
        const char* what;
        int usableW, usableH, w, h;
        double scale;
    };
    const std::vector<Case> cases = {
        {"a 1080-line desktop", 1920, 1040, 360, 640, 1.5},
        {"exactly 960 lines free", 1920, 960, 360, 640, 1.5},
        {"one line short of 960", 1920, 959, 360, 640, 1.0},
        {"a 1440-line desktop", 2560, 1400, 360, 640, 2.0},
        {"a 2160-line desktop", 3840, 2110, 360, 640, 3.0},
        {"a 768-line laptop", 1366, 728, 360, 640, 1.0},
        {"a desktop too small for scale 1", 1024, 600, 360, 640, 0.5},
        {"a short screen asked for by --size", 1920, 1040, 320, 480, 2.0},
        {"a wide screen asked for by --size: the width decides", 1000, 1040, 800, 600, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The expected scale is the smaller ratio rounded down to a half: 1040/640 = 1.625 gives
        // 1.5, while 959/640 is just under 1.5 and drops to 1.0.
        EXPECT_DOUBLE_EQ(windowScaleFor(c.usableW, c.usableH, c.w, c.h), c.scale);
    }
}
