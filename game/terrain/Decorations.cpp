/*
 * Builds the pictures of purely scenic terrain, either from the character atlas or as a generated
 * blank bitmap. Only the flag and the base members are saved, so each load makes the clip again.
 */
#include "terrain/Decorations.h"

#include "plat/Assets.h"

namespace kelto {

namespace {
std::shared_ptr<plat::MovieClip> blankChamber() {
    auto bitmap = plat::Bitmap::blank(ArgoChamber::kWidth, ArgoChamber::kHeight, 0);
    return std::make_shared<plat::MovieClip>(std::vector<plat::TexturePtr>{plat::Texture::fromBitmap(*bitmap)});
}
} // namespace

// The base is initialized before `picture_`, so the clip is built from `picture` before the move
// empties it.
Decoration::Decoration(Made made, TerrainType type, std::string picture)
    : Terrain(made, type, characterClip(picture, 12)), picture_(std::move(picture)) {}

void Decoration::registerSerialMembers(plat::SerialMembers& m) {
    Terrain::registerSerialMembers(m);
    m.add("active", active);
}

// The picture name is not saved: each subclass passes its own through the restore constructor, so
// `picture_` is already set here.
void Decoration::PostUnserializeInit() {
    Terrain::PostUnserializeInit();
    addClip(characterClip(picture_, 12), "default");
    play("default");
}

ArgoChamber::ArgoChamber(Made made) : Terrain(made, TerrainType::ArgoChamber, blankChamber()) {}

void ArgoChamber::registerSerialMembers(plat::SerialMembers& m) {
    Terrain::registerSerialMembers(m);
    m.add("active", active);
}

void ArgoChamber::PostUnserializeInit() {
    Terrain::PostUnserializeInit();
    addClip(blankChamber(), "default");
    play("default");
}

} // namespace kelto
