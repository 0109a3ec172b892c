// Character-atlas terrain features, aiming overlays, decorations, one-shot
// effects and the floating numbers.
#include "Art.h"

#include "../common/Geometry.h"
#include "assets/AssetNames.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace keltotools {

namespace {

namespace an = kelto::assetnames;

// Draws flames, swirls, candies, arrows, bursts and numbers as cairo paths and hands them to an
// AtlasBuilder as named pictures and clips. The small helpers paint one motif from a position, a
// size and often a phase t, and paintTerrainAndEffects wraps them in lambdas that turn frame i of
// n into that phase. Clips that must land on their end value use i / (n - 1), which frac gives
// with 0 for a single frame; looping clips use i / n, so the wrap is one ordinary step. The cairo
// context is the shared state: colour, line width and any unfinished path carry over to the next
// call. HudArt.cpp also calls skillGlyph, kindDiscipline, paintCandy and digitText.
double frac(int i, int n) { return n <= 1 ? 0 : static_cast<double>(i) / (n - 1); }

// A flame tongue rising from (cx, base).
void flameTongue(cairo_t* cr, double cx, double base, double w, double h, double wob, uint32_t outer, uint32_t inner) {
    // The outline runs from the left foot up to the tip and down to the right foot. wob bends the
    // middle and moves the tip 1.5 times as far, while both feet stay on the base, so the flame
    // sways without sliding: with wob 3 the tip leans 4.5 to the right.
    cairo_move_to(cr, cx - w / 2, base);
    cairo_curve_to(cr, cx - w / 2 - 2, base - h * 0.5, cx - w * 0.1 + wob, base - h * 0.7, cx + wob * 1.5, base - h);
    cairo_curve_to(cr, cx + w * 0.2 + wob, base - h * 0.6, cx + w / 2 + 2, base - h * 0.45, cx + w / 2, base);
    cairo_close_path(cr);
    // The gradient spans exactly the tongue's height, with inner passed for the tip end and outer
    // for the foot.
    fillVertical(cr, base - h, base, inner, outer);
}

// Paints a whole fire standing on base, where k scales its size and t is its phase. The sines take
// whole multiples of t, so t and t + 1 give the same picture and a clip that runs t from 0 towards
// 1 loops without a jump.
void paintFire(cairo_t* cr, double cx, double base, double k, double t) {
    // The exit clips shrink to k = 0.05, above this limit, so their last frame is still painted.
    if (k <= 0.01) return;
    glow(cr, cx, base - 14 * k, 30 * k, 0xFF7A1A, 0.45);
    for (int j = 0; j < 3; ++j) {
        // The tongues stand 11 apart at full size, and each sways about a third of a cycle from
        // its neighbour so that they do not lean together. The sway does not scale with k.
        const double dx = (j - 1) * 11 * k, wob = 3 * std::sin(2 * M_PI * (t + j * 0.33));
        // The last factor swings between 0.8 and 1.0 twice per cycle: at k = 1 the middle tongue
        // is 32 to 40 tall and the outer ones 22.4 to 28.
        const double h = (j == 1 ? 40 : 28) * k * (0.9 + 0.1 * std::sin(2 * M_PI * (t * 2 + j)));
        flameTongue(cr, cx + dx, base, 16 * k, h, wob, 0xE0301A, 0xFFD040);
    }
    // The bright core comes last because it has to lie over the middle tongue.
    flameTongue(cr, cx, base, 10 * k, 22 * k, std::sin(2 * M_PI * t) * 2, 0xFFB020, 0xFFF6C0);
}

// Three arcs with radii of 20, 15 and 10 times k turn about (cx, cy). One unit of t is a full
// turn, so the phase wraps at 1 as it does in paintFire.
void paintVortex(cairo_t* cr, double cx, double cy, double k, double t) {
    if (k <= 0.01) return;
    for (int r = 0; r < 3; ++r) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // The scale stands before the rotation so that the arc turns inside a fixed flat ellipse.
        // In the other order the flattened ellipse itself would tumble.
        cairo_scale(cr, 1, 0.55);
        cairo_rotate(cr, 2 * M_PI * t + r * 2.1);
        cairo_arc(cr, 0, 0, (20 - r * 5) * k, 0, M_PI * 1.3);
        // Cairo keeps the path across a restore, but the pen follows the matrix in force at the
        // stroke. Restoring first gives a line of even width; under the squash it would be 0.55 as
        // thick where it runs level.
        cairo_restore(cr);
        setRgb(cr, r == 1 ? 0xFFFFFF : 0xF0A8D8, 0.9 - r * 0.15);
        cairo_set_line_width(cr, 2.6 - r * 0.5);
        cairo_stroke(cr);
    }
    glow(cr, cx, cy, 10 * k, kAirColour, 0.5);
}

} // namespace

// Icons of the spells, drawn in a 1-unit box centred at the origin.
void skillGlyph(cairo_t* cr, const std::string& kind, uint32_t ink) {
    // The caller first moves the origin to the icon's centre and scales to its size. The colour,
    // cap, join and width set here are not put back, so paintCandy and paintSkillIcon wrap the
    // call in a save and restore. A kind that matches no branch draws nothing.
    setRgb(cr, ink);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The width is in glyph units and grows with the caller's scale: about 0.6 on a small candy
    // (scale 7.8) and about 2.7 on a 55-wide spell button (scale 34.1).
    cairo_set_line_width(cr, 0.08);
    if (kind == "Snowball") {
        ellipsePath(cr, 0.05, 0.05, 0.3, 0.3);
        cairo_fill(cr);
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, -0.45, -0.2 + i * 0.14);
            cairo_line_to(cr, -0.25, -0.2 + i * 0.14);
        }
        cairo_stroke(cr);
    } else if (kind == "Floe") {
        hexPath(cr, 0, 0.05, 0.7, 0.6);
        cairo_fill(cr);
        cairo_move_to(cr, -0.4, 0.35);
        cairo_curve_to(cr, -0.2, 0.25, 0.2, 0.45, 0.4, 0.35);
        cairo_stroke(cr);
    } else if (kind == "Abomination") {
        ellipsePath(cr, 0, 0.08, 0.28, 0.3);
        cairo_fill(cr);
        ellipsePath(cr, 0, -0.25, 0.18, 0.16);
        cairo_fill(cr);
        // s takes the values -1 and 1, which mirrors the limb to both sides of the body.
        for (int s = -1; s <= 1; s += 2) {
            ellipsePath(cr, s * 0.3, 0.05, 0.09, 0.2);
            cairo_fill(cr);
        }
    } else if (kind == "Dash") {
        cairo_move_to(cr, -0.4, -0.25);
        cairo_line_to(cr, 0.1, -0.25);
        cairo_move_to(cr, -0.3, 0);
        cairo_line_to(cr, 0.2, 0);
        cairo_move_to(cr, -0.4, 0.25);
        cairo_line_to(cr, 0.1, 0.25);
        cairo_stroke(cr);
        cairo_move_to(cr, 0.15, -0.3);
        cairo_line_to(cr, 0.45, 0);
        cairo_line_to(cr, 0.15, 0.3);
        cairo_close_path(cr);
        cairo_fill(cr);
    } else if (kind == "Jump") {
        cairo_move_to(cr, -0.4, 0.3);
        cairo_curve_to(cr, -0.25, -0.45, 0.25, -0.45, 0.4, 0.3);
        cairo_stroke(cr);
        cairo_move_to(cr, 0.28, 0.12);
        cairo_line_to(cr, 0.44, 0.36);
        cairo_line_to(cr, 0.5, 0.05);
        // The head's triangle is left open, since cairo_fill closes a subpath by itself.
        cairo_fill(cr);
    } else if (kind == "Gale") {
        for (int i = 0; i < 3; ++i) {
            const double y = -0.25 + i * 0.25;
            cairo_move_to(cr, -0.42, y);
            // Each line runs to the right, then hooks upward and back to end at x = 0.12, 0.15
            // above its start.
            cairo_curve_to(cr, 0, y, 0.3, y - 0.05, 0.3, y - 0.15);
            cairo_curve_to(cr, 0.3, y - 0.25, 0.15, y - 0.25, 0.12, y - 0.15);
        }
        cairo_stroke(cr);
    } else if (kind == "Flames") {
        cairo_move_to(cr, -0.25, 0.35);
        cairo_curve_to(cr, -0.35, 0, -0.05, -0.1, 0, -0.42);
        cairo_curve_to(cr, 0.15, -0.15, 0.35, -0.05, 0.25, 0.35);
        cairo_close_path(cr);
        cairo_fill(cr);
    } else if (kind == "Blast") {
        starPath(cr, 0, 0, 0.42, 0.18, 8);
        cairo_fill(cr);
    } else if (kind == "Rotisserie") {
        // With y pointing down, growing angles run clockwise on the screen. The arc therefore ends
        // at the bottom, at (0, 0.3), moving left, which is the way the arrow head below points.
        cairo_arc(cr, 0, 0, 0.3, -M_PI * 0.9, M_PI * 0.5);
        cairo_stroke(cr);
        cairo_move_to(cr, 0.02, 0.2);
        cairo_line_to(cr, -0.16, 0.3);
        cairo_line_to(cr, 0.02, 0.42);
        cairo_fill(cr);
        ellipsePath(cr, 0, 0, 0.1, 0.1);
        cairo_fill(cr);
    } else if (kind == "curse") {
        // The match is exact, and this kind is in lower case unlike the others. The candy tables
        // give it a colour of its own instead of asking kindDiscipline.
        starPath(cr, 0, 0, 0.4, 0.16, 5);
        cairo_fill(cr);
    }
}

int kindDiscipline(const std::string& kind) {
    // Entry i of kSkillKinds belongs to entry i of kSkillDiscipline, so the two lists must stay in
    // step. The result is the number that disciplineColour takes.
    for (std::size_t i = 0; i < an::kSkillKinds.size(); ++i)
        if (an::kSkillKinds[i] == kind) return an::kSkillDiscipline[i];
    // A kind that is not listed counts as discipline 2, the place that paintHud's list of names
    // gives to fire.
    return 2;
}

// A candy: a wrapped sweet in the discipline's colour with the spell's glyph.
void paintCandy(cairo_t* cr, double cx, double cy, double r, const std::string& kind, uint32_t colour) {
    // The two wrapper ends are triangles whose points start at 0.8 r, inside the body, so the body
    // painted after them hides the points. The candy is 3 r wide in all: with r = 5.2 the ends
    // span 15.6.
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, cx + s * r * 0.8, cy);
        cairo_line_to(cr, cx + s * r * 1.5, cy - r * 0.55);
        cairo_line_to(cr, cx + s * r * 1.5, cy + r * 0.55);
        cairo_close_path(cr);
        setRgb(cr, shade(colour, 0.8));
        // The preserved path is used again by the stroke, which therefore follows the filled shape
        // exactly.
        cairo_fill_preserve(cr);
        setRgb(cr, 0x1B1426);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    ellipsePath(cr, cx, cy, r, r);
    fillVertical(cr, cy - r, cy + r, mix(colour, 0xFFFFFF, 0.35), shade(colour, 0.7));
    ellipsePath(cr, cx, cy, r, r);
    setRgb(cr, 0x1B1426);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The glyph's unit box becomes 1.5 r wide, against a body of 2 r. The scale and the glyph's
    // line settings end at the restore.
    cairo_scale(cr, r * 1.5, r * 1.5);
    skillGlyph(cr, kind, 0xFFFFFF);
    cairo_restore(cr);
}

namespace {

// The arrow is built pointing along +x with its middle at the origin, then turned by angle
// (radians, clockwise on the screen). With len 26 the tip lies 13 ahead of the centre, and the
// head is 9.36 high on either side of the axis.
void arrowShape(cairo_t* cr, double cx, double cy, double angle, double len, uint32_t c, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, -len / 2, -len * 0.16);
    cairo_line_to(cr, len * 0.1, -len * 0.16);
    cairo_line_to(cr, len * 0.1, -len * 0.36);
    cairo_line_to(cr, len / 2, 0);
    cairo_line_to(cr, len * 0.1, len * 0.36);
    cairo_line_to(cr, len * 0.1, len * 0.16);
    cairo_line_to(cr, -len / 2, len * 0.16);
    cairo_close_path(cr);
    cairo_restore(cr);
    setRgb(cr, c, alpha);
    cairo_fill_preserve(cr);
    setRgb(cr, 0xFFFFFF, alpha);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void puff(cairo_t* cr, double cx, double cy, double r, uint32_t c, double alpha, uint64_t seed) {
    // The generator starts from the same seed at each call, so a clip that passes one seed keeps
    // its lobes at the same angles while the puff grows and fades. A seed that changed per frame
    // would make it boil.
    Rng rng(seed);
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3 + rng.range(-0.3, 0.3);
        // A lobe reaches at most 0.55 r + 0.5 r = 1.05 r sideways, which tells how wide a frame
        // has to be.
        ellipsePath(cr, cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.45, r * 0.5, r * 0.45);
        setRgb(cr, c, alpha);
        cairo_fill(cr);
    }
    // The lighter middle covers the place where the lobes meet.
    ellipsePath(cr, cx, cy, r * 0.6, r * 0.55);
    setRgb(cr, mix(c, 0xFFFFFF, 0.3), alpha);
    cairo_fill(cr);
}

// Paints one moment of an explosion: t = 0 is the flash and t near 1 the fading end. The star
// grows from 0.4 r to r while its colour goes from hot to cool, and eight sparks fly outward.
void burst(cairo_t* cr, double cx, double cy, double r, double t, uint32_t hot, uint32_t cool) {
    // k rules the sparks' size: it rises, falls, and is held at 0 once t passes 1 / 1.3, about
    // 0.77. The 0.5 added below keeps the sparks visible after that.
    const double k = std::sin(M_PI * std::min(1.0, t * 1.3));
    glow(cr, cx, cy, r * (0.6 + 0.6 * t), hot, 0.7 * (1 - t));
    starPath(cr, cx, cy, r * (0.4 + 0.6 * t), r * (0.2 + 0.3 * t), 9, t);
    setRgb(cr, mix(hot, cool, t), 0.95 * (1 - t * 0.8));
    cairo_fill(cr);
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4 + 0.3;
        // The sparks leave the centre at t = 0 and are r away at t = 1, with their vertical travel
        // squashed to 0.8.
        ellipsePath(cr, cx + std::cos(a) * r * t, cy + std::sin(a) * r * t * 0.8, 3 * k + 0.5, 3 * k + 0.5);
        setRgb(cr, cool, 1 - t);
        cairo_fill(cr);
    }
}

} // namespace

void digitText(cairo_t* cr, double cx, double cy, const std::string& s, double size, uint32_t fill, uint32_t outline) {
    // The outline is 12 percent of the text size, so digits that change size keep their
    // proportions.
    drawTextCentred(cr, cx, cy, s, TextStyle{Face::SansBold, size, fill, outline, size * 0.12, 0});
}

// Registers the pictures one after another. The lambdas hold locals, loop variables among them, by
// reference, so the code relies on add and addClip running a painter before they return.
void paintTerrainAndEffects(AtlasBuilder& b) {
    // Flames: spawn grows, active flickers, exit dies down. The flame stands
    // on the hex centre, 50 right and 66 down from the frame's corner.
    const double fcx = geo::kHexCentreX + 25, fcy = geo::kHexCentreY + 37 + 4;
    b.addClip("Firespawn", 6, 100, 80, [&](cairo_t* cr, double, double, int i, int n) {
        // frac makes the sizes 0.2, 0.36, 0.52, 0.68, 0.84 and 1.0, so the last frame has the full
        // size at which Fireactive goes on.
        paintFire(cr, fcx, fcy, 0.2 + 0.8 * frac(i, n), i * 0.17);
    });
    b.addClip("Fireactive", 8, 100, 80, [&](cairo_t* cr, double, double, int i, int n) {
        // Dividing by n leaves out t = 1, which would repeat frame 0 and make the loop pause.
        paintFire(cr, fcx, fcy, 1.0, static_cast<double>(i) / n);
    });
    b.addClip("Fireexit", 6, 100, 80, [&](cairo_t* cr, double, double, int i, int n) {
        paintFire(cr, fcx, fcy, 1.0 - frac(i, n) * 0.95, i * 0.17);
    });
    b.addClip("Fireexplode", 8, 100, 80, [&](cairo_t* cr, double, double, int i, int n) {
        const double t = static_cast<double>(i) / n;
        // The size starts at about 0.37, swells to nearly 1.2 halfway and is back at about 0.42 in
        // the last frame (t = 0.875).
        paintFire(cr, fcx, fcy, std::sin(M_PI * (t * 0.9 + 0.1)) * 1.2, t);
        // The burst sits 14 above the base, where paintFire centres its glow at full size.
        burst(cr, fcx, fcy - 14, 26, t, 0xFFF0A0, 0xFF5A1A);
    });
    const double vcx = geo::kHexCentreX + 5, vcy = geo::kHexCentreY + 9;
    b.addClip("CurrentSpawn", 6, 60, 58, [&](cairo_t* cr, double, double, int i, int n) {
        paintVortex(cr, vcx, vcy, 0.2 + 0.8 * frac(i, n), i * 0.12);
    });
    b.addClip("CurrentActive", 8, 60, 58, [&](cairo_t* cr, double, double, int i, int n) {
        paintVortex(cr, vcx, vcy, 1, static_cast<double>(i) / n);
    });
    b.addClip("CurrentExit", 6, 60, 58, [&](cairo_t* cr, double, double, int i, int n) {
        paintVortex(cr, vcx, vcy, 1 - 0.95 * frac(i, n), i * 0.12);
    });
    // Board candies: 16 x 24, sweet centred on the hex centre.
    const struct {
        const char* name;
        // The spelling must match skillGlyph and kSkillKinds. A misspelt kind would give a blank
        // candy in the colour of discipline 2.
        const char* kind;
    } small[] = {{"candy_small_snowball", "Snowball"}, {"candy_small_floe", "Floe"},
                 {"candy_small_draw", "Dash"},         {"candy_small_jump", "Jump"},
                 {"candy_small_flame", "Flames"},      {"candy_small_rotisserie", "Rotisserie"},
                 {"candy_small_abomination", "Abomination"}, {"candy_small_gale", "Gale"},
                 {"candy_small_blast", "Blast"},       {"candy_small_curse", "curse"}};
    for (const auto& c : small) {
        const std::string kind = c.kind;
        const uint32_t colour = kind == "curse" ? 0x7A2A9A : disciplineColour(kindDiscipline(kind));
        b.add(c.name, 18, 24, [&](cairo_t* cr, double, double) {
            // The ground shadow goes first so that the candy covers part of it.
            softEllipse(cr, 8, 18, 8, 3, 0.5);
            paintCandy(cr, 8, 11, 5.2, kind, colour);
        });
    }
    b.add("scroll", 32, 34, [](cairo_t* cr, double, double) {
        softEllipse(cr, 16, 26, 13, 4, 0.5);
        roundedRect(cr, 5, 6, 22, 18, 2);
        fillVertical(cr, 6, 24, 0xFBF1D0, 0xE2CC90);
        roundedRect(cr, 5, 6, 22, 18, 2);
        setRgb(cr, 0x5A3A1A);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        // The two rolls are painted after the sheet and cover its ends. Their outline still uses
        // the line width of 1.2 set for the sheet.
        for (double y : {5.0, 25.0}) {
            ellipsePath(cr, 16, y, 12, 2.6);
            setRgb(cr, 0xC8A868);
            cairo_fill_preserve(cr);
            setRgb(cr, 0x5A3A1A);
            cairo_stroke(cr);
        }
        for (int l = 0; l < 3; ++l) {
            cairo_move_to(cr, 9, 11 + l * 4);
            // The third line of writing stops 6 short, at x = 17.
            cairo_line_to(cr, 23 - (l == 2 ? 6 : 0), 11 + l * 4);
        }
        setRgb(cr, 0x7A5A3A);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    });
    // Aiming arrows, pointing from the hero toward each neighbour. Each frame
    // sits at its own offset from the hero's tile anchor.
    const int arrowOffsets[6][2] = {{36, -40}, {72, 5}, {34, 59}, {-19, 59}, {-50, 5}, {-21, -40}};
    // These are the steps from a tile to its neighbours, clockwise from the upper right. Row dir
    // here, in arrowOffsets and in kArrowDirections must mean the same direction.
    const double steps[6][2] = {{25, -43}, {50, 0}, {25, 43}, {-25, 43}, {-50, 0}, {-25, -43}};
    for (std::size_t d = 0; d < an::kArrowDisciplines.size(); ++d)
        for (int dir = 0; dir < 6; ++dir) {
            const std::string name =
                "overlay_arrow_" + std::string(an::kArrowDisciplines[d]) + std::string(an::kArrowDirections[dir]);
            // The arrow aims at 95 percent of the way to the neighbour's centre, and subtracting
            // the frame's offset turns that into a place inside the frame. With a hex centre of
            // 25, the leftward step gives 25 - 47.5 + 50 = 27.5.
            double cx = geo::kHexCentreX + steps[dir][0] * 0.95 - arrowOffsets[dir][0];
            double cy = geo::kHexCentreY + steps[dir][1] * 0.95 - arrowOffsets[dir][1];
            // The glow has a radius of 16 and the pushed arrow reaches just over 16, so a centre
            // at least 17 from the left and top keeps both inside. The 18 added to the frame's
            // size does the same on the right and bottom.
            cx = std::max(cx, 17.0);
            cy = std::max(cy, 17.0);
            const int w = static_cast<int>(std::ceil(cx + 18)), h = static_cast<int>(std::ceil(cy + 18));
            const double angle = std::atan2(steps[dir][1], steps[dir][0]);
            // The position in kArrowDisciplines serves as the discipline number, so that list must
            // follow the numbering of disciplineColour.
            const uint32_t colour = disciplineColour(static_cast<int>(d));
            b.addClip(name, 6, w, h, [&](cairo_t* cr, double, double, int i, int n) {
                // One sine period per loop drives glow, push and opacity together, and frame n
                // would equal frame 0.
                const double k = 0.5 + 0.5 * std::sin(2 * M_PI * i / n);
                const double push = 3 * k;
                glow(cr, cx, cy, 16, colour, 0.35 + 0.25 * k);
                arrowShape(cr, cx + std::cos(angle) * push, cy + std::sin(angle) * push, angle, 26, colour, 0.75 + 0.25 * k);
            }, true);
        }
    b.addClip("hud_overlay_gale", 6, 288, 258, [](cairo_t* cr, double, double, int i, int n) {
        // Four gusts a quarter turn apart: a quarter turn per loop repeats seamlessly.
        const double cx = 144, cy = 129, t = static_cast<double>(i) / n;
        for (int r = 0; r < 4; ++r)
            for (int layer = 0; layer < 2; ++layer) {
                cairo_save(cr);
                cairo_translate(cr, cx, cy);
                cairo_scale(cr, 1, 0.86);
                // Each of the six frames turns the gusts by 15 degrees.
                cairo_rotate(cr, M_PI / 2 * (t + r));
                // The outer arc spans 108 degrees, more than the quarter turn between gusts, so
                // neighbouring gusts overlap by 18 degrees. The white inner arc is thinner and
                // shorter.
                cairo_arc(cr, 0, 0, layer ? 104 : 120, layer ? 0.3 : 0, layer ? M_PI * 0.55 : M_PI * 0.6);
                cairo_restore(cr);
                setRgb(cr, layer ? 0xFFFFFF : kAirColour, layer ? 0.45 : 0.6);
                cairo_set_line_width(cr, layer ? 2.5 : 4);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_stroke(cr);
            }
    }, true);
    b.addClip("hud_overlay_rotisserie", 8, 126, 130, [](cairo_t* cr, double, double, int i, int n) {
        const double cx = 63, cy = 65, t = static_cast<double>(i) / n;
        for (int a = 0; a < 6; ++a) {
            // The six arcs are alike and 60 degrees apart, so a sixth of a turn per loop is
            // enough: 7.5 degrees per frame. An arc of 0.6 radians, about 34 degrees, leaves a gap
            // before the next.
            const double ang = 2 * M_PI * (a / 6.0 + t / 6.0);
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_scale(cr, 1, 0.86);
            cairo_arc(cr, 0, 0, 52, ang, ang + 0.6);
            cairo_restore(cr);
            setRgb(cr, kFireColour, 0.8);
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
        }
    }, true);
    b.add("carpet", 140, 100, [](cairo_t* cr, double, double) {
        cairo_move_to(cr, 30, 4);
        cairo_line_to(cr, 136, 4);
        cairo_line_to(cr, 110, 96);
        cairo_line_to(cr, 4, 96);
        cairo_close_path(cr);
        fillVertical(cr, 4, 96, 0xB02A3A, 0x7A1A2A, 0.95);
        cairo_move_to(cr, 36, 12);
        cairo_line_to(cr, 126, 12);
        cairo_line_to(cr, 104, 88);
        cairo_line_to(cr, 14, 88);
        cairo_close_path(cr);
        setRgb(cr, 0xF1C75A);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    });
    b.add("castle_throne", 120, 96, [](cairo_t* cr, double, double) {
        softEllipse(cr, 60, 84, 40, 9, 0.5);
        roundedRect(cr, 38, 6, 44, 60, 8);
        fillVertical(cr, 6, 66, 0xD4A23A, 0x8A5A1A);
        roundedRect(cr, 46, 16, 28, 44, 5);
        setRgb(cr, 0xB02A3A);
        cairo_fill(cr);
        // The seat is painted over the backrest and hides its lowest 10 points.
        roundedRect(cr, 30, 56, 60, 26, 5);
        fillVertical(cr, 56, 82, 0xE0B04A, 0x8A5A1A);
        starPath(cr, 60, 8, 7, 3, 5);
        setRgb(cr, 0xFFF0A0);
        cairo_fill(cr);
    });
    b.add("chaunkoFakeWall", 192, 168, [](cairo_t* cr, double, double) {
        Rng rng(0xC4A0);
        for (int r = 0; r < 14; ++r)
            for (double x = (r % 2) ? -12 : 0; x < 192; x += 24) {
                // Bricks repeat every 24 by 12 but are painted 22 by 10, which leaves joints 2
                // wide with nothing painted in them. Odd rows start at -12, half a brick to the
                // left, and 14 rows fill the height of 168.
                roundedRect(cr, x + 1, r * 12 + 1, 22, 10, 1.5);
                setRgb(cr, shade(0xB39A83, rng.range(0.85, 1.1)));
                cairo_fill(cr);
            }
        // The shade along the foot goes over bricks and joints alike, so it has to follow the
        // loop.
        cairo_rectangle(cr, 0, 150, 192, 18);
        setRgb(cr, 0x000000, 0.25);
        cairo_fill(cr);
    });
    b.add("rock", 30, 26, [](cairo_t* cr, double, double) {
        cairo_move_to(cr, 4, 22);
        cairo_line_to(cr, 8, 8);
        cairo_line_to(cr, 18, 4);
        cairo_line_to(cr, 27, 12);
        cairo_line_to(cr, 26, 22);
        cairo_close_path(cr);
        fillVertical(cr, 4, 22, 0x9A9088, 0x5A524C);
    });

    // One-shot effects.
    b.addClip("Attack", 6, 50, 58, [](cairo_t* cr, double, double, int i, int n) {
        const double t = static_cast<double>(i) / n;
        cairo_move_to(cr, 8 + 30 * t, 10);
        cairo_curve_to(cr, 36, 16, 44, 30, 42 - 4 * t, 48);
        setRgb(cr, 0xFFFFFF, 1 - t * 0.8);
        cairo_set_line_width(cr, 4 * (1 - t) + 1);
        cairo_stroke(cr);
        burst(cr, 32, 30, 16, t, 0xFFFFFF, 0xFFE08A);
    }, true);
    b.addClip("damage", 6, 44, 44, [](cairo_t* cr, double, double, int i, int n) {
        burst(cr, 22, 22, 18, static_cast<double>(i) / n, 0xFFFFFF, 0xFF3040);
    });
    auto beam = [](cairo_t* cr, double t, bool in, uint32_t c) {
        const double cx = 53, base = 89;
        // k is how thin the beam is. Leaving runs it from 0 up, so the width shrinks from 26;
        // arriving runs it from 1 down, so the beam opens from 7.8.
        const double k = in ? 1 - t : t;
        // The height rises from 32 to 80 and falls again. The clamp stops the sine from going
        // negative once t passes 1 / 1.1.
        const double w = 26 * (1 - k * 0.7), hgt = 80 * (0.4 + 0.6 * std::sin(M_PI * std::min(1.0, t * 1.1)));
        cairo_rectangle(cr, cx - w / 2, base - hgt, w, hgt);
        fillVertical(cr, base - hgt, base, mix(c, 0xFFFFFF, 0.7), c, 0.75 * (1 - t * 0.5));
        ellipsePath(cr, cx, base, 22, 7);
        setRgb(cr, c, 0.6 * (1 - t));
        cairo_fill(cr);
        for (int s = 0; s < 6; ++s) {
            // The sparks start 15 apart and climb 90 in a full cycle; fmod sends one that passes
            // the top back to the base. s % 3 - 1 spreads them over three columns.
            const double y = base - std::fmod(t * 90 + s * 15, 90);
            glow(cr, cx + (s % 3 - 1) * 10, y, 4, 0xFFFFFF, 0.9 * (1 - t));
        }
    };
    b.addClip("Teleport", 8, 106, 104, [&](cairo_t* cr, double, double, int i, int n) {
        beam(cr, static_cast<double>(i) / n, false, 0x4AC8FF);
    }, true);
    b.addClip("teleport_monster", 8, 106, 104, [&](cairo_t* cr, double, double, int i, int n) {
        beam(cr, static_cast<double>(i) / n, true, 0xC84AFF);
    }, true);
    b.addClip("Icedust", 8, 50, 58, [](cairo_t* cr, double, double, int i, int n) {
        const double t = static_cast<double>(i) / n;
        // Seeding inside the painter gives each frame the same flakes, which then only rise and
        // shrink with t.
        Rng rng(77);
        for (int s = 0; s < 9; ++s) {
            // x is drawn before y for each flake. Another draw from rng in this loop would move
            // the flakes that follow.
            const double x = rng.range(8, 42), y = rng.range(8, 44) - t * 10;
            starPath(cr, x, y, 4 * (1 - t) + 1, 1, 4, t * 2);
            setRgb(cr, s % 2 ? 0xFFFFFF : 0xBFEFFF, 1 - t);
            cairo_fill(cr);
        }
    }, true);
    b.addClip("effect_cooldown_flash", 6, 76, 64, [](cairo_t* cr, double, double, int i, int n) {
        const double t = static_cast<double>(i) / n;
        ellipsePath(cr, 38, 51, 12 + 26 * t, 5 + 10 * t);
        setRgb(cr, 0xFFFFFF, 0.9 * (1 - t));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        glow(cr, 38, 34, 22, 0xFFE060, 0.6 * (1 - t));
    }, true);
    // The stone is outlined around the origin, so it spins about its own middle. rot is in
    // radians, and the t * 6 passed below comes to just under one full turn.
    auto rock = [](cairo_t* cr, double x, double y, double rot) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, rot);
        cairo_move_to(cr, -6, 4);
        cairo_line_to(cr, -5, -4);
        cairo_line_to(cr, 2, -6);
        cairo_line_to(cr, 7, 0);
        cairo_line_to(cr, 3, 6);
        cairo_close_path(cr);
        cairo_restore(cr);
        setRgb(cr, 0x8A7A6A);
        cairo_fill_preserve(cr);
        setRgb(cr, 0x2A2018);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    };
    // Thrown rocks travel across their frame; the mirrored kinds flip them.
    b.addClip("effect_foxyrock_downright", 8, 110, 140, [&](cairo_t* cr, double, double, int i, int n) {
        // The last frame has to reach the far end, hence n - 1, which needs a clip of at least two
        // frames.
        const double t = static_cast<double>(i) / (n - 1);
        // The straight way from (20, 20) to (90, 120) is lifted by a sine that is 0 at both ends
        // and 30 in the middle, so halfway the rock is at (55, 40).
        rock(cr, 20 + 70 * t, 20 + 100 * t - 30 * std::sin(M_PI * t), t * 6);
    }, true);
    b.addClip("effect_foxyrock_right", 8, 130, 60, [&](cairo_t* cr, double, double, int i, int n) {
        const double t = static_cast<double>(i) / (n - 1);
        rock(cr, 12 + 106 * t, 40 - 28 * std::sin(M_PI * t), t * 6);
    }, true);
    b.addClip("effect_foxyrock_upright", 8, 90, 90, [&](cairo_t* cr, double, double, int i, int n) {
        const double t = static_cast<double>(i) / (n - 1);
        rock(cr, 12 + 66 * t, 78 - 66 * t - 14 * std::sin(M_PI * t), t * 6);
    }, true);
    b.addClip("effect_smokeyflavor", 6, 40, 40, [](cairo_t* cr, double, double, int i, int n) {
        const double t = static_cast<double>(i) / n;
        // In the last frame r is about 14.7 and the puff reaches about 15.4 to either side of x =
        // 20, inside the 40-wide frame.
        puff(cr, 20, 24 - 10 * t, 8 + 8 * t, 0xE67327, 0.8 * (1 - t), 5);
    });
    b.addClip("effect_teleportpuff", 6, 52, 64, [](cairo_t* cr, double, double, int i, int n) {
        const double t = static_cast<double>(i) / n;
        puff(cr, 26, 40, 10 + 14 * t, 0xD8C8F0, 0.9 * (1 - t), 9);
    });
    b.addClip("effect_explosion_", 8, 106, 96, [](cairo_t* cr, double, double, int i, int n) {
        const double t = static_cast<double>(i) / n;
        burst(cr, 53, 62, 34, t, 0xFFF6B0, 0xFF4A10);
        // The smoke's opacity is 0 at the start, 0.5 at mid-clip and falls again, so the flash
        // shows first and the smoke then covers it.
        puff(cr, 53, 62 - 12 * t, 10 + 18 * t, 0x5A4A40, 0.5 * t * (1 - t) * 4, 3);
    }, true);
    b.addClip("effect_lichpuff", 6, 62, 60, [](cairo_t* cr, double, double, int i, int n) {
        const double t = static_cast<double>(i) / n;
        puff(cr, 31, 36 - 8 * t, 8 + 12 * t, 0x6AE89A, 0.85 * (1 - t), 13);
    });
    b.addClip("effect_explosionpink", 8, 110, 110, [](cairo_t* cr, double, double, int i, int n) {
        burst(cr, 55, 59, 40, static_cast<double>(i) / n, 0xFFE0FF, 0xE040C8);
    }, true);

    // Floating numbers: pop in over three frames, then hold (frame 3).
    const struct {
        const char* name;
        const char* text;
        uint32_t c;
    } numbers[] = {{"floating_0", "0", 0xDDDDDD}, {"floating_1", "+1", 0xFF195B}, {"floating_2", "+2", 0x1A75F9},
                   {"floating_3", "+3", 0xCBC0CE}, {"floating_4", "+4", 0xFFFDC8}, {"floating_x", "-1", 0xFF4A4A}};
    for (const auto& num : numbers)
        b.addClip(num.name, 4, 30, 22, [&](cairo_t* cr, double, double, int i, int) {
            // The text sizes are 7.5, 18.75, 15 and 15: small, overshoot, then the resting size
            // twice.
            const double k = i == 0 ? 0.5 : i == 1 ? 1.25 : 1.0;
            digitText(cr, 15, 11, num.text, 15 * k, num.c, 0x1B1426);
        });
    b.add("floating_!", 20, 26, [](cairo_t* cr, double, double) {
        digitText(cr, 10, 13, "!", 22, 0xFFE040, 0x1B1426);
    });
}

} // namespace keltotools
