#pragma once
// Large static pictures some story levels lay on the board; they block, carry and hurt nothing.
#include <string>

#include "terrain/Terrain.h"

namespace kelto {

/// A still picture of the character atlas lying on a tile, saved with its one flag.
class Decoration : public Terrain {
public:
    Decoration(Made made, TerrainType type, std::string picture);
    Decoration(plat::RestoreTag tag, std::string picture) : Terrain(tag), picture_(std::move(picture)) {}
    void registerSerialMembers(plat::SerialMembers& members) override;
    void PostUnserializeInit() override;
    bool active = true;

private:
    std::string picture_;
};

/// The throne room's carpet.
class CastleCarpetDecal : public Decoration {
public:
    explicit CastleCarpetDecal(Made made) : Decoration(made, TerrainType::CastleCarpetDecal, kPicture) {}
    explicit CastleCarpetDecal(plat::RestoreTag tag) : Decoration(tag, kPicture) {}
    PLAT_SERIAL_CLASS(CastleCarpetDecal);
    static constexpr const char* kPicture = "carpet";
};

/// The throne of the throne room.
class ThroneDecal : public Decoration {
public:
    explicit ThroneDecal(Made made) : Decoration(made, TerrainType::ThroneDecal, kPicture) {}
    explicit ThroneDecal(plat::RestoreTag tag) : Decoration(tag, kPicture) {}
    PLAT_SERIAL_CLASS(ThroneDecal);
    static constexpr const char* kPicture = "castle_throne";
};

/// The piece of fake wall of the chase level.
class ChaunkoFakeWall : public Decoration {
public:
    explicit ChaunkoFakeWall(Made made) : Decoration(made, TerrainType::ChaunkoFakeWall, kPicture) {}
    explicit ChaunkoFakeWall(plat::RestoreTag tag) : Decoration(tag, kPicture) {}
    PLAT_SERIAL_CLASS(ChaunkoFakeWall);
    static constexpr const char* kPicture = "chaunkoFakeWall";
};

/// The boss's chamber piece: a blank picture of 605 by 487 pixels.
class ArgoChamber : public Terrain {
public:
    static constexpr int kWidth = 605;
    static constexpr int kHeight = 487;
    explicit ArgoChamber(Made made);
    explicit ArgoChamber(plat::RestoreTag tag) : Terrain(tag) {}
    PLAT_SERIAL_CLASS(ArgoChamber);
    void registerSerialMembers(plat::SerialMembers& members) override;
    void PostUnserializeInit() override;
    bool active = true;
};

} // namespace kelto
