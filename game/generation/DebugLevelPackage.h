#pragma once
// A hand-made test board: a rectangle of land with chosen water, pillars,
// floes, flames, currents, monsters and squids, and the hero's spells.
// Positions are package coordinates: (0, 0) is the rectangle's first tile.
#include <memory>
#include <vector>

#include "config/Configuration.h"
#include "core/IntPoint.h"
#include "core/Kinds.h"

namespace kelto {

class Skill;

/// One actor of a debug package: its kind and its package position.
struct DebugLevelActor {
    ActorType actorType;
    IntPoint actorPosition;
};

/// One debug board. The add operations refuse a position outside the rectangle and store nothing then.
class DebugLevelPackage {
public:
    /// True when 0 <= x < iLevelWidth and 0 <= y < iLevelHeight.
    bool checkLevelBounds(const IntPoint& p) const;

    bool addWater(const IntPoint& p) { return addIn(arrayWater, p); }
    bool addSquid(const IntPoint& p) { return addIn(arraySquids, p); }
    bool addPillar(const IntPoint& p) { return addIn(arrayPillars, p); }
    bool addFloe(const IntPoint& p) { return addIn(arrayFloes, p); }
    bool addFlame(const IntPoint& p) { return addIn(arrayFlames, p); }
    bool addCurrent(const IntPoint& p) { return addIn(arrayCurrents, p); }
    bool addActor(ActorType kind, const IntPoint& p);
    /// Always appended.
    bool addSkill(std::shared_ptr<Skill> skill);

    int iTileSet = Configuration::Castle;
    int iLevelWidth = 5;
    int iLevelHeight = 5;
    IntPoint positionStarting{0, 0};
    std::vector<IntPoint> arrayWater;
    std::vector<IntPoint> arrayPillars;
    std::vector<IntPoint> arrayFloes;
    std::vector<IntPoint> arrayFlames;
    std::vector<IntPoint> arrayCurrents;
    std::vector<IntPoint> arraySquids;
    std::vector<DebugLevelActor> arrayActors;
    /// The hero's spells, in the order they are given; each game receives new spells of these kinds.
    std::vector<std::shared_ptr<Skill>> arraySkills;

private:
    bool addIn(std::vector<IntPoint>& list, const IntPoint& p);
};

} // namespace kelto
