#pragma once
// Painters of the two atlases. Each adds its frames to a builder; the atlas
// tool then fills any name without art with a marked placeholder and writes.
#include "../common/Toolkit.h"

#include <string>

namespace keltotools {

void paintWallAtlas(AtlasBuilder& b);
/// The broken sewer pipes, which both atlases hold.
void paintSewerHoles(AtlasBuilder& b);
void paintActors(AtlasBuilder& b);
void paintTerrainAndEffects(AtlasBuilder& b);
void paintHud(AtlasBuilder& b);
void paintScreens(AtlasBuilder& b);

/// Discipline colours: ice, air, fire.
inline constexpr uint32_t kIceColour = 0x3FB4F2;
inline constexpr uint32_t kAirColour = 0xE0559A;
inline constexpr uint32_t kFireColour = 0xFF8A2A;
uint32_t disciplineColour(int d);

/// The placeholder: a rounded tile with the name's initials.
void paintPlaceholder(cairo_t* cr, double w, double h, const std::string& name);

/// Soft dark ellipse (drop shadow, contact shade).
void softEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha);
/// Radial glow in a colour.
void glow(cairo_t* cr, double cx, double cy, double r, uint32_t rgb, double alpha);

/// Text button and caption pictures of the screens.
void paintButton(cairo_t* cr, double w, double h, const std::string& label, uint32_t colour, double fontSize = 0);
void paintCaption(cairo_t* cr, double w, double h, const std::string& text, uint32_t colour, double fontSize);

/// The glyph of a spell kind (or "curse") in a unit box around the origin.
void skillGlyph(cairo_t* cr, const std::string& kind, uint32_t ink);
/// 0 ice, 1 air, 2 fire.
int kindDiscipline(const std::string& kind);
/// A wrapped sweet holding a spell.
void paintCandy(cairo_t* cr, double cx, double cy, double r, const std::string& kind, uint32_t colour);
void digitText(cairo_t* cr, double cx, double cy, const std::string& s, double size, uint32_t fill, uint32_t outline);

} // namespace keltotools
