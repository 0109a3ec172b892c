/*
 * Runs a hit-and-run monster: it closes in while its attack is ready, bites when adjacent and
 * backs away while the attack cools. The constructors all end in the one taking a rare flag and a
 * clip, which settles the look, the weight and the frozen clips. The rare flag later adds damage
 * in bite().
 */
#include "monsters/Rat.h"

#include "behaviors/weightclasses/WeightClass.h"
#include "config/Configuration.h"
#include "core/Registry.h"
#include "plat/Services.h"
#include "playercharacters/Player.h"
#include "skills/Skill.h"

namespace kelto {

namespace {
constexpr double kRareLookDraw = 0.99995;
constexpr int kRareLookExtraBite = 4;
constexpr double kRatFps = 6;
constexpr int kRatHeldFrame = 3;
// At 6 frames a second a frame lasts about 0.17 seconds, so the held one stays nearly twice as
// long.
constexpr double kRatHeldSeconds = 0.3;
} // namespace

bool Rat::takesRareLook(double draw, int difficulty) {
    // A uniform draw passes 0.99995 about once in 20,000 times, and in STORY it never counts.
    return draw > kRareLookDraw && difficulty != Configuration::STORY;
}

Rat::Rat() : Rat(ActorType::Rat, true) {}

Rat::Rat(ActorType kind, bool mayLookRare)
    : Rat(kind, mayLookRare && takesRareLook(plat::Random::next(), Registry::difficulty), nullptr) {}

Rat::Rat(ActorType kind, std::shared_ptr<plat::MovieClip> defaultClip) : Rat(kind, false, std::move(defaultClip)) {}

Rat::Rat(ActorType kind, bool rare, std::shared_ptr<plat::MovieClip> defaultClip)
    : Monster(kind, defaultClip ? std::move(defaultClip)
                    : rare      ? characterClip("zarizevizari", 1)
                                : characterClip("Rat", kRatFps, kRatHeldFrame, kRatHeldSeconds)),
      isAZarizeVizari(rare) {
    addClips(false);
    // The rare look can be neither bumped nor drowned; the catalogue lightens a rat of kind Rat again.
    if (rare) setWeightClassObject(std::make_shared<YetiWeight>(this));
}

std::shared_ptr<plat::MovieClip> Rat::makeDefaultClip(bool) const {
    return characterClip("Rat", kRatFps, kRatHeldFrame, kRatHeldSeconds);
}

void Rat::addClips(bool) { addFrozenClips("frozen_rat", "frozen_cracked_rat"); }

void Rat::takeTurn() {
    auto keep = self();
    if (shouldNotMove()) {
        nextEnemy();
    } else if (!attackReady()) {
        // Also taken by a rat without a skill, since attackReady() is false then too.
        moveAwayFromKelto();
    } else if (isNextToPlayer()) {
        bite();
        nextEnemy();
    } else {
        moveCloserToKelto();
    }
}

void Rat::bite() {
    // Covers a missing skill as well as a cooling one, so the call below needs no null test.
    if (!attackReady()) return;
    skill->execute();
    if (isAZarizeVizari)
        if (Player* h = hero()) h->takeDamage(kRareLookExtraBite);
}

BlackRat::BlackRat()
    : Rat(ActorType::BlackRat, characterClip("BlackRat", kRatFps, kRatHeldFrame, kRatHeldSeconds)) {}

std::shared_ptr<plat::MovieClip> BlackRat::makeDefaultClip(bool) const {
    return characterClip("BlackRat", kRatFps, kRatHeldFrame, kRatHeldSeconds);
}

} // namespace kelto
