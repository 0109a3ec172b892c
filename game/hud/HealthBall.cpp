/*
 * Turns the hero's state into a picture name and swaps the orb's picture for it. The orb and its
 * flash pick their names separately but by the same rule: turns left in the Abomination form come
 * first, barrier points otherwise. A refresh calls play and then playFlashHealth, since each lays
 * its picture on top of what is there.
 */
#include "hud/HealthBall.h"

#include <algorithm>

#include <fmt/format.h>

#include "config/Configuration.h"
#include "core/Registry.h"
#include "playercharacters/Player.h"
#include "plat/Tween.h"
#include "ui/Picture.h"

namespace kelto {

namespace {

// The highest count with a numbered picture of its own; digit relies on it, as its leading zero
// gives two characters only for one-digit counts.
constexpr int kMostShown = 7;

/// The Abomination's turns left when the hero is in that form and has some; 0 otherwise.
int abominationTurns(const Player& hero) {
    return hero.inAbominationMode() ? std::max(0, hero.getAbominationDuration()) : 0;
}

std::string digit(int n) { return fmt::format("0{}", n); }

} // namespace

std::string HealthBall::getHealthBallImageString() {
    const Player* hero = Registry::player;
    if (!hero) return "hud_healthball_07";
    // With 3 turns left the name ends in 03; with 8 it falls back to 00.
    if (const int turns = abominationTurns(*hero); turns > 0)
        return "hud_abomhealth_" + (turns <= kMostShown ? digit(turns) : std::string("00"));
    const int hp = hero->hp;
    return "hud_healthball_" + (hp >= 0 && hp <= kMostShown ? digit(hp) : std::string("00"));
}

std::string HealthBall::getFlashHealthBallImageString() {
    const Player* hero = Registry::player;
    if (!hero) return {};
    // Above 7 turns the flash falls back to 01, unlike the orb, which uses 00.
    if (const int turns = abominationTurns(*hero); turns > 0)
        return "hud_abomhealthflash_" + (turns <= kMostShown ? digit(turns) : std::string("01"));
    const int hp = hero->hp;
    return "hud_healthballflash_" + (hp >= 0 && hp <= kMostShown ? digit(hp) : std::string("00"));
}

void HealthBall::play(int) {
    if (health) removeChild(health.get(), true);
    health = Picture::frame(getHealthBallImageString());
    addChild(health);
}

void HealthBall::playFlashHealth(int) {
    const Player* hero = Registry::player;
    if (!hero || hero->hp >= Configuration::keltoMaxHealth) return;
    auto flash = Picture::frame(getFlashHealthBallImageString());
    flash->setAlpha(1.0f);
    flashHealth = flash;
    addChild(flash);
    // Each flash fades and leaves by itself, so two refreshes in a row lay two flashes.
    std::weak_ptr<plat::Image> weakFlash = flash;
    std::weak_ptr<plat::DisplayObject> weakSelf = weak_from_this();
    plat::Tweener::to(flash, kFlashSeconds, {{plat::Prop::Alpha, 0.0}})->onComplete([this, weakSelf, weakFlash] {
        auto self = weakSelf.lock();
        auto f = weakFlash.lock();
        if (self && f) removeFlashHealth(f);
    });
}

void HealthBall::removeFlashHealth(const std::shared_ptr<plat::Image>& flash) {
    removeChild(flash.get(), true);
    // A later refresh may have stored a newer flash here, which must stay.
    if (flashHealth == flash) flashHealth.reset();
}

} // namespace kelto
