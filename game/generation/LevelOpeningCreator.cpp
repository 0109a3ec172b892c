/*
 * Lays the throne room and runs two scripted scenes in it as chains of delayed callbacks.
 * createLevel stores three commands as the running cutscene; the first sets off a timeline in
 * which one step schedules the next, from the black cover through the captions and the arrival to
 * the first conversation. The end of a conversation brings on the next command, and the last one
 * gives the board to the player. Five further commands wait on the teleporter for the exit. The
 * cover, the captions and the two walking courtiers are members because later callbacks work on
 * them.
 */
#include "generation/LevelOpeningCreator.h"

#include "actors/Actor.h"
#include "config/Configuration.h"
#include "core/Registry.h"
#include "effects/EffectFactory.h"
#include "generation/StoryModeGenerator.h"
#include "generation/ThroneRoom.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "monsters/ActorFactory.h"
#include "plat/Display.h"
#include "plat/Tween.h"
#include "playercharacters/Player.h"
#include "services/BoardCamera.h"
#include "services/Conversations.h"
#include "services/HudActivity.h"
#include "services/HudNumbers.h"
#include "services/Service.h"
#include "sound/SoundManager.h"
#include "states/FadeOutState.h"
#include "text/KeltoTextField.h"

namespace kelto {

namespace {

using C = Configuration;
using TC = TextConversations;
using Self = LevelOpeningCreator;

constexpr IntPoint kJesters[] = {{8, 11}, {12, 11}};
constexpr IntPoint kKing{8, 7};
constexpr IntPoint kQuillsh{5, 9};

// The pacing captions: where they stand, their box and their fades.
constexpr int kCaptionWidth = 200;
constexpr int kCaptionHeight = 100;
// The first caption takes 1.0 + 2.0 + 1.0 + 0.1 = 4.1 seconds from the start of the cover's fade
// to firstCaptionDone. The second adds 2.0 + 0.1 + 0.1, so the pan begins at about 6.3 seconds.
constexpr double kCaptionFadeInDelay = 1.0;
constexpr double kCaptionFadeIn = 2.0;
constexpr double kCaptionHold = 1.0;
constexpr double kCaptionBlink = 0.1;
constexpr double kSecondCaptionDelay = 2.0;

// The arrival, in seconds after the step before.
constexpr double kSkipToChaunko = 1.0;
constexpr double kChaunkoToKelto = 1.0;
constexpr double kKeltoToWalk = 1.5;
constexpr double kWalkStep = 0.75;
constexpr double kWalkToLines = 1.0;
constexpr double kLinesDelay = 1.0;

// Quillsh's entrance and the exit scene.
constexpr double kQuillshFirstStep = 0.75;
constexpr double kQuillshSecondStep = 1.5;
constexpr double kQuillshLines = 2.25;
constexpr double kExitWalkStep = 1.0;
constexpr double kExitOrderChange = 2.0;
constexpr double kExitLines = 3.0;
constexpr double kStaffLines = 1.0;

} // namespace

// Both ends of the pan get the same adjustment, which keeps its length at 330 + 339 = 669: with 20
// added it runs from 350 to -319.
double Self::cameraStartY() const { return kCameraStartY + Registry::iOSadjustment; }
double Self::heroCameraY() const { return kHeroCameraY + Registry::iOSadjustment; }

// The board has to be laid before nextCommand, since the timeline started there looks up the
// teleporter tile and moves the actors made in layBoard.
void Self::createLevel() {
    Registry::cutscene = cutsceneOf<Self>({&Self::startCamera, &Self::quillshMovesIn, &Self::releasePlayer});
    layBoard();
    nextCommand();
}

void Self::layBoard() {
    level->setTileset(C::Castle);
    level->start = kTeleporter;
    level->startingWallX = kWallX;
    level->startingWallY = kWallY;
    // goToFadeOut ends the level through this state, so it has to be set before the exit scene can
    // run.
    level->endingState = std::make_shared<FadeOutState>();
    throne_room::layCourtHall(gen, *level, kCoverPillarOrder);
    for (const IntPoint& p : kJesters) ActorFactory::newActor(ActorType::Jester, tile(p));
    kingActor = ActorFactory::newActor(ActorType::King, tile(kKing));
    quillshActor = ActorFactory::newActor(ActorType::QuillshActor, tile(kQuillsh));
}

// ---- The opening ----

void Self::startCamera() {
    Service<HudActivity>::get().becomeInactive();
    blackQuad = screenQuad(0x000000, 1.0f);
    // This pan of 0.01 seconds puts the camera at the top of the hall, and its completion starts
    // the timeline.
    panTo(kCameraStartX, cameraStartY(), kCameraSet, false, bound(&Self::coverFadeStarts));
}

std::shared_ptr<KeltoTextField> Self::caption(int x, int y, uint32_t color) {
    auto field = KeltoTextField::create(x, y, kCaptionWidth, kCaptionHeight, KeltoTextField::kDefaultSize, color);
    field->centerAlign();
    field->setText("");
    field->setAlpha(0.0f);
    field->touchable = false;
    addToRoot(field);
    return field;
}

void Self::coverFadeStarts() {
    // The hero is on the board already but stays unseen until keltoArrives shows his sprite, and
    // he goes without his staff until keltoReceivesStaff plays the default look.
    if (Player* kelto = hero()) {
        kelto->play("staffless");
        kelto->hideSprite();
    }
    if (auto teleporter = tile(kTeleporter))
        teleporter->addCommandActivator(cutsceneOf<Self>({&Self::quillshStopsKelto, &Self::quillshWalksToKelto,
                                                          &Self::keltoReceivesStaff, &Self::keltoWarpsOut,
                                                          &Self::goToFadeOut}));
    Service<HudNumbers>::get().makeNumbersInvisible();
    firstCaption = caption(55, 205, 0xFFFFFF);
    // The callback holds the caption weakly and so does not keep it alive. If the caption is gone,
    // it returns without scheduling firstCaptionDone.
    std::weak_ptr<KeltoTextField> weakCaption = firstCaption;
    plat::Tweener::to(firstCaption, kCaptionFadeIn, {{plat::Prop::Alpha, 1.0}})
        ->delay(kCaptionFadeInDelay)
        .onComplete(bound([weakCaption](StoryLevelCreator& self) {
            auto shown = weakCaption.lock();
            if (!shown) return;
            plat::Tweener::to(shown, kCaptionBlink, {{plat::Prop::Alpha, 0.0}})
                ->delay(kCaptionHold)
                .onComplete(static_cast<Self&>(self).bound(&Self::firstCaptionDone));
        }));
    // This fade runs beside the caption and is still under way when firstCaptionDone comes, 4.1
    // seconds into its 7.0, with the cover's alpha at about 1 - 4.1 / 7 = 0.41.
    plat::Tweener::to(blackQuad, kFirstCoverFade, {{plat::Prop::Alpha, 0.0}})->ease(plat::Ease::Linear);
}

void Self::firstCaptionDone() {
    if (firstCaption) firstCaption->removeFromParent(true);
    // This fade takes the cover over from the linear one, which then never ends.
    std::weak_ptr<plat::Quad> weakCover = blackQuad;
    // Started at 4.1 seconds, this fade ends at 8.1, after the pan has begun at 6.3, so the hall
    // is still clearing while the camera moves. The cover is removed only once the fade is
    // complete.
    plat::Tweener::to(blackQuad, kSecondCoverFade, {{plat::Prop::Alpha, 0.0}})->onComplete([weakCover] {
        if (auto cover = weakCover.lock()) cover->removeFromParent(true);
    });
    secondCaption = caption(60, 210, 0x000000);
    std::weak_ptr<KeltoTextField> weakCaption = secondCaption;
    plat::Tweener::to(secondCaption, kCaptionBlink, {{plat::Prop::Alpha, 1.0}})
        ->delay(kSecondCaptionDelay)
        .onComplete(bound([weakCaption](StoryLevelCreator& self) {
            auto shown = weakCaption.lock();
            if (!shown) return;
            plat::Tweener::to(shown, kCaptionBlink, {{plat::Prop::Alpha, 0.0}})
                ->onComplete(static_cast<Self&>(self).bound([weakCaption](StoryLevelCreator& script) {
                    if (auto gone = weakCaption.lock()) gone->removeFromParent(true);
                    static_cast<Self&>(script).panDownTheHall();
                }));
        }));
}

void Self::panDownTheHall() {
    // Touch comes back before the skip button is shown, while the HUD is not made active until
    // firstLines.
    Service<HudActivity>::get().setTouchable(true);
    // The board is put at the pan's starting point again, so that the pan covers its whole length
    // wherever the board stands by now.
    if (level->spriteBitmap) {
        level->spriteBitmap->x = static_cast<float>(kCameraStartX);
        level->spriteBitmap->y = static_cast<float>(cameraStartY());
    }
    panTo(kHeroCameraX, heroCameraY(), kPan, true, bound(&Self::showSkipButton));
}

void Self::showSkipButton() {
    Service<HudActivity>::get().makeSkipSceneVisible();
    after(kSkipToChaunko, &Self::chaunkoArrives);
}

void Self::chaunkoArrives() {
    auto teleporter = tile(kTeleporter);
    // The hero is hidden on the teleporter; Chaunko takes its actor slot until he steps away.
    chaunkoActor = ActorFactory::newActor(ActorType::Chaunko, teleporter);
    EffectFactory::newEffect(EffectType::WarpIn, teleporter);
    // Chaunko steps off before keltoArrives runs in the same callback, so the teleporter is free
    // when the hero appears on it.
    after(kChaunkoToKelto, bound([](StoryLevelCreator& self) {
              auto& script = static_cast<Self&>(self);
              step(script.chaunkoActor, Direction::NE);
              script.keltoArrives();
          }));
}

void Self::keltoArrives() {
    EffectFactory::newEffect(EffectType::WarpIn, tile(kTeleporter));
    if (Player* kelto = hero())
        if (const auto& sprite = kelto->sprite()) sprite->visible = true;
    Service<BoardCamera>::get().sortActorsInDisplayList();
    after(kKeltoToWalk, &Self::walkIn);
}

// Chaunko is one tile ahead and steps first, so he has left the tile that the hero takes next. The
// delays count from the start of this method: both step at 0 and 0.75 seconds, the hero turns at
// 1.5 and the first lines come at 2.5.
void Self::walkIn() {
    step(chaunkoActor, Direction::NE);
    step(hero(), Direction::NE);
    after(kWalkStep, bound([](StoryLevelCreator& self) {
              step(static_cast<Self&>(self).chaunkoActor, Direction::NE);
              step(hero(), Direction::NE);
          }));
    after(2 * kWalkStep, [] { step(hero(), Direction::NW); });
    after(2 * kWalkStep + kWalkToLines, &Self::firstLines);
}

void Self::firstLines() {
    step(chaunkoActor, Direction::NE);
    step(hero(), Direction::NW);
    Service<HudActivity>::get().becomeActive();
    // The second argument settles what follows the lines: ADVANCE_CUTSCENE leads to the next
    // command, here quillshMovesIn, while GAME in releasePlayer returns the board to the player.
    Service<Conversations>::get().setConversation(conversation(TC::OpeningCutscenePreQuillsh, C::ADVANCE_CUTSCENE));
    after(kLinesDelay, [] { Service<Conversations>::get().advanceConversation(); });
}

void Self::quillshMovesIn() {
    Service<HudActivity>::get().makeTapToContinueTextInvisible();
    // The three delays all count from the call, so the steps at 0.75 and 1.5 seconds and the lines
    // at 2.25 are evenly spaced.
    after(kQuillshFirstStep, bound([](StoryLevelCreator& self) { step(static_cast<Self&>(self).quillshActor, Direction::E); }));
    after(kQuillshSecondStep, bound([](StoryLevelCreator& self) { step(static_cast<Self&>(self).quillshActor, Direction::E); }));
    after(kQuillshLines, [] {
        setAndAdvance(conversation(TC::OpeningCutscenePostQuillsh, C::ADVANCE_CUTSCENE));
        Service<HudActivity>::get().makeTapToContinueTextVisible();
    });
}

void Self::releasePlayer() { setAndAdvance(conversation(TC::OpeningCutsceneReleasePlayer, C::GAME)); }

// ---- The exit scene ----

void Self::quillshStopsKelto() {
    Service<HudActivity>::get().becomeInactive();
    // The player was in control up to here; this mode keeps him from walking on while Quillsh
    // comes over.
    Registry::inputMode = C::CUTSCENE;
    makeCurrentAndAdvance(conversation(TC::OpeningCutsceneExit1, C::ADVANCE_AUTOMATIC));
}

void Self::quillshWalksToKelto() {
    auto quillshSteps = bound([](StoryLevelCreator& self) { step(static_cast<Self&>(self).quillshActor, Direction::SE); });
    quillshSteps();
    after(kExitWalkStep, quillshSteps);
    after(2 * kExitWalkStep, quillshSteps);
    // The order changes at 2.0 seconds, the moment of the third step at 2 * kExitWalkStep, so the
    // two constants belong together. At 0.51 Quillsh is drawn just in front of the hero's 0.5.
    after(kExitOrderChange, bound([](StoryLevelCreator& self) {
              if (auto& quillsh = static_cast<Self&>(self).quillshActor) quillsh->setDisplayOrderValue(kQuillshOrderAtTeleporter);
          }));
    after(kExitLines, [] {
        Service<HudActivity>::get().becomeActive();
        setAndAdvance(conversation(TC::OpeningCutsceneExit2, C::ADVANCE_CUTSCENE));
    });
}

void Self::keltoReceivesStaff() {
    // Both looks change in the same call, so the staff seems to pass from one to the other.
    if (quillshActor) quillshActor->play("staffless");
    if (Player* kelto = hero()) {
        kelto->play("default");
        EffectFactory::newEffect(EffectType::WarpIn, kelto->getTile());
    }
    SoundManager::play("levelend");
    after(kStaffLines, [] { setAndAdvance(conversation(TC::OpeningCutsceneExit3, C::ADVANCE_CUTSCENE)); });
}

void Self::keltoWarpsOut() {
    if (Player* kelto = hero()) kelto->warpOut();
    after(kStaffLines, [] { setAndAdvance(conversation(TC::OpeningCutsceneExit4, C::ADVANCE_CUTSCENE)); });
}

void Self::goToFadeOut() { goToEndingState(); }

} // namespace kelto
