#pragma once
// Invisible triggers that start a scripted scene or a conversation once, when the hero ends a turn on
// their tile.
#include <memory>

#include "terrain/Terrain.h"

namespace kelto {

class Conversation;
class Cutscene;

/// The common part of the two triggers: hidden, armed until it fires, fired at most once.
class StoryTrigger : public Terrain {
public:
    static constexpr double kDisplayOrder = 0.9;

    StoryTrigger(Made made, TerrainType type);
    explicit StoryTrigger(plat::RestoreTag tag) : Terrain(tag), active(false) {}

    /// Fires when the hero stands on the trigger's tile and it is still armed.
    void upkeep() override;
    virtual void activateCutscene() = 0;
    void PostUnserializeInit() override;

    bool active = true;

protected:
    /// Takes the tile's highlight off the level.
    void clearHighlight();
};

/// Starts its cutscene.
class CommandActivator : public StoryTrigger {
public:
    CommandActivator(Made made, std::shared_ptr<Cutscene> scene);
    explicit CommandActivator(plat::RestoreTag tag) : StoryTrigger(tag) {}
    void activateCutscene() override;
    PLAT_SERIAL_CLASS(CommandActivator);
    /// Steps are code, not data: the scene is written as none, and story boards are never saved.
    void registerSerialMembers(plat::SerialMembers& members) override;
    std::shared_ptr<Cutscene> cutscene;
};

/// Plays its conversation in the HUD.
class CutsceneActivator : public StoryTrigger {
public:
    CutsceneActivator(Made made, std::shared_ptr<Conversation> conversation);
    explicit CutsceneActivator(plat::RestoreTag tag) : StoryTrigger(tag) {}
    void activateCutscene() override;
    PLAT_SERIAL_CLASS(CutsceneActivator);
    /// The conversation is written as none, like the command trigger's scene.
    void registerSerialMembers(plat::SerialMembers& members) override;
    std::shared_ptr<Conversation> cutscene;
};

} // namespace kelto
