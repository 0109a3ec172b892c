#include "Invariants.h"

#include <memory>
#include <set>

#include "actors/Actor.h"
#include "core/Registry.h"
#include "hud/HealthBall.h"
#include "hud/Hud.h"
#include "hud/HudButton.h"
#include "hud/HudScrollButton.h"
#include "hud/SegmentIndicator.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "monsters/Slime.h"
#include "monsters/Squid.h"
#include "plat/Display.h"
#include "playercharacters/Player.h"
#include "progress/KeltoProgressManager.h"
#include "save/SerializationManager.h"
#include "score/Score.h"
#include "shell/Kelto.h"
#include "skills/AirSpells.h"
#include "skills/Skill.h"
#include "states/GameState.h"
#include "terrain/Terrain.h"

namespace kelto::playbot {

std::vector<std::string> Findings::lines() const {
    std::vector<std::string> out;
    for (const auto& [invariant, details] : found_)
        out.push_back(invariant + ": " + details.front() +
                      (details.size() > 1 ? " (" + std::to_string(details.size()) + " in all)" : ""));
    return out;
}

namespace {

std::string where(const Actor& a) {
    const auto& t = a.getTile();
    return std::string(name(a.actorType)) +
           (t ? " at (" + std::to_string(t->getCoordinates().ix()) + ", " + std::to_string(t->getCoordinates().iy()) + ")"
              : " off the board");
}

std::string spellName(const Skill* s) {
    if (!s) return "nothing";
    return s->skillType ? std::string(name(*s->skillType)) : std::string("a spell of no kind");
}

void torchAndMovers(const GameState& g, const Level& level, const Player* hero, Findings& broken) {
    if (!(g.torchHolders.size() == 1 && g.torchHolders[0].get() == hero))
        broken.add("torch and movers",
                   "the torch list holds " + std::to_string(g.torchHolders.size()) + " actors, not the hero alone");
    if (!level.listOfMovers.empty())
        broken.add("torch and movers", std::to_string(level.listOfMovers.size()) + " actors still among the movers");
}

/// The hero is in the middle of a jump: in flight, or landed where he leaps or steps on at his next tap
/// (water, a monster, or a vortex, which offers a new leap while the jump stays armed).
bool jumpUnderWay(const Player& hero) {
    if (hero.jumpDirection) return true;
    const auto* jump = dynamic_cast<const JumpSkill*>(hero.currentSkill.get());
    return jump && !jump->isFirstJump;
}

/// Each listed actor stands in exactly one slot of its own tile; no slot holds an unlisted actor. The hero
/// in the middle of a jump stands in none.
void tileSlots(const Level& level, const Player* hero, Findings& broken) {
    std::map<const Actor*, std::vector<const Tile*>> slots;
    for (const auto& column : level.matrixOfTiles)
        for (const auto& t : column) {
            if (auto a = t->getActor()) slots[a.get()].push_back(t.get());
            if (auto s = t->getSlime()) slots[s.get()].push_back(t.get());
            if (auto q = t->getSquid()) slots[q.get()].push_back(t.get());
        }
    std::set<const Actor*> listed;
    for (const auto& a : level.listOfActors) {
        if (!a) {
            broken.add("tile slots", "an empty entry in the actor list");
            continue;
        }
        if (!listed.insert(a.get()).second) broken.add("tile slots", where(*a) + " is listed twice");
        if (a.get() == hero && jumpUnderWay(*hero)) continue;
        const auto found = slots.find(a.get());
        const std::size_t n = found == slots.end() ? 0 : found->second.size();
        if (n != 1) broken.add("tile slots", where(*a) + " stands in " + std::to_string(n) + " tile slots");
        else if (found->second[0] != a->getTile().get()) broken.add("tile slots", where(*a) + " is in another tile's slot");
    }
    for (const auto& [actor, tiles] : slots)
        if (!listed.count(actor)) broken.add("tile slots", where(*actor) + " stands on the board unlisted");
}

/// Each entry once; nothing of a dropped board and no dead actor.
void upkeepList(const GameState& g, const Level& level, Findings& broken) {
    std::set<const Upkeepable*> seen;
    for (const auto& u : g.listOfUpkeepables) {
        if (!seen.insert(u.get()).second) broken.add("upkeep list", "an entry twice on the upkeep list");
        const auto* object = dynamic_cast<const AnimatedObject*>(u.get());
        if (!object) continue;
        const auto* actor = dynamic_cast<const Actor*>(object);
        if (actor && actor->isDead()) broken.add("upkeep list", where(*actor) + " is dead but upkept");
        const auto& t = object->getTile();
        const bool onThisBoard = t && level.getTileByCoordinates(t->getCoordinates().ix(), t->getCoordinates().iy()) == t;
        if (!onThisBoard)
            broken.add("upkeep list", std::string(actor ? where(*actor) : "a terrain feature") + " of another board is upkept");
    }
}

/// The game in progress, captured now, reads back and writes the same text.
void captureReadsBack(Findings& broken) {
    auto& progress = KeltoProgressManager::getInstance();
    if (!progress.captureGameProgress()) {
        broken.add("capture", "the running game refused a capture");
        return;
    }
    auto& sm = SerializationManager::getInstance();
    const std::string text = sm.serializeObject(*progress.gameProgress);
    const auto back = sm.unserializeObject(text);
    if (!back) broken.add("capture", "the capture does not read back");
    else if (sm.serializeObject(*back) != text) broken.add("capture", "the capture read back writes another text");
}

/// The five spell buttons hold the hero's spells in his order and nothing after them; an empty button
/// shows nothing.
void spellButtons(const Hud& hud, const Player& hero, Findings& broken) {
    const auto& spells = hero.skillArray;
    if (hud.numSkills != static_cast<int>(std::min<std::size_t>(spells.size(), Hud::kSpellSlots)))
        broken.add("spell buttons", "the HUD counts " + std::to_string(hud.numSkills) + " spells, the hero holds " +
                                        std::to_string(spells.size()));
    for (int slot = 0; slot < Hud::kSpellSlots; ++slot) {
        const HudButton* button = hud.getButtonByIndex(slot);
        const Skill* want = slot < static_cast<int>(spells.size()) ? spells[static_cast<std::size_t>(slot)].get() : nullptr;
        const Skill* shown = button ? button->getSkill().get() : nullptr;
        if (shown != want)
            broken.add("spell buttons", "button " + std::to_string(slot) + " holds " + spellName(shown) +
                                            ", the hero's spell there is " + spellName(want));
        else if (button && !shown && button->visible)
            broken.add("spell buttons", "button " + std::to_string(slot) + " shows though it holds no spell");
    }
}

/// Each candy button holds the candy of the hero's slot of its side, and shows only while it does.
void candyButtons(const Hud& hud, const Player& hero, Findings& broken) {
    const std::pair<const HudScrollButton*, const Skill*> sides[] = {{hud.leftScroll.get(), hero.leftScroll.get()},
                                                                     {hud.rightScroll.get(), hero.rightScroll.get()}};
    for (const auto& [button, want] : sides) {
        const char* side = button == hud.leftScroll.get() ? "left" : "right";
        const Skill* shown = button ? button->getSkill().get() : nullptr;
        if (shown != want)
            broken.add("candy buttons", std::string("the ") + side + " candy button holds " + spellName(shown) +
                                            ", the hero's " + side + " slot " + spellName(want));
        else if (button && !shown && button->visible)
            broken.add("candy buttons", std::string("the ") + side + " candy button shows though it holds no candy");
    }
}

void orb(const Hud& hud, Findings& broken) {
    const std::string want = HealthBall::getHealthBallImageString();
    const std::string shown = hud.health && hud.health->health ? hud.health->health->name : std::string("nothing");
    if (shown != want) broken.add("barrier orb", "the orb shows " + shown + ", the hero's state is " + want);
}

/// The bar heads for the score's segments, and while it stands elsewhere its next step is on its way.
void segmentBar(const Hud& hud, const Score& score, Findings& broken) {
    if (!hud.shouldUseSegmentsForThisLevel() || !hud.segmentIndicator) return;
    const SegmentIndicator& bar = *hud.segmentIndicator;
    if (bar.targetSegments != score.currentSegments)
        broken.add("segment bar", "the bar heads for " + std::to_string(bar.targetSegments) + " segments, the score has " +
                                      std::to_string(score.currentSegments));
    else if (bar.displayedSegments != bar.targetSegments && !bar.stepPending())
        broken.add("segment bar", "the bar stands at " + std::to_string(bar.displayedSegments) + " of " +
                                      std::to_string(bar.targetSegments) + " segments with no step to come");
}

} // namespace

void checkGame(Findings& broken) {
    const GameState& g = *Registry::gameState;
    const Level& level = *g.level;
    const Player* hero = Registry::player;
    torchAndMovers(g, level, hero, broken);
    tileSlots(level, hero, broken);
    upkeepList(g, level, broken);
    if (g.hud && hero) {
        spellButtons(*g.hud, *hero, broken);
        candyButtons(*g.hud, *hero, broken);
        orb(*g.hud, broken);
        if (g.score) segmentBar(*g.hud, *g.score, broken);
    }
    // A capture disarms an armed spell (a jump under way takes a move first): it is checked once nothing
    // is armed, so that the check itself changes nothing.
    if (!hero || !hero->currentSkill) captureReadsBack(broken);
}

void checkScreens(Findings& broken) {
    const auto& current = Registry::currentState;
    const plat::DisplayObject* root = Registry::KELTOMAIN;
    if (!current) {
        broken.add("screens", "no screen is current");
        return;
    }
    if (current->parent() != root) broken.add("screens", "the current screen is not on the root");
    if (current.get() != Registry::gameState.get() && Registry::gameState && Registry::gameState->parent() &&
        Registry::gameState->parent() != root)
        broken.add("screens", "the game screen hangs off another parent than the root");
}

} // namespace kelto::playbot
