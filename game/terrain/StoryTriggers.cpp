/*
 * Watches for the hero on a hidden tile and hands control to a scripted scene or a conversation.
 * The shared upkeep decides when to fire, and each subclass starts its own kind of scene. Both
 * switch input to cutscene mode before the first step and clear the tile's highlight after it.
 */
#include "terrain/StoryTriggers.h"

#include "config/Configuration.h"
#include "core/Registry.h"
#include "levels/Tile.h"
#include "playercharacters/Player.h"
#include "services/Conversations.h"
#include "services/Service.h"
#include "world/Conversation.h"
#include "world/Cutscene.h"

namespace kelto {

namespace {
std::shared_ptr<plat::MovieClip> rock() { return Terrain::characterClip("rock", 1); }
} // namespace

StoryTrigger::StoryTrigger(Made made, TerrainType type) : Terrain(made, type, rock()) {
    setDisplayOrderValue(kDisplayOrder);
    hideSprite();
}

void StoryTrigger::upkeep() {
    if (!active || !Registry::player) return;
    const auto& mine = getTile();
    // Without a tile, or with the hero elsewhere, the trigger stays armed and checks again at the
    // next upkeep.
    if (!mine || Registry::player->getTile() != mine) return;
    // Disarming comes before the scene starts, so an upkeep run from within the scene cannot fire
    // it again.
    active = false;
    activateCutscene();
}

void StoryTrigger::clearHighlight() {
    if (const auto& tile = getTile()) tile->removeHighlight();
}

void StoryTrigger::PostUnserializeInit() {
    Terrain::PostUnserializeInit();
    addClip(rock(), "default");
    play("default");
    // The display order and the hidden state are applied again here because the restore
    // constructor sets neither.
    setDisplayOrderValue(kDisplayOrder);
    hideSprite();
}

CommandActivator::CommandActivator(Made made, std::shared_ptr<Cutscene> scene)
    : StoryTrigger(made, TerrainType::CommandActivator), cutscene(std::move(scene)) {}

void CommandActivator::activateCutscene() {
    Registry::inputMode = Configuration::CUTSCENE;
    // The scene is made the registry's current one before its first command runs, so that command
    // already finds it there.
    Registry::cutscene = cutscene;
    if (cutscene) cutscene->nextCommand();
    clearHighlight();
}

void CommandActivator::registerSerialMembers(plat::SerialMembers& m) {
    Terrain::registerSerialMembers(m);
    // The getter writes null and the setter ignores what it reads, so the field keeps its place in
    // the data while the pointer stays empty after a load.
    m.addProperty<std::nullptr_t>(
        "cutscene", *this, [](const CommandActivator&) { return nullptr; }, [](CommandActivator&, std::nullptr_t) {});
    m.add("active", active);
}

CutsceneActivator::CutsceneActivator(Made made, std::shared_ptr<Conversation> conversation)
    : StoryTrigger(made, TerrainType::CutsceneActivator), cutscene(std::move(conversation)) {}

void CutsceneActivator::activateCutscene() {
    Registry::inputMode = Configuration::CUTSCENE;
    auto& conversations = Service<Conversations>::get();
    conversations.setCurrentConversation(cutscene);
    // Setting the conversation does not show it by itself here; this call moves it to its first
    // step, so the order of the two matters.
    conversations.advanceConversation();
    clearHighlight();
}

void CutsceneActivator::registerSerialMembers(plat::SerialMembers& m) {
    Terrain::registerSerialMembers(m);
    m.addProperty<std::nullptr_t>(
        "cutscene", *this, [](const CutsceneActivator&) { return nullptr; }, [](CutsceneActivator&, std::nullptr_t) {});
    m.add("active", active);
}

} // namespace kelto
