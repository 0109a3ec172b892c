#pragma once
// Shared pieces of the spell tests: a spell learned by the hero of the board,
// the hero's tap with a spell armed, and small readers of what a cast left.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "actors/Actor.h"
#include "playercharacters/Player.h"
#include "skills/Skill.h"
#include "skills/SkillFactory.h"
#include "states/GameState.h"
#include "support/Scenario.h"
#include "world/ClickInfo.h"

namespace kelto::test {

using Strings = std::vector<std::string>;

/// A new spell of the kind, learned by the hero of the board.
inline std::shared_ptr<Skill> learnSpell(Scenario& s, SkillType kind) {
    auto spell = SkillFactory::newSkill(kind);
    s.hero()->giveSkill(spell);
    return spell;
}

/// The hero's board tap with his armed spell, as the game makes it, and the board settled. A leap's
/// arc lists no mover, so the tap runs past it before settling.
inline void tapWith(Scenario& s, Direction d, TiltedDirection t = TiltedDirection::TN) {
    auto hero = s.hero();
    auto& holders = s.game().torchHolders;
    if (std::find(holders.begin(), holders.end(), hero) == holders.end()) s.game().addTorch(hero);
    hero->handleClick(ClickInfo{d, t});
    s.run(0.6);
    s.settle();
}

/// Arms the spell as its HUD button does, clears the logs, then taps.
inline void castWith(Scenario& s, const std::shared_ptr<Skill>& spell, Direction d,
                     TiltedDirection t = TiltedDirection::TN) {
    spell->setAsCurrentSpellOrCast();
    s.clearLogs();
    tapWith(s, d, t);
}

/// The settled board in fixture text; rows of open water before the first and cells of it after the
/// last piece of a row are left out, as in an expected text.
inline std::string settled(const Scenario& s) { return Scenario::normalize(s.board()); }

inline int turnsOf(Actor& a, StatusType type) {
    const Status* st = a.getEffect(type);
    return st ? st->duration : 0;
}

inline bool has(const Strings& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

} // namespace kelto::test
