/*
 * Picks the clips for the aiming pictures from a discipline, a direction or a fixed name. A new
 * overlay gets its clip while it is constructed; one made through the restore constructor starts
 * without one, so the PostUnserializeInit overrides add a "default" clip and play it after the
 * base class has done its part.
 */
#include "terrain/AimingOverlays.h"

namespace kelto {

namespace {
constexpr const char* kGenericSelector = "hud_selector_generic_";

// Passes a null clip through untouched, so callers can wrap the lookup directly.
std::shared_ptr<plat::MovieClip> tinted(std::shared_ptr<plat::MovieClip> clip, float alpha, uint32_t color) {
    if (clip) {
        clip->setAlpha(alpha);
        clip->color = color;
    }
    return clip;
}
} // namespace

Highlight::Highlight(Made made, std::optional<DisciplineType> discipline)
    : Terrain(made, TerrainType::Highlight, wallClip(getFileNameString(discipline), 11)) {}

std::string Highlight::getFileNameString(std::optional<DisciplineType> discipline) {
    if (!discipline) return kGenericSelector;
    switch (*discipline) {
    case DisciplineType::Ice: return "hud_selector_ice_";
    case DisciplineType::Air: return "hud_selector_air_";
    case DisciplineType::Fire: return "hud_selector_fire_";
    // Disciplines without a selector of their own share the generic one.
    default: return kGenericSelector;
    }
}

// The discipline is not kept, so a restored highlight is generic whatever colour it had.
void Highlight::PostUnserializeInit() {
    Terrain::PostUnserializeInit();
    addClip(wallClip(kGenericSelector, 10), "default");
    play("default");
}

Arrow::Arrow(Made made, DisciplineType discipline, Direction direction)
    : Terrain(made, TerrainType::Arrow, nullptr),
      imageString("overlay_arrow_" + appendColor(discipline) + appendDirection(direction)) {
    addClip(characterClip(imageString, 12), "default");
    play("default");
}

std::string Arrow::appendColor(DisciplineType discipline) {
    switch (discipline) {
    case DisciplineType::Air: return "air_";
    case DisciplineType::Fire: return "fire_";
    // Anything but Air and Fire gets the ice arrow; there is no generic one as for Highlight.
    default: return "ice_";
    }
}

std::string Arrow::appendDirection(Direction direction) {
    switch (direction) {
    case Direction::NE: return "upright";
    case Direction::E: return "right";
    case Direction::SE: return "downright";
    case Direction::SW: return "downleft";
    case Direction::W: return "left";
    case Direction::NW: return "upleft";
    }
    // Reached only by a value outside the six directions.
    return "right";
}

GaleOverlay::GaleOverlay(Made made) : Terrain(made, TerrainType::GaleOverlay, characterClip("hud_overlay_gale", 12)) {}

void GaleOverlay::PostUnserializeInit() {
    Terrain::PostUnserializeInit();
    addClip(characterClip("hud_overlay_gale", 12), "default");
    play("default");
}

RotisserieOverlay::RotisserieOverlay(Made made) : Terrain(made, TerrainType::RotisserieOverlay, characterClip("hud_overlay_rotisserie", 12)) {}

void RotisserieOverlay::PostUnserializeInit() {
    Terrain::PostUnserializeInit();
    addClip(characterClip("hud_overlay_rotisserie", 12), "default");
    play("default");
}

FakeAbomination::FakeAbomination(Made made) : Terrain(made, TerrainType::FakeAbomination, tinted(characterClip("blue-abom", 9), 0.5f, 0x5555FF)) {}

// The restored preview is set up with its own opacity and blue, not those of the constructor.
void FakeAbomination::PostUnserializeInit() {
    Terrain::PostUnserializeInit();
    addClip(tinted(characterClip("blue-abom", 12), 0.7f, 0x0000FF), "default");
    play("default");
}

} // namespace kelto
