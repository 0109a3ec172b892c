/*
 * Paints three stage-sized pictures whose colours are codes to look up, not something to look at:
 * two give a direction for a point on the stage, the third gives the offer or button under it.
 * Both direction maps come from one painter, which tests for dead areas first and picks a
 * direction only outside them, so black wins over any angle. They differ only in their table of
 * steps, whose rows must stay in the order of the colour table. Pixels are written straight into
 * the surface, which keeps every colour exact, with no blended edges.
 */
#include "Pictures.h"

#include "../common/Geometry.h"
#include "../common/Toolkit.h"
#include "assets/AssetNames.h"
#include "config/DisplayConstants.h"

#include <cmath>

namespace keltotools {

namespace {

namespace an = kelto::assetnames;

// Index order of both colour tables: NE/TN, E/TNE, SE/TSE, SW/TS, W/TSW, NW/TNW.
constexpr uint32_t kColours[6] = {0xFF0000, 0xFF00FF, 0x0000FF, 0x00FFFF, 0x00FF00, 0xFFFF00};
// Pixel steps toward each direction (screen y down).
constexpr double kPlainSteps[6][2] = {{25, -43}, {50, 0}, {25, 43}, {-25, 43}, {-50, 0}, {-25, -43}};
// Each row is the sum of two neighbouring plain steps, a move of two tiles: {25, -43} + {50, 0} =
// {75, -43}.
constexpr double kTiltedSteps[6][2] = {{0, -86}, {75, -43}, {75, 43}, {0, 86}, {-75, 43}, {-75, -43}};

// The right and bottom edges are excluded: {132, 397, 55, 55} covers x 132 to 186 and y 397 to
// 451.
struct Rect {
    int x, y, w, h;
};
// HUD controls, in map coordinates; they lie inside the dead bands too, and
// are listed so that a change of the bands cannot uncover one.
constexpr Rect kHudAreas[] = {
    {132, 397, 55, 55}, {70, 418, 55, 55}, {194, 418, 55, 55}, {3, 424, 55, 55}, {261, 424, 55, 55}, // spells
    {16, 373, 42, 43},  {256, 372, 42, 43},                                                          // candies
    {127, 456, 64, 24},                                                                               // menu
    {270, 87, geo::kSkipButtonW, geo::kSkipButtonH},                                                                                // skip
    {0, 0, 320, 80},                                                                                  // dialogue
    {139, 60, 42, 42},                                                                                // orb
    {0, 85, 250, 16},                                                                                 // segments
    {260, 90, 20, 37},                                                                                // goal bar
    {262, 99, 58, 20},                                                                                // score
};

// True where a tap must give no direction. The circle around the hero compares squared distances,
// so no root is needed.
bool dead(int x, int y) {
    if (y < geo::kDeadTopBelow || y >= geo::kDeadBottomFrom) return true;
    const double dx = x - geo::kTapCentreX, dy = y - geo::kTapCentreY;
    if (dx * dx + dy * dy < geo::kDeadHeroRadius * geo::kDeadHeroRadius) return true;
    for (const Rect& r : kHudAreas)
        if (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) return true;
    return false;
}

// The direction whose step points closest to the tap.
int nearest(const double (&steps)[6][2], int x, int y) {
    const double dx = x - geo::kTapCentreX, dy = y - geo::kTapCentreY;
    int best = 0;
    double bestCos = -2;
    for (int k = 0; k < 6; ++k) {
        // Distance times the cosine of the angle to the step. The distance is the same for all
        // six, so the largest value is the smallest angle: 100 pixels to the right scores 100 for
        // {50, 0} and about 50 for {25, -43}.
        const double c = (dx * steps[k][0] + dy * steps[k][1]) / std::hypot(steps[k][0], steps[k][1]);
        // The small margin keeps rounding noise from deciding a tie, so the earlier row wins; the
        // exact centre scores 0 throughout and gives row 0.
        if (c > bestCos + 1e-12) {
            bestCos = c;
            best = k;
        }
    }
    return best;
}

void paintMap(const std::string& file, const double (&steps)[6][2]) {
    SurfacePtr s = makeSurface(an::kStageWidth, an::kStageHeight, CAIRO_FORMAT_RGB24);
    unsigned char* data = cairo_image_surface_get_data(s.get());
    const int stride = cairo_image_surface_get_stride(s.get());
    for (int y = 0; y < an::kStageHeight; ++y) {
        // The stride counts bytes, so the row is found before the cast to 32-bit pixels.
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < an::kStageWidth; ++x) row[x] = dead(x, y) ? 0x000000 : kColours[nearest(steps, x, y)];
    }
    cairo_surface_mark_dirty(s.get());
    writePng(s.get(), file);
}

void paintSpellPickMap(const std::string& file) {
    SurfacePtr s = makeSurface(an::kStageWidth, an::kStageHeight, CAIRO_FORMAT_RGB24);
    unsigned char* data = cairo_image_surface_get_data(s.get());
    const int stride = cairo_image_surface_get_stride(s.get());
    struct Area {
        Rect r;
        uint32_t c;
    };
    // The three offers (57 x 57, each 6 points below its panel point) and the learn button.
    using D = kelto::DisplayConstants;
    const Area areas[] = {{{77, 103, 57, 57}, D::IceColor},
                          {{131, 141, 57, 57}, D::airColor},
                          {{185, 103, 57, 57}, D::FireColor},
                          {{120, 367, geo::kLearnButtonW, geo::kLearnButtonH}, D::AcceptColor}};
    for (int y = 0; y < an::kStageHeight; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < an::kStageWidth; ++x) {
            row[x] = 0;
            // There is no early exit, so the later area wins where two overlap: the first two
            // offers share x 131 to 133, y 141 to 159, and those pixels get the second one's
            // colour.
            for (const Area& a : areas)
                if (x >= a.r.x && x < a.r.x + a.r.w && y >= a.r.y && y < a.r.y + a.r.h) row[x] = a.c;
        }
    }
    cairo_surface_mark_dirty(s.get());
    writePng(s.get(), file);
}

} // namespace

void writeColorMaps(const std::string& root) {
    paintMap(root + "/" + std::string(an::kHexColorMap), kPlainSteps);
    paintMap(root + "/" + std::string(an::kTiltedColorMap), kTiltedSteps);
    paintSpellPickMap(root + "/" + std::string(an::kSpellPickColorMap));
}

} // namespace keltotools
