// Actors of the character atlas. Every actor is drawn facing right (east),
// standing with its feet on the centre of its tile: the frame size follows
// from the kind's sprite offset, so the feet land on the hex centre.
#include "Art.h"

#include "../common/Geometry.h"

#include <cmath>
#include <string>

namespace keltotools {

namespace {

// The shape paintFigure draws. Mage, Lich, Noble, Royal, Jester, Trickster, Kid and Fox share one
// robed body and differ in what is added to it. Hulk, Yeti and Troggle share a bulky one, and the
// others have a case each. The outer switch has no default, so a new value without a case draws
// nothing.
enum class Body { Mage, Rodent, Bat, Slime, Hulk, Squid, Yeti, Kid, Fox, Royal, Jester, Noble, Lich, Trickster, Troggle, Fairy };

// Filled by position in the tables below, so the field order matters: an entry that sets scale or
// staff must spell out eyes as well, even when it is the default.
struct Figure {
    Body body;
    uint32_t main;    ///< body colour (kept light so a grey tint still reads)
    uint32_t second;  ///< clothes, wings, hat
    uint32_t eyes = 0x1A1A1A;
    double scale = 1; ///< relative to a 40-point-tall figure
    bool staff = false;
};

constexpr uint32_t kOutline = 0x1B1426;

void outlineFill(cairo_t* cr, uint32_t c, double lw = 1.6) {
    setRgb(cr, c);
    cairo_fill_preserve(cr);
    setRgb(cr, kOutline);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
}

// The pupil sits 0.35 r right of the centre so the figure looks east. Its right edge is at 0.35 r
// + 0.55 r = 0.9 r, which stays inside the white.
void eye(cairo_t* cr, double x, double y, double r, uint32_t c) {
    ellipsePath(cr, x, y, r, r * 1.15);
    setRgb(cr, 0xFFFFFF);
    cairo_fill(cr);
    ellipsePath(cr, x + r * 0.35, y, r * 0.55, r * 0.7);
    setRgb(cr, c);
    cairo_fill(cr);
}

// A pointed hat; tip leans back (left) since figures face right.
void pointyHat(cairo_t* cr, double cx, double y, double w, double h, uint32_t c, bool star) {
    // y is the brim line and the tip ends at (cx - 0.55 w, y - h). For the mage's 20 by 22 hat
    // that is 11 left of the centre and 22 above the brim.
    cairo_move_to(cr, cx - w / 2, y);
    cairo_curve_to(cr, cx - w * 0.2, y - h * 0.4, cx - w * 0.3, y - h * 0.8, cx - w * 0.55, y - h);
    cairo_curve_to(cr, cx, y - h * 0.6, cx + w * 0.3, y - h * 0.3, cx + w / 2, y);
    cairo_close_path(cr);
    outlineFill(cr, c);
    // The brim comes after the crown to cover its lower edge. Its half width of 0.62 w reaches
    // past the crown's 0.5 w on both sides.
    ellipsePath(cr, cx, y, w * 0.62, w * 0.14);
    outlineFill(cr, shade(c, 0.8));
    if (star) {
        starPath(cr, cx - w * 0.05, y - h * 0.42, w * 0.14, w * 0.06, 5);
        setRgb(cr, 0xFFE66A);
        cairo_fill(cr);
    }
}

// Sway moves the hem and the control points next to it but not the shoulders, so the cloth swings
// while its top stays in place under the head.
void robe(cairo_t* cr, double cx, double feet, double top, double halfTop, double halfBottom, uint32_t c, double sway) {
    cairo_move_to(cr, cx - halfTop, top);
    cairo_line_to(cr, cx + halfTop, top);
    cairo_curve_to(cr, cx + halfTop + 2, top + (feet - top) * 0.5, cx + halfBottom + sway, feet - 4, cx + halfBottom + sway, feet);
    cairo_line_to(cr, cx - halfBottom + sway, feet);
    cairo_curve_to(cr, cx - halfBottom + sway, feet - 4, cx - halfTop - 2, top + (feet - top) * 0.5, cx - halfTop, top);
    cairo_close_path(cr);
    outlineFill(cr, c);
}

// y0 is the upper end, where the gem sits. The line is stroked twice, 4 wide in the outline colour
// and then 2.2 wide in wood, which leaves a dark edge of 0.9 on each side. The path is built again
// because cairo_stroke clears it.
void staffAt(cairo_t* cr, double x, double y0, double y1, uint32_t gem) {
    cairo_move_to(cr, x, y0);
    cairo_line_to(cr, x + 1.5, y1);
    setRgb(cr, kOutline);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_move_to(cr, x, y0);
    cairo_line_to(cr, x + 1.5, y1);
    setRgb(cr, 0x9A6A3A);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    glow(cr, x, y0 - 2, 7, gem, 0.6);
    ellipsePath(cr, x, y0 - 2, 3.2, 3.2);
    outlineFill(cr, gem, 1);
}

// Draws a figure with its feet at (fx, fy). phase in [0, 1) drives the idle
// motion; pose adds a stretch (attack) or a squash.
void paintFigure(cairo_t* cr, const Figure& f, double fx, double fy, double phase, double pose = 0, bool blink = false) {
    const double s = f.scale;
    // A full sine turn per clip: phase 1 would give the same value as phase 0, so the last frame
    // leads back into the first without a jump.
    const double bob = std::sin(2 * M_PI * phase) * 1.2 * s;
    // From here the origin is the point between the feet, in unscaled figure units. Cairo's y axis
    // points down, so everything above the ground has a negative y.
    cairo_save(cr);
    cairo_translate(cr, fx, fy);
    cairo_scale(cr, s, s);
    // The robed and the bulky bodies use pose as a shift to the right, 4 units at pose 1. Slime
    // uses it to flatten itself, and the remaining bodies ignore it.
    const double lean = pose * 4;
    switch (f.body) {
    // One body for eight kinds, painted from back to front: feet, robe, belt, head, face, then the
    // headgear or extras picked by the inner switch, and the staff last.
    case Body::Mage:
    case Body::Lich:
    case Body::Noble:
    case Body::Royal:
    case Body::Jester:
    case Body::Trickster:
    case Body::Kid:
    case Body::Fox: {
        const bool small = f.body == Body::Kid;
        const double h = small ? 30 : 40;
        // Without the bob this is -24.8 for a grown figure and -18.6 for the kid. Head, hats and
        // staff are all placed from it, so they follow when it moves.
        const double top = -h * 0.62 + bob * 0.5;
        // Feet.
        for (double dx : {-5.0, 5.0}) {
            // Painted before the robe, whose hem at y = -1 hides the upper part of the feet. The
            // shift of 2 turns them towards the east.
            ellipsePath(cr, dx + 2, -1.5, 4, 2.5);
            outlineFill(cr, shade(f.second, 0.5), 1.2);
        }
        const double sway = std::sin(2 * M_PI * phase) * 1.0;
        robe(cr, lean, -1, top, small ? 6 : 7, small ? 10 : 12, f.second, sway);
        // Belt / trim.
        cairo_rectangle(cr, -8 + lean, top + h * 0.22, 16, 2.5);
        setRgb(cr, shade(f.second, 0.6));
        cairo_fill(cr);
        // Head.
        const double hr = small ? 8 : 8.5, hy = top - hr + 2;
        // Ears come before the head so that its outline covers their bases, which lie inside the
        // head ellipse.
        if (f.body == Body::Fox) {
            for (double dx : {-5.0, 4.0}) {
                cairo_move_to(cr, dx - 3 + lean, hy - 5);
                cairo_line_to(cr, dx + lean, hy - 15);
                cairo_line_to(cr, dx + 4 + lean, hy - 5);
                cairo_close_path(cr);
                outlineFill(cr, f.main, 1.2);
            }
            // Tail.
            cairo_move_to(cr, -10, -8);
            // Only the tip carries the bob; the root stays fixed at the robe, so the tail wags
            // instead of sliding.
            cairo_curve_to(cr, -22, -10, -24, -24, -16, -28 + bob);
            cairo_curve_to(cr, -14, -18, -8, -16, -6, -14);
            cairo_close_path(cr);
            outlineFill(cr, f.main, 1.2);
        }
        ellipsePath(cr, lean + 1, hy, hr, hr * 0.95);
        outlineFill(cr, f.main);
        // The snout has to follow the head to lie on top of it. Its path is left open, so no line
        // is drawn where it joins the face.
        if (f.body == Body::Fox) {
            cairo_move_to(cr, lean + 5, hy + 1);
            cairo_line_to(cr, lean + 13, hy + 3);
            cairo_line_to(cr, lean + 5, hy + 6);
            outlineFill(cr, f.main, 1.2);
        }
        // Closed eyes are short lines at the same x positions as the open ones, so a blink does
        // not shift the face. This body alone reads the flag.
        if (blink) {
            for (double ex : {lean + 4, lean - 1.5}) {
                cairo_move_to(cr, ex - 2, hy - 0.5);
                cairo_line_to(cr, ex + 2, hy - 0.5);
            }
            setRgb(cr, kOutline);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        } else {
            eye(cr, lean + 4, hy - 1, 2.1, f.eyes);
            eye(cr, lean - 1.5, hy - 1, 1.8, f.eyes);
        }
        // Runs after the eyes because some of these parts cover the face. Fox reaches the default,
        // its ears, tail and snout being done already.
        switch (f.body) {
        case Body::Mage: pointyHat(cr, lean + 1, hy - hr * 0.55, 20, 22, f.second, true); break;
        case Body::Lich:
            // Hood and a cold glow instead of eyes.
            cairo_arc(cr, lean + 1, hy, hr + 3, M_PI, 2 * M_PI);
            cairo_line_to(cr, lean + hr + 4, hy + 7);
            cairo_line_to(cr, lean - hr - 2, hy + 7);
            cairo_close_path(cr);
            // The hood is filled right over the eyes painted above, so the figure's eyes colour
            // does not show on a lich. The dark oval and two green points then make the face.
            outlineFill(cr, f.second);
            ellipsePath(cr, lean + 3, hy, 6, 5);
            setRgb(cr, 0x140C1E);
            cairo_fill(cr);
            for (double dx : {1.0, 5.0}) {
                ellipsePath(cr, lean + dx, hy - 0.5, 1.3, 1.3);
                setRgb(cr, 0x8CFFB0);
                cairo_fill(cr);
            }
            break;
        case Body::Royal: {
            const double cy = hy - hr + 1;
            cairo_move_to(cr, lean - 7, cy);
            // Five points of alternating height, 8, 4, 8, 4, 8, each 3.5 wide, so the crown spans
            // 17.5 units from lean - 7 to lean + 10.5.
            for (int k = 0; k < 5; ++k) {
                cairo_line_to(cr, lean - 7 + k * 3.5 + 1.75, cy - (k % 2 ? 4 : 8));
                cairo_line_to(cr, lean - 7 + (k + 1) * 3.5, cy);
            }
            cairo_close_path(cr);
            outlineFill(cr, 0xFFD23F, 1.2);
            // Beard.
            cairo_move_to(cr, lean - 4, hy + 4);
            cairo_curve_to(cr, lean - 2, hy + 14, lean + 8, hy + 14, lean + 8, hy + 4);
            outlineFill(cr, 0xF2F2F2, 1.2);
            break;
        }
        case Body::Jester:
            // Two mirrored lobes, the left one gold and the right one purple, with the right one
            // on top. Each tip and its bell carry the same bob, so they stay together.
            for (int k = 0; k < 2; ++k) {
                const double dir = k ? 1 : -1;
                cairo_move_to(cr, lean - 6, hy - 5);
                cairo_curve_to(cr, lean + dir * 6, hy - 18, lean + dir * 14, hy - 14, lean + dir * 15, hy - 6 + bob);
                cairo_line_to(cr, lean + 6, hy - 5);
                cairo_close_path(cr);
                outlineFill(cr, k ? 0x7B4FD6 : 0xE8C13A, 1.2);
                ellipsePath(cr, lean + dir * 15, hy - 5 + bob, 2.2, 2.2);
                outlineFill(cr, 0xFFE066, 1);
            }
            break;
        case Body::Trickster:
            // Tall top hat.
            cairo_rectangle(cr, lean - 6, hy - hr - 12, 13, 12);
            outlineFill(cr, 0x2A1F36, 1.2);
            // The brim is painted over the foot of the crown, and the red band after both, just
            // above the brim.
            cairo_rectangle(cr, lean - 10, hy - hr - 1, 21, 3);
            outlineFill(cr, 0x2A1F36, 1.2);
            cairo_rectangle(cr, lean - 6, hy - hr - 4, 13, 2);
            setRgb(cr, 0xE0304A);
            cairo_fill(cr);
            break;
        case Body::Noble:
            // Tall collar cape.
            cairo_move_to(cr, lean - 11, hy + 8);
            cairo_line_to(cr, lean - 13, hy - 5);
            cairo_line_to(cr, lean - 5, hy + 5);
            cairo_close_path(cr);
            outlineFill(cr, shade(f.second, 0.6), 1.2);
            cairo_move_to(cr, lean - 4, hy - hr + 2);
            cairo_curve_to(cr, lean, hy - hr - 4, lean + 6, hy - hr - 3, lean + 9, hy - hr + 3);
            setRgb(cr, 0x221A2E);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            break;
        case Body::Kid:
            // Wild hair tufts and a curse wisp.
            for (int k = 0; k < 4; ++k) {
                // The four tufts gather as separate subpaths and are filled at once. The fill
                // closes each by itself, so no close call is needed.
                cairo_move_to(cr, lean - 6 + k * 4, hy - hr + 2);
                cairo_line_to(cr, lean - 7 + k * 4, hy - hr - 5);
                cairo_line_to(cr, lean - 3 + k * 4, hy - hr + 1);
            }
            setRgb(cr, 0x3B1F12);
            cairo_fill(cr);
            glow(cr, lean + 14, hy + 8 + bob, 7, 0xF21D10, 0.7);
            break;
        default: break;
        }
        // top already holds half of the bob, so adding the other half moves the gem by a full bob
        // while the lower end stays at -1. Only a mage gets the blue gem.
        if (f.staff) staffAt(cr, lean + 11, top - 14 + bob * 0.5, -1, f.body == Body::Mage ? 0x7FE3FF : 0xFFD15C);
        break;
    }
    case Body::Rodent: {
        // Breathing between 0.95 and 1.05. The body's centre height and its radius both use k, so
        // its lower edge stays exactly at y = 0 and the rodent does not lift off the ground.
        const double k = 1 + 0.05 * std::sin(2 * M_PI * phase);
        // The tail is stroked first so that the body hides its root.
        cairo_move_to(cr, -10, -4);
        cairo_curve_to(cr, -20, -2, -22, -10, -16, -14);
        setRgb(cr, shade(f.main, 0.7));
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        ellipsePath(cr, -1, -8 * k, 12, 8 * k);
        outlineFill(cr, f.main);
        ellipsePath(cr, 9, -11 * k, 7, 6);
        outlineFill(cr, f.main);
        ellipsePath(cr, 5, -17 * k, 3.5, 4);
        outlineFill(cr, f.second, 1.2);
        ellipsePath(cr, 16, -10 * k, 1.6, 1.6);
        setRgb(cr, 0xFF8FA3);
        cairo_fill(cr);
        eye(cr, 11, -12 * k, 1.8, f.eyes);
        for (double dx : {-6.0, 4.0}) {
            ellipsePath(cr, dx, -0.8, 3, 1.6);
            outlineFill(cr, shade(f.main, 0.8), 1);
        }
        break;
    }
    case Body::Bat: {
        // From -1 to 1. At 1 the wing tips are 10 units above the body's centre, at -1 they are 10
        // below it. The body itself hovers about 26 above the feet point.
        const double flap = std::sin(2 * M_PI * phase);
        const double bodyY = -26 + bob * 2;
        // side takes the values -1 and 1 and mirrors one wing shape by its x values. Both wings
        // precede the body, which covers the seam at x = 0.
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, 0, bodyY);
            cairo_curve_to(cr, side * 10, bodyY - 12 * flap - 6, side * 20, bodyY - 14 * flap - 4, side * 26, bodyY - 10 * flap);
            cairo_curve_to(cr, side * 20, bodyY - 2, side * 14, bodyY + 2, side * 10, bodyY + 4);
            cairo_curve_to(cr, side * 7, bodyY + 1, side * 4, bodyY + 5, 0, bodyY + 4);
            cairo_close_path(cr);
            outlineFill(cr, f.second);
        }
        ellipsePath(cr, 0, bodyY, 8, 9);
        outlineFill(cr, f.main);
        for (double dx : {-4.0, 4.0}) {
            cairo_move_to(cr, dx - 2.5, bodyY - 6);
            cairo_line_to(cr, dx + 0.5, bodyY - 14);
            cairo_line_to(cr, dx + 2.5, bodyY - 6);
            outlineFill(cr, f.main, 1.2);
        }
        eye(cr, 3.5, bodyY - 2, 2, f.eyes);
        eye(cr, -1.5, bodyY - 2, 1.7, f.eyes);
        cairo_move_to(cr, 1, bodyY + 4);
        cairo_line_to(cr, 2, bodyY + 7);
        cairo_line_to(cr, 3, bodyY + 4);
        setRgb(cr, 0xFFFFFF);
        cairo_fill(cr);
        break;
    }
    case Body::Slime: {
        // Height is multiplied by this value and width divided by it, so w * h stays 15 * 17 = 255
        // and the slime seems to keep its volume. Pose 1.2 at phase 0 gives 0.4: half width 37.5
        // and h = 6.8. The value must stay above zero, which limits pose.
        const double squash = 1 + 0.12 * std::sin(2 * M_PI * phase) - pose * 0.5;
        const double w = 15 / squash, h = 17 * squash;
        cairo_move_to(cr, -w, 0);
        cairo_curve_to(cr, -w, -h * 1.1, w, -h * 1.1, w, 0);
        cairo_close_path(cr);
        outlineFill(cr, f.main);
        ellipsePath(cr, -5, -h * 0.65, 3.5, 2.5);
        setRgb(cr, 0xFFFFFF, 0.7);
        cairo_fill(cr);
        // Below this height the eyes would no longer fit the body. The flat slime's 6.8 is still
        // above the limit.
        if (h > 6) {
            eye(cr, 4, -h * 0.5, 2.2, f.eyes);
            eye(cr, -1, -h * 0.5, 2, f.eyes);
        }
        if (f.second != f.main) {
            // Charles: a little bow tie.
            cairo_move_to(cr, 2, -h * 0.2);
            cairo_line_to(cr, -3, -h * 0.2 - 3);
            cairo_line_to(cr, -3, -h * 0.2 + 3);
            cairo_close_path(cr);
            cairo_move_to(cr, 2, -h * 0.2);
            cairo_line_to(cr, 7, -h * 0.2 - 3);
            cairo_line_to(cr, 7, -h * 0.2 + 3);
            cairo_close_path(cr);
            outlineFill(cr, f.second, 1);
        }
        break;
    }
    // Three kinds on one bulky body; Troggle adds horns and Yeti adds fur tufts.
    case Body::Hulk:
    case Body::Yeti:
    case Body::Troggle: {
        const double breathe = std::sin(2 * M_PI * phase);
        // The legs ignore lean, so a pose pushes the trunk, arms and head forward over planted
        // feet.
        for (double dx : {-8.0, 8.0}) {
            cairo_rectangle(cr, dx - 5, -12, 10, 12);
            outlineFill(cr, shade(f.main, 0.75));
        }
        ellipsePath(cr, lean, -26 + breathe * 0.6, 20, 17 + breathe * 0.5);
        outlineFill(cr, f.main);
        ellipsePath(cr, lean + 4, -22, 11, 10);
        setRgb(cr, f.second, 0.9);
        cairo_fill(cr);
        // Arms.
        for (int side = -1; side <= 1; side += 2) {
            // The breath is multiplied by side, so one arm rises while the other sinks.
            ellipsePath(cr, lean + side * 20, -20 + side * breathe * 0.8, 6.5, 12);
            outlineFill(cr, f.main);
        }
        ellipsePath(cr, lean + 8, -44 + breathe * 0.5, 9, 8);
        outlineFill(cr, f.main);
        if (f.body == Body::Troggle) {
            for (double dx : {2.0, 12.0}) {
                cairo_move_to(cr, lean + dx - 3, -50);
                cairo_line_to(cr, lean + dx - 6, -60);
                cairo_line_to(cr, lean + dx + 2, -51);
                outlineFill(cr, 0xF2E6C8, 1.1);
            }
        }
        if (f.body == Body::Yeti) {
            for (int k = 0; k < 6; ++k) {
                cairo_move_to(cr, lean - 18 + k * 7, -40);
                cairo_line_to(cr, lean - 15 + k * 7, -46);
                cairo_line_to(cr, lean - 12 + k * 7, -40);
            }
            // The tufts take the body colour and no outline, so they break up the dark line along
            // the shoulders.
            setRgb(cr, f.main);
            cairo_fill(cr);
        }
        // The eyes must come after the fur, since one tuft reaches over the spot of the front eye.
        eye(cr, lean + 12, -45 + breathe * 0.5, 1.9, f.eyes);
        eye(cr, lean + 6, -45 + breathe * 0.5, 1.7, f.eyes);
        cairo_move_to(cr, lean + 5, -39);
        cairo_line_to(cr, lean + 14, -39);
        setRgb(cr, kOutline);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        break;
    }
    case Body::Squid: {
        const double sway = std::sin(2 * M_PI * phase);
        // Five tentacles with roots at x = -12, -6, 0, 6 and 12. The roots at y = -16 lie above
        // the lower edge of the head at -14, which is painted later and hides them.
        for (int t = 0; t < 5; ++t) {
            const double x0 = -12 + t * 6;
            cairo_move_to(cr, x0, -16);
            // The two control points sway in opposite directions, which bends each tentacle into
            // an S. The path is kept between the strokes, so the 3-wide colour lies on the 5-wide
            // outline with a border of 1 on each side.
            cairo_curve_to(cr, x0 + sway * 4, -8, x0 - sway * 4, -4, x0 + sway * 3, 0);
            setRgb(cr, kOutline);
            cairo_set_line_width(cr, 5);
            cairo_stroke_preserve(cr);
            setRgb(cr, f.second);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
        cairo_move_to(cr, -15, -14);
        // A cubic curve does not reach its control points: with the ends at -14 and the controls
        // at -46, the head peaks at -38.
        cairo_curve_to(cr, -17, -46, 17, -46, 15, -14);
        cairo_close_path(cr);
        outlineFill(cr, f.main);
        eye(cr, 6, -22, 3, f.eyes);
        eye(cr, -3, -22, 2.6, f.eyes);
        break;
    }
    case Body::Fairy: {
        const double flap = std::sin(4 * M_PI * phase);
        glow(cr, 0, -12, 12, f.main, 0.6);
        for (int side = -1; side <= 1; side += 2) {
            ellipsePath(cr, side * 6, -15 - flap, 6, 3.5);
            setRgb(cr, 0xFFFFFF, 0.7);
            cairo_fill(cr);
        }
        ellipsePath(cr, 0, -12, 3.5, 4.5);
        outlineFill(cr, f.main, 1);
        break;
    }
    }
    // Undoes the shift and scale set at the top, so each case has to leave by break and not by
    // return.
    cairo_restore(cr);
}

// The frozen look: the figure in ice blue under a block of ice.
void paintFrozen(cairo_t* cr, const Figure& f, double fx, double fy, double w, double h, bool cracked) {
    // Works on a copy, as callers use the same figure for their other pictures too.
    Figure ice = f;
    ice.main = mix(f.main, 0xBFE9FF, 0.65);
    ice.second = mix(f.second, 0x8CCBF0, 0.65);
    // The fixed phase 0.25 is the top of the sine, so cracked and whole pictures hold the same
    // pose.
    paintFigure(cr, ice, fx, fy, 0.25);
    // The block grows with the figure, but its width stops 4 short of the frame. The hero's scale
    // of 0.86 gives 34 * 0.86 + 8 = 37.24 wide and 43 high.
    const double bw = std::min(w - 4, 34 * f.scale + 8), bh = std::min(h - 4, 50 * f.scale);
    roundedRect(cr, fx - bw / 2, fy - bh, bw, bh, 5);
    setRgb(cr, 0xD8F3FF, 0.45);
    cairo_fill_preserve(cr);
    setRgb(cr, 0xFFFFFF, 0.9);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_move_to(cr, fx - bw / 2 + 4, fy - bh + 6);
    cairo_line_to(cr, fx - bw / 2 + 4, fy - bh * 0.4);
    setRgb(cr, 0xFFFFFF, 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    if (cracked) {
        cairo_move_to(cr, fx - bw * 0.3, fy - bh * 0.9);
        cairo_line_to(cr, fx - bw * 0.05, fy - bh * 0.6);
        cairo_line_to(cr, fx - bw * 0.2, fy - bh * 0.4);
        cairo_line_to(cr, fx + bw * 0.15, fy - bh * 0.15);
        // The side branch starts at the second point of the main crack, so the two join. All
        // points are fractions of the block and scale with it.
        cairo_move_to(cr, fx - bw * 0.05, fy - bh * 0.6);
        cairo_line_to(cr, fx + bw * 0.3, fy - bh * 0.7);
        setRgb(cr, 0x1F5A80);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
}

struct Kind {
    const char* clip;
    Figure fig;
    int ox, oy;    ///< sprite offset
    int frames;
};

// ox is the left edge of the sprite relative to its tile. Doubling the distance from there to the
// hex centre puts that centre in the middle of the frame; an ox of -40 makes the frame 80 wider
// than an ox of 0.
int frameW(int ox) { return static_cast<int>(2 * (geo::kHexCentreX - ox)); }
// Keeps 12 rows below the feet. With oy = -60 the feet are at kHexCentreY + 60 and the frame is
// kHexCentreY + 72 high.
int frameH(int oy) { return static_cast<int>(geo::kHexCentreY - oy + 12); }

// Adds the idle loop of one figure. ox and oy fix both the frame size and the feet point, so they
// must match the offset at which the sprite is placed.
void addKind(AtlasBuilder& b, const std::string& clip, const Figure& fig, int ox, int oy, int frames) {
    const int w = frameW(ox), h = frameH(oy);
    const double fx = w / 2.0, fy = geo::kHexCentreY - oy;
    // The painter refers to locals and parameters of this call, so it may only run before addKind
    // returns.
    b.addClip(clip, frames, w, h, [&](cairo_t* cr, double, double, int i, int n) {
        // The cast prevents an integer division, which would give phase 0 in every frame. In a
        // clip of 8, frame 7 gets 0.875.
        paintFigure(cr, fig, fx, fy, static_cast<double>(i) / n);
    }, true);
}

// Pass the same offsets as for the kind's clip: the frame size and feet point then match, and the
// picture can replace the clip without a jump.
void addFrozen(AtlasBuilder& b, const std::string& name, const Figure& fig, int ox, int oy, bool cracked) {
    const int w = frameW(ox), h = frameH(oy);
    b.add(name, w, h, [&](cairo_t* cr, double fw, double fh) {
        paintFrozen(cr, fig, fw / 2.0, geo::kHexCentreY - oy, fw, fh, cracked);
    }, true);
}

} // namespace

// Adds all actor pictures to the builder. A figure is defined once and then handed to its clip and
// its frozen pictures with equal offsets; clips that need more than an idle loop call the builder
// directly.
void paintActors(AtlasBuilder& b) {
    // The hero: 60 x 64 frames; with the shadow at (-4, 3) his sprite bounds
    // are 64 x 64, which the colour maps' centre is computed from.
    const Figure hero{Body::Mage, 0xF6D8B8, 0x3C6FE0, 0x1A1A1A, 0.86, true};
    Figure staffless = hero;
    staffless.staff = false;
    // The hero's frame size comes from constants and not from frameW and frameH, so the feet point
    // is worked out from his own offsets.
    const double hfx = geo::kHexCentreX - geo::kHeroOffsetX, hfy = geo::kHexCentreY - geo::kHeroOffsetY;
    auto heroClip = [&](const std::string& name, const Figure& f) {
        // Frames 0 and 5 are held longest: a rest pose, and a blink.
        b.addClip(name, 8, geo::kHeroFrameW, geo::kHeroFrameH, [&](cairo_t* cr, double, double, int i, int n) {
            paintFigure(cr, f, hfx, hfy, static_cast<double>(i) / n, 0, i == 5);
        });
    };
    // Both clips share frame, feet point and phases and differ in the staff alone, so one can take
    // over from the other at any frame.
    heroClip("Kelto", hero);
    heroClip("StafflessKelto", staffless);
    b.add("frozen_cracked_kelto", geo::kHeroFrameW, geo::kHeroFrameH, [&](cairo_t* cr, double w, double h) {
        paintFrozen(cr, hero, hfx, hfy, w, h, true);
    });

    const Figure yeti{Body::Yeti, 0xEEF4FA, 0xBFD3E6, 0x2A4A7A, 1.4};
    addKind(b, "abomination", yeti, -40, -60, 8);
    {
        const int w = frameW(-40), h = frameH(-60);
        b.addClip("blue-abom", 8, w, h, [&](cairo_t* cr, double, double, int i, int n) {
            Figure f = yeti;
            f.main = 0xCFE2FF;
            // The 60 is the negated oy passed to frameH above; the two have to change together or
            // the feet leave the hex centre.
            paintFigure(cr, f, w / 2.0, geo::kHexCentreY + 60, static_cast<double>(i) / n);
        });
    }
    const Figure argo{Body::Mage, 0xE9D0F2, 0x5B1E86, 0x2A0A3A, 1.35, true};
    addKind(b, "Argo", argo, -24, -50, 8);
    {
        // The force field, drawn at (-13, -25) inside the boss's sprite.
        const int w = frameW(-24) + 26, h = frameH(-50) + 25;
        // The field's frame is 26 wider than the boss's, 13 for each side, and 25 higher, which
        // matches the offset it is drawn at.
        b.addClip("argofire", 8, w, h, [&](cairo_t* cr, double, double, int i, int n) {
            const double cx = w / 2.0, cy = h * 0.55, k = static_cast<double>(i) / n;
            for (int r = 0; r < 3; ++r) {
                // Each ring is 6 smaller than the one before. Their widths swing by 2 and are a
                // third of a turn apart, so the rings pulse one after another.
                ellipsePath(cr, cx, cy, w * 0.42 - r * 6 + 2 * std::sin(2 * M_PI * (k + r / 3.0)), h * 0.45 - r * 6);
                setRgb(cr, r == 0 ? 0xDE22FF : 0xFF8AF0, 0.55 - r * 0.12);
                cairo_set_line_width(cr, 3);
                cairo_stroke(cr);
            }
            for (int s = 0; s < 8; ++s) {
                const double a = 2 * M_PI * (s / 8.0 + k);
                glow(cr, cx + std::cos(a) * w * 0.4, cy + std::sin(a) * h * 0.42, 5, 0xFFB0FF, 0.8);
            }
        });
    }
    const Figure rat{Body::Rodent, 0xB8A89A, 0xE8B4B8, 0x1A1A1A, 1.25};
    addKind(b, "Rat", rat, 0, -8, 6);
    addKind(b, "zarizevizari", Figure{Body::Rodent, 0xF0E0A0, 0xFFC0E0, 0x1A1A1A, 1.25}, 0, -8, 1);
    addFrozen(b, "frozen_rat", rat, 0, -8, false);
    addFrozen(b, "frozen_cracked_rat", rat, 0, -8, true);
    addKind(b, "BlackRat", Figure{Body::Rodent, 0x8A8494, 0xB07A8A, 0xFF3030, 1.3}, 0, -8, 6);

    const Figure bat{Body::Bat, 0xA88FC8, 0x7C62A6, 0x1A1A1A, 1.35};
    addKind(b, "Bat", bat, -14, -46, 8);
    addFrozen(b, "frozen_bat", bat, -14, -46, false);
    addFrozen(b, "frozen_cracked_bat", bat, -14, -46, true);
    const Figure blackBat{Body::Bat, 0x847E94, 0x5E5870, 0xFF4040, 1.75};
    addKind(b, "BlackBat", blackBat, -26, -50, 8);
    addFrozen(b, "frozen_cracked_blackbat", blackBat, -26, -50, true);

    const Figure slime{Body::Slime, 0x8CE37A, 0x8CE37A, 0x1A1A1A, 1.3};
    addKind(b, "Slime_not_flat", slime, -6, -4, 6);
    {
        const int w = frameW(-6), h = frameH(-4);
        // Uses the frame size of the upright slime, and the 4 below is its negated oy, so both
        // shapes rest on the same ground point.
        b.add("Slime_flat", w, h, [&](cairo_t* cr, double fw, double) {
            paintFigure(cr, slime, fw / 2.0, geo::kHexCentreY + 4, 0, 1.2);
        });
    }
    addFrozen(b, "frozen_slime", slime, -6, -4, false);
    addFrozen(b, "frozen_cracked_slime", slime, -6, -4, true);
    addKind(b, "Charles", Figure{Body::Slime, 0xFFC46B, 0xD0304A, 0x1A1A1A, 1.35}, -6, -4, 6);

    const Figure brute{Body::Hulk, 0xD9A878, 0x9C5E3A, 0x1A1A1A, 1.45};
    addKind(b, "Brute", brute, -32, -55, 8);
    addFrozen(b, "frozen_brute", brute, -32, -55, false);
    addFrozen(b, "frozen_cracked_brute", brute, -32, -55, true);
    addKind(b, "Squid", Figure{Body::Squid, 0xC58AE8, 0x9E62C8, 0x1A1A1A, 1.45}, -25, -40, 8);

    const Figure kid{Body::Kid, 0xF0C8A8, 0x8E2A2A, 0x1A1A1A, 1.25};
    addKind(b, "CurseKid", kid, -24, -35, 8);
    addFrozen(b, "frozen_cursekid", kid, -24, -35, false);
    addFrozen(b, "frozen_cracked_cursekid", kid, -24, -35, true);
    const Figure foxy{Body::Fox, 0xF2A766, 0x6A8A3A, 0x1A1A1A, 1.3};
    addKind(b, "foxy", foxy, -20, -42, 8);
    addFrozen(b, "frozen_foxy", foxy, -20, -42, false);
    addFrozen(b, "frozen_cracked_foxy", foxy, -20, -42, true);
    addKind(b, "Gwenny", Figure{Body::Fox, 0xF5C9A0, 0xD655C8, 0x1A1A1A, 1.3}, -20, -42, 8);
    const Figure lich{Body::Lich, 0xD8E8D0, 0x5A6E58, 0x1A1A1A, 1.2};
    addKind(b, "Lich", lich, -14, -33, 8);
    addFrozen(b, "frozen_lich", lich, -14, -33, false);
    addFrozen(b, "frozen_cracked_lich", lich, -14, -33, true);
    const Figure trick{Body::Trickster, 0xF0D4C0, 0xB8283C, 0x1A1A1A, 1.45};
    addKind(b, "trickster", trick, -26, -55, 8);
    addFrozen(b, "frozen_trickster", trick, -26, -55, false);
    addFrozen(b, "frozen_cracked_trickster", trick, -26, -55, true);
    const Figure troggle{Body::Troggle, 0xA8B878, 0x6E7A48, 0x1A1A1A, 1.3};
    addKind(b, "Troggle", troggle, -36, -51, 8);
    {
        const int w = frameW(-36), h = frameH(-51);
        b.addClip("chargingTroggle", 6, w, h, [&](cairo_t* cr, double, double, int i, int n) {
            // The glow is painted first, behind the body and 30 above the feet. Its alpha pulses
            // once per clip, from about 0.03 to 0.47 over the six frames. The product starts with
            // a double, so i / n is not cut to an integer.
            glow(cr, w / 2.0, geo::kHexCentreY + 51 - 30, 34, 0xFF5A2A, 0.25 + 0.25 * std::sin(2 * M_PI * i / n));
            // The figure shakes sideways by up to 2 units, twice per clip, and pose 1 keeps it
            // leaning 4 units forward.
            paintFigure(cr, troggle, w / 2.0 + 2 * std::sin(4 * M_PI * i / n), geo::kHexCentreY + 51,
                        static_cast<double>(i) / n, 1);
        });
    }
    addFrozen(b, "frozen_troggle", troggle, -36, -51, false);
    addFrozen(b, "frozen_cracked_troggle", troggle, -36, -51, true);
    const Figure vargas{Body::Noble, 0xE8D8E8, 0x4A3A8A, 0x1A1A1A, 1.2};
    addKind(b, "Lordvargas", vargas, -19, -32, 8);
    addFrozen(b, "frozen_lordvargas", vargas, -19, -32, false);
    addFrozen(b, "frozen_cracked_lordvargas", vargas, -19, -32, true);
    addKind(b, "Chaunko", Figure{Body::Noble, 0xF5D6C9, 0xC0584A, 0x1A1A1A, 1.2}, -19, -32, 8);
    addKind(b, "king", Figure{Body::Royal, 0xF6DCC0, 0xB02A3A, 0x1A1A1A, 1.45}, -23, -56, 6);
    addKind(b, "jester", Figure{Body::Jester, 0xF6DCC0, 0x4A8AD6, 0x1A1A1A, 1.45}, -35, -57, 8);
    const Figure quillsh{Body::Mage, 0xF0DCC8, 0x2A9A8A, 0x1A1A1A, 1.35, true};
    Figure quillshNo = quillsh;
    quillshNo.staff = false;
    addKind(b, "Quillshstaff", quillsh, -31, -53, 8);
    addKind(b, "Quillshnostaff", quillshNo, -31, -53, 8);
    b.add("quillsh_toy", 30, 30, [&](cairo_t* cr, double, double) {
        Figure toy = quillshNo;
        toy.scale = 0.45;
        // The hat tip is about 58 units above the feet, or 26 at scale 0.45. With the feet at y =
        // 27 it ends near 0.9, so a larger scale would cut it off in this 30-high picture.
        paintFigure(cr, toy, 14, 27, 0);
    });
    b.add("caves_argo_statue", 20, 36, [&](cairo_t* cr, double, double) {
        Figure statue{Body::Mage, 0xA8A0B0, 0x6E6878, 0x3A3440, 0.55, false};
        ellipsePath(cr, 10, 32, 8, 3);
        setRgb(cr, 0x5A5460);
        cairo_fill(cr);
        // At scale 0.55 the same 58 units take up nearly 32, so the hat just reaches the top edge
        // from feet at y = 32.
        paintFigure(cr, statue, 10, 32, 0);
    });
    b.add("shadow_large", geo::kShadowW, geo::kShadowH, [](cairo_t* cr, double, double) {
        softEllipse(cr, geo::kShadowCentreX, geo::kShadowCentreY, 20, 7.5, 0.75);
    });
    const struct {
        const char* name;
        uint32_t c;
    } fairies[] = {{"BlueFairy", 0x7FB8FF}, {"PurpleFairy", 0xC88AFF}, {"RedFairy", 0xFF7F8A}};
    for (const auto& fa : fairies)
        b.addClip(fa.name, 4, 30, 30, [&](cairo_t* cr, double, double, int i, int n) {
            // Only the first three fields are given; eyes, scale and staff keep their defaults.
            // The fairy takes its tint from main.
            paintFigure(cr, Figure{Body::Fairy, fa.c, fa.c}, 15, 27, static_cast<double>(i) / n);
        });
}

} // namespace keltotools
