/*
 * Plays the brute's turn, with the shove tried before the plain wait beside the hero.
 * canShovePlayer is virtual and is the single gate to the shove, so a brute that always answers no
 * falls through to waiting or walking.
 */
#include "monsters/Brute.h"

#include "config/Configuration.h"
#include "playercharacters/Player.h"
#include "skills/Skill.h"
#include "sound/SoundManager.h"
#include "texts/TextConversations.h"

namespace kelto {

namespace {
constexpr double kBruteFps = 8;
} // namespace

Brute::Brute() : Brute(ActorType::Brute) {}

Brute::Brute(ActorType kind) : Monster(kind, characterClip("Brute", kBruteFps)) {
    shadowOffset = Configuration::bruteShadowOffset;
    addClips(false);
}

std::shared_ptr<plat::MovieClip> Brute::makeDefaultClip(bool) const { return characterClip("Brute", kBruteFps); }

void Brute::addClips(bool) { addFrozenClips("frozen_brute", "frozen_cracked_brute"); }

void Brute::takeTurn() {
    auto keep = self();
    if (shouldNotMove()) {
        nextEnemy();
    } else if (canShovePlayer()) {
        shovePlayer();
        trashTalk();
        SoundManager::play("brutebump");
    } else if (isNextToPlayer()) {
        nextEnemy();
    } else {
        moveCloserToKelto();
    }
}

bool Brute::canShovePlayer() const {
    const Player* h = hero();
    return h && isNextToPlayer() && attackReady() && !h->inAbominationMode() && !h->isFrozen();
}

void Brute::shovePlayer() {
    auto keep = self();
    // Faces the hero first, because the skill is given facing as its direction; without a line the
    // old facing stays.
    if (auto d = lineToHero()) facing = *d;
    const Player* h = hero();
    // Repeats part of canShovePlayer's test, since this method can be called directly. The
    // Abomination is checked only there.
    if (!attackReady() || !h || h->isFrozen()) {
        nextEnemy();
        return;
    }
    skill->execute(facing);
}

void Brute::trashTalk() { Monster::trashTalk(TextConversations::BruteTaunt1, TextConversations::BruteTaunt2); }

HarmlessBrute::HarmlessBrute() : Brute(ActorType::HarmlessBrute) {}

} // namespace kelto
