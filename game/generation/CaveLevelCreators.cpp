/*
 * Builds two story levels and plays their scenes. A scene is a list of steps made by cutsceneOf:
 * LevelSevenCreator starts its list itself, while LevelEightCreator hangs its list on a trigger
 * tile. Steps that move or wait call nextCommand when their time is up, and talking steps pass a
 * conversation marked ADVANCE_CUTSCENE to setAndAdvance. Steps share the members statue and argo,
 * set by createLevel and argoSpawns and cleared from the board by later steps, so the order of the
 * list matters.
 */
#include "generation/CaveLevelCreators.h"

#include "actors/Actor.h"
#include "config/Configuration.h"
#include "core/Registry.h"
#include "effects/EffectFactory.h"
#include "generation/StoryModeGenerator.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "monsters/ActorFactory.h"
#include "plat/Display.h"
#include "plat/Tween.h"
#include "playercharacters/Player.h"
#include "services/BoardCamera.h"
#include "services/Conversations.h"
#include "services/HudActivity.h"
#include "services/Service.h"
#include "sound/SoundManager.h"
#include "world/Conversation.h"
#include "terrain/TerrainFactory.h"
#include "ui/Picture.h"
#include "world/KeltoSortableSprite.h"
#include "world/TileLocator.h"

namespace kelto {

namespace {

using A = ActorType;
using C = Configuration;
using TC = TextConversations;

// ---- Story index 11 ----

const GeneratedLevelPlan kLevelSeven{
    C::Cave, 9, {{A::IntroLich, 1}, {A::Rat, 3}, {A::Bat, 2}, {A::Squid, 1}, {A::Troggle, 1}}, nullptr};

// ---- Story index 12 ----

constexpr MapRow kCaveRows[] = {{5, 4, 10},  {5, 5, 11},  {6, 6, 10},  {12, 7, 4},  {13, 8, 3},
                                {14, 9, 3},  {15, 10, 2}, {16, 11, 2}, {16, 12, 3}, {16, 13, 4},
                                {17, 14, 3}, {17, 15, 4}, {17, 16, 5}, {18, 17, 4}, {19, 18, 3}};
constexpr IntPoint kOrbs[] = {{8, 5},  {9, 5},  {10, 5}, {11, 5}, {12, 5}, {13, 5},
                              {14, 5}, {12, 6}, {13, 6}, {14, 6}, {13, 7}, {14, 7}};
constexpr IntPoint kCandies[] = {{21, 16}, {18, 17}};
/// The trigger tile is the only free tile of row 12 between them.
constexpr IntPoint kGatePillars[] = {{16, 12}, {18, 12}};

/// The boss's company, each placed in this order on its tile or as near as there is room.
struct Arrival {
    ActorType kind;
    IntPoint at;
};
constexpr Arrival kArrivals[] = {{A::IntroLordVargas, {15, 5}}, {A::Lich, {14, 5}}, {A::Bat, {15, 6}}};

/// The explosions of the boss's arrival: when each goes off after the step began, and its offset.
struct Explosion {
    double at;
    int x;
    int y;
};
constexpr Explosion kExplosions[] = {{0.0, -27, -53}, {0.3, 17, -30}, {0.6, -20, -26}, {0.9, 20, 14}, {1.2, -28, 23}};

// The scene's waits, in seconds after the step began.
constexpr double kWalkSteps[] = {0.0, 1.0, 2.0};
// Paired by index with kWalkSteps, so both arrays need the same number of entries.
constexpr Direction kWalk[] = {Direction::SW, Direction::SW, Direction::SE};
// Must stay above the last entry of kWalkSteps: the third step goes at 2 seconds and the scene
// moves on at 3.
constexpr double kWalkWait = 3.0;
constexpr double kThrowDelay = 1.5;
constexpr double kThrowWait = 1.0;
constexpr double kRumbleWait = 4.0;

// placeNear puts this test to the wanted tile first and then to each tile of the spiral around it.
bool isFreeLand(const Tile& t) { return t.isTile && !t.isAWall && t.isActorFree() && !t.hasSlime(); }

} // namespace

// ---- LevelSevenCreator ----

LevelSevenCreator::LevelSevenCreator(StoryModeGenerator& generator, std::shared_ptr<Level> board)
    : GeneratedStoryLevelCreator(generator, std::move(board), kLevelSeven) {}

// The board is laid before the actors are placed on it, and the one-step scene is stored in
// Registry::cutscene before nextCommand starts it.
void LevelSevenCreator::createLevel() {
    Service<Conversations>::get().endConversation();
    after(kOpeningDelay, bound(&LevelSevenCreator::playOpeningConversation));
    level->setTileset(plan.tileset);
    layStrip();
    placeActors();
    layArrivalPad();
    Registry::cutscene = cutsceneOf<LevelSevenCreator>({&LevelSevenCreator::fadeIn});
    nextCommand();
}

// Covers the screen in opaque black and fades it out. The callback holds the quad weakly, so it
// does not keep the cover alive itself.
void LevelSevenCreator::fadeIn() {
    auto cover = screenQuad(0x000000, 1.0f);
    std::weak_ptr<plat::Quad> weak = cover;
    plat::Tweener::to(cover, kFadeIn, {{plat::Prop::Alpha, 0.0}})->ease(plat::Ease::Linear).onComplete([weak] {
        if (auto quad = weak.lock()) quad->removeFromParent(true);
    });
}

void LevelSevenCreator::playOpeningConversation() {
    Service<Conversations>::get().playConversation(conversation(TC::Level7OpeningCutscene, C::GAME));
}

// ---- LevelEightCreator ----

using Self = LevelEightCreator;

void Self::createLevel() {
    endAndPlay(conversation(TC::Level8OpeningCutscene, C::GAME));
    level->setTileset(C::Cave);
    level->start = kStart;
    // Each row reads as first x, y and number of tiles: {16, 12, 3} covers x 16 to 18 of row 12,
    // which the gate pillars at 16 and 18 narrow to the trigger tile at 17.
    layRows(kCaveRows);
    if (auto pad = tile(kStart)) pad->giveFakeExit();
    if (auto note = tile(kNote)) note->addNote();
    for (const IntPoint& p : kCandies)
        if (auto t = tile(p)) t->addScroll();
    for (const IntPoint& p : kOrbs)
        if (auto t = tile(p)) t->giveOrb();
    if (auto trigger = tile(kTrigger))
        trigger->addCommandActivator(cutsceneOf<Self>(
            {&Self::quillshSeesTheThrone, &Self::keltoWalksOver, &Self::quillshIsMad, &Self::keltoThrowsAToy,
             &Self::quillshStillMad, &Self::screenRumbles, &Self::argoSpawns, &Self::argoComplains,
             &Self::argoDefendsHimself, &Self::quillshSaysWeAreDoomed, &Self::freePlayer}));
    for (const IntPoint& p : kGatePillars)
        if (auto t = tile(p)) t->addPillar();
    // The toy on show is a Pillar actor wearing the toy's clip. It is kept in a member because
    // quillshIsMad takes it off the level later.
    statue = ActorFactory::newActor(A::Pillar, tile(kStatue));
    if (statue) {
        auto toy = TerrainFactory::newClip(TerrainFactory::textureAtlas, "caves_argo_statue", 1);
        toy->x = static_cast<float>(kStatuePicture.ix());
        toy->y = static_cast<float>(kStatuePicture.iy());
        statue->addMovieClip(std::move(toy), "toy");
        statue->play("toy");
        statue->offset = kStatueOffset;
        statue->setDisplayOrderValue(kStatueOrder);
        statue->adjustBitmap();
    }
    ActorFactory::newActor(A::IntroCurseKid, tile(kCurseKid));
    addArgoLevelPiece();
}

void Self::addArgoLevelPiece() {
    // The picture is made once and kept in bg; a further call would put the same picture into a
    // new piece.
    if (!bg) bg = Picture::file(kChamberPicture, static_cast<float>(kChamberAt.ix()), static_cast<float>(kChamberAt.iy()));
    auto piece = std::make_shared<KeltoSortableSprite>();
    piece->setDisplayOrderValue(kChamberOrder);
    piece->addChild(bg);
    if (level->spriteBitmap) level->spriteBitmap->addChild(piece);
}

void Self::quillshSeesTheThrone() {
    SoundManager::stopMusic();
    Service<Conversations>::get().endConversation();
    setAndAdvance(conversation(TC::Level8MiddleCutscene, C::ADVANCE_CUTSCENE));
}

void Self::keltoWalksOver() {
    Service<HudActivity>::get().becomeInactive();
    for (std::size_t i = 0; i < std::size(kWalk); ++i) {
        const Direction d = kWalk[i];
        // The first step is taken at once and the others by timer. The timers look up the hero
        // when they fire instead of holding a pointer to him.
        if (kWalkSteps[i] == 0.0) step(hero(), d);
        else after(kWalkSteps[i], [d] { step(hero(), d); });
    }
    after(kWalkWait, [] { nextCommand(); });
}

void Self::quillshIsMad() {
    Service<HudActivity>::get().becomeActive();
    // The statue leaves the level altogether, so its tile is open again and it takes no more turns.
    if (statue) level->evictActor(statue);
    setAndAdvance(conversation(TC::Level8MiddleCutscene1, C::ADVANCE_CUTSCENE));
}

void Self::keltoThrowsAToy() { after(kThrowDelay, bound(&Self::keltoThrowsAToyPart2)); }

void Self::keltoThrowsAToyPart2() {
    Service<HudActivity>::get().becomeInactive();
    Player* kelto = hero();
    // Without a hero the tile is null and newEffect builds nothing, but the sound and the wait
    // still run, so the scene goes on.
    EffectFactory::newEffect(EffectType::ThrowToy, kelto ? kelto->getTile() : nullptr,
                             tile(kSplash));
    SoundManager::play("Monster_Throw_Stone");
    after(kThrowWait, [] { nextCommand(); });
}

void Self::quillshStillMad() {
    step(hero(), Direction::NE);
    Service<HudActivity>::get().becomeActive();
    // The splash is heard here, one step after the throw, because the toy's effect makes no sound
    // of its own.
    SoundManager::play("effect_splash");
    setAndAdvance(conversation(TC::Level8MiddleCutscene2, C::ADVANCE_CUTSCENE));
}

void Self::screenRumbles() {
    Service<HudActivity>::get().becomeInactive();
    SoundManager::play("sewer_earthquake");
    rumble();
    after(kRumbleWait, [] { nextCommand(); });
}

// Returns null when at is off the board or no free land is found within the longer side of the
// board, so the caller may be left without the actor.
std::shared_ptr<Actor> Self::placeNear(ActorType kind, IntPoint at) {
    auto target = tile(at);
    if (!target) return nullptr;
    if (!isFreeLand(*target)) {
        std::shared_ptr<Tile> found;
        for (const auto& t : TileLocator::tileSpiral(target, std::max(level->width, level->height)))
            if (t && isFreeLand(*t)) {
                found = t;
                break;
            }
        if (!found) return nullptr;
        target = found;
    }
    return ActorFactory::newActor(kind, target);
}

void Self::argoSpawns() {
    Service<BoardCamera>::get().playGenericScreenFlash();
    playExplosions();
    // Argo is placed before his company, so he has first claim on the trigger tile. He is
    // remembered for quillshSaysWeAreDoomed, which removes him.
    argo = placeNear(A::Argo, kTrigger);
    for (const Arrival& a : kArrivals) placeNear(a.kind, a.at);
    SoundManager::play("levelend");
    // The start tile has carried a fake exit since createLevel; from here on it gets a real one.
    if (auto exit = tile(kStart)) exit->giveExit();
    SoundManager::playMusic("argoencounter.mp3");
    Service<HudActivity>::get().becomeActive();
    // Moves on without waiting for the explosions, the last of which goes off 1.2 seconds in.
    nextCommand();
}

void Self::playExplosions() {
    // A loose tile anchors the effects, so they stand where the boss arrives whatever happens there.
    auto anchor = std::make_shared<Tile>();
    anchor->setCoordinates(kTrigger);
    for (const Explosion& e : kExplosions) {
        if (e.at == 0.0) playAnExplosion(e.x, e.y, anchor);
        else
            after(e.at, bound([e, anchor](StoryLevelCreator& self) {
                static_cast<Self&>(self).playAnExplosion(e.x, e.y, anchor);
            }));
    }
}

void Self::playAnExplosion(int offsetX, int offsetY, const std::shared_ptr<Tile>& anchor) {
    // PinkExplosion takes a caller's offset, so each blast lands at its own spot around the anchor
    // instead of at the kind's default.
    EffectFactory::newEffect(EffectType::PinkExplosion, anchor, nullptr, true, IntPoint(offsetX, offsetY));
    SoundManager::play("Bomb");
}

void Self::argoComplains() { setAndAdvance(conversation(TC::Level8MiddleCutscene3, C::ADVANCE_CUTSCENE)); }

void Self::argoDefendsHimself() { setAndAdvance(conversation(TC::Level8MiddleCutscene4, C::ADVANCE_CUTSCENE)); }

void Self::quillshSaysWeAreDoomed() {
    // Read before the eviction, which takes argo off his tile. If he could not be placed, the
    // explosion goes to the trigger tile.
    std::shared_ptr<Tile> where = argo ? argo->getTile() : tile(kTrigger);
    // Out of the turn list, the monster list, the board, its tile and the upkeep list.
    if (argo) level->evictActor(argo);
    Service<BoardCamera>::get().playGenericScreenFlash();
    EffectFactory::newEffect(EffectType::PinkExplosion, where);
    SoundManager::play("Bomb");
    Service<Conversations>::get().endConversation();
    setAndAdvance(conversation(TC::Level8MiddleCutscene5, C::ADVANCE_CUTSCENE));
}

// The last step of the scene: it gives input back to the game and calls no further step.
void Self::freePlayer() {
    Registry::inputMode = C::GAME;
    Service<HudActivity>::get().becomeActive();
}

} // namespace kelto
