/*
 * Scripts the two tutorial boards, each laid out in full by its createLevel and then driven by
 * what is attached to the tiles. Stepping on a tile with a trigger starts a conversation or calls
 * back into the script, and the input mode given with each conversation limits what the player may
 * do next. The callbacks close the way behind the hero with hidden pillars, hand out the practice
 * spell or make more land. They may run long after createLevel, so they look up the hero and the
 * tiles afresh and cope with either being absent.
 */
#include "generation/TutorialLevelCreators.h"

#include "actors/Actor.h"
#include "config/Configuration.h"
#include "core/Registry.h"
#include "generation/StoryModeGenerator.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "monsters/ActorFactory.h"
#include "playercharacters/Player.h"
#include "services/Conversations.h"
#include "services/HudSpells.h"
#include "services/Service.h"
#include "skills/Skill.h"
#include "skills/SkillFactory.h"
#include "sound/SoundManager.h"
#include "terrain/Scroll.h"
#include "terrain/TerrainFactory.h"
#include "world/Conversation.h"

namespace kelto {

namespace {

using A = ActorType;
using C = Configuration;
using TC = TextConversations;

} // namespace

// ---- The first tutorial ----

void LevelTutorialCreator::createLevel() {
    level->start = kStart;
    level->setTileset(C::Castle);
    level->startingWallX = kWallX;
    // Each entry is first column, row and number of tiles: {16, 12, 7} covers columns 16 to 22 of
    // row 12, which holds the candy at column 20.
    layRows({{5, 7, 5},  {5, 8, 4},   {6, 9, 3},   {8, 6, 1},   {10, 8, 2},  {11, 7, 1}, {11, 6, 1},
             {11, 5, 2}, {13, 6, 1},  {14, 7, 1},  {14, 8, 1},  {11, 5, 1},  {14, 9, 1}, {15, 10, 1},
             {16, 11, 2}, {16, 12, 7}, {17, 13, 2}, {19, 11, 3}, {20, 13, 3}, {23, 13, 1}});
    if (auto start = tile(kStart)) start->giveFakeExit();

    triggerOn(8, 7, conversation(TC::TutorialCutsceneFirstTile, C::REQUIRED_DIRECTION, C::NEColor));
    ActorFactory::newActor(A::SleepyRat, tile(8, 6));
    ActorFactory::newActor(A::NotAsSleepyRat, tile(11, 6));

    triggerOn(11, 8, conversation(TC::TutorialCutsceneSecondTile, C::REQUIRED_DIRECTION, C::NEColor));
    triggerOn(11, 7, conversation(TC::TutorialCutsceneThirdTile, C::REQUIRED_DIRECTION, C::NEColor));
    auto fourth = conversation(TC::TutorialCutsceneFourthTile, C::REQUIRED_DIRECTION, C::SEColor);
    // The highlight marks the tile that carries the next trigger, so the player is led from (16,
    // 11) to (19, 12).
    fourth->setHighlightTile(tile(19, 12));
    triggerOn(16, 11, fourth);
    triggerOn(19, 12, conversation(TC::TutorialCutsceneFifthTile, C::GAME));

    // The candy, then the pillars that wall the hero in, then the line that asks for the candy: the
    // two triggers fire in that order.
    if (auto candyTile = tile(kCandy)) {
        candyTile->scroll =
            std::static_pointer_cast<Scroll>(TerrainFactory::newTerrain(TerrainType::TutorialScroll, candyTile));
        candyTile->addCommandActivator(cutsceneOf<LevelTutorialCreator>({&LevelTutorialCreator::makeFakePillarNow}));
    }
    triggerOn(kCandy.ix(), kCandy.iy(), conversation(TC::TutorialCutsceneScrollTile, C::REQUIRED_HUD));

    // These pillars keep the exits out of walking reach of the candy: along row 12 the candy is at
    // column 20, a pillar at 21 and an exit at 22.
    for (IntPoint p : {IntPoint{20, 11}, IntPoint{21, 12}, IntPoint{21, 13}})
        if (auto t = tile(p)) t->addPillar();
    for (IntPoint p : {IntPoint{21, 11}, IntPoint{22, 12}, IntPoint{23, 13}})
        if (auto t = tile(p)) t->giveExit();
    if (auto t = tile(22, 13)) t->addPillar();
    for (IntPoint p : {IntPoint{14, 7}, IntPoint{14, 8}, IntPoint{14, 9}, IntPoint{15, 10}})
        if (auto t = tile(p)) t->giveOrb();

    // In this mode the HUD uses a tap to finish the dialogue line and does not pass it to the
    // board, so the hero stays put during the opening.
    Registry::inputMode = C::CUTSCENE;
    auto opening = conversation(TC::TutorialCutsceneOpening, C::GAME);
    opening->setHighlightTile(tile(8, 7));
    makeCurrentAndAdvance(opening);
}

void LevelTutorialCreator::makeFakePillarNow() {
    // The ring is built around the tile where the hero stands at the time of the call, not around
    // a fixed position. Without a placed hero there is nothing to enclose.
    Player* kelto = hero();
    if (!kelto || !kelto->getTile()) return;
    for (const auto& neighbour : kelto->getTile()->getNeighboringTiles()) {
        // At the edge of the board a neighbour may be missing.
        if (!neighbour) continue;
        // A pillar already there loses the tile's actor slot to the hidden one.
        if (auto pillar = ActorFactory::newActor(A::Pillar, neighbour)) pillar->hideSprite();
    }
}

// ---- The second tutorial ----

LevelTutorial2Creator::LevelTutorial2Creator(StoryModeGenerator& generator, std::shared_ptr<Level> board)
    : StoryLevelCreator(generator, std::move(board)) {
    // This must come before createLevel sets its own first line, which would otherwise be the one
    // ended here.
    Service<Conversations>::get().endConversation();
}

void LevelTutorial2Creator::createLevel() {
    level->start = kStart;
    level->setTileset(C::Castle);
    level->startingWallX = kWallX;
    // No row covers (13, 10) or (14, 12): both stay water until addSomeMoreStuff turns them into
    // land.
    layRows({{5, 8, 5}, {6, 8, 2}, {10, 7, 1}, {11, 8, 1}, {12, 9, 1}, {15, 9, 3}, {14, 10, 5}, {13, 11, 7},
             {18, 11, 1}});

    if (auto t = tile(5, 8)) t->addPillar();
    if (auto start = tile(kStart)) start->giveFakeExit();
    triggerOn(kStart.ix(), kStart.iy(), conversation(TC::Tutorial2_2, C::REQUIRED_DIRECTION, C::EColor));

    ActorFactory::newActor(A::TutorialSlime, tile(8, 8));
    ActorFactory::newActor(A::Tutorial2Rat, tile(14, 11));
    ActorFactory::newActor(A::Pillar, tile(13, 11));
    ActorFactory::newActor(A::HarmlessBat, tile(19, 11));
    ActorFactory::newActor(A::HarmlessBrute, tile(19, 12));

    triggerOn(11, 8, conversation(TC::Tutorial2_4, C::REQUIRED_DIRECTION, C::SEColor));
    if (auto t = tile(12, 9))
        t->addCommandActivator(cutsceneOf<LevelTutorial2Creator>({&LevelTutorial2Creator::quillshGivesYouFloe}));
    // The trigger is laid while its tile is still water, ready for when the hero can get there.
    triggerOn(kFloeWater.ix(), kFloeWater.iy(), conversation(TC::Tutorial2_7, C::REQUIRED_DIRECTION, C::SEColor));
    // Either tile may be reached first, so both carry the same callback and its flag keeps the
    // land from being made twice.
    for (IntPoint p : {IntPoint{14, 10}, IntPoint{13, 11}})
        if (auto t = tile(p))
            t->addCommandActivator(cutsceneOf<LevelTutorial2Creator>({&LevelTutorial2Creator::addSomeMoreStuff}));

    if (auto t = tile(19, 11)) t->giveExit();

    setAndAdvance(conversation(TC::Tutorial2_1, C::REQUIRED_DIRECTION, C::EColor));
}

void LevelTutorial2Creator::quillshGivesYouFloe() {
    if (auto pillar = ActorFactory::newActor(A::Pillar, tile(kBehindFloeLesson)))
        pillar->hideSprite();
    Registry::inputMode = C::GAME;
    if (Player* kelto = hero()) {
        // Hero and button share this one skill object. The button must hold it before
        // playHudFlashes runs, because the flash looks for a button whose skill has the given
        // type.
        auto floe = SkillFactory::newSkill(SkillType::FakeFloe);
        kelto->giveSkill(floe);
        auto& buttons = Service<HudSpells>::get();
        buttons.addSkill(floe);
        buttons.playHudFlashes(SkillType::FakeFloe);
        SoundManager::play("Learn_Spell");
    }
    // Outside the hero check, so the lesson's line follows even if no spell could be given.
    setAndAdvance(conversation(TC::Tutorial2_5, C::REQUIRED_HUD));
}

void LevelTutorial2Creator::addSomeMoreStuff() {
    if (!addedExtraTiles) {
        for (IntPoint p : {kFloeWater, kExtraLand}) {
            auto t = tile(p);
            if (!t) continue;
            t->setIfTile(true);
            // The floor of a board is drawn once, when it is made; new land gets its own.
            if (level->mapTiles) level->drawTile(p.ix(), p.iy());
        }
        addedExtraTiles = true;
    }
    // A running conversation governs the input itself, so its mode is left alone.
    if (!conversationRunning()) Registry::inputMode = C::GAME;
}

} // namespace kelto
