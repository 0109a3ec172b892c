#include "monsters/TutorialRats.h"

#include "behaviors/weightclasses/WeightClass.h"
#include "config/Configuration.h"
#include "core/Registry.h"
#include "levels/Tile.h"
#include "playercharacters/Player.h"
#include "services/Conversations.h"
#include "services/HudSpells.h"
#include "services/Service.h"
#include "skills/Skill.h"
#include "skills/SkillFactory.h"
#include "sound/SoundManager.h"
#include "terrain/TerrainFactory.h"
#include "texts/TextConversations.h"
#include "world/Conversation.h"

namespace kelto {

namespace {

constexpr double kRatFps = 6;
/// The sleeping rat stays frozen longer than any tutorial lasts.
constexpr int kSleepTurns = 999;

std::shared_ptr<plat::MovieClip> clipOf(const char* prefix, double fps, int heldFrame = -1, double heldSeconds = 0) {
    auto clip = TerrainFactory::newClip(TerrainFactory::textureAtlas, prefix, fps);
    if (clip && heldFrame >= 0) clip->setFrameDuration(heldFrame, heldSeconds);
    return clip;
}

} // namespace

// ---- SleepyRat ----

SleepyRat::SleepyRat() : Monster(ActorType::SleepyRat, clipOf("Rat", kRatFps, 3, 0.3)) {
    addMovieClip(clipOf("frozen_rat", 1), "frozen");
    setWeightClassObject(std::make_shared<Lightweight>(this));
    freeze(kSleepTurns);
}

// ---- NotAsSleepyRat ----

NotAsSleepyRat::NotAsSleepyRat() : Monster(ActorType::NotAsSleepyRat, clipOf("Rat", kRatFps)) {
    addMovieClip(clipOf("frozen_rat", 12), "frozen");
    setWeightClassObject(std::make_shared<Lightweight>(this));
}

void NotAsSleepyRat::takeTurn() {
    auto keep = self();
    const Player* hero = Registry::player;
    const auto heroTile = hero ? hero->getTile() : nullptr;
    if (!moved && heroTile && heroTile->getCoordinates() == IntPoint(kLureX, kLureY)) {
        moved = true;
        moveCloserToKelto();
    } else if (isNextToPlayer() && !frozen()) {
        if (skill) skill->execute();
        nextEnemy();
    } else {
        nextEnemy();
    }
}

void NotAsSleepyRat::getPushedByPlayer(Direction direction, int distance) {
    auto keep = self();
    Monster::getPushedByPlayer(direction, distance);
    if (gaveSnowball) return;
    gaveSnowball = true;
    quillshGivesKeltoSnowball();
}

void NotAsSleepyRat::quillshGivesKeltoSnowball() {
    auto snowball = SkillFactory::newSkill(SkillType::FakeSnowball);
    Player* hero = Registry::player;
    if (!snowball || !hero) return;
    hero->giveSkill(snowball);
    auto& hud = Service<HudSpells>::get();
    hud.addSkill(snowball);
    if (snowball->skillType) hud.playHudFlashes(*snowball->skillType);
    SoundManager::play("Learn_Spell");
    auto& talk = Service<Conversations>::get();
    talk.setConversation(std::make_shared<Conversation>(TextConversations::TutorialCutsceneReceiveSnowball,
                                                        Configuration::REQUIRED_HUD, Configuration::SpotColor1));
    talk.advanceConversation();
}

} // namespace kelto
