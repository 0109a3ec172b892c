#include "levels/BoardClasses.h"

#include "actors/Actor.h"
#include "effects/AnimatedEffect.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "monsters/Monster.h"
#include "monsters/Slime.h"
#include "monsters/Squid.h"
#include "playercharacters/Player.h"
#include "terrain/BubblingWater.h"
#include "terrain/Current.h"
#include "terrain/ExitTile.h"
#include "terrain/Flame.h"
#include "terrain/Floe.h"
#include "terrain/Orb.h"
#include "terrain/Scroll.h"
#include "terrain/Terrain.h"

namespace kelto {

void registerBoardSavedClasses() {
    using plat::SerialClasses;
    SerialClasses::addSaved<Level>("Level");
    SerialClasses::addSaved<Tile>("Tile");
    SerialClasses::addSaved<AnimatedObject>("AnimatedObject");
    SerialClasses::addSaved<AnimatedEffect>("AnimatedEffect");
    SerialClasses::addSaved<Actor>("Actor");
    SerialClasses::addSaved<Monster>("Monster");
    SerialClasses::addSaved<Slime>("Slime");
    SerialClasses::addSaved<Squid>("Squid");
    SerialClasses::addSaved<Player>("Player");
    SerialClasses::addSaved<Terrain>("Terrain");
    SerialClasses::addSaved<BubblingWater>("BubblingWater");
    SerialClasses::addSaved<Current>("Current");
    SerialClasses::addSaved<ExitTile>("ExitTile");
    SerialClasses::addSaved<Flame>("Flame");
    SerialClasses::addSaved<Floe>("Floe");
    SerialClasses::addSaved<Orb>("Orb");
    SerialClasses::addSaved<Scroll>("Scroll");
}

} // namespace kelto
