/*
 * Stores positions only after checking them against the current iLevelWidth and iLevelHeight, so
 * the size must be set before the adds; duplicates are kept.
 */
#include "generation/DebugLevelPackage.h"

#include "skills/Skill.h"

namespace kelto {

bool DebugLevelPackage::checkLevelBounds(const IntPoint& p) const {
    // In a 5 x 5 package (4, 4) passes and (5, 2) fails.
    return p.ix() >= 0 && p.ix() < iLevelWidth && p.iy() >= 0 && p.iy() < iLevelHeight;
}

bool DebugLevelPackage::addIn(std::vector<IntPoint>& list, const IntPoint& p) {
    if (!checkLevelBounds(p)) return false;
    list.push_back(p);
    return true;
}

bool DebugLevelPackage::addActor(ActorType kind, const IntPoint& p) {
    if (!checkLevelBounds(p)) return false;
    arrayActors.push_back({kind, p});
    return true;
}

bool DebugLevelPackage::addSkill(std::shared_ptr<Skill> skill) {
    arraySkills.push_back(std::move(skill));
    return true;
}

} // namespace kelto
