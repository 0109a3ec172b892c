/*
 * Lays a fixed sewer map in two parts and attaches a twelve-step scene to the tile that leads into
 * the second part. The steps pass control on in two ways: a conversation in the ADVANCE_CUTSCENE
 * mode brings on the next command when it ends, and a step without lines calls nextCommand itself
 * after a delay or a tween. A step that did neither would stop the scene. The jammed pipe is
 * shared by several steps, which change its picture and offset in turn.
 */
#include "generation/LevelSixCreator.h"

#include <numbers>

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
#include "services/HudActivity.h"
#include "services/Service.h"
#include "sound/SoundManager.h"
#include "world/Conversation.h"
#include "states/FadeOutState.h"

namespace kelto {

namespace {

using C = Configuration;
using TC = TextConversations;
using Self = LevelSixCreator;

/// The western part, laid first, in its rows' order.
constexpr MapRow kWesternRows[] = {{8, 5, 2},  {13, 5, 2}, {18, 5, 2}, {7, 6, 4},  {12, 6, 4},  {17, 6, 5},
                                   {7, 7, 16}, {7, 8, 16}, {8, 9, 6},  {15, 9, 4}, {20, 9, 4},  {10, 10, 2},
                                   {16, 10, 2}};
/// The eastern rooms, laid once the squids are placed.
constexpr MapRow kEasternRows[] = {{23, 10, 4}, {24, 11, 4}, {24, 12, 5}, {25, 13, 4}, {26, 14, 3}};
// The orbs lie on the two long rows, six on row 7 and eight on row 8; the start at (8, 8) gets
// none.
constexpr IntPoint kOrbs[] = {{9, 7},  {10, 7}, {11, 7}, {12, 7}, {13, 7}, {14, 7}, {9, 8},
                              {10, 8}, {11, 8}, {12, 8}, {13, 8}, {14, 8}, {15, 8}, {16, 8}};
/// (23, 10) closes the western part's second way into the eastern rooms.
constexpr IntPoint kPillars[] = {{7, 6},  {12, 6}, {17, 6},  {8, 9},  {23, 10},
                                 {13, 9}, {18, 9}, {24, 12}, {26, 10}, {28, 14}};

} // namespace

// Answers from the row table because the eastern tiles are not laid yet when the squids are
// placed. A row covers count tiles from its x: {24, 12, 5} holds 24 to 28 on row 12, so (28, 12)
// is eastern and (29, 12) is not.
bool Self::isEasternLand(int x, int y) {
    for (const MapRow& r : kEasternRows)
        if (y == r.y && x >= r.x && x < r.x + r.count) return true;
    return false;
}

void Self::createLevel() {
    endAndPlay(conversation(TC::Level6OpeningCutscene, C::GAME));
    level->setTileset(C::Sewer);
    level->start = kStart;
    layRows(kWesternRows);
    for (const IntPoint& p : kOrbs)
        if (auto t = tile(p)) t->giveOrb();
    if (auto pad = tile(kStart)) pad->giveFakeExit();
    // A pick that this test turns down is not replaced, so the level can have fewer than two
    // squids.
    level->addSquids(kSquids, [](const Tile& t) {
        return isEasternLand(t.getCoordinates().ix(), t.getCoordinates().iy());
    });
    ActorFactory::newActor(ActorType::IntroTroggle, tile(kTroggle));
    layRows(kEasternRows);
    // Four of these pillars stand on eastern tiles, so the loop has to follow the second layRows.
    // setBitmap comes after the offset so that the picture takes it up.
    for (const IntPoint& p : kPillars) {
        if (auto pillar = ActorFactory::newActor(ActorType::Pillar, tile(p))) {
            pillar->offset = kPillarOffset;
            pillar->setBitmap();
        }
    }
    jammedPillar = ActorFactory::newActor(ActorType::JammedPillar, tile(kPipe));
    if (jammedPillar) {
        jammedPillar->offset = kPipeOffset;
        jammedPillar->setBitmap();
    }
    level->endingState = std::make_shared<FadeOutState>();
    if (auto trigger = tile(kTrigger))
        trigger->addCommandActivator(cutsceneOf<Self>(
            {&Self::quillshSeesThePipe, &Self::keltoMovesNextToPipe, &Self::quillshSaysCarefully,
             &Self::keltoWhacksThePipe, &Self::quillshIsAngry, &Self::screenRumbles, &Self::quillshSaysWhatIsThat,
             &Self::holeOpensUp, &Self::quillshSaysOhGreat, &Self::keltoFallsDownSinkHole, &Self::quillshSaysOhDear,
             &Self::advanceToNextLevel}));
}

void Self::quillshSeesThePipe() { setAndAdvance(conversation(TC::Level6PipeCutscene, C::ADVANCE_CUTSCENE)); }

void Self::keltoMovesNextToPipe() {
    // Both delays start now: the hero steps at 1.5 seconds and the next command comes at 2.5, so
    // kStepWait has to stay the longer one.
    after(kStepDelay, [] {
        step(hero(), Direction::SE);
        SoundManager::play("Walk");
    });
    after(kStepWait, [] { nextCommand(); });
}

void Self::quillshSaysCarefully() { setAndAdvance(conversation(TC::Level6Careful, C::ADVANCE_CUTSCENE)); }

void Self::keltoWhacksThePipe() {
    Service<HudActivity>::get().becomeActive();
    EffectFactory::newEffect(EffectType::PlayerAttack, tile(kPipe));
    SoundManager::play("Attack");
    SoundManager::play("abomination_nodamage");
    Service<BoardCamera>::get().sortActorsInDisplayList();
    after(kStrikeWait, [] { nextCommand(); });
}

void Self::quillshIsAngry() { setAndAdvance(conversation(TC::Level6Angry, C::ADVANCE_CUTSCENE)); }

void Self::screenRumbles() {
    SoundManager::play("sewer_earthquake");
    rumble();
    after(kRumbleWait, [] { nextCommand(); });
}

void Self::quillshSaysWhatIsThat() { setAndAdvance(conversation(TC::Level6FreakOut, C::ADVANCE_CUTSCENE)); }

void Self::holeOpensUp() {
    if (jammedPillar) {
        jammedPillar->play("small_hole");
        // The drop is added to the current offset: (1, -20) becomes (1, 0).
        jammedPillar->offset = IntPoint(jammedPillar->offset.ix(), jammedPillar->offset.iy() + kSmallHoleDrop);
        jammedPillar->setBitmap();
    }
    SoundManager::play("sewer_pipe_fall");
    after(kHoleWait, [] { nextCommand(); });
}

void Self::quillshSaysOhGreat() { setAndAdvance(conversation(TC::Level6HoleOpened, C::ADVANCE_CUTSCENE)); }

void Self::keltoFallsDownSinkHole() {
    SoundManager::play("sewer_pipe_fall2");
    if (jammedPillar) {
        jammedPillar->play("big_hole");
        // This shift is relative too and builds on holeOpensUp: (1, 0) becomes (-50, -42). Without
        // the small hole's drop the picture would end 20 higher.
        jammedPillar->offset = IntPoint(jammedPillar->offset.ix() + kBigHoleShift.ix(),
                                        jammedPillar->offset.iy() + kBigHoleShift.iy());
        // The order value has to be set before the sort that puts the hole behind the hero.
        jammedPillar->setDisplayOrderValue(kBigHoleOrder);
        Service<BoardCamera>::get().sortActorsInDisplayList();
        jammedPillar->setBitmap();
    }
    SoundManager::play("kelto_fall");
    Player* kelto = hero();
    const auto sprite = kelto ? kelto->sprite() : nullptr;
    // Without a sprite there is nothing to tween, but the scene still waits out the five seconds
    // of the fall.
    if (!sprite) {
        after(kFall, [] { nextCommand(); });
        return;
    }
    // The pivot moves to the picture's centre and the sprite with it, so the picture does not jump.
    const float halfWidth = sprite->width() / 2;
    const float halfHeight = sprite->height() / 2;
    // A 40 by 60 sprite at (100, 200) gets the pivot (20, 30) and moves to (120, 230). It then
    // shrinks and turns about its middle, not its corner.
    sprite->pivotX = halfWidth;
    sprite->pivotY = halfHeight;
    sprite->x += halfWidth;
    sprite->y += halfHeight;
    // The drop counts from the y already moved above, so the sprite in that example ends at 230 +
    // 50 = 280.
    plat::Tweener::to(sprite, kFall,
                      {{plat::Prop::ScaleX, 0.0},
                       {plat::Prop::ScaleY, 0.0},
                       {plat::Prop::Y, sprite->y + kFallDrop},
                       {plat::Prop::Alpha, 0.0},
                       {plat::Prop::Rotation, std::numbers::pi / 2}})
        ->onComplete(bound([](StoryLevelCreator&) { nextCommand(); }));
}

void Self::quillshSaysOhDear() { setAndAdvance(conversation(TC::Level6KeltoFellDown, C::ADVANCE_CUTSCENE)); }

void Self::advanceToNextLevel() { goToEndingState(); }

} // namespace kelto
