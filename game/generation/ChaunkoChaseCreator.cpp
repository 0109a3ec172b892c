/*
 * Builds the castle corridor, then hands over to a cutscene: createLevel registers startConvo and
 * releasePlayer as its steps, and nextCommand sets it going. The board takes taps once
 * releasePlayer switches the input mode.
 */
#include "generation/ChaunkoChaseCreator.h"

#include "config/Configuration.h"
#include "core/Registry.h"
#include "generation/StoryModeGenerator.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "monsters/ActorFactory.h"
#include "services/Conversations.h"
#include "services/HudMessages.h"
#include "services/Service.h"
#include "terrain/TerrainFactory.h"

namespace kelto {

using C = Configuration;

void ChaunkoChaseCreator::createLevel() {
    level->setTileset(C::Castle);
    level->start = kStart;
    // Nine tiles from column 5 reach column 13, so the exit at (13, 6) is the last one.
    gen.addTilesAtPoint(kFirstColumn, kRow, kLength);
    Registry::cutscene = cutsceneOf<ChaunkoChaseCreator>({&ChaunkoChaseCreator::startConvo,
                                                           &ChaunkoChaseCreator::releasePlayer});
    ActorFactory::newActor(ActorType::ChaseChaunko, tile(kChaser));
    if (auto exit = tile(kExit)) exit->giveExit();
    TerrainFactory::newTerrain(TerrainType::ChaunkoFakeWall, tile(kFakeWall));
    // Comes last, as it needs the cutscene registered and the board set up.
    nextCommand();
}

void ChaunkoChaseCreator::startConvo() {
    setAndAdvance(conversation(TextConversations::ChaunkoChaseOpening, C::ADVANCE_CUTSCENE));
}

void ChaunkoChaseCreator::releasePlayer() {
    Service<Conversations>::get().endConversation();
    Service<HudMessages>::get().playSystemMessage(kReleaseMessage);
    Registry::inputMode = C::GAME;
}

} // namespace kelto
