// HUD pictures of the character atlas: the frame, portraits, spell buttons,
// orb, pips, digits and candies.
#include "Art.h"

#include "../common/Geometry.h"
#include "assets/AssetNames.h"

#include <cmath>
#include <string>

namespace keltotools {

namespace {

namespace an = kelto::assetnames;

// Draws the HUD's frame, speaker portraits, spell buttons, orbs, pips, digits and candies with
// cairo, and registers each as a named picture. paintHud is the entry point: it walks tables and
// number ranges, builds the picture names and passes each picture's values to a painter such as
// paintPortrait, paintSkillIcon or paintOrb. The frame comes as a back and a front of equal size,
// whose shared positions are stage coordinates moved down by 44. Glyphs, candies, digits and
// discipline numbers come from EffectArt.cpp.
constexpr uint32_t kStone = 0x3A4266;
constexpr uint32_t kBrass = 0xE2C27A;
// EffectArt.cpp writes the same value as a literal for the candies' outlines, so a change here
// alone leaves those as they are.
constexpr uint32_t kInk = 0x1B1426;

// The frame's bars: the HUD frame is 320 x 568 and placed 44 above the
// stage, so stage y maps to frame y + 44.
constexpr double kTopBarBottom = 44 + 80;     // under the dialogue strip and the tap-to-continue sign
constexpr double kBottomBarTop = 44 + 372;    // top of the spell tray

// The upper edge rises from y = 440 at both sides to a crest of 412 at x = 160. The control points
// beside the crest share its height, so the two curves meet without a kink.
void trayShape(cairo_t* cr) {
    cairo_move_to(cr, 0, kBottomBarTop + 24);
    cairo_curve_to(cr, 60, kBottomBarTop + 18, 110, kBottomBarTop - 4, 160, kBottomBarTop - 4);
    cairo_curve_to(cr, 210, kBottomBarTop - 4, 260, kBottomBarTop + 18, 320, kBottomBarTop + 24);
    cairo_line_to(cr, 320, 568);
    cairo_line_to(cr, 0, 568);
    cairo_close_path(cr);
}

void paintHudBack(cairo_t* cr) {
    // Dialogue strip and the tray behind the buttons.
    cairo_rectangle(cr, 0, 0, 320, kTopBarBottom);
    fillVertical(cr, 0, kTopBarBottom, 0x0E1226, 0x1E2644, 0.92);
    trayShape(cr);
    // The gradient starts at the crest, 4 above kBottomBarTop, so that it covers the whole tray.
    fillVertical(cr, kBottomBarTop - 4, 568, 0x232B4A, 0x0E1226, 0.97);
    // Sockets of the five spell buttons and the two candies.
    const double sockets[5][2] = {{132, 397}, {70, 418}, {194, 418}, {3, 424}, {261, 424}};
    for (const auto& s : sockets) {
        // The table holds the stage position of each button's corner. Adding 44 gives frame
        // coordinates, and a margin of 3 around a 55-point button makes 61: {132, 397} becomes a
        // box from (129, 438) to (190, 499).
        roundedRect(cr, s[0] - 3, s[1] + 44 - 3, 61, 61, 12);
        setRgb(cr, 0x080A16, 0.85);
        cairo_fill(cr);
    }
    for (const double sx : {21.0, 261.0}) {
        // The offsets 18.5 and 19 are half of the 37 x 38 candy pictures, so the sockets are
        // centred on candies placed at (21, 378) and (261, 378) on the stage.
        ellipsePath(cr, sx + 18.5, 378 + 44 + 19, 21, 21);
        setRgb(cr, 0x080A16, 0.8);
        cairo_fill(cr);
    }
}

// The barrier orb's disc (the HUD places the 42-point orb at stage (139, 60)) and the
// tap-to-continue picture (stage (10, 62), 128 x 18): the front frame lies over the
// orb and beside the sign, and draws nothing on either.
constexpr double kOrbCentreX = 139 + 21, kOrbCentreY = 44 + 60 + 21;
// The orb's picture has a half-width of 21, so this leaves 1.5 of clearance around it.
constexpr double kOrbKeepOut = 22.5;
constexpr int kTapSignW = 128, kTapSignH = 18;
// This comes to 124, the same as kTopBarBottom, so the dialogue rim's sides end on the rail.
// Moving the sign or the bar alone would part them.
constexpr double kTapSignBottom = 44 + 62 + kTapSignH;

void paintHudFront(cairo_t* cr) {
    // A light frame (it takes a grey tint while the HUD is inactive).
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The band above the stage is painted before the clip is set, as it lies well clear of the
    // orb.
    cairo_rectangle(cr, 0, 0, 320, 44);
    fillVertical(cr, 0, 44, 0x0A0D1C, 0x141A32);
    cairo_save(cr);
    // Under the even-odd rule a circle inside a rectangle counts as outside, so clipping to both
    // leaves the whole frame except a round hole for the orb.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, 0, 0, 320, 568);
    // Without a new subpath cairo_arc would draw a line from the rectangle's corner to the circle,
    // and the hole would lose its shape.
    cairo_new_sub_path(cr);
    cairo_arc(cr, kOrbCentreX, kOrbCentreY, kOrbKeepOut, 0, 2 * M_PI);
    cairo_clip(cr);
    // The clip is already fixed at this point, so the shapes that follow can go back to the
    // ordinary fill rule.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Dialogue box rim (10, 1, 225 x 70 on the stage), open at the bottom where the
    // tap-to-continue sign sits: its sides come down to the rail.
    const double left = 8, right = 237, top = 43, r = 8;
    // The path goes up the left side, over the top and down the right, and is not closed, so the
    // stroke leaves the bottom edge free.
    cairo_move_to(cr, left, kTapSignBottom);
    cairo_line_to(cr, left, top + r);
    cairo_arc(cr, left + r, top + r, r, M_PI, 1.5 * M_PI);
    cairo_line_to(cr, right - r, top);
    cairo_arc(cr, right - r, top + r, r, 1.5 * M_PI, 2 * M_PI);
    cairo_line_to(cr, right, kTapSignBottom);
    setRgb(cr, kBrass, 0.65);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Brass rail under the dialogue strip and the sign, parted by the orb.
    cairo_rectangle(cr, 0, kTopBarBottom, 320, 5);
    fillVertical(cr, kTopBarBottom, kTopBarBottom + 5, 0xF4DFA6, 0xA8823A);
    // The rail's cradle under the orb, clear of its rim.
    cairo_arc(cr, kOrbCentreX, kOrbCentreY, kOrbKeepOut + 1.25, 0, M_PI);
    setRgb(cr, 0xC9A45A);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // This ends the clip; the shapes below are painted without the hole.
    cairo_restore(cr);
    // Tray rim.
    cairo_move_to(cr, 0, kBottomBarTop + 24);
    cairo_curve_to(cr, 60, kBottomBarTop + 18, 110, kBottomBarTop - 4, 160, kBottomBarTop - 4);
    cairo_curve_to(cr, 210, kBottomBarTop - 4, 260, kBottomBarTop + 18, 320, kBottomBarTop + 24);
    setRgb(cr, 0xF4DFA6);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Brass rings around the sockets.
    const double sockets[5][2] = {{132, 397}, {70, 418}, {194, 418}, {3, 424}, {261, 424}};
    for (const auto& s : sockets) {
        // The rings repeat the sockets of paintHudBack, table and margins alike, so the two must
        // be edited together.
        roundedRect(cr, s[0] - 3, s[1] + 44 - 3, 61, 61, 12);
        setRgb(cr, 0xF4DFA6);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    // Menu tab at (127, 456) 64 x 24.
    roundedRect(cr, 127, 456 + 44, 64, 22, 6);
    fillVertical(cr, 500, 522, 0xF4DFA6, 0xA8823A);
    for (int i = 0; i < 3; ++i) {
        // The three bars stand at y = 505, 510 and 515, and their middle, x = 159, is the middle
        // of the tab.
        cairo_rectangle(cr, 147, 505 + i * 5, 24, 2);
        setRgb(cr, kInk);
        cairo_fill(cr);
    }
    // Bottom band below the stage on tall screens.
    cairo_rectangle(cr, 0, 524, 320, 44);
    fillVertical(cr, 524, 568, 0x141A32, 0x0A0D1C);
}

struct Speaker {
    const char* name;
    // The portrait's left edge on the 320-wide stage. paintHud makes the picture 320 - restX wide,
    // so at rest it reaches the right edge.
    int restX;
    uint32_t skin, hair, cloth;
    int hat; // 0 none, 1 wizard, 2 crown, 3 jester, 4 top hat, 5 ears, 6 hood, 7 horns
};

void paintPortrait(cairo_t* cr, double w, double h, const Speaker& s) {
    // A bust facing left, toward the dialogue text.
    cairo_rectangle(cr, 0, 0, w, h);
    fillVertical(cr, 0, h, mix(s.cloth, 0x101426, 0.6), 0x0A0D1C, 0.0);
    // The head sits a little right of the middle; the body, face and hat are placed relative to
    // this point.
    const double cx = w * 0.55, cy = h * 0.5;
    // The shoulders come before the head, which then covers the neck.
    cairo_move_to(cr, cx - 42, h);
    cairo_curve_to(cr, cx - 40, cy + 18, cx + 40, cy + 18, cx + 42, h);
    cairo_close_path(cr);
    fillVertical(cr, cy + 18, h, mix(s.cloth, 0xFFFFFF, 0.2), shade(s.cloth, 0.6));
    ellipsePath(cr, cx, cy, 24, 26);
    setRgb(cr, s.skin);
    cairo_fill_preserve(cr);
    setRgb(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The eyes, at -10 and 4, and the mouth, from -8 to 2, are both centred 3 left of the head's
    // middle, which turns the face to the left.
    for (double dx : {-10.0, 4.0}) {
        ellipsePath(cr, cx + dx, cy - 2, 3.6, 4.4);
        setRgb(cr, 0xFFFFFF);
        cairo_fill(cr);
        // The pupil sits a further 1.2 to the left, so the gaze follows the face.
        ellipsePath(cr, cx + dx - 1.2, cy - 2, 2, 2.6);
        setRgb(cr, kInk);
        cairo_fill(cr);
    }
    cairo_move_to(cr, cx - 8, cy + 12);
    cairo_curve_to(cr, cx - 4, cy + 15, cx, cy + 15, cx + 2, cy + 12);
    setRgb(cr, kInk);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // The hats hang on this line, 2 below the top of the head, so they overlap the skull instead
    // of floating on it.
    const double top = cy - 24;
    switch (s.hat) {
    case 1:
        cairo_move_to(cr, cx - 30, top + 6);
        cairo_curve_to(cr, cx - 10, top - 4, cx + 10, top - 30, cx + 26, top - 44);
        cairo_curve_to(cr, cx + 18, top - 20, cx + 24, top - 4, cx + 30, top + 6);
        cairo_close_path(cr);
        fillVertical(cr, top - 44, top + 6, mix(s.hair, 0xFFFFFF, 0.2), shade(s.hair, 0.7));
        break;
    case 2:
        cairo_move_to(cr, cx - 20, top + 4);
        // Each of the five points is 8 wide, and together they span from cx - 20 to cx + 20. Even
        // ones rise 16 above top and odd ones 6.
        for (int k = 0; k < 5; ++k) {
            cairo_line_to(cr, cx - 20 + k * 8 + 4, top - (k % 2 ? 6 : 16));
            cairo_line_to(cr, cx - 20 + (k + 1) * 8, top + 4);
        }
        cairo_close_path(cr);
        setRgb(cr, 0xFFD23F);
        cairo_fill_preserve(cr);
        setRgb(cr, kInk);
        // The outline keeps the width of 1.6 set for the mouth.
        cairo_stroke(cr);
        break;
    case 3:
        // One horn of the cap goes to each side, in its own colour. Both start from the full width
        // of the brow, so the right one, painted second, covers the left one where they cross.
        for (int k = -1; k <= 1; k += 2) {
            cairo_move_to(cr, cx - 18, top + 6);
            cairo_curve_to(cr, cx + k * 14, top - 24, cx + k * 34, top - 18, cx + k * 36, top);
            cairo_line_to(cr, cx + 18, top + 6);
            cairo_close_path(cr);
            setRgb(cr, k < 0 ? 0xE8C13A : 0x7B4FD6);
            cairo_fill(cr);
        }
        break;
    case 4:
        cairo_rectangle(cr, cx - 16, top - 26, 32, 28);
        setRgb(cr, 0x2A1F36);
        cairo_fill(cr);
        // The brim takes the crown's colour, which is still set; the red band follows once both
        // are filled.
        cairo_rectangle(cr, cx - 26, top, 52, 6);
        cairo_fill(cr);
        cairo_rectangle(cr, cx - 16, top - 6, 32, 4);
        setRgb(cr, 0xE0304A);
        cairo_fill(cr);
        break;
    case 5:
        for (double dx : {-16.0, 14.0}) {
            cairo_move_to(cr, cx + dx - 8, top + 8);
            cairo_line_to(cr, cx + dx, top - 16);
            cairo_line_to(cr, cx + dx + 8, top + 8);
            cairo_close_path(cr);
            setRgb(cr, s.hair);
            cairo_fill(cr);
        }
        break;
    case 6:
        cairo_arc(cr, cx, cy, 30, M_PI * 0.95, M_PI * 2.05);
        cairo_line_to(cr, cx + 28, cy + 22);
        cairo_line_to(cr, cx + 20, cy + 4);
        // The inner edge has to go back over the top of the face. cairo_arc_negative from 0 to pi
        // does that, while cairo_arc would pass under the chin.
        cairo_arc_negative(cr, cx, cy, 22, 0, M_PI);
        cairo_line_to(cr, cx - 28, cy + 22);
        cairo_close_path(cr);
        setRgb(cr, s.hair);
        cairo_fill(cr);
        break;
    case 7:
        for (double dx : {-14.0, 14.0}) {
            cairo_move_to(cr, cx + dx - 5, top + 6);
            // The tip stands at 1.5 times the horn's own offset, so both horns lean outward.
            cairo_line_to(cr, cx + dx * 1.5, top - 14);
            cairo_line_to(cr, cx + dx + 5, top + 6);
            setRgb(cr, 0xF2E6C8);
            cairo_fill(cr);
        }
        break;
    default:
        // Hat 0 and any number without a case of its own get plain hair, a half disc over the
        // upper head.
        cairo_arc(cr, cx, cy - 4, 25, M_PI, 2 * M_PI);
        setRgb(cr, s.hair);
        cairo_fill(cr);
        break;
    }
}

// Spell button face: on (bright), dark (cooling down), glow (ready flash).
void paintSkillIcon(cairo_t* cr, double w, double h, const std::string& kind, int state) {
    // state counts as paintHud's list of suffixes does: 0 on, 1 dark, 2 glow.
    const uint32_t c = disciplineColour(kindDiscipline(kind));
    // The ready flash is a glow and a white rim with no face or glyph, hence the early return.
    if (state == 2) {
        glow(cr, w / 2, h / 2, w * 0.55, mix(c, 0xFFFFFF, 0.5), 0.95);
        roundedRect(cr, 2, 2, w - 4, h - 4, 11);
        setRgb(cr, 0xFFFFFF, 0.9);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        return;
    }
    // The dark face keeps a trace of the discipline's colour: it is shaded first, then mixed with
    // a grey blue.
    const uint32_t base = state == 0 ? c : mix(shade(c, 0.35), 0x202434, 0.5);
    roundedRect(cr, 2, 2, w - 4, h - 4, 11);
    fillVertical(cr, 2, h - 2, mix(base, 0xFFFFFF, state == 0 ? 0.3 : 0.05), shade(base, 0.55));
    roundedRect(cr, 2, 2, w - 4, h - 4, 11);
    setRgb(cr, state == 0 ? 0xFFFFFF : 0x6A6E80, 0.85);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // A pale sheen over the upper part of the face, much weaker in the dark state. It goes under
    // the glyph.
    roundedRect(cr, 6, 5, w - 12, h * 0.38, 8);
    setRgb(cr, 0xFFFFFF, state == 0 ? 0.22 : 0.06);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2 + 1);
    // Both axes scale by the width, which keeps the glyph's proportions. The save and restore also
    // contain the line settings that skillGlyph leaves behind.
    cairo_scale(cr, w * 0.62, w * 0.62);
    skillGlyph(cr, kind, state == 0 ? 0xFFFFFF : 0x8A8E9E);
    cairo_restore(cr);
}

// value runs from 0 to 7. With flash set, only the size matters: value, c and text are not used.
void paintOrb(cairo_t* cr, double w, double h, int value, uint32_t c, bool flash, const char* text) {
    const double cx = w / 2, cy = h / 2, r = w / 2 - 2;
    if (flash) {
        glow(cr, cx, cy, r + 1, 0xFFFFFF, 0.95);
        return;
    }
    ellipsePath(cr, cx, cy, r, r);
    setRgb(cr, 0x0A0D1C);
    cairo_fill(cr);
    // Fill level shows the value out of seven.
    cairo_save(cr);
    // The clip is 2 smaller than the orb, which leaves a dark ring between the filling and the
    // rim.
    ellipsePath(cr, cx, cy, r - 2, r - 2);
    cairo_clip(cr);
    const double level = value / 7.0;
    // The top of the filling moves up with the value. In a 42-point orb r is 19, so 3 gives 40 -
    // 38 * 3 / 7, about 23.7; 0 gives 40, below the clipped disc, so nothing shows, and 7 fills
    // it.
    cairo_rectangle(cr, 0, cy + r - 2 * r * level, w, 2 * r * level + 2);
    // The gradient spans the whole disc and not just the filled part, so a given height has the
    // same colour at any level.
    fillVertical(cr, cy - r, cy + r, mix(c, 0xFFFFFF, 0.35), shade(c, 0.55));
    // The clip has to end here, or it would cut away the rim.
    cairo_restore(cr);
    ellipsePath(cr, cx, cy, r, r);
    setRgb(cr, kBrass);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    ellipsePath(cr, cx - r * 0.35, cy - r * 0.4, r * 0.28, r * 0.18);
    setRgb(cr, 0xFFFFFF, 0.5);
    cairo_fill(cr);
    digitText(cr, cx, cy, text, 18, 0xFFFFFF, kInk);
}

} // namespace

// Registers the HUD pictures. Many painters refer to loop variables such as i, s and kind, so they
// have to run inside the add call that receives them.
void paintHud(AtlasBuilder& b) {
    // Back and front are separate pictures so that the buttons and the orb can be drawn between
    // them.
    b.add("hudmain_back", 320, 568, [](cairo_t* cr, double, double) { paintHudBack(cr); }, true);
    b.add("hudmain_front", 320, 568, [](cairo_t* cr, double, double) { paintHudFront(cr); }, true);
    b.add("hudback", 320, 80, [](cairo_t* cr, double, double) {
        cairo_rectangle(cr, 0, 0, 320, 80);
        fillVertical(cr, 0, 80, 0x0E1226, 0x1E2644, 0.92);
    });

    const Speaker speakers[] = {
        {"portrait_king", 215, 0xF6DCC0, 0xEEEEEE, 0xB02A3A, 2},
        {"portrait_chaunko", 203, 0xF5D6C9, 0x5A2A1A, 0xC0584A, 0},
        {"portrait_quillsh", 220, 0xF0DCC8, 0x2A9A8A, 0x2A9A8A, 1},
        {"portrait_argo", 184, 0xE9D0F2, 0x5B1E86, 0x5B1E86, 1},
        {"portrait_foxy", 190, 0xF2A766, 0xF2A766, 0x6A8A3A, 5},
        {"portrait_cursekid", 231, 0xF0C8A8, 0x3B1F12, 0x8E2A2A, 0},
        {"portrait_brute", 212, 0xD9A878, 0x6A4028, 0x9C5E3A, 7},
        {"portrait_vargas", 203, 0xE8D8E8, 0x221A2E, 0x3A2A6A, 0},
        {"portrait_gwenny", 190, 0xF5C9A0, 0xF5C9A0, 0xD655C8, 5},
        {"portrait_trickster", 200, 0xF0D4C0, 0x2A1F36, 0xB8283C, 4},
        {"portrait_jester", 200, 0xF6DCC0, 0x7B4FD6, 0x4A8AD6, 3},
    };
    for (const Speaker& s : speakers)
        b.add(s.name, 320 - s.restX, 104, [&](cairo_t* cr, double w, double h) { paintPortrait(cr, w, h, s); });

    b.add("tapToContinue", kTapSignW, kTapSignH, [](cairo_t* cr, double w, double h) {
        drawTextCentred(cr, w / 2, h / 2, "tap to continue", TextStyle{Face::SansBold, 12, 0xFFFFFF, kInk, 1.2, 0.5});
    });
    // The button stands a few points below its picture's top: the speakers' portraits end just
    // above the picture, and a gap shows between them.
    b.add("skipscene_button", geo::kSkipButtonW, geo::kSkipButtonH, [](cairo_t* cr, double w, double h) {
        constexpr double kTopGap = 4;
        cairo_translate(cr, 0, kTopGap);
        // The height shrinks by as much as the origin moved down, so the button's foot stays on
        // the picture's lower edge. The shift is not undone, so anything painted after it would
        // move too.
        paintButton(cr, w, h - kTopGap, "SKIP", 0x6A4A9A, 12);
    });
    b.add("ui_tap_here", 40, 40, [](cairo_t* cr, double, double) {
        glow(cr, 20, 20, 19, 0xFFF080, 0.7);
        ellipsePath(cr, 20, 20, 11, 11);
        setRgb(cr, 0xFFFFFF);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        ellipsePath(cr, 20, 20, 4, 4);
        setRgb(cr, 0xFFE040);
        cairo_fill(cr);
    });
    for (int i = 0; i <= 9; ++i)
        b.add("scorenumber" + std::to_string(i), 13, 18, [&](cairo_t* cr, double w, double h) {
            digitText(cr, w / 2, h / 2, std::to_string(i), 16, 0xFFF2C0, kInk);
        });
    for (int i = 0; i <= 4; ++i)
        b.add("pip_number_" + std::to_string(i), 16, 20, [&](cairo_t* cr, double w, double h) {
            digitText(cr, w / 2, h / 2, std::to_string(i), 16, i == 0 ? 0xBBBBBB : 0xFFE060, kInk);
        });
    // Segment pips: one bar-sized frame per pip with the pip at its own place. The red and
    // blue bands run left of the barrier orb and the grey and yellow ones right of it, so
    // that no band ever covers the orb's number.
    struct Pip {
        std::string name;
        uint32_t c;
    };
    // The order of this list sets the places below: index 0 is red, 1 to 8 blue, 9 to 12 grey, 13
    // and 14 yellow.
    std::vector<Pip> pips{{"pip_red_00", 0xFF4050}};
    for (int i = 0; i <= 7; ++i) pips.push_back({"pip_blue_0" + std::to_string(i), 0x4A9AFF});
    for (int i = 0; i <= 3; ++i) pips.push_back({"pip_grey_0" + std::to_string(i), 0xA0A4B0});
    for (int i = 0; i <= 1; ++i) pips.push_back({"pip_yellow_0" + std::to_string(i), 0xFFD23F});
    for (std::size_t i = 0; i < pips.size(); ++i)
        b.add(pips[i].name, 258, 14, [&](cairo_t* cr, double, double) {
            // The first nine pips stand 14 apart and end at 127; the rest stand 12 apart from 186
            // and end at 257, inside the 258-wide frame. Another red or blue pip would shift the
            // indices, so the 9 here would have to change too.
            const double x = i < 9 ? 4 + i * 14.0 : 186 + (i - 9) * 12.0;
            roundedRect(cr, x, 2, 11, 10, 3);
            fillVertical(cr, 2, 12, mix(pips[i].c, 0xFFFFFF, 0.35), shade(pips[i].c, 0.7));
            roundedRect(cr, x, 2, 11, 10, 3);
            setRgb(cr, kInk);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        });
    for (int i = 0; i <= 7; ++i) {
        b.add("hud_healthball_0" + std::to_string(i), 42, 42, [&](cairo_t* cr, double w, double h) {
            // The temporary string lives until paintOrb returns, which is long enough because
            // paintOrb does not keep the pointer.
            paintOrb(cr, w, h, i, 0x3FB4F2, false, std::to_string(i).c_str());
        });
        b.add("hud_healthballflash_0" + std::to_string(i), 42, 42, [&](cairo_t* cr, double w, double h) {
            paintOrb(cr, w, h, i, 0x3FB4F2, true, "");
        });
        b.add("hud_abomhealth_0" + std::to_string(i), 42, 42, [&](cairo_t* cr, double w, double h) {
            // Number 0 stands for more than seven here: it gets a full orb with the text 7+, not
            // an empty one.
            const int v = i == 0 ? 7 : i;
            paintOrb(cr, w, h, v, 0xE8F4FF, false, i == 0 ? "7+" : std::to_string(i).c_str());
        });
        // The flash pictures start at 1, so number 0 has no flash of its own.
        if (i >= 1)
            b.add("hud_abomhealthflash_0" + std::to_string(i), 42, 42, [&](cairo_t* cr, double w, double h) {
                paintOrb(cr, w, h, i, 0xE8F4FF, true, "");
            });
    }
    // The position of a suffix is the state passed to paintSkillIcon, so the order must not
    // change.
    const char* states[] = {"_on", "_dark", "_glow"};
    for (std::string_view kindView : an::kSkillKinds) {
        const std::string kind(kindView);
        for (int s = 0; s < 3; ++s)
            b.add("hud_skillicon_" + kind + states[s], 55, 55,
                  [&](cairo_t* cr, double w, double h) { paintSkillIcon(cr, w, h, kind, s); });
        // The pick pictures come in the first two states only; no glow is made for them.
        for (int s = 0; s < 2; ++s)
            b.add("hud_skillpick_" + kind + states[s], 57, 57,
                  [&](cairo_t* cr, double w, double h) { paintSkillIcon(cr, w, h, kind, s); });
    }
    // The index d goes to disciplineColour, so these names must keep its numbering.
    const char* disciplines[] = {"ice", "air", "fire"};
    for (int d = 0; d < 3; ++d) {
        b.add(std::string("hud_") + disciplines[d] + "_blank_dark", 55, 55, [&](cairo_t* cr, double w, double h) {
            roundedRect(cr, 2, 2, w - 4, h - 4, 11);
            fillVertical(cr, 2, h - 2, shade(disciplineColour(d), 0.35), 0x141828);
        });
        for (int i = 0; i <= 8; ++i)
            b.add("hud_cd_" + std::string(disciplines[d]) + "_" + std::to_string(i), 20, 26,
                  [&](cairo_t* cr, double w, double h) {
                      // The discipline's colour is mixed with white so that the digit stands out
                      // against a dark button.
                      digitText(cr, w / 2, h / 2, std::to_string(i), 22, mix(disciplineColour(d), 0xFFFFFF, 0.6), kInk);
                  });
        b.add(std::string("hud_spellpick_grid_") + disciplines[d], 320, 148, [&](cairo_t* cr, double w, double h) {
            roundedRect(cr, 6, 4, w - 12, h - 8, 14);
            setRgb(cr, shade(disciplineColour(d), 0.35), 0.9);
            cairo_fill_preserve(cr);
            setRgb(cr, kBrass);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        });
    }
    b.add("hud_cancelbutton", 55, 55, [](cairo_t* cr, double w, double h) {
        roundedRect(cr, 2, 2, w - 4, h - 4, 11);
        setRgb(cr, 0x000000, 0.45);
        cairo_fill(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, 16, 16);
        cairo_line_to(cr, w - 16, h - 16);
        cairo_move_to(cr, w - 16, 16);
        cairo_line_to(cr, 16, h - 16);
        setRgb(cr, 0xFF4A4A);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
    });
    const struct {
        // Picture names need not match the kinds: candy_rush shows the Dash glyph and
        // candy_flametrap the Flames one. The kind alone picks glyph and colour.
        const char* name;
        const char* kind;
    } candies[] = {{"candy_snowball", "Snowball"}, {"candy_floe", "Floe"},       {"candy_rush", "Dash"},
                   {"candy_jump", "Jump"},         {"candy_flametrap", "Flames"}, {"candy_rotisserie", "Rotisserie"},
                   {"candy_curse", "curse"},       {"candy_abomination", "Abomination"}, {"candy_gale", "Gale"},
                   {"candy_blast", "Blast"}};
    for (const auto& c : candies) {
        const std::string kind = c.kind;
        const uint32_t colour = kind == "curse" ? 0x7A2A9A : disciplineColour(kindDiscipline(kind));
        // With a radius of 10.5 the candy spans 31.5 between its wrapper ends, which leaves room
        // for the outline in the 37-wide picture.
        b.add(c.name, 37, 38, [&](cairo_t* cr, double w, double h) { paintCandy(cr, w / 2, h / 2, 10.5, kind, colour); });
    }
    b.add("hud_candycancel", 47, 48, [](cairo_t* cr, double w, double h) {
        ellipsePath(cr, w / 2, h / 2, 20, 20);
        setRgb(cr, 0x000000, 0.5);
        cairo_fill(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, 15, 15);
        cairo_line_to(cr, w - 15, h - 15);
        cairo_move_to(cr, w - 15, 15);
        cairo_line_to(cr, 15, h - 15);
        setRgb(cr, 0xFF4A4A);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    });
    b.add("hud_skillpick_back", 174, 130, [](cairo_t* cr, double w, double h) {
        roundedRect(cr, 1, 1, w - 2, h - 2, 14);
        setRgb(cr, 0x141A32, 0.9);
        cairo_fill_preserve(cr);
        setRgb(cr, kBrass);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    });
    b.add("hud_spellpick_learnbutton", geo::kLearnButtonW, geo::kLearnButtonH,
          [](cairo_t* cr, double w, double h) { paintButton(cr, w, h, "LEARN", 0x2CC12F); });
    b.add("hud_spellpick_skillglow", 67, 67, [](cairo_t* cr, double w, double h) {
        // The glow fills the picture from its centre. At 67 it is 10 wider than a pick button, so
        // it shows 5 on each side when both share a centre.
        glow(cr, w / 2, h / 2, w / 2, 0xFFFFFF, 0.8);
    });
    (void)kStone;
}

} // namespace keltotools
