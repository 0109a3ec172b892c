/*
 * Builds the throne room and runs the boss fight's scene as a list of steps in Registry::cutscene.
 * createLevel makes the room and cast before it calls nextCommand, because the steps use the argo
 * and quillshToy it stores. Steps with lines leave the advance to the conversation's
 * ADVANCE_CUTSCENE mode; pans, fades and waits chain to helper methods through bound callbacks.
 * The last two steps differ: activateShield hands control to the player without advancing, and
 * argoDefeated ends the fight and leads to nextLevel.
 */
#include "generation/LevelBossFightCreator.h"

#include <vector>

#include "actors/Actor.h"
#include "config/Configuration.h"
#include "core/Registry.h"
#include "effects/EffectFactory.h"
#include "effects/FloatingText.h"
#include "generation/StoryModeGenerator.h"
#include "generation/ThroneRoom.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "monsters/ActorFactory.h"
#include "monsters/Argo.h"
#include "plat/Display.h"
#include "plat/Tween.h"
#include "playercharacters/Player.h"
#include "save/MetaGameManager.h"
#include "services/BoardCamera.h"
#include "services/DialogueBox.h"
#include "services/GameResults.h"
#include "services/HudActivity.h"
#include "services/HudScenes.h"
#include "services/Service.h"
#include "services/TurnEngine.h"
#include "sound/SoundManager.h"
#include "world/Conversation.h"
#include "terrain/Portal.h"
#include "terrain/TerrainFactory.h"

namespace kelto {

namespace {

using A = ActorType;
using C = Configuration;
using TC = TextConversations;
using Self = LevelBossFightCreator;
namespace room = throne_room;

constexpr IntPoint kFlames[] = {{4, 5}, {10, 7}, {9, 12}, {13, 11}};
/// Each cover on its portal, in the portals' order: its colour and the tile it steps off to.
struct CoverPlace {
    IntPoint portal;
    const char* frame;
    IntPoint offPortal;
};
// The row order matters: createLevel builds covers and portals from these rows and then joins them
// by index.
constexpr CoverPlace kCovers[] = {
    {room::kPillarTiles[0], "cover_purple", {5, 8}},
    {room::kPillarTiles[1], "cover_blue", {12, 8}},
    {room::kPillarTiles[2], "cover_red", {10, 12}},
};
constexpr double kFigureFps = 12;

} // namespace

void Self::createLevel() {
    Registry::cutscene =
        cutsceneOf<Self>({&Self::fadeIn, &Self::panOverToQuillsh, &Self::argoTalks3, &Self::argoTalks4,
                          &Self::argoTalks5, &Self::argoMovesThePillars, &Self::argoTalks6, &Self::activateShield,
                          &Self::argoDefeated});
    level->setTileset(C::Castle);
    level->start = kStart;
    if (auto start = tile(kStart)) start->setAsStartingTile();
    level->startingWallX = room::kWallX;
    layRows(room::kRows);
    for (const IntPoint& p : kFlames)
        if (auto t = tile(p)) t->addFlame();
    if (auto pad = tile(room::kPad)) pad->giveFakeExit();
    for (const IntPoint& p : room::kOrbs)
        if (auto t = tile(p)) t->giveOrb();

    // Quillsh's figure is a Pillar actor dressed with two clips. Both are added now under names,
    // so that quillshBecomesAToy can switch from one to the other with play("toy").
    quillshToy = ActorFactory::newActor(A::Pillar, tile(kQuillsh));
    if (quillshToy) {
        quillshToy->offset = C::quillshSpriteOffset;
        quillshToy->adjustBitmap();
        quillshToy->addMovieClip(TerrainFactory::newClip(TerrainFactory::textureAtlas, "Quillshnostaff", kFigureFps),
                                 "staffless");
        quillshToy->addMovieClip(TerrainFactory::newClip(TerrainFactory::textureAtlas, "quillsh_toy", kFigureFps),
                                 "toy");
        quillshToy->play("staffless");
    }
    std::vector<std::shared_ptr<Cover>> covers;
    for (const CoverPlace& place : kCovers) {
        // The cast gives null if the factory returns nothing or another kind of actor, and such a
        // cover is skipped.
        auto cover = std::dynamic_pointer_cast<Cover>(
            ActorFactory::newActor(A::Cover, tile(place.portal)));
        if (!cover) continue;
        cover->addMovieClip(TerrainFactory::newStillClip(TerrainFactory::wallAtlas, place.frame), "colorPillar");
        cover->play("colorPillar");
        cover->offset = C::portalCoverSpriteOffset;
        cover->adjustBitmap();
        covers.push_back(std::move(cover));
    }
    TerrainFactory::newTerrain(TerrainType::CastleCarpetDecal, tile(room::kCarpet));
    std::vector<std::shared_ptr<Portal>> portals;
    for (const CoverPlace& place : kCovers)
        portals.push_back(std::dynamic_pointer_cast<Portal>(
            TerrainFactory::newTerrain(TerrainType::Portal, tile(place.portal))));
    TerrainFactory::newTerrain(TerrainType::ThroneDecal, tile(room::kThrone));
    argo = std::dynamic_pointer_cast<Argo>(ActorFactory::newActor(A::Argo, tile(kArgo)));

    auto controller = std::make_shared<PortalController>();
    for (const auto& portal : portals)
        if (portal) controller->addPortal(portal);
    // The order is drawn after the loop, once the controller has all the portals.
    controller->newOrder();
    // Index 1, for example, joins the blue cover to the portal on kPillarTiles[1] and has it step
    // off to (12, 8).
    for (std::size_t i = 0; i < covers.size() && i < portals.size(); ++i) {
        const CoverPlace& place = kCovers[i];
        covers[i]->setOffPortalTile(tile(place.offPortal));
        covers[i]->setPortal(portals[i]);
    }
    if (argo) {
        argo->addPortals(portals);
        argo->addCovers(covers);
    }
    // Nothing is played before the boss has spoken: the fade from black is his scene's.
    Service<HudActivity>::get().becomeInactive();
    nextCommand();
}

// ---- The opening scene ----

void Self::fadeIn() {
    // The callback holds the quad weakly, so it doesn't keep alive the object being faded. If the
    // quad is gone by the end, lock() gives null and fadeInPart2 skips the removal but still
    // starts the lines.
    auto quad = screenQuad(0x000000, 1.0f);
    std::weak_ptr<plat::Quad> weak = quad;
    plat::Tweener::to(quad, kFadeIn, {{plat::Prop::Alpha, 0.0}})
        ->ease(plat::Ease::Linear)
        .onComplete(bound([weak](StoryLevelCreator& self) { static_cast<Self&>(self).fadeInPart2(weak.lock()); }));
}

void Self::fadeInPart2(const std::shared_ptr<plat::Quad>& quad) {
    argoTalks1();
    if (quad) quad->removeFromParent(true);
}

// Turns the HUD back on, which createLevel had switched off for the fade, before the first lines
// start.
void Self::argoTalks1() {
    if (const auto& board = level->spriteBitmap) {
        originalX = board->x;
        originalY = board->y;
    }
    Service<HudActivity>::get().becomeActive();
    setAndAdvance(conversation(TC::PreBossFightCutscene1, C::ADVANCE_CUTSCENE));
}

// The board's position is read again here, so panBackToKelto returns to where the board stood just
// before this pan. Passing originalX as the target keeps the move vertical.
void Self::panOverToQuillsh() {
    const auto& board = level->spriteBitmap;
    if (!board) return;
    originalX = board->x;
    originalY = board->y;
    panTo(originalX, kQuillshViewY, kPanToQuillsh, false, bound(&Self::quillshBecomesAToy));
}

void Self::quillshBecomesAToy() {
    Service<BoardCamera>::get().playGenericScreenFlash();
    EffectFactory::newEffect(EffectType::PinkExplosion, tile(kQuillsh));
    SoundManager::play("Bomb");
    if (quillshToy) {
        // The toy needs its own offset, and adjustBitmap comes last so that it works with the new
        // value.
        quillshToy->play("toy");
        quillshToy->offset = C::toyQuillshOffset;
        quillshToy->adjustBitmap();
    }
    after(kToyWait, bound(&Self::panBackToKelto));
}

void Self::panBackToKelto() { panTo(originalX, originalY, kPanBack, false, bound(&Self::argoTalks2)); }

void Self::argoTalks2() {
    Service<DialogueBox>::get().keltoSqueaks();
    setAndAdvance(conversation(TC::PreBossFightCutscene2, C::ADVANCE_CUTSCENE));
}

// The scream runs on its own timer, one second after the lines start, and doesn't advance the
// scene. The music stays off until argoMovesThePillars starts the boss track.
void Self::argoTalks3() {
    SoundManager::stopMusic();
    setAndAdvance(conversation(TC::PreBossFightCutscene3, C::ADVANCE_CUTSCENE));
    after(kScreamDelay, bound(&Self::playScream));
}

void Self::playScream() {
    SoundManager::play("Kelto Scream");
    if (Player* kelto = hero()) {
        kelto->hop();
        kelto->displayFloatingText(FloatingText::squeakCode);
    }
}

void Self::argoTalks4() { setAndAdvance(conversation(TC::PreBossFightCutscene4, C::ADVANCE_CUTSCENE)); }

void Self::argoTalks5() {
    if (argo) argo->forceFieldOn();
    Service<BoardCamera>::get().playGenericScreenFlash();
    setAndAdvance(conversation(TC::PreBossFightCutscene5, C::ADVANCE_CUTSCENE));
}

// There are no lines to wait for, so this step calls nextCommand itself. The covers come off
// before the monsters are spawned.
void Self::argoMovesThePillars() {
    if (argo) argo->removeAllCovers();
    SoundManager::play("Guardian");
    SoundManager::playMusic("finalboss.mp3");
    if (argo) argo->spawnMonsters();
    nextCommand();
}

void Self::argoTalks6() {
    setAndAdvance(conversation(TC::PreBossFightCutscene6, C::ADVANCE_CUTSCENE));
    Service<HudScenes>::get().playObjectiveText(TC::levelBossFightObjective, kObjectiveDelay);
}

// Only gives input back to the game; the force field already went up in argoTalks5. With no
// nextCommand here, the scene rests on this step during the fight and argoDefeated stays next in
// line.
void Self::activateShield() { Registry::inputMode = C::GAME; }

// ---- The boss's defeat ----

void Self::argoDefeated() {
    // The flag is set before anything else, so a second call can't start another white fade or
    // move the story on twice.
    if (defeated_) return;
    defeated_ = true;
    // Play is over: the hero neither acts in the white nor loses the story if something hurts him now.
    Service<HudActivity>::get().becomeInactive();
    // The win is marked at once, not at the end: the 6 second fade and the 3 second hold put
    // nextLevel about 9 seconds later.
    Service<GameResults>::get().markWon();
    whiteQuad = screenQuad(0xFFFFFF, 0.0f);
    plat::Tweener::to(whiteQuad, kWhiteFade, {{plat::Prop::Alpha, 1.0}})
        ->ease(plat::Ease::Linear)
        .onComplete(bound(&Self::whiteForAFewSeconds));
}

void Self::whiteForAFewSeconds() { after(kWhiteHold, bound(&Self::nextLevel)); }

// The white quad comes off just before the ending is built, which puts up a full white quad of its
// own and so carries the white across the change of level.
void Self::nextLevel() {
    MetaGameManager::getInstance().saveMetaGameData();
    if (whiteQuad) whiteQuad->removeFromParent(true);
    Service<TurnEngine>::get().nextLevel();
}

} // namespace kelto
