#include "shell/StartupPass.h"

#include "config/Configuration.h"
#include "effects/Shadow.h"
#include "levels/Level.h"
#include "monsters/ActorFactory.h"
#include "progress/SavedClasses.h"
#include "skills/SkillFactory.h"
#include "sound/SoundManager.h"
#include "world/TileLocator.h"

namespace kelto {

namespace {

std::vector<const char*>& passLog() {
    static std::vector<const char*> entries;
    return entries;
}

/// Runs a part once: its flag is set as it begins, and a part whose flag is set is skipped.
template <class F>
void part(bool& done, const char* name, F&& body) {
    if (done) return;
    done = true;
    passLog().push_back(name);
    body();
}

bool shadowMapDone = false, configurationDone = false, conversationsDone = false, actorFactoryDone = false,
     serializerDone = false, levelDone = false, soundDone = false, tileLocatorDone = false;

template <std::size_t N>
std::vector<std::shared_ptr<Skill>> spellSlots(const std::array<SkillType, N>& kinds) {
    // One skill per kind, in the kinds' order; a kind the skill factory cannot build leaves its slot empty.
    std::vector<std::shared_ptr<Skill>> out;
    for (SkillType k : kinds) out.push_back(SkillFactory::newSkill(k));
    return out;
}

} // namespace

void runStartupPass() {
    part(shadowMapDone, "shadow map", [] { ShadowOffsets::makeOffsetMap(); });
    part(configurationDone, "Configuration", [] {
        ConfigurationObjects::shadowOffsets = std::make_shared<ShadowOffsets>();
        ConfigurationObjects::ultimateSkills = spellSlots(ConfigurationObjects::ultimateSkillKinds);
        ConfigurationObjects::candySkills = spellSlots(ConfigurationObjects::candySkillKinds);
        ConfigurationObjects::iceSkills = spellSlots(ConfigurationObjects::iceSkillKinds);
        ConfigurationObjects::airSkills = spellSlots(ConfigurationObjects::airSkillKinds);
        ConfigurationObjects::fireSkills = spellSlots(ConfigurationObjects::fireSkillKinds);
    });
    // The conversation arrays are constant tables, complete before the program starts.
    part(conversationsDone, "TextConversations", [] {});
    part(actorFactoryDone, "ActorFactory", [] {
        using A = ActorType;
        ActorFactory::enemyTypes = {A::Rat,      A::Bat,   A::Guardian, A::Troggle,  A::FoxyMama,
                                    A::Lich,     A::Brute, A::Slime,    A::Trickster};
    });
    part(serializerDone, "serializer", [] { registerSavedClasses(); });
    part(levelDone, "Level", [] { Level::initStatics(); });
    part(soundDone, "SoundManager",
         [] { SoundManager::setVolumes(Configuration::soundVolume, Configuration::musicVolume); });
    part(tileLocatorDone, "TileLocator", [] { TileLocator::initNeighbors(); });
}

const std::vector<const char*>& startupPassLog() { return passLog(); }

} // namespace kelto
