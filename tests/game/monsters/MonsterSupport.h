#pragma once
// Shared pieces of the monster kinds' scenario tests: a monster made by the factory on a harness
// tile, one monster turn as the turn engine runs it, a turn cycle, and the distance to the hero.
#include <cctype>
#include <memory>

#include <gtest/gtest.h>
#include <string>

#include "core/Registry.h"
#include "core/Utils.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "monsters/ActorFactory.h"
#include "monsters/Monster.h"
#include "playercharacters/Player.h"
#include "states/GameState.h"
#include "plat/Atlas.h"
#include "plat/Serial.h"
#include "support/Scenario.h"
#include "terrain/TerrainFactory.h"

namespace kelto::test {

/// A monster of the kind made by the factory on (x, y), awake unless asked otherwise.
template <class T = Monster>
std::shared_ptr<T> make(Scenario& s, ActorType kind, int x, int y, bool awake = true) {
    auto m = std::dynamic_pointer_cast<T>(ActorFactory::newActor(kind, s.tile(x, y)));
    if (m && awake) m->awake = true;
    return m;
}

/// The monster at (x, y) (its solid actor, else its squid, else its flattened jelly) as a T.
template <class T = Monster>
std::shared_ptr<T> at(Scenario& s, int x, int y) {
    return std::dynamic_pointer_cast<T>(s.piece(x, y));
}

/// One monster turn as the turn engine runs it, settled; answers how often the torch list emptied.
inline int monsterTurn(Scenario& s, Monster& m) {
    const int before = s.emptied;
    auto keep = m.self();
    s.act(nullptr, [&] {
        m.nowTakingTurn();
        m.takeTurn();
    });
    return s.emptied - before;
}

/// A monster turn, then the game's whole upkeep as the close of a turn runs it.
inline int cycle(Scenario& s, Monster& m) {
    const int emptied = monsterTurn(s, m);
    s.turnUpkeep();
    return emptied;
}

inline int distanceToHero(const Actor& a) { return Utils::getDistanceFromActorToActor(a, *Registry::player); }

/// Where the actor stands, as "x,y".
inline std::string where(const Actor& a) {
    const auto p = a.getCoordinates();
    return std::to_string(p.ix()) + "," + std::to_string(p.iy());
}

/// The actor written and read back, as a saved game holds it.
inline std::shared_ptr<Actor> reload(Actor& a) {
    std::string error;
    auto back = std::dynamic_pointer_cast<Actor>(
        plat::SerialReader::unserialize(plat::SerialWriter::serialize(a, &error), &error));
    EXPECT_TRUE(back) << error;
    return back;
}

/// The atlas sequence of the object's clip of that key: the name of its first frame without the
/// frame number and the underscore before it ("Rat" for "Rat0001", "cover_blue" for "cover_blue_00"); empty
/// when there is no such clip or its frame is in neither atlas.
inline std::string clipName(const KeltoMovieClip& object, const std::string& key) {
    if (!object.movieClips || !object.movieClips->count(key)) return "";
    auto clip = object.movieClips->at(key);
    if (!clip || clip->numFrames() == 0) return "";
    const int shown = clip->currentFrame();
    clip->setCurrentFrame(0);
    const auto texture = clip->texture();
    clip->setCurrentFrame(shown);
    for (const auto& atlas : {TerrainFactory::textureAtlas, TerrainFactory::wallAtlas}) {
        if (!atlas) continue;
        for (const auto& name : atlas->getNames())
            if (atlas->getTexture(name) == texture) {
                std::string prefix = name;
                while (!prefix.empty() && std::isdigit(static_cast<unsigned char>(prefix.back()))) prefix.pop_back();
                if (prefix.size() < name.size() && !prefix.empty() && prefix.back() == '_') prefix.pop_back();
                return prefix;
            }
    }
    return "";
}

/// The frame rate of the object's clip of that key; 0 when there is none.
inline double clipFps(const KeltoMovieClip& object, const std::string& key) {
    if (!object.movieClips || !object.movieClips->count(key) || !object.movieClips->at(key)) return 0;
    return object.movieClips->at(key)->fps();
}

} // namespace kelto::test
