/*
 * Dresses an empty board as the castle hall, in an order that matters: the rows of land come
 * first, and what stands or lies on them is then placed tile by tile. The positions come from the
 * constant tables of the header, so changing the hall means changing those tables. Pad and corner
 * pillars are skipped where the board has no such tile.
 */
#include "generation/ThroneRoom.h"

#include "actors/Actor.h"
#include "config/Configuration.h"
#include "generation/StoryModeGenerator.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "monsters/ActorFactory.h"
#include "terrain/ExitTile.h"
#include "terrain/Orb.h"
#include "terrain/TerrainFactory.h"

namespace kelto::throne_room {

void layCourtHall(StoryModeGenerator& gen, Level& level, double colourPillarOrder) {
    const auto at = [&level](const IntPoint& p) { return level.getTileByCoordinates(p.ix(), p.iy()); };
    // Each row runs eastward from its first column: {4, 9, 11} turns columns 4 to 14 of row 9 into
    // land.
    for (const MapRow& r : kRows) gen.addTilesAtPoint(r.x, r.y, r.count);
    if (auto pad = at(kPad)) {
        pad->giveExit();
        if (auto exit = pad->exitTile.lock()) exit->active = false;
    }
    // Made as terrain, not into the tiles' orb slots, so nothing ever collects them.
    for (const IntPoint& p : kOrbs)
        if (auto orb = std::dynamic_pointer_cast<Orb>(TerrainFactory::newTerrain(TerrainType::Orb, at(p))))
            orb->deactivate();
    for (const IntPoint& p : kCornerPillars)
        if (auto t = at(p)) t->addPillar();
    // The index pairs a tile with its frame, so both tables must keep the same length and order: i
    // = 1 puts cover_red on (11, 8).
    for (std::size_t i = 0; i < std::size(kPillarTiles); ++i) {
        auto pillar = ActorFactory::newActor(ActorType::Pillar, at(kPillarTiles[i]));
        if (!pillar) continue;
        pillar->addMovieClip(TerrainFactory::newStillClip(TerrainFactory::wallAtlas, kCourtPillarFrames[i]), "colorPillar");
        pillar->play("colorPillar");
        pillar->offset = Configuration::portalCoverSpriteOffset;
        pillar->setDisplayOrderValue(colourPillarOrder);
        pillar->adjustBitmap();
    }
    TerrainFactory::newTerrain(TerrainType::CastleCarpetDecal, at(kCarpet));
    TerrainFactory::newTerrain(TerrainType::ThroneDecal, at(kThrone));
}

} // namespace kelto::throne_room
