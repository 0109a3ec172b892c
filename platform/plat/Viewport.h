#pragma once
// Where the logical stage shows inside a desktop window, and the window's
// first size: the stage keeps its aspect and is scaled evenly, with bars of
// the stage colour where the window's aspect differs.

namespace plat {

/// The stage's rectangle on the screen, in whole pixels, and the mapping between its pixels and
/// stage points (each axis by its own factor, which fitStage keeps all but equal).
struct Viewport {
    int x = 0, y = 0, w = 1, h = 1;

    /// The stage point under the screen position (px, py), for a stage of sw x sh points.
    void toStage(float px, float py, float sw, float sh, float& sx, float& sy) const;
    /// The screen position of the stage point (sx, sy).
    void toScreen(float sx, float sy, float sw, float sh, float& px, float& py) const;
    bool operator==(const Viewport&) const = default;
};

/// The stage of sw x sh points in a window of ww x wh pixels: evenly scaled to the largest size that
/// fits and centred. An axis that this leaves short of the window by less than half a per cent
/// reaches the window's edges instead: a bar of a pixel or two would show, a stretch that small
/// does not.
Viewport fitStage(int ww, int wh, float sw, float sh);

/// The window's first scale for a screen of w x h pixels: the largest whole or half step (at
/// least one half) at which the window fits a usable desktop area of usableW x usableH.
double windowScaleFor(int usableW, int usableH, int w, int h);

} // namespace plat
